/*
 * Matches fields by folded text: only letters and digits count, case-folded, so "CS-80" and "cs
 * 80" both become "cs80". A field matches when its folded key or accessible name contains that
 * text, and matches come in page order. Text with neither letters nor digits matches nothing.
 */
#include "FieldSearch.h"

#include "QtText.h"

namespace ambrel {

namespace {

QString folded(const QString& text) {
    QString result;
    for (QChar c : text)
        if (c.isLetterOrNumber()) result += c.toCaseFolded();
    return result;
}

}  // namespace

std::vector<const ParameterField*> matchingFields(const QString& text,
                                                  const BuildProfile& profile) {
    const QString wanted = folded(text);
    std::vector<const ParameterField*> result;
    if (wanted.isEmpty()) return result;
    for (Page page : profile.pages)
        for (const ParameterField& field : pageFields(page))
            if (folded(toQString(field.key)).contains(wanted) ||
                folded(toQString(accessibleName(field))).contains(wanted))
                result.push_back(&field);
    return result;
}

}  // namespace ambrel
