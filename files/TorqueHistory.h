#pragma once

// The torque monitor's recent samples, each with the moment it arrived.

#include <QDateTime>
#include <array>
#include <chrono>
#include <deque>
#include <ranges>

#include "ControllerResponses.h"

namespace ambrel {

// The five values of a sample in the order of the "About Tq" group, top to bottom.
inline constexpr int kTorqueValueCount = 5;
using TorqueValues = std::array<int, kTorqueValueCount>;
inline TorqueValues torqueValues(const TorqueSample& sample) {
    return {sample.speedSignalAcc, sample.speedSignalLevel, sample.levelHighTime,
            sample.levelLowTime, sample.torqueVoltage};
}
// Where the torque voltage stands in TorqueValues.
inline constexpr int kTorqueVoltageIndex = 4;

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
