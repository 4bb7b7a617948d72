/*
 * Draws torque-monitor samples as five line series over a one-minute time window. The constructor
 * builds the three axes and one series per value, then calls showSamples with nothing so the axes
 * start at their empty ranges. Each showSamples call rebuilds every series and refits both value
 * axes, so nothing carries over between calls.
 */
#include "TorqueChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "TorqueLog.h"

namespace ambrel {

namespace {

// Axis ranges before there is anything to show.
constexpr double kEmptyVoltageMax = 5000.0;
constexpr double kEmptySpeedSignalMax = 100.0;

// Fits an axis to the values shown, with round tick marks; a flat line gets room around it.
void fitAxis(QValueAxis* axis, double low, double high, double emptyMax) {
    // Both bounds left at their sentinels means no samples: the axis falls back to 0 to emptyMax,
    // e.g. 0 to 5000 for the voltage.
    if (low > high) {
        low = 0.0;
        high = emptyMax;
    } else if (low == high) {
        low -= 1.0;
        high += 1.0;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

}  // namespace

TorqueChart::TorqueChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("TorqueChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart();
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    setChart(chart);

    m_timeAxis = new QDateTimeAxis(chart);
    m_timeAxis->setTitleText(QStringLiteral("Time (hh:mm:ss)"));
    m_timeAxis->setFormat(QStringLiteral("HH:mm:ss"));
    m_timeAxis->setTickCount(7);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);

    m_voltageAxis = new QValueAxis(chart);
    m_voltageAxis->setTitleText(QStringLiteral("Torque voltage (mV)"));
    m_voltageAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_voltageAxis, Qt::AlignLeft);

    m_speedSignalAxis = new QValueAxis(chart);
    m_speedSignalAxis->setTitleText(QStringLiteral("Speed signal (count, level, ms)"));
    m_speedSignalAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_speedSignalAxis, Qt::AlignRight);

    // Legend entries are the monitor's labels without their colon. The voltage, last in the
    // sample, is drawn over the others.
    const QStringList names = TorqueLog::columnNames();
    for (int value = 0; value < kTorqueValueCount; ++value) {
        auto* line = new QLineSeries(chart);
        QString name = names[value];
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        line->setName(name);
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(m_timeAxis);
        line->attachAxis(value == kTorqueVoltageIndex ? m_voltageAxis : m_speedSignalAxis);
        m_series[static_cast<std::size_t>(value)] = line;
    }
    // Starting from an empty range sets the axes before any data arrives: voltage 0..5000, speed
    // signal 0..100, time the minute ending now.
    showSamples({}, QDateTime::currentDateTime());
}

void TorqueChart::showSamples(TorqueSampleRange samples, const QDateTime& end) {
    std::array<QList<QPointF>, kTorqueValueCount> points;
    // Infinite sentinels let the first value set both bounds; a pair left at +inf/-inf reaches
    // fitAxis with low above high, which it reads as no data.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double voltageLow = kNone, voltageHigh = -kNone;
    double signalLow = kNone, signalHigh = -kNone;
    for (const TimedTorqueSample& entry : samples) {
        const auto x = static_cast<double>(entry.time.toMSecsSinceEpoch());
        const TorqueValues values = torqueValues(entry.sample);
        for (int value = 0; value < kTorqueValueCount; ++value) {
            const auto y = static_cast<double>(values[static_cast<std::size_t>(value)]);
            points[static_cast<std::size_t>(value)].append(QPointF(x, y));
            // All four speed-signal values fold into one range because they share the right axis.
            double& low = value == kTorqueVoltageIndex ? voltageLow : signalLow;
            double& high = value == kTorqueVoltageIndex ? voltageHigh : signalHigh;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    // replace swaps in the whole list at once, so points from an earlier call never remain.
    for (int value = 0; value < kTorqueValueCount; ++value)
        series(value)->replace(points[static_cast<std::size_t>(value)]);
    // The time axis always shows the 60 seconds up to end, but the value axes fit every sample
    // given, including any outside that window.
    m_timeAxis->setRange(end.addSecs(-kShownSpan.count()), end);
    fitAxis(m_voltageAxis, voltageLow, voltageHigh, kEmptyVoltageMax);
    fitAxis(m_speedSignalAxis, signalLow, signalHigh, kEmptySpeedSignalMax);
}

}  // namespace ambrel
