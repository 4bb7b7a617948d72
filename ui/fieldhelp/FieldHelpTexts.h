#pragma once

// The texts the field help shows of a field, taken from the parameter map's catalogue.

#include <QString>
#include <QStringList>
#include <span>
#include <string>

#include "protocol/FieldCatalogue.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterModel.h"

namespace ambrel {

// The entry that begins the field's tooltip:
// "Limited Current: <description> Accepted: 1 to 25 A. File key LC."
// maxCurrent is 0, and lowBatteryChoices empty, before a controller identified itself.
QString fieldEntry(const ParameterField& field, int maxCurrent,
                   std::span<const std::string> lowBatteryChoices = {});
// The field's plain name for the help's heading: "Limited Current".
QString fieldHeading(const ParameterField& field);
// The entry in lines for the help: label and page with the file key, description, unit, accepted
// values.
QStringList fieldEntryLines(const ParameterField& field, int maxCurrent,
                            std::span<const std::string> lowBatteryChoices = {});
// A value the controller holds or a compared file holds, as the help and the marks show it:
// "Controller: 20", "File: 25".
QString controllerLine(const FieldValue& value);
QString fileLine(const FieldValue& value);
// The lines of a marked field: the controller's value where the page shows another, the compared
// file's where it differs; none for a field without a mark.
QStringList markLines(const ParameterModel& model, const ParameterField& field);
// The tooltip of a read-only display: "Torque sensor voltage: <description> Unit: millivolts."
QString displayEntryText(const DisplayEntry& entry);

}  // namespace ambrel
