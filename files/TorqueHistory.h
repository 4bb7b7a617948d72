#pragma once

// The torque monitor's recent samples, each with the moment it arrived.

#include <QDateTime>
#include <QString>
#include <array>
#include <chrono>
#include <deque>
#include <ranges>

#include "protocol/ControllerResponses.h"
#include "protocol/TorqueSampleFields.h"

namespace ambrel {

// The five values of a sample in the order of the "About Tq" group, top to bottom.
inline constexpr int kTorqueValueCount = static_cast<int>(std::size(kTorqueSampleFields));
using TorqueValues = std::array<int, kTorqueValueCount>;
inline TorqueValues torqueValues(const TorqueSample& sample) {
    TorqueValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = sample.*kTorqueSampleFields[i].value;
    return values;
}
// A value's label, exactly as the group shows it.
inline QString torqueValueLabel(int value) {
    const std::string_view label = kTorqueSampleFields[static_cast<std::size_t>(value)].label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}
// Where the torque voltage stands in TorqueValues.
inline constexpr int kTorqueVoltageIndex = 4;
static_assert(kTorqueSampleFields[kTorqueVoltageIndex].value == &TorqueSample::torqueVoltage);

struct TimedTorqueSample {
    QDateTime time;
    TorqueSample sample;
};

// The samples of the last `span` before the newest one, oldest first. The times come from the
// caller. A time earlier than the newest one held (the clock was set back) drops the samples
// after it, so that the history stays in time order.
class TorqueHistory {
public:
    using Samples = std::deque<TimedTorqueSample>;
    static constexpr std::chrono::milliseconds kDefaultSpan = std::chrono::minutes(10);

    explicit TorqueHistory(std::chrono::milliseconds span = kDefaultSpan) : m_span(span) {}

    void append(const TimedTorqueSample& entry);
    const Samples& samples() const { return m_samples; }
    bool empty() const { return m_samples.empty(); }
    // The first sample at or after `from`; end() when there is none.
    Samples::const_iterator firstFrom(const QDateTime& from) const;

private:
    std::chrono::milliseconds m_span;
    Samples m_samples;
};

// A run of consecutive samples of a history.
using TorqueSampleRange = std::ranges::subrange<TorqueHistory::Samples::const_iterator>;

}  // namespace ambrel
