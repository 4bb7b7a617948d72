#pragma once

// What the controller's Torque page says the sensor should read: "Base Voltage:" (at rest) and
// the "Error Voltage:" band outside which a reading is a fault. Taken from the values the
// controller last reported, never from what the page shows unwritten.

#include <optional>

#include "protocol/ParameterSet.h"

namespace ambrel {

struct SensorSettings {
    int baseVoltageMv = 0;
    int errorMinMv = 0;
    int errorMaxMv = 0;

    bool insideBand(int millivolts) const {
        return millivolts >= errorMinMv && millivolts <= errorMaxMv;
    }
    bool operator==(const SensorSettings&) const = default;
};

// The settings from the three fields' values (BV, EV0, EV1); nullopt when one is unknown or not
// a number.
std::optional<SensorSettings> sensorSettings(const std::optional<FieldValue>& baseVoltage,
                                             const std::optional<FieldValue>& errorMin,
                                             const std::optional<FieldValue>& errorMax);
// The same from a whole set of values (a decoded Torque block, say).
std::optional<SensorSettings> sensorSettings(const ParameterSet& values);

}  // namespace ambrel
