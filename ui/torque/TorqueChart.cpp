/*
 * Shows torque samples as a QChartView with one time axis and three value axes. Each value is
 * drawn as one or more QLineSeries pieces, so a gap can break its line. showSamples splits the
 * samples at gaps and grows m_lines to as many pieces as needed, emptying spare pieces rather than
 * removing them. It then fits each scale's axis through integerAxisTicks and rewrites the
 * accessible description. Font and palette changes restyle the axes, the legend and every piece;
 * resizes and plot-area changes move the legend and thin the time labels.
 */
#include "ui/torque/TorqueChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QEvent>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/common/Contrast.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/torque/IntegerAxisTicks.h"

namespace ambrel {

namespace {

// One per value axis, indexed by scale number; side is where addAxis puts the axis.
struct Scale {
    const char* title;
    Qt::Alignment side;
    int emptyMax;  // the axis' top before there is anything to show
};
// The order must match m_valueAxes and the scale numbers in kScaleOf; emptyMax is used only for a
// scale that got no sample.
constexpr Scale kScales[] = {
    {QT_TRANSLATE_NOOP("TorqueChart", "Torque voltage (mV)"), Qt::AlignLeft, 5000},
    {QT_TRANSLATE_NOOP("TorqueChart", "Speed signals (count)"), Qt::AlignRight, 1000},
    {QT_TRANSLATE_NOOP("TorqueChart", "Level, high and low time (ms)"), Qt::AlignRight, 100},
};
// The scale of each value, in the order of TorqueValues.
constexpr int kScaleOf[kTorqueValueCount] = {1, 2, 2, 2, 0};

// Used both for the time axis' labels and for the times in the accessible description.
constexpr char kTimeFormat[] = "HH:mm:ss";
constexpr QSize kMinimumSize(640, 400);
// The share of its width a chart gives a legend beside it.
constexpr qreal kLegendShare = 0.4;

// Each value's hue, as a light chart draws it; on every background a value keeps its hue, made
// as light or as dark as the background needs for its line to stand out.
const QColor kLineHues[kTorqueValueCount] = {
    QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53), QColor(0xf6, 0xa6, 0x25),
    QColor(0x6d, 0x5f, 0xd5), QColor(0xbf, 0x59, 0x3e),
};

// The time axis' tick counts from the finest (every 10 s) to the coarsest (the two ends).
constexpr int kTimeTickCounts[] = {7, 5, 4, 3, 2};

// The range runs exactly from the first tick to the last, so fixed ticks fall on multiples of the
// step. Example: low 3 and high 4847 reject steps up to 500, which needs 10 intervals, and take
// 1000: range 0 to 5000 with 6 ticks.
void fitAxis(QValueAxis* axis, int low, int high) {
    const IntegerAxisTicks ticks = integerAxisTicks(low, high);
    axis->setRange(ticks.first, ticks.last());
    axis->setTickCount(ticks.count);
}

}  // namespace

TorqueChart::TorqueChart(QWidget* parent) : QChartView(parent) {
    setObjectName(ambrel::objectName(NamedWidget::TorqueChart));
    setAccessibleName(QCoreApplication::translate("TorqueChart", "Torque chart"));
    setRenderHint(QPainter::Antialiasing);
    // The view's own chart: a chart set in its place would leave the view's first one to nobody.
    QChart* chart = this->chart();
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    m_timeAxis = new QDateTimeAxis(chart);
    m_timeAxis->setTitleText(QCoreApplication::translate("TorqueChart", "Time (hh:mm:ss)"));
    m_timeAxis->setFormat(QString::fromLatin1(kTimeFormat));
    // Starts with the finest count; fitTimeLabels lowers it once the plot area has a width.
    m_timeAxis->setTickCount(kTimeTickCounts[0]);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);

    for (std::size_t scale = 0; scale < m_valueAxes.size(); ++scale) {
        auto* axis = new QValueAxis(chart);
        axis->setTitleText(QCoreApplication::translate("TorqueChart", kScales[scale].title));
        // Fixed ticks are spread evenly over the range, which fitAxis sets so that each one lands
        // on a whole multiple of the step.
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setLabelFormat(QStringLiteral("%d"));
        // One grid, the voltage's: the others' lines would cross it at other heights.
        axis->setGridLineVisible(scale == 0);
        chart->addAxis(axis, kScales[scale].side);
        m_valueAxes[scale] = axis;
    }

    // The voltage, last in the sample, is drawn over the others.
    for (int value = 0; value < kTorqueValueCount; ++value) addLinePiece(value);

    // The pieces already exist here, so applyPalette recolours each of them; applyFont measures
    // every value's name for the minimum width.
    applyFont();
    applyPalette();
    // Whenever the plot's width changes, the number of time labels is fitted again.
    connect(chart, &QChart::plotAreaChanged, this, &TorqueChart::fitTimeLabels);
    // Starting with no samples gives each value axis its emptyMax range and the "no samples"
    // description.
    showSamples({}, QDateTime::currentDateTime());
}

