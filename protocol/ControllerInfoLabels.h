#pragma once

// What the "Controller Info" group and the "Low Battery Protect(V):" list show for an identity
// response. The window's showControllerInfo puts these texts in place.

#include <string>
#include <vector>

#include "protocol/ControllerResponses.h"

namespace ambrel {

struct ControllerInfoLabels {
    std::string manufacturer;                  // "Manufacturer:ABCD"
    std::string model;                         // "Model:M001"
    std::string hardwareVersion;               // "Harware Ver: V1.2"
    std::string firmwareVersion;               // "Firmware Ver: V1.0.0.3"
    std::string nominalVoltage;                // "Nominal Voltage: 48V"
    std::string maxCurrent;                    // "Max.Current: 25A"
    std::vector<std::string> lowBatteryItems;  // the voltages offered, ascending: "38" .. "43"
};

ControllerInfoLabels controllerInfoLabels(const ControllerInfo& info);

}  // namespace ambrel
