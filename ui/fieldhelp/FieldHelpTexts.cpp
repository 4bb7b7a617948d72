#include "FieldHelpTexts.h"

#include "QtText.h"

namespace ambrel {

QString fieldEntry(const ParameterField& field, int /*maxCurrent*/) {
    return QStringLiteral("%1 File key %2.")
        .arg(toQString(accessibleName(field)), toQString(field.key));
}

QString fieldHeading(const ParameterField& field) {
    return QStringLiteral("%1 (%2 page)")
        .arg(toQString(accessibleName(field)), toQString(pageTitle(field.page)));
}

QStringList fieldEntryLines(const ParameterField& field, int /*maxCurrent*/) {
    return {QStringLiteral("File key %1.").arg(toQString(field.key))};
}

}  // namespace ambrel
