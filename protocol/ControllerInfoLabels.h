#pragma once

// What the "Controller Info" group and the "Low Battery Protect(V):" list show for an identity
// response. The window's showControllerInfo puts these texts in place.

#include <span>
#include <string>
#include <string_view>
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

// One nominal voltage a controller can report, and the Low Battery Protect voltages offered for it.
struct NominalVoltage {
    std::string_view label;  // "Nominal Voltage: 48V"
    std::string_view volts;  // "48 V", "24-48 V"
    int lowestProtect;       // V
    int highestProtect;      // V
};

// Indexed by the identity's nominal voltage code; every code beyond the table reads as its last
// row.
std::span<const NominalVoltage> nominalVoltages();

}  // namespace ambrel
