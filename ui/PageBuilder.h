#pragma once

#include <string_view>

#include "BuildProfile.h"
#include "Command.h"
#include "ObjectNames.h"
#include "ParameterMap.h"

class QObject;
class QWidget;

namespace ambrel {

// The commands of the "Read" and "Write" buttons at the foot of each page.
struct PageCommandPair {
    Command read;
    Command write;
};
PageCommandPair pageCommands(Page page);

// The torque monitor's read-only display fields ("About Tq"), top to bottom.
struct MonitorField {
    TorqueReading reading;
    std::string_view label;
};
inline constexpr MonitorField kMonitorFields[] = {
    {TorqueReading::SpeedSignalAcc, "SpeedSignalACC:"},
    {TorqueReading::SpeedSignalLevel, "SpeedSigLevel:"},
    {TorqueReading::LevelHighTime, "LevelHTime(ms):"},
    {TorqueReading::LevelLowTime, "LevelLTime(ms):"},
    {TorqueReading::TorqueVoltage, "TqVoltate(mV):"},
};

// Builds one parameter page from the parameter map: every field with its label, column headings,
// units, the page's own headings, its "Read" and "Write" buttons and, on the Torque page, the
// "About Tq" group. Each control's objectName comes from ObjectNames and its accessible name comes
// from its label. digitFilter is installed on every entry field, the read-only ones included.
QWidget* buildPage(Page page, const BuildProfile& profile, QObject* digitFilter);

}  // namespace ambrel