// The series is added to the chart before attachAxis, as QtCharts requires. Later pieces copy the
// first piece's pen and hide their own legend markers, so each value has one legend entry however
// often its line breaks.
QLineSeries* TorqueChart::addLinePiece(int value) {
    QList<QLineSeries*>& pieces = m_lines[static_cast<std::size_t>(value)];
    auto* piece = new QLineSeries(chart());
    piece->setName(valueName(value));
    piece->setPointsVisible(true);
    chart()->addSeries(piece);
    piece->attachAxis(m_timeAxis);
    piece->attachAxis(valueAxis(value));
    if (pieces.isEmpty()) {
        QPen pen = piece->pen();
        pen.setColor(lineColour(value));
        piece->setPen(pen);
    } else {
        piece->setPen(pieces.front()->pen());
        for (QLegendMarker* marker : chart()->legend()->markers(piece)) marker->setVisible(false);
    }
    pieces.append(piece);
    return piece;
}

QString TorqueChart::valueName(int value) {
    QString name = catalogueText(toStdString(torqueValueLabel(value)));
    // Only one trailing colon is removed; a label without one is kept whole.
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

QValueAxis* TorqueChart::valueAxis(int value) const {
    return m_valueAxes[static_cast<std::size_t>(kScaleOf[value])];
}

// Pieces are filled in sample order, so joining them in order gives the points oldest first; spare
// pieces add nothing.
QList<QPointF> TorqueChart::points(int value) const {
    QList<QPointF> all;
    for (const QLineSeries* piece : m_lines[static_cast<std::size_t>(value)])
        all.append(piece->points());
    return all;
}

// Skips the spare, empty pieces that earlier calls left behind.
QList<QList<QPointF>> TorqueChart::lines(int value) const {
    QList<QList<QPointF>> drawn;
    for (const QLineSeries* piece : m_lines[static_cast<std::size_t>(value)])
        if (piece->count() > 0) drawn.append(piece->points());
    return drawn;
}

void TorqueChart::showSamples(TorqueSampleRange samples, const QDateTime& end) {
    // The points of each value, one list per piece of line.
    std::array<QList<QList<QPointF>>, kTorqueValueCount> pieces;
    // Starting low at the maximum and high at minus it means a scale that gets no sample keeps low
    // > high, which the axis fitting below checks.
    constexpr int kNone = std::numeric_limits<int>::max();
    std::array<int, kScaleCount> low, high;
    low.fill(kNone);
    high.fill(-kNone);
    // A gap is anything longer than two intervals. With 500 ms, samples at 0, 400 and 1600 ms
    // break before the third, since 1200 > 1000. A zero interval makes longestStep 0 and disables
    // breaks.
    const qint64 longestStep = 2 * static_cast<qint64>(m_sampleInterval.count());
    qint64 previous = 0;
    int gaps = 0;
    for (const TimedTorqueSample& entry : samples) {
        const qint64 ms = entry.time.toMSecsSinceEpoch();
        // pieces[0] stands for every value, because each sample appends to all of them; the first
        // sample always opens a piece.
        const bool breaks = pieces[0].isEmpty() || (longestStep > 0 && ms - previous > longestStep);
        // Only breaks after the first piece count as gaps.
        if (breaks && !pieces[0].isEmpty()) ++gaps;
        previous = ms;
        const TorqueValues values = torqueValues(entry.sample);
        for (std::size_t value = 0; value < values.size(); ++value) {
            if (breaks) pieces[value].append(QList<QPointF>());
            pieces[value].back().append(
                QPointF(static_cast<double>(ms), static_cast<double>(values[value])));
            const auto scale = static_cast<std::size_t>(kScaleOf[value]);
            low[scale] = std::min(low[scale], values[value]);
            high[scale] = std::max(high[scale], values[value]);
        }
    }
    for (int value = 0; value < kTorqueValueCount; ++value) {
        const QList<QList<QPointF>>& wanted = pieces[static_cast<std::size_t>(value)];
        QList<QLineSeries*>& shown = m_lines[static_cast<std::size_t>(value)];
        while (shown.size() < wanted.size()) addLinePiece(value);
        for (qsizetype piece = 0; piece < shown.size(); ++piece)
            shown[piece]->replace(piece < wanted.size() ? wanted[piece] : QList<QPointF>());
    }
    // The time axis always spans m_shownSpan ending at `end`, whatever the samples' own times.
    m_timeAxis->setRange(end.addSecs(-m_shownSpan.count()), end);
    for (std::size_t scale = 0; scale < m_valueAxes.size(); ++scale) {
        // The range falls back to 0..emptyMax only for a scale with no samples.
        if (low[scale] > high[scale])
            fitAxis(m_valueAxes[scale], 0, kScales[scale].emptyMax);
        else
            fitAxis(m_valueAxes[scale], low[scale], high[scale]);
    }
    describe(samples, gaps);
}

void TorqueChart::describe(TorqueSampleRange samples, int gaps) {
    const auto count = std::ranges::distance(samples);
    if (count == 0) {
        setAccessibleDescription(
            QCoreApplication::translate("TorqueChart", "No samples in the last %1 s.")
                .arg(m_shownSpan.count()));
        return;
    }
    const QString first = samples.front().time.toString(QString::fromLatin1(kTimeFormat));
    const QString last = samples.back().time.toString(QString::fromLatin1(kTimeFormat));
    QStringList parts;
    if (count == 1)
        parts << QCoreApplication::translate("TorqueChart", "1 sample in the last %1 s, at %2")
                     .arg(m_shownSpan.count())
                     .arg(first);
    else
        parts << QCoreApplication::translate("TorqueChart",
                                             "%1 samples in the last %2 s, from %3 to %4")
                     .arg(count)
                     .arg(m_shownSpan.count())
                     .arg(first, last);
    // Each value's range over all shown samples; when the lowest equals the highest, a single
    // number is said.
    for (int value = 0; value < kTorqueValueCount; ++value) {
        int low = std::numeric_limits<int>::max();
        int high = std::numeric_limits<int>::min();
        for (const TimedTorqueSample& entry : samples) {
            const int v = torqueValues(entry.sample)[static_cast<std::size_t>(value)];
            low = std::min(low, v);
            high = std::max(high, v);
        }
        parts << (low == high ? QStringLiteral("%1 %2").arg(valueName(value)).arg(low)
                              : QCoreApplication::translate("TorqueChart", "%1 %2 to %3")
                                    .arg(valueName(value))
                                    .arg(low)
                                    .arg(high));
    }
    // The gap count is left out when the line is unbroken.
    if (gaps > 0)
        parts << (gaps == 1 ? QCoreApplication::translate("TorqueChart", "1 gap")
                            : QCoreApplication::translate("TorqueChart", "%1 gaps").arg(gaps));
    setAccessibleDescription(parts.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

void TorqueChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // The base class handles the event first; only font and palette changes restyle the chart.
    if (event->type() == QEvent::FontChange) applyFont();
    if (event->type() == QEvent::PaletteChange) applyPalette();
}

QColor TorqueChart::lineColour(int value) const {
    // readableOn gets the value's hue and the palette's Base colour, the background the chart is
    // drawn on.
    return readableOn(kLineHues[value], palette().color(QPalette::Base));
}

void TorqueChart::applyPalette() {
    // The chart stands on the palette's background for content, with its text colour; the
    // grid is a faint line of the same colour.
    const QPalette colours = palette();
    const QColor background = colours.color(QPalette::Base);
    const QColor text = readableOn(colours.color(QPalette::Text), background);
    QColor grid = text;
    // The grid is the text colour at a quarter opacity.
    grid.setAlphaF(0.25);
    chart()->setBackgroundBrush(background);
    chart()->setBackgroundPen(QPen(grid));
    chart()->setTitleBrush(text);
    chart()->legend()->setLabelColor(text);
    QList<QAbstractAxis*> axes{m_timeAxis};
    for (QValueAxis* axis : m_valueAxes) axes << axis;
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
    // Every piece is recoloured, including those whose legend markers are hidden, so a broken line
    // keeps one colour.
    for (int value = 0; value < kTorqueValueCount; ++value) {
        const QColor colour = lineColour(value);
        for (QLineSeries* piece : m_lines[static_cast<std::size_t>(value)]) {
            QPen pen = piece->pen();
            pen.setColor(colour);
            piece->setPen(pen);
        }
    }
}

void TorqueChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // Runs after the base class has handled the resize, so the legend is placed for the new size.
    placeLegend();
}

void TorqueChart::applyFont() {
    const QFont shown = font();
    QList<QAbstractAxis*> axes{m_timeAxis};
    for (QValueAxis* axis : m_valueAxes) axes << axis;
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsFont(shown);
        axis->setTitleFont(shown);
    }
    chart()->legend()->setFont(shown);
    // Wide enough for the legend beside the chart, which the chart lets have at most
    // kLegendShare of its width.
    qreal widest = 0;
    for (int value = 0; value < kTorqueValueCount; ++value)
        widest = std::max(widest, legendEntryWidth(value));
    const QMargins margins = chart()->margins();
    // Example: a widest entry of 100 gives ceil(100 / 0.4) = 250, plus the chart's left and right
    // margins.
    m_leastWidth =
        static_cast<int>(std::ceil(widest / kLegendShare)) + margins.left() + margins.right();
    // The minimum is never below kMinimumSize's width, even when the legend needs less.
    setMinimumSize(std::max(kMinimumSize.width(), m_leastWidth), kMinimumSize.height());
    placeLegend();
    fitTimeLabels();
}

