#pragma once

#include <QChartView>
#include <array>
#include <chrono>

#include "TorqueHistory.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace ambrel {

// The torque monitor as a chart: each sample a point of five series, the torque voltage against
// the left axis and the four speed-signal values against the right one, over a time axis that
// spans kShownSpan. Shows what it is given and keeps nothing else.
class TorqueChart final : public QChartView {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kShownSpan{60};

    explicit TorqueChart(QWidget* parent = nullptr);

    // Shows the samples over the span that ends at `end`; the value axes fit what is shown.
    void showSamples(TorqueSampleRange samples, const QDateTime& end);

    // The series of one value, in the order of TorqueValues.
    QLineSeries* series(int value) const { return m_series[static_cast<std::size_t>(value)]; }
    QDateTimeAxis* timeAxis() const { return m_timeAxis; }
    QValueAxis* voltageAxis() const { return m_voltageAxis; }
    QValueAxis* speedSignalAxis() const { return m_speedSignalAxis; }

private:
    std::array<QLineSeries*, kTorqueValueCount> m_series{};
    QDateTimeAxis* m_timeAxis;
    QValueAxis* m_voltageAxis;
    QValueAxis* m_speedSignalAxis;
};

}  // namespace ambrel
