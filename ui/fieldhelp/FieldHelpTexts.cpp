/*
 * Builds the field help's strings: names, descriptions and units come through catalogueText, and
 * the accepted values through acceptedText, all set into translatable patterns. fieldEntry puts
 * everything on one line for a tooltip, fieldEntryLines splits it into lines for the dock, and
 * markLines gives a marked field's controller and file values.
 */
#include "ui/fieldhelp/FieldHelpTexts.h"

#include <QCoreApplication>

#include "protocol/FieldCatalogue.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The dispatcher's 0 stands for a controller that has not identified itself.
std::optional<int> knownMaxCurrent(int maxCurrent) {
    // 25 gives 25; 0, or any value below it, gives nullopt, so acceptedText is told no maximum is
    // known.
    return maxCurrent > 0 ? std::optional<int>(maxCurrent) : std::nullopt;
}

}  // namespace

QString fieldEntry(const ParameterField& field, int maxCurrent,
                   std::span<const std::string> lowBatteryChoices) {
    // The four values go in one arg() call, so a "%1" inside a description is left as written and
    // not filled in again.
    return QCoreApplication::translate("FieldHelpTexts", "%1: %2 %3 File key %4.")
        .arg(catalogueText(field.name), catalogueText(field.description),
             toQString(acceptedText(field, knownMaxCurrent(maxCurrent), lowBatteryChoices)),
             toQString(field.key));
}

QString fieldHeading(const ParameterField& field) { return catalogueText(field.name); }

QString displayEntryText(const DisplayEntry& entry) {
    QString text = QCoreApplication::translate("FieldHelpTexts", "%1: %2")
                       .arg(catalogueText(entry.name), catalogueText(entry.description));
    // The unit is added only when there is one and it is not "text"; a display whose unit words
    // are "text" gets no unit sentence.
    if (!entry.unitWords.empty() && entry.unitWords != "text")
        text += QCoreApplication::translate("FieldHelpTexts", " Unit: %1.")
                    .arg(catalogueText(entry.unitWords));
    return text;
}

QStringList fieldEntryLines(const ParameterField& field, int maxCurrent,
                            std::span<const std::string> lowBatteryChoices) {
    QStringList lines{
        QCoreApplication::translate("FieldHelpTexts", "\"%1\" on the %2 page, file key %3.")
            .arg(catalogueText(accessibleName(field)), catalogueText(pageTitle(field.page)),
                 toQString(field.key)),
        catalogueText(field.description)};
    // Without unit words there is no unit line, so an entry has three lines or four.
    if (!field.unitWords.empty())
        lines << QCoreApplication::translate("FieldHelpTexts", "Unit: %1.")
                     .arg(catalogueText(field.unitWords));
    lines << toQString(acceptedText(field, knownMaxCurrent(maxCurrent), lowBatteryChoices));
    return lines;
}

QString controllerLine(const FieldValue& value) {
    return QCoreApplication::translate("FieldHelpTexts", "Controller: %1")
        .arg(toQString(value.text));
}

QString fileLine(const FieldValue& value) {
    return QCoreApplication::translate("FieldHelpTexts", "File: %1").arg(toQString(value.text));
}

QStringList markLines(const ParameterModel& model, const ParameterField& field) {
    QStringList lines;
    // The controller's value is read only after differsFromController, so the model must hold a
    // controller value for each field it reports as differing.
    if (model.differsFromController(field)) lines << controllerLine(*model.controllerValue(field));
    // A file line comes whenever the model holds a file value, after any controller line, so the
    // marks give at most two lines.
    if (const std::optional<FieldValue> file = model.fileValue(field)) lines << fileLine(*file);
    return lines;
}

}  // namespace ambrel
