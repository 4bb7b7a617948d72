#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sensorcheck/CheckSettings.h"
#include "sensorcheck/SensorCheck.h"
#include "sensorcheck/SensorSettings.h"

namespace ambrel {

// What the sensor check needs of the window, as functions: it knows no window class.
struct SensorCheckSources {
    // The Torque page's settings as the controller last reported them; nullopt when unknown.
    std::function<std::optional<SensorSettings>()> settings;
    // The Torque page's "Read".
    std::function<void()> readTorquePage;
    // Whether "Continuous Get" polls: the check then does not.
    std::function<bool()> continuousGetPolling;
    // The monitor's polling for the check, on or off; "Continuous Get" cannot start meanwhile.
    std::function<void(bool)> setPolling;
    // The shop's tolerances as kept now.
    std::function<CheckTolerances()> tolerances;
    // A step ended: every result of this check so far, for the report.
    std::function<void(const std::vector<StepResult>&)> checked;
    // A step ended with this result, for the service history.
    std::function<void(const StepResult&)> stepChecked;
};

}  // namespace ambrel
