#pragma once

#include <QChartView>
#include <QList>
#include <array>
#include <chrono>

#include "files/TorqueHistory.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace ambrel {

// The torque monitor as a chart: each sample a point of five lines over a time axis that spans
// kShownSpan. The values have three scales, each with an axis of its own: the torque voltage
// (mV) on the left; the speed signals counted, and the signal's level with its high and low
// times (ms), on the right. A line breaks where samples are missing for more than two sample
// intervals. Shows what it is given and keeps nothing else; its texts follow the widget's font, and
// its background, texts and lines the widget's palette.
class TorqueChart final : public QChartView {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kShownSpan{60};

    explicit TorqueChart(QWidget* parent = nullptr);

    // The time the axis spans (kShownSpan by default); a short check step sets its own.
    void setShownSpan(std::chrono::seconds span) { m_shownSpan = span; }

    // How often samples come while the monitor polls; zero (the default) never breaks a line.
    void setSampleInterval(std::chrono::milliseconds interval) { m_sampleInterval = interval; }

    // Shows the samples over the span that ends at `end`; the value axes fit what is shown.
    void showSamples(TorqueSampleRange samples, const QDateTime& end);

    // The points of one value, oldest first, all together and as the lines drawn; value in the
    // order of TorqueValues.
    QList<QPointF> points(int value) const;
    QList<QList<QPointF>> lines(int value) const;
    // A value's name in the legend and in what is said of it: its label without the colon.
    static QString valueName(int value);
    // The axis a value is drawn against.
    QValueAxis* valueAxis(int value) const;
    QDateTimeAxis* timeAxis() const { return m_timeAxis; }
    // The least width that still holds the legend beside the lines; the chart's minimum width is
    // larger where the screen has room, and a window on a narrow screen may lower it to this.
    int leastWidth() const { return m_leastWidth; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kScaleCount = 3;

    // One more piece of a value's line, in the value's colour and without a legend entry of its
    // own.
    QLineSeries* addLinePiece(int value);
    // Sets the texts' font, and the smallest size that shows the legend's entries whole.
    void applyFont();
    // The palette's background and text colours, and each value's line readable on them.
    void applyPalette();
    QColor lineColour(int value) const;
    qreal legendEntryWidth(int value) const;
    // As many time labels as fit side by side.
    void fitTimeLabels();
    // Under the chart while the legend's entries fit in one row, else beside it, one a row.
    void placeLegend();
    void describe(TorqueSampleRange samples, int gaps);

    std::chrono::milliseconds m_sampleInterval{0};
    std::chrono::seconds m_shownSpan{kShownSpan};
    // A value's line, piece by piece; the first piece carries the legend entry.
    std::array<QList<QLineSeries*>, kTorqueValueCount> m_lines{};
    std::array<QValueAxis*, kScaleCount> m_valueAxes{};
    QDateTimeAxis* m_timeAxis;
    int m_leastWidth = 0;
};

}  // namespace ambrel
