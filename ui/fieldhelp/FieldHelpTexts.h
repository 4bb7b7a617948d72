#pragma once

// The texts the field help shows of a field, taken from the parameter map's catalogue.

#include <QString>
#include <QStringList>

#include "ParameterMap.h"

namespace ambrel {

// The entry that begins the field's tooltip:
// "Limited Current: <description> Accepted: 1 to 25 A. File key LC."
QString fieldEntry(const ParameterField& field, int maxCurrent);
// The field's name and page for the help's heading: "Limited Current(A): (Basic page)".
QString fieldHeading(const ParameterField& field);
// The entry in lines for the help: description, unit, accepted values, file key.
QStringList fieldEntryLines(const ParameterField& field, int maxCurrent);

}  // namespace ambrel