void TorqueChart::fitTimeLabels() {
    const qreal width = chart()->plotArea().width();
    // Before layout the plot area has no width; the tick count is then left as it is.
    if (width <= 0) return;
    const QFontMetricsF metrics(m_timeAxis->labelsFont());
    // Labels stand centred under their ticks, so neighbours need a label's width between them,
    // and some room.
    const qreal needed =
        metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 2 * metrics.averageCharWidth();
    // The coarsest count, the two ends, is kept when not even that fits.
    int count = kTimeTickCounts[std::size(kTimeTickCounts) - 1];
    for (const int candidate : kTimeTickCounts) {
        // Counts are tried from finest to coarsest. Example: with 80 needed and a 300-wide plot, 7
        // gives 50 and 5 gives 75, while 4 gives 100 and is taken.
        if (width / (candidate - 1) >= needed) {
            count = candidate;
            break;
        }
    }
    // The count is set only when it differs, so a repeated plotAreaChanged at the same width
    // changes nothing.
    if (m_timeAxis->tickCount() != count) m_timeAxis->setTickCount(count);
}

qreal TorqueChart::legendEntryWidth(int value) const {
    // An entry is its marker, its name and the room around them, all as high as the text.
    const QFontMetricsF metrics(chart()->legend()->font());
    // Twice the text height stands for the marker and the room around the entry.
    return metrics.horizontalAdvance(valueName(value)) + 2 * metrics.height();
}

void TorqueChart::placeLegend() {
    qreal row = 0;
    // The width of every entry laid side by side, as one row under the chart would need.
    for (int value = 0; value < kTorqueValueCount; ++value) row += legendEntryWidth(value);
    const QMargins margins = chart()->margins();
    const qreal room = chart()->size().width() - margins.left() - margins.right();
    // The legend goes under the chart when that row fits between the margins, otherwise to its
    // left; it is moved only when the side changes.
    const Qt::Alignment side = row <= room ? Qt::AlignBottom : Qt::AlignLeft;
    if (chart()->legend()->alignment() != side) chart()->legend()->setAlignment(side);
}

}  // namespace ambrel
