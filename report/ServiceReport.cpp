/*
 * Helpers that turn a ServiceReport's data into the texts the report shows: the field differences
 * for its two comparisons, a field's value, the nominal voltage, the identity line and a timestamp
 * with its UTC offset.
 */
#include "report/ServiceReport.h"

#include <QCoreApplication>

#include "protocol/ControllerInfoLabels.h"

namespace ambrel {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Left is before and right is the controller's values, matching the Before and After columns.
std::vector<FieldDifference> changedFields(const ServiceReport& report) {
    if (!report.before) return {};
    return differences(*report.before, report.values, report.pages);
}

std::vector<FieldDifference> unwrittenFields(const ServiceReport& report) {
    return differences(report.values, report.shown, report.pages);
}

// Only a non-entry field with no text and a negative position reads "(none)"; an entry's empty
// text stays empty.
QString shownValueText(const ParameterField& field, const FieldValue& value) {
    if (field.kind != FieldKind::Entry && value.text.empty() && value.position < 0)
        return QCoreApplication::translate("ServiceReport", "(none)");
    return QString::fromStdString(value.text);
}

QString nominalVoltageText(const ControllerInfo& info) {
    // The label's own text after its caption: "Nominal Voltage: 24-48V" gives "24-48 V".
    QString text = QString::fromStdString(controllerInfoLabels(info).nominalVoltage);
    // Without a colon, indexOf gives -1, so mid(0) keeps the whole text.
    text = text.mid(text.indexOf(QLatin1Char(':')) + 1).trimmed();
    if (text.endsWith(QLatin1Char('V'))) text.insert(text.size() - 1, QLatin1Char(' '));
    return text;
}

QString identityLine(const ServiceReport& report) {
    if (!report.controller) return report.valuesSource;
    const ControllerInfo& info = *report.controller;
    return QCoreApplication::translate("ServiceReport", "%1 %2, hardware V%3, firmware V%4")
        .arg(fromUtf8(info.manufacturer), fromUtf8(info.model), fromUtf8(info.hardwareVersion),
             fromUtf8(info.firmwareVersion));
}

// The absolute offset splits cleanly into hours and minutes; an offset of -16200 s gives 270
// minutes, shown as UTC-04:30.
QString timeWithOffset(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" UTC%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace ambrel
