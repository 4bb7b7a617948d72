/*
 * Builds the service report as one HTML string from a ServiceReport. Each section has a helper
 * that returns its fragment, and serviceReportHtml joins them after a head with a fixed style.
 * Every text from the report's data goes through escapedHtml, so typed line breaks become <br>.
 * cell and row wrap that escaping for table cells, and tableStart opens a table with its heading
 * row, which the caller must close. The torque and sensor-check sections return an empty string
 * when there is nothing to show, so they drop out. standaloneServiceReportHtml draws the torque
 * chart to a PNG and embeds it, while serviceReportHtml leaves the image source to its caller.
 */
#include "report/ReportHtml.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>

#include "protocol/FieldCatalogue.h"
#include "report/TorqueChartImage.h"
#include "report/TorqueStatistics.h"
#include "sensorcheck/StepTexts.h"

namespace ambrel {

namespace {

// Width in pixels of both the PNG drawn for the standalone page and its img tag, so the browser
// shows the image at its own size.
constexpr int kStandaloneChartWidth = 900;

// Passes the size explicitly, since a string_view need not end in a null character.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text is escaped, so a newline inside it becomes a line break within the cell.
QString cell(const QString& text) { return QStringLiteral("<td>") + escapedHtml(text) + "</td>"; }

QString headingCell(const QString& text) {
    return QStringLiteral("<th align=\"left\">") + escapedHtml(text) + "</th>";
}

QString row(std::initializer_list<QString> cells) {
    QString html = QStringLiteral("<tr>");
    for (const QString& text : cells) html += cell(text);
    return html + "</tr>\n";
}

// Opens a bordered, full-width table and writes its heading row; the caller adds the rows and the
// closing </table>.
QString tableStart(std::initializer_list<QString> headings) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<thead><tr>");
    for (const QString& text : headings) html += headingCell(text);
    return html + "</tr></thead>\n";
}

// Translates under the Catalogue context; copying into std::string gives translate the
// null-terminated key it needs, which a string_view does not promise.
QString catalogue(std::string_view text) {
    return QCoreApplication::translate("Catalogue", std::string(text).c_str());
}

QString unitOf(const ParameterField& field) { return catalogue(field.unitSymbol); }

QString labelOf(const ParameterField& field) { return catalogue(accessibleName(field)); }

// Shop name and address get a paragraph only when at least one is set. Date, technician, reference
// and program always get a row, even when empty. The notes heading appears only when there are
// notes.
QString headerHtml(const ServiceReport& report) {
    const ReportHeader& header = report.header;
    QString html =
        "<h1>" + QCoreApplication::translate("ServiceReport", "Service report") + "</h1>\n";
    if (!header.shopName.isEmpty() || !header.shopAddress.isEmpty())
        html += "<p><b>" + escapedHtml(header.shopName) + "</b><br>" +
                escapedHtml(header.shopAddress) + "</p>\n";
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    const auto line = [](const QString& name, const QString& value) {
        return "<tr><td><b>" + escapedHtml(name) + "</b></td><td>" + escapedHtml(value) +
               "</td></tr>\n";
    };
    html +=
        line(QCoreApplication::translate("ServiceReport", "Date:"), timeWithOffset(report.created));
    html += line(QCoreApplication::translate("ServiceReport", "Technician:"), header.technician);
    html += line(QCoreApplication::translate("ServiceReport", "Job or bike:"), header.reference);
    html += line(QStringLiteral("Made with:"), report.program);
    html += QStringLiteral("</table>\n");
    if (!header.notes.isEmpty())
        html += "<h3>" + QCoreApplication::translate("ServiceReport", "Notes") + "</h3>\n<p>" +
                escapedHtml(header.notes) + "</p>\n";
    return html;
}

// Without a controller the section holds only the sentence saying where the values come from. With
// one, it lists the identity entries against their texts, then port and line speed, then that
// sentence.
QString controllerHtml(const ServiceReport& report) {
    QString html = "<h2>" + QCoreApplication::translate("ServiceReport", "Controller") + "</h2>\n";
    if (!report.controller) return html + "<p>" + escapedHtml(report.valuesSource) + "</p>\n";
    const ControllerInfo& info = *report.controller;
    const auto names = controllerInfoEntries();
    const QString texts[] = {
        fromUtf8(info.manufacturer),
        fromUtf8(info.model),
        "V" + fromUtf8(info.hardwareVersion),
        "V" + fromUtf8(info.firmwareVersion),
        nominalVoltageText(info),
        QStringLiteral("%1 A").arg(info.maxCurrent),
    };
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    // Stops at the shorter of the two lists, so a different number of entry names never reads past
    // texts.
    for (std::size_t i = 0; i < names.size() && i < std::size(texts); ++i)
        html += "<tr><td><b>" + escapedHtml(catalogue(names[i].name)) + "</b></td><td>" +
                escapedHtml(texts[i]) + "</td></tr>\n";
    html += "<tr><td><b>" + QCoreApplication::translate("ServiceReport", "Port") + "</b></td><td>" +
            escapedHtml(report.port) + "</td></tr>\n";
    html += "<tr><td><b>" + QCoreApplication::translate("ServiceReport", "Line speed") +
            "</b></td><td>" +
            QCoreApplication::translate("ServiceReport", "%1 bit/s").arg(report.speed) +
            "</td></tr>\n";
    return html + "</table>\n<p>" + escapedHtml(report.valuesSource) + "</p>\n";
}

// One row per difference: the field's page, label, both values as the page would show them, and
// its unit. Each difference's field pointer is dereferenced, so it must be set.
QString differencesTable(const std::vector<FieldDifference>& found, const QString& leftHeading,
                         const QString& rightHeading) {
    QString html = tableStart({QCoreApplication::translate("ServiceReport", "Page"),
                               QCoreApplication::translate("ServiceReport", "Label"), leftHeading,
                               rightHeading, QCoreApplication::translate("ServiceReport", "Unit")});
    for (const FieldDifference& difference : found) {
        const ParameterField& field = *difference.field;
        html += row({catalogue(pageTitle(field.page)), labelOf(field),
                     shownValueText(field, difference.left),
                     shownValueText(field, difference.right), unitOf(field)});
    }
    return html + "</table>\n";
}

QString changesHtml(const ServiceReport& report) {
    QString html = "<h2>" +
                   QCoreApplication::translate("ServiceReport", "Changed in this service") +
                   "</h2>\n";
    // Without before values the section only says why nothing is compared. With them, it names
    // their source and then either says no field changed or lists before against after from
    // changedFields.
    if (!report.before) {
        html +=
            "<p>" +
            escapedHtml(QCoreApplication::translate("ServiceReport", "Nothing to compare with: %1")
                            .arg(report.beforeSource)) +
            "</p>\n";
    } else {
        html += "<p>" + escapedHtml(report.beforeSource) + "</p>\n";
        const auto changed = changedFields(report);
        html +=
            changed.empty()
                ? "<p>" + QCoreApplication::translate("ServiceReport", "No field changed.") +
                      "</p>\n"
                : differencesTable(changed, QCoreApplication::translate("ServiceReport", "Before"),
                                   QCoreApplication::translate("ServiceReport", "After"));
    }
    // Checked whether or not before values exist, since it compares the controller's values with
    // the window's, not with the earlier ones.
    const auto unwritten = unwrittenFields(report);
    if (!unwritten.empty())
        html +=
            "<h3>" +
            QCoreApplication::translate("ServiceReport", "Changed, not written to the controller") +
            "</h3>\n<p>" +
            QCoreApplication::translate(
                "ServiceReport",
                "These values were changed in the window but not written: the "
                "controller still holds the first.") +
            "</p>\n" +
            differencesTable(unwritten, QCoreApplication::translate("ServiceReport", "Controller"),
                             QCoreApplication::translate("ServiceReport", "Not written"));
    return html;
}

// Returns an empty string when the samples span too little for statistics, which drops the whole
// section, chart included.
QString torqueHtml(const ServiceReport& report, const QString& chartSource, int chartWidth) {
    const auto statistics = torqueStatistics(report.torque);
    if (!statistics) return {};
    const double seconds =
        static_cast<double>(statistics->first.msecsTo(statistics->last)) / 1000.0;
    // For several samples the count fills %1 first, leaving %2 %3 %4. The next arg fills the two
    // lowest with the first and last times, and the last arg gives the seconds; 120 samples over
    // 59500 ms end in (59.5 s).
    const QString summary =
        statistics->count == 1
            ? QCoreApplication::translate("ServiceReport", "1 sample from %1 to %2 (%3 s)")
            : QCoreApplication::translate("ServiceReport", "%1 samples from %2 to %3 (%4 s)")
                  .arg(statistics->count);
    QString html =
        "<h2>" + QCoreApplication::translate("ServiceReport", "Torque sensor") + "</h2>\n<p>" +
        escapedHtml(summary.arg(timeWithOffset(statistics->first), timeWithOffset(statistics->last))
                        .arg(seconds, 0, 'f', 1)) +
        "</p>\n";
    // The source goes into an attribute, so only toHtmlEscaped is applied, without escapedHtml's
    // <br> conversion.
    if (!chartSource.isEmpty())
        html += "<p><img src=\"" + chartSource.toHtmlEscaped() + "\" width=\"" +
                QString::number(chartWidth) + "\" alt=\"" +
                QCoreApplication::translate("ServiceReport", "Torque sensor readings over time")
                    .toHtmlEscaped() +
                "\"></p>\n";
    html += tableStart({QCoreApplication::translate("ServiceReport", "Reading"),
                        QCoreApplication::translate("ServiceReport", "Minimum"),
                        QCoreApplication::translate("ServiceReport", "Maximum"),
                        QCoreApplication::translate("ServiceReport", "Mean"),
                        QCoreApplication::translate("ServiceReport", "Unit")});
    const auto entries = torqueReadingEntries();
    // One row per reading in the statistics' order; minimum and maximum are whole numbers, and the
    // mean has one decimal.
    for (int i = 0; i < kTorqueValueCount; ++i) {
        const ReadingStatistics& reading = statistics->readings[static_cast<std::size_t>(i)];
        html += row({catalogue(torqueValueLabel(i).toStdString()), QString::number(reading.minimum),
                     QString::number(reading.maximum), QString::number(reading.mean, 'f', 1),
                     catalogue(entries[static_cast<std::size_t>(i)].unitSymbol)});
    }
    return html + "</table>\n";
}

// Each step's verdict, reasons, figures and what next, and its trace as the readings of its
// samples.
QString sensorCheckHtml(const ServiceReport& report) {
    if (report.sensorCheck.empty()) return {};
    QString html = QStringLiteral("<h2>Torque sensor check</h2>\n");
    html +=
        tableStart({QStringLiteral("Step"), QStringLiteral("Verdict"), QStringLiteral("Reasons"),
                    QStringLiteral("Figures"), QStringLiteral("Next")});
    // Reasons and figures are joined with newlines, which the cell's escaping turns into <br>,
    // giving one item per line in the cell.
    for (const StepResult& result : report.sensorCheck)
        html += row({stepName(result.step), verdictText(result.verdict),
                     result.reasons.join(QLatin1Char('\n')),
                     figureLines(result).join(QLatin1Char('\n')), result.next});
    html += QStringLiteral("</table>\n");
    for (const StepResult& result : report.sensorCheck) {
        // Steps without samples get no paragraph.
        if (result.trace.empty()) continue;
        QStringList readings;
        for (const CheckSample& entry : result.trace)
            readings << QStringLiteral("%1 ms: %2 mV, %3 pulses")
                            .arg(entry.ms)
                            .arg(entry.sample.torqueVoltage)
                            .arg(entry.sample.speedSignalAcc);
        html += "<p>" +
                escapedHtml(stepName(result.step) + QStringLiteral(", samples: ") +
                            readings.join(QStringLiteral("; "))) +
                "</p>\n";
    }
    return html;
}

// One heading and one table per page, in report.pages order; each row is a field from pageFields
// with its value from report.values and its key.
QString pagesHtml(const ServiceReport& report) {
    QString html;
    for (const Page page : report.pages) {
        html += "<h2>" + escapedHtml(catalogue(pageTitle(page))) + "</h2>\n";
        html += tableStart({QCoreApplication::translate("ServiceReport", "Label"),
                            QCoreApplication::translate("ServiceReport", "Value"),
                            QCoreApplication::translate("ServiceReport", "Unit"),
                            QCoreApplication::translate("ServiceReport", "Key")});
        for (const ParameterField& field : pageFields(page))
            html += row({labelOf(field), shownValueText(field, report.values[field]), unitOf(field),
                         fromUtf8(field.key)});
        html += QStringLiteral("</table>\n");
    }
    return html;
}

}  // namespace

