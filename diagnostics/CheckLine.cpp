/*
 * Formats the connection check's lines as text. Each line becomes "[STATUS] check: message", with
 * its fix on an indented line below when there is one, and a report joins the lines, each ending
 * in a newline.
 */
#include "diagnostics/CheckLine.h"

namespace ambrel {

QString statusName(CheckStatus status) {
    switch (status) {
        case CheckStatus::Ok:
            return QStringLiteral("OK");
        case CheckStatus::Warning:
            return QStringLiteral("WARNING");
        case CheckStatus::Problem:
            return QStringLiteral("PROBLEM");
    }
    // A status outside the enum gives an empty name.
    return {};
}

QString lineText(const CheckLine& line) {
    QString text =
        QStringLiteral("[%1] %2: %3").arg(statusName(line.status), line.check, line.message);
    if (!line.fix.isEmpty()) text += QStringLiteral("\n    fix: ") + line.fix;
    return text;
}

QString reportText(const QList<CheckLine>& lines) {
    QString text;
    for (const CheckLine& line : lines) text += lineText(line) + u'\n';
    return text;
}

}  // namespace ambrel
