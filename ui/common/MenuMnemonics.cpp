/*
 * Marks one free mnemonic in a copy of shown: it searches from preferredFrom to the end, then from
 * the start, copies the text with each '&' doubled, and records the chosen key in taken.
 */
#include "ui/common/MenuMnemonics.h"

namespace ambrel {

QString withFreeMnemonic(const QString& shown, QString& taken, qsizetype preferredFrom) {
    const auto isFree = [&](qsizetype at) {
        const QChar c = shown[at];
        return c.isLetterOrNumber() && !taken.contains(c.toLower());
    };
    qsizetype marked = -1;
    for (qsizetype at = std::max<qsizetype>(preferredFrom, 0); at < shown.size() && marked < 0;
         ++at)
        if (isFree(at)) marked = at;
    for (qsizetype at = 0; at < std::min(preferredFrom, shown.size()) && marked < 0; ++at)
        if (isFree(at)) marked = at;

    QString text;
    text.reserve(shown.size() * 2 + 1);
    // Example: "a&b" with "a" taken gives "a&&&b" and leaves taken as "ab".
    for (qsizetype at = 0; at < shown.size(); ++at) {
        if (at == marked) text += QLatin1Char('&');
        text += shown[at];
        if (shown[at] == QLatin1Char('&')) text += QLatin1Char('&');
    }
    if (marked >= 0) taken += shown[marked].toLower();
    return text;
}

}  // namespace ambrel
