/*
 * Lays out a service report as a rich-text document at a fixed 96 dpi and paints it onto a paged
 * device page by page. Each page gets a header with the identity and time, and a page counter in
 * its footer. writeServiceReportPdf puts a PDF writer on a save file and commits the file only
 * when at least one page was drawn. writeServiceReportHtml saves the standalone HTML instead.
 * localePageSize picks Letter for US imperial locales and A4 otherwise.
 */
#include "report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <vector>

#include "report/ReportHtml.h"
#include "report/TorqueChartImage.h"

namespace ambrel {

namespace {

// The document is laid out at this resolution whatever the device's, so that a page holds the
// same rows on a PDF file and on any printer.
constexpr double kLayoutDpi = 96;
constexpr double kPointsPerInch = 72;
constexpr double kMarginMillimetres = 15;
constexpr int kPdfResolution = 300;
const QString kChartName = QStringLiteral("report:torque-chart.png");

QImage layoutDevice() {
    QImage device(1, 1, QImage::Format_RGB32);
    // Qt stores resolution in dots per metre: 96 / 0.0254 is about 3779.5, which rounds to 3780.
    const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

ReportFileResult cannotWrite(const QString& path, const QString& reason) {
    return {QCoreApplication::translate("ServiceReport", "Cannot write %1: %2").arg(path, reason),
            0};
}

// A section (a level-2 heading up to the next) that would run across the end of a page but fits
// on one starts on a new page; a longer one runs on from where it is.
void keepSectionsOnOnePage(QTextDocument& document, double pageHeight) {
    std::vector<QTextBlock> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 2) headings.push_back(block);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // pageOf turns a layout y into a page index: with a page height of 1000, y 999 is page 0 and y
    // 1000 is page 1.
    const auto pageOf = [pageHeight](double y) { return static_cast<int>(y / pageHeight); };
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const double top = layout->blockBoundingRect(headings[i]).top();
        const double bottom = i + 1 < headings.size()
                                  ? layout->blockBoundingRect(headings[i + 1]).top()
                                  : layout->documentSize().height();
        // A section taller than a page runs on, and one whose top and last pixel share a page
        // already fits. With a page height of 1000, a section from 900 to 1150 crosses a page end
        // but is only 250 high, so its heading gets a break before it.
        if (bottom - top > pageHeight || pageOf(top) == pageOf(bottom - 1)) continue;
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(headings[i]).mergeBlockFormat(breakBefore);
    }
}

}  // namespace

QPageSize::PageSizeId localePageSize(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

int paintServiceReport(const ServiceReport& report, QPagedPaintDevice& device) {
    // The page's printable area in layout pixels.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    const double toLayout = kLayoutDpi / kPointsPerInch;
    const QSizeF page(area.width() * toLayout, area.height() * toLayout);

    QImage metricsDevice = layoutDevice();
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&metricsDevice);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    // Ligatures would make "fi" one glyph that text extraction and search in a viewer miss.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    const int chartWidth = static_cast<int>(page.width());
    const QImage chart = torqueChartImage(report.torque, QSize(chartWidth * 2, chartWidth));
    if (!chart.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(kChartName), chart);
    document.setHtml(
        serviceReportHtml(report, chart.isNull() ? QString() : kChartName, chartWidth));

    // The painter's own texts: the same size on the layout's scale, whatever the device's.
    QFont bandFont = font;
    // The painter draws in layout pixels, so the band font takes a pixel size: 9 pt times 96/72
    // gives 12 pixels.
    bandFont.setPixelSize(qRound(font.pointSizeF() * kLayoutDpi / kPointsPerInch));
    const QFontMetricsF metrics(font, &metricsDevice);
    // Each page keeps a band two text lines high at its top and another at its bottom; the
    // document is paged only in what remains between them.
    const double band = metrics.height() * 2;
    const QSizeF body(page.width(), page.height() - 2 * band);
    document.setPageSize(body);
    // The breaks depend on the body height, so they come after setPageSize and before pageCount,
    // which then includes them.
    keepSectionsOnOnePage(document, body.height());
    const int pages = document.pageCount();

    QPainter painter;
    // A device that refuses the painter gives 0 pages, which writeServiceReportPdf treats as
    // failure.
    if (!painter.begin(&device)) return 0;
    // The scale maps layout pixels to device pixels: on the 300 dpi PDF it is 300 / 96 = 3.125.
    const double scale = device.logicalDpiX() / kLayoutDpi;
    painter.scale(scale, scale);
    const QString identity = identityLine(report);
    for (int index = 0; index < pages; ++index) {
        if (index > 0) device.newPage();
        painter.setFont(bandFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, page.width(), band * 0.75), Qt::AlignLeft | Qt::AlignBottom,
                         identity);
        painter.drawText(QRectF(0, 0, page.width(), band * 0.75), Qt::AlignRight | Qt::AlignBottom,
                         timeWithOffset(report.created));
        painter.drawLine(QPointF(0, band * 0.85), QPointF(page.width(), band * 0.85));
        painter.drawText(QRectF(0, page.height() - band * 0.75, page.width(), band * 0.75),
                         Qt::AlignRight | Qt::AlignTop,
                         QCoreApplication::translate("ServiceReport", "Page %1 of %2")
                             .arg(index + 1)
                             .arg(pages));

        painter.save();
        // Shifting up by index times the body height brings that page of the continuous layout
        // under the header band; the clip, in document coordinates, keeps the neighbouring pages
        // out.
        painter.translate(0, band - index * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * body.height(), body.width(), body.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}

ReportFileResult writeServiceReportPdf(const ServiceReport& report, const QString& path,
                                       QPageSize::PageSizeId paper) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(path, file.errorString());
    int pages = 0;
    {
        // The writer lives in its own scope, so it is destroyed before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(QCoreApplication::translate("ServiceReport", "Service report: %1")
                            .arg(identityLine(report)));
        writer.setCreator(report.program);
        pages = paintServiceReport(report, writer);
    }
    if (pages == 0) {
        // cancelWriting discards the partial output, so an existing file at path stays as it was.
        file.cancelWriting();
        return cannotWrite(
            path, QCoreApplication::translate("ServiceReport", "the PDF could not be drawn"));
    }
    if (!file.commit()) return cannotWrite(path, file.errorString());
    return {{}, pages};
}

ReportFileResult writeServiceReportHtml(const ServiceReport& report, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(path, file.errorString());
    file.write(standaloneServiceReportHtml(report).toUtf8());
    if (!file.commit()) return cannotWrite(path, file.errorString());
    return {};
}

}  // namespace ambrel
