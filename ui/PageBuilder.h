#pragma once

#include <string_view>

#include "BuildProfile.h"
#include "ParameterMap.h"

class QObject;
class QWidget;

namespace ambrel {

// The "Read" and "Write" buttons at the foot of each page.
struct PageButtonNames {
    std::string_view read;
    std::string_view write;
};
PageButtonNames pageButtonNames(Page page);

// The torque monitor's read-only display fields ("About Tq"), top to bottom.
struct MonitorField {
    std::string_view control;
    std::string_view label;
};
inline constexpr MonitorField kMonitorFields[] = {
    {"Edit92", "SpeedSignalACC:"}, {"Edit93", "SpeedSigLevel:"}, {"Edit94", "LevelHTime(ms):"},
    {"Edit95", "LevelLTime(ms):"}, {"Edit96", "TqVoltate(mV):"},
};

// Builds one parameter page from the parameter map: every field with its label, column headings,
// units, the page's own headings, its "Read" and "Write" buttons and, on the Torque page, the
// "About Tq" group. Each control's objectName is its control name and its accessible name comes
// from its label. digitFilter is installed on every entry field, the read-only ones included.
QWidget* buildPage(Page page, const BuildProfile& profile, QObject* digitFilter);

}  // namespace ambrel
