/*
 * Turns the Torque page's BV, EV0 and EV1 field texts into millivolt integers for SensorSettings.
 * If any one of the three is unknown or not a whole number, the result is nullopt for all three.
 */
#include "sensorcheck/SensorSettings.h"

#include <charconv>
#include <string>

namespace ambrel {

namespace {

std::optional<int> millivolts(const std::optional<FieldValue>& value) {
    if (!value) return std::nullopt;
    const std::string& text = value->text;
    int number = 0;
    // The whole text must parse: "750" and "-20" are accepted, while "750mV", " 750", "+750", an
    // empty text and a value out of int range are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<SensorSettings> sensorSettings(const std::optional<FieldValue>& baseVoltage,
                                             const std::optional<FieldValue>& errorMin,
                                             const std::optional<FieldValue>& errorMax) {
    const auto base = millivolts(baseVoltage);
    const auto low = millivolts(errorMin);
    const auto high = millivolts(errorMax);
    if (!base || !low || !high) return std::nullopt;
    return SensorSettings{*base, *low, *high};
}

std::optional<SensorSettings> sensorSettings(const ParameterSet& values) {
    // Looks up the three fields by their keys on the Torque page and passes them on as they are.
    return sensorSettings(values.at(Page::Torque, "BV"), values.at(Page::Torque, "EV0"),
                          values.at(Page::Torque, "EV1"));
}

}  // namespace ambrel
