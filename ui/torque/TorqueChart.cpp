#include "TorqueChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "ObjectNames.h"

namespace ambrel {

namespace {

struct Scale {
    const char* title;
    Qt::Alignment side;
    double emptyMax;  // the axis' top before there is anything to show
};
constexpr Scale kScales[] = {
    {"Torque voltage (mV)", Qt::AlignLeft, 5000.0},
    {"Speed signals (count)", Qt::AlignRight, 1000.0},
    {"Level, high and low time (ms)", Qt::AlignRight, 100.0},
};
// The scale of each value, in the order of TorqueValues.
constexpr int kScaleOf[kTorqueValueCount] = {1, 2, 2, 2, 0};

// Fits an axis to the values shown, with round tick marks; a flat line gets room around it.
void fitAxis(QValueAxis* axis, double low, double high, double emptyMax) {
    if (low > high) {
        low = 0.0;
        high = emptyMax;
    } else if (low == high) {
        low -= 1.0;
        high += 1.0;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    // Nice numbers may leave no more than the two ends and the middle: then halve the steps.
    if (axis->tickCount() < 5) axis->setTickCount(axis->tickCount() * 2 - 1);
}

}  // namespace

TorqueChart::TorqueChart(QWidget* parent) : QChartView(parent) {
    setObjectName(ambrel::objectName(NamedWidget::TorqueChart));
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

    for (std::size_t scale = 0; scale < m_valueAxes.size(); ++scale) {
        auto* axis = new QValueAxis(chart);
        axis->setTitleText(QString::fromUtf8(kScales[scale].title));
        axis->setLabelFormat(QStringLiteral("%d"));
        // One grid, the voltage's: the others' lines would cross it at other heights.
        axis->setGridLineVisible(scale == 0);
        chart->addAxis(axis, kScales[scale].side);
        m_valueAxes[scale] = axis;
    }

    // Legend entries are the monitor's labels without their colon. The voltage, last in the
    // sample, is drawn over the others.
    for (int value = 0; value < kTorqueValueCount; ++value) {
        auto* line = new QLineSeries(chart);
        QString name = torqueValueLabel(value);
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        line->setName(name);
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(m_timeAxis);
        line->attachAxis(valueAxis(value));
        m_series[static_cast<std::size_t>(value)] = line;
    }
    showSamples({}, QDateTime::currentDateTime());
}

QValueAxis* TorqueChart::valueAxis(int value) const {
    return m_valueAxes[static_cast<std::size_t>(kScaleOf[value])];
}

void TorqueChart::showSamples(TorqueSampleRange samples, const QDateTime& end) {
    std::array<QList<QPointF>, kTorqueValueCount> points;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::array<double, kScaleCount> low, high;
    low.fill(kNone);
    high.fill(-kNone);
    for (const TimedTorqueSample& entry : samples) {
        const auto x = static_cast<double>(entry.time.toMSecsSinceEpoch());
        const TorqueValues values = torqueValues(entry.sample);
        for (int value = 0; value < kTorqueValueCount; ++value) {
            const auto y = static_cast<double>(values[static_cast<std::size_t>(value)]);
            points[static_cast<std::size_t>(value)].append(QPointF(x, y));
            const auto scale = static_cast<std::size_t>(kScaleOf[value]);
            low[scale] = std::min(low[scale], y);
            high[scale] = std::max(high[scale], y);
        }
    }
    for (int value = 0; value < kTorqueValueCount; ++value)
        series(value)->replace(points[static_cast<std::size_t>(value)]);
    m_timeAxis->setRange(end.addSecs(-kShownSpan.count()), end);
    for (std::size_t scale = 0; scale < m_valueAxes.size(); ++scale)
        fitAxis(m_valueAxes[scale], low[scale], high[scale], kScales[scale].emptyMax);
}

}  // namespace ambrel
