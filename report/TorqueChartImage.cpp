/*
 * Draws the torque log as an image. Each reading gets a bordered strip, stacked one above the
 * other, with its name and its highest and lowest value to the left. A time axis below is labelled
 * from 0 s to the span in seconds. The function returns a null image when the samples span too
 * little or the size is empty, and callers use that to leave the chart out.
 */
#include "report/TorqueChartImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "report/TorqueStatistics.h"

namespace ambrel {

QImage torqueChartImage(const TorqueHistory::Samples& samples, QSize size) {
    if (!torqueSpanReported(samples) || size.isEmpty()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // Text scales with the image height but never goes below 10 pixels; a 500-pixel-high image
    // gets 11.
    font.setPixelSize(std::max(10, size.height() / 45));
    painter.setFont(font);
    const QFontMetrics metrics(font);

    const qint64 start = samples.front().time.toMSecsSinceEpoch();
    // At least 1 ms, so the x position never divides by zero.
    const qint64 span = std::max<qint64>(1, samples.back().time.toMSecsSinceEpoch() - start);
    // The label column is as wide as this sample text in the chosen font.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("SpeedSignalACC: 00000"));
    const int axisHeight = metrics.height() + 4;
    // Leaves 8 pixels after the labels, 8 on the right, 4 on top, and room below for the axis
    // text.
    const QRectF plots(labelWidth + 8, 4, size.width() - labelWidth - 16,
                       size.height() - axisHeight - 8);
    const double stripHeight = plots.height() / kTorqueValueCount;

    for (int reading = 0; reading < kTorqueValueCount; ++reading) {
        int lowest = torqueValues(samples.front().sample)[reading];
        int highest = lowest;
        for (const TimedTorqueSample& entry : samples) {
            const int value = torqueValues(entry.sample)[reading];
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        const QRectF strip(plots.left(), plots.top() + reading * stripHeight, plots.width(),
                           stripHeight - 6);
        painter.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 1));
        painter.drawRect(strip);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, strip.top(), labelWidth, strip.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, torqueValueLabel(reading));
        painter.drawText(QRectF(0, strip.top(), labelWidth, strip.height()),
                         Qt::AlignRight | Qt::AlignTop, QString::number(highest));
        painter.drawText(QRectF(0, strip.top(), labelWidth, strip.height()),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(lowest));

        // At least 1, so a flat reading divides safely and its line lies along the strip's bottom.
        const double range = std::max(1, highest - lowest);
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(samples.size()));
        for (const TimedTorqueSample& entry : samples) {
            // Time maps linearly across the strip, and value maps up from its bottom; with lowest
            // 100 and highest 300, a value of 200 sits halfway up.
            const double x =
                strip.left() + strip.width() *
                                   static_cast<double>(entry.time.toMSecsSinceEpoch() - start) /
                                   static_cast<double>(span);
            const double y = strip.bottom() - strip.height() *
                                                  (torqueValues(entry.sample)[reading] - lowest) /
                                                  range;
            line.append(QPointF(x, y));
        }
        // A thin pen: the raster engine draws it as lines, where a wide one is stroked as an
        // outline, which takes seconds over a signal that flips with every sample.
        painter.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
        painter.drawPolyline(line);
    }

    painter.setPen(Qt::black);
    const QRectF axis(plots.left(), plots.bottom() + 2, plots.width(), axisHeight);
    painter.drawText(axis, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0 s"));
    // A span of 12345 ms reads 12.3 s.
    painter.drawText(axis, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1 s").arg(static_cast<double>(span) / 1000.0, 0, 'f', 1));
    return image;
}

}  // namespace ambrel