// Escaping comes first, so the <br> tags added afterwards are not escaped themselves. CRLF is
// folded to LF so that a Windows line break yields one <br> and no stray carriage return.
QString escapedHtml(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

// Sections follow a fixed order: header, controller, changes, torque, sensor check, pages. The
// title carries identityLine, or the values' source when there is no controller.
QString serviceReportHtml(const ServiceReport& report, const QString& chartSource, int chartWidth) {
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>") +
           escapedHtml(QCoreApplication::translate("ServiceReport", "Service report: %1")
                           .arg(identityLine(report))) +
           "</title>\n<style>body { font-family: sans-serif; color: #000000; "
           "background-color: #ffffff; } "
           "table { border-collapse: collapse; } th { background-color: #e8e8e8; color: #000000; }"
           "</style>\n"
           "</head><body>\n" +
           headerHtml(report) + controllerHtml(report) + changesHtml(report) +
           torqueHtml(report, chartSource, chartWidth) + sensorCheckHtml(report) +
           pagesHtml(report) + "</body></html>\n";
}

// A null chart, when the samples span too little, gives the report without an image. Otherwise the
// PNG bytes become a base64 data URI, so the page needs no other file.
QString standaloneServiceReportHtml(const ServiceReport& report) {
    const QImage chart = torqueChartImage(report.torque, QSize(kStandaloneChartWidth, 500));
    if (chart.isNull()) return serviceReportHtml(report);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chart.save(&buffer, "PNG");
    return serviceReportHtml(
        report, QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()),
        kStandaloneChartWidth);
}

}  // namespace ambrel
