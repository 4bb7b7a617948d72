#pragma once

#include <QChartView>
#include <array>
#include <chrono>

#include "TorqueHistory.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace ambrel {

// The torque monitor as a chart: each sample a point of five series over a time axis that spans
// kShownSpan. The values have three scales, each with an axis of its own: the torque voltage
// (mV) on the left; the speed signals counted, and the signal's level with its high and low
// times (ms), on the right. Shows what it is given and keeps nothing else.
class TorqueChart final : public QChartView {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kShownSpan{60};

    explicit TorqueChart(QWidget* parent = nullptr);

    // Shows the samples over the span that ends at `end`; the value axes fit what is shown.
    void showSamples(TorqueSampleRange samples, const QDateTime& end);

    // The series of one value, and the axis it is drawn against; value in the order of
    // TorqueValues.
    QLineSeries* series(int value) const { return m_series[static_cast<std::size_t>(value)]; }
    QValueAxis* valueAxis(int value) const;
    QDateTimeAxis* timeAxis() const { return m_timeAxis; }

private:
    static constexpr int kScaleCount = 3;

    std::array<QLineSeries*, kTorqueValueCount> m_series{};
    std::array<QValueAxis*, kScaleCount> m_valueAxes{};
    QDateTimeAxis* m_timeAxis;
};

}  // namespace ambrel
