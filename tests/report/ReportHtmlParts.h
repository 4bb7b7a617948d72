#pragma once

// Pieces of the report's HTML that the report tests look for.

#include <QString>
#include <initializer_list>

namespace ambrel::test {

// A table row's cells with these texts, escaped as the report escapes them.
inline QString cells(std::initializer_list<QString> texts) {
    QString html;
    for (const QString& text : texts) html += "<td>" + text.toHtmlEscaped() + "</td>";
    return html;
}

// The part of the HTML from the heading to the next heading of the same level.
inline QString section(const QString& html, const QString& heading) {
    const qsizetype start = html.indexOf(heading);
    if (start < 0) return {};
    const QString level = heading.left(4);  // "<h2>"
    const qsizetype end = html.indexOf(level, start + heading.size());
    return html.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace ambrel::test
