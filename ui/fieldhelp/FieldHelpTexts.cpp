#include "ui/fieldhelp/FieldHelpTexts.h"

#include "protocol/FieldCatalogue.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The dispatcher's 0 stands for a controller that has not identified itself.
std::optional<int> knownMaxCurrent(int maxCurrent) {
    return maxCurrent > 0 ? std::optional<int>(maxCurrent) : std::nullopt;
}

}  // namespace

QString fieldEntry(const ParameterField& field, int maxCurrent,
                   std::span<const std::string> lowBatteryChoices) {
    return QStringLiteral("%1: %2 %3 File key %4.")
        .arg(toQString(field.name), toQString(field.description),
             toQString(acceptedText(field, knownMaxCurrent(maxCurrent), lowBatteryChoices)),
             toQString(field.key));
}

QString fieldHeading(const ParameterField& field) { return toQString(field.name); }

QString displayEntryText(const DisplayEntry& entry) {
    QString text =
        QStringLiteral("%1: %2").arg(toQString(entry.name), toQString(entry.description));
    if (!entry.unitWords.empty() && entry.unitWords != "text")
        text += QStringLiteral(" Unit: %1.").arg(toQString(entry.unitWords));
    return text;
}

QStringList fieldEntryLines(const ParameterField& field, int maxCurrent,
                            std::span<const std::string> lowBatteryChoices) {
    QStringList lines{QStringLiteral("\"%1\" on the %2 page, file key %3.")
                          .arg(toQString(accessibleName(field)), toQString(pageTitle(field.page)),
                               toQString(field.key)),
                      toQString(field.description)};
    if (!field.unitWords.empty())
        lines << QStringLiteral("Unit: %1.").arg(toQString(field.unitWords));
    lines << toQString(acceptedText(field, knownMaxCurrent(maxCurrent), lowBatteryChoices));
    return lines;
}

QString controllerLine(const FieldValue& value) {
    return QStringLiteral("Controller: ") + toQString(value.text);
}

QString fileLine(const FieldValue& value) {
    return QStringLiteral("File: ") + toQString(value.text);
}

QStringList markLines(const ParameterModel& model, const ParameterField& field) {
    QStringList lines;
    if (model.differsFromController(field)) lines << controllerLine(*model.controllerValue(field));
    if (const std::optional<FieldValue> file = model.fileValue(field)) lines << fileLine(*file);
    return lines;
}

}  // namespace ambrel
