#pragma once

// What the service report reads from the window, given as functions so that the report knows no
// window class. Nothing here sends anything to the controller.

#include <functional>

#include "files/TorqueHistory.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

struct ReportSources {
    const BuildProfile* profile = nullptr;
    // What the pages show, and what the controller holds of them (the fields it never reported
    // taken from the pages).
    std::function<ParameterSet()> shown;
    std::function<ParameterSet()> controllerValues;
    // The torque log's samples; none without the torque monitor.
    std::function<TorqueHistory::Samples()> torque;
    // The torque-sensor check's results of this run; none without the check.
    std::function<std::vector<StepResult>()> sensorCheck;
};

}  // namespace ambrel
