/*
 * Turns a decoded identity response into the texts of the Controller Info group and the Low
 * Battery Protect list. A table of nominal voltages, indexed by the identity's voltage code,
 * supplies both the voltage label and the inclusive range of protect voltages.
 * controllerInfoLabels fills translated templates with the identity's fields and expands that
 * range into one item per volt.
 */
#include "protocol/ControllerInfoLabels.h"

#include <array>
#include <string_view>

#include "protocol/Texts.h"

namespace ambrel {

namespace {

constexpr std::array<NominalVoltage, 6> kNominalVoltages{{
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 24V"), "24 V", 18, 22},
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 36V"), "36 V", 28, 32},
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 48V"), "48 V", 38, 43},
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 60V"), "60 V", 48, 55},
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 24-48V"), "24-48 V", 18, 43},
    {AMBREL_TEXT("ControllerInfo", "Nominal Voltage: 24-60V"), "24-60 V", 18, 55},
}};

const NominalVoltage& nominalVoltage(int code) {
    // Any code below 0 or past the sixth row reads as the last row, 24-60 V, so a code of 9 still
    // offers 18 to 55.
    if (code < 0 || code >= static_cast<int>(kNominalVoltages.size()))
        return kNominalVoltages.back();
    return kNominalVoltages[static_cast<std::size_t>(code)];
}

}  // namespace

std::span<const NominalVoltage> nominalVoltages() { return kNominalVoltages; }

ControllerInfoLabels controllerInfoLabels(const ControllerInfo& info) {
    // The table's label is passed to protocolText as its key, so the nominal voltage line is
    // translated like the others.
    const NominalVoltage& voltage = nominalVoltage(info.nominalVoltageCode);
    ControllerInfoLabels labels{
        .manufacturer =
            filledText(protocolText("ControllerInfo", "Manufacturer:%1"), {info.manufacturer}),
        .model = filledText(protocolText("ControllerInfo", "Model:%1"), {info.model}),
        .hardwareVersion =
            filledText(protocolText("ControllerInfo", "Harware Ver: V%1"), {info.hardwareVersion}),
        .firmwareVersion =
            filledText(protocolText("ControllerInfo", "Firmware Ver: V%1"), {info.firmwareVersion}),
        .nominalVoltage = protocolText("ControllerInfo", std::string(voltage.label).c_str()),
        .maxCurrent = filledText(protocolText("ControllerInfo", "Max.Current: %1A"),
                                 {std::to_string(info.maxCurrent)}),
        .lowBatteryItems = {},
    };
    // Inclusive on both ends: code 2 (48 V) gives six items, "38" through "43".
    for (int volts = voltage.lowestProtect; volts <= voltage.highestProtect; ++volts)
        labels.lowBatteryItems.push_back(std::to_string(volts));
    return labels;
}

}  // namespace ambrel
