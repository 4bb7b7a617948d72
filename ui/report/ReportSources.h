#pragma once

// What the service report reads from the window, given as functions so that the report knows no
// window class. Nothing here sends anything to the controller.

#include <QString>
#include <functional>
#include <optional>

#include "BuildProfile.h"
#include "ControllerResponses.h"
#include "ParameterSet.h"
#include "TorqueHistory.h"

namespace ambrel {

struct ReportSources {
    const BuildProfile* profile = nullptr;
    // What the pages show, and what the controller holds of them (the fields it never reported
    // taken from the pages).
    std::function<ParameterSet()> shown;
    std::function<ParameterSet()> controllerValues;
    // The identity of the controller the window is connected to; none when it is not.
    std::function<std::optional<ControllerInfo>()> controller;
    // The port's text and the line's speed in bit/s.
    std::function<QString()> port;
    std::function<int()> speed;
    // The torque log's samples; none without the torque monitor.
    std::function<TorqueHistory::Samples()> torque;
};

}  // namespace ambrel
