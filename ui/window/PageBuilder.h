#pragma once

#include <iterator>
#include <string_view>

#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ParameterMap.h"
#include "protocol/TorqueSampleFields.h"
#include "ui/common/ObjectNames.h"

class QObject;
class QWidget;

namespace ambrel {

// The commands of the "Read" and "Write" buttons at the foot of each page.
struct PageCommandPair {
    Command read;
    Command write;
};
PageCommandPair pageCommands(Page page);

// The torque monitor's read-only display fields ("About Tq"), top to bottom: each reading's
// widget beside its label and place in the sample.
struct MonitorField {
    TorqueReading reading;
    TorqueSampleField sample;
};
inline constexpr MonitorField kMonitorFields[] = {
    {TorqueReading::SpeedSignalAcc, kTorqueSampleFields[0]},
    {TorqueReading::SpeedSignalLevel, kTorqueSampleFields[1]},
    {TorqueReading::LevelHighTime, kTorqueSampleFields[2]},
    {TorqueReading::LevelLowTime, kTorqueSampleFields[3]},
    {TorqueReading::TorqueVoltage, kTorqueSampleFields[4]},
};
static_assert(std::size(kMonitorFields) == std::size(kTorqueSampleFields));

// Builds one parameter page from the parameter map: every field with its label, column headings,
// units, the page's own headings, its "Read" and "Write" buttons and, on the Torque page, the
// "About Tq" group. Each control's objectName comes from ObjectNames and its accessible name comes
// from its label. digitFilter is installed on every entry field, the read-only ones included.
QWidget* buildPage(Page page, const BuildProfile& profile, QObject* digitFilter);

}  // namespace ambrel
