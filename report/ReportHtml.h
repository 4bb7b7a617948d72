#pragma once

// The service report as HTML: the header, the controller, what changed in this service, the
// torque log and every page's values, in that order. Every text of the report's data is escaped,
// so nothing typed passes through as markup; line breaks in typed texts are kept.

#include <QString>

#include "report/ServiceReport.h"

namespace ambrel {

// The document's HTML. chartSource: what the torque chart's image points at (a resource name of
// a QTextDocument, a data URI), drawn chartWidth pixels wide; no chart when it is empty.
QString serviceReportHtml(const ServiceReport& report, const QString& chartSource = {},
                          int chartWidth = 0);

// A page of its own for a browser or the shop's records: the chart embedded as PNG data.
QString standaloneServiceReportHtml(const ServiceReport& report);

// The text with HTML's special characters as entities and line breaks as <br>.
QString escapedHtml(const QString& text);

}  // namespace ambrel
