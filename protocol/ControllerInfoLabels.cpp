#include "protocol/ControllerInfoLabels.h"

#include <array>
#include <string_view>

namespace ambrel {

namespace {

constexpr std::array<NominalVoltage, 6> kNominalVoltages{{
    {"Nominal Voltage: 24V", "24 V", 18, 22},
    {"Nominal Voltage: 36V", "36 V", 28, 32},
    {"Nominal Voltage: 48V", "48 V", 38, 43},
    {"Nominal Voltage: 60V", "60 V", 48, 55},
    {"Nominal Voltage: 24-48V", "24-48 V", 18, 43},
    {"Nominal Voltage: 24-60V", "24-60 V", 18, 55},
}};

const NominalVoltage& nominalVoltage(int code) {
    if (code < 0 || code >= static_cast<int>(kNominalVoltages.size()))
        return kNominalVoltages.back();
    return kNominalVoltages[static_cast<std::size_t>(code)];
}

}  // namespace

std::span<const NominalVoltage> nominalVoltages() { return kNominalVoltages; }

ControllerInfoLabels controllerInfoLabels(const ControllerInfo& info) {
    const NominalVoltage& voltage = nominalVoltage(info.nominalVoltageCode);
    ControllerInfoLabels labels{
        .manufacturer = "Manufacturer:" + info.manufacturer,
        .model = "Model:" + info.model,
        .hardwareVersion = "Harware Ver: V" + info.hardwareVersion,
        .firmwareVersion = "Firmware Ver: V" + info.firmwareVersion,
        .nominalVoltage = std::string(voltage.label),
        .maxCurrent = "Max.Current: " + std::to_string(info.maxCurrent) + "A",
        .lowBatteryItems = {},
    };
    for (int volts = voltage.lowestProtect; volts <= voltage.highestProtect; ++volts)
        labels.lowBatteryItems.push_back(std::to_string(volts));
    return labels;
}

}  // namespace ambrel
