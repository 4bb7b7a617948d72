#pragma once

#include <QList>
#include <QString>

namespace ambrel {

// One line of the connection check's report.
enum class CheckStatus { Ok, Warning, Problem };

struct CheckLine {
    QString check;  // what was checked: "device", "driver", "permission", ...
    CheckStatus status = CheckStatus::Ok;
    QString message;  // one or two sentences for a person
    QString fix;      // the command or step that mends it; empty when there is nothing to do

    bool operator==(const CheckLine&) const = default;
};

// "OK", "WARNING", "PROBLEM".
QString statusName(CheckStatus status);

// The report as plain text, one block per line: "[PROBLEM] permission: ...", the fix indented
// below it. For a terminal and for the clipboard.
QString reportText(const QList<CheckLine>& lines);
QString lineText(const CheckLine& line);

}  // namespace ambrel
