#pragma once

// The service report on pages: laid out from its HTML, with the controller's identity at the top
// and "Page N of M" at the bottom of every page, onto a PDF file or any paged device (a printer).
// Needs a QGuiApplication (fonts), not a window.

#include <QPageSize>
#include <QString>

#include "report/ServiceReport.h"

class QLocale;
class QPagedPaintDevice;

namespace ambrel {

// The paper of the locale: Letter where paper is measured in inches (the United States and its
// neighbours), A4 elsewhere.
QPageSize::PageSizeId localePageSize(const QLocale& locale);

// Draws the report on the device's pages, in the device's page layout; the device's first page
// must be blank. The number of pages drawn, 0 when the device cannot be painted on.
int paintServiceReport(const ServiceReport& report, QPagedPaintDevice& device);

struct ReportFileResult {
    QString error;  // empty when the file was written: "Cannot write /x/y.pdf: ..."
    int pages = 0;  // of a PDF file
    bool ok() const { return error.isEmpty(); }
};

// Replace the file in one step; a failure leaves an old file as it was.
ReportFileResult writeServiceReportPdf(const ServiceReport& report, const QString& path,
                                       QPageSize::PageSizeId paper);
ReportFileResult writeServiceReportHtml(const ServiceReport& report, const QString& path);

}  // namespace ambrel
