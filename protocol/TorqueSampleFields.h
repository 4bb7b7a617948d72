#pragma once

// The five readings of a torque-monitor response as the "About Tq" group shows them, top to
// bottom: the group's labels and where each reading sits in the decoded sample.

#include <string_view>

#include "protocol/ControllerResponses.h"

namespace ambrel {

struct TorqueSampleField {
    std::string_view label;  // exactly as the group shows it
    int TorqueSample::*value;
};

inline constexpr TorqueSampleField kTorqueSampleFields[] = {
    {"SpeedSignalACC:", &TorqueSample::speedSignalAcc},
    {"SpeedSigLevel:", &TorqueSample::speedSignalLevel},
    {"LevelHTime(ms):", &TorqueSample::levelHighTime},
    {"LevelLTime(ms):", &TorqueSample::levelLowTime},
    {"TqVoltate(mV):", &TorqueSample::torqueVoltage},
};

}  // namespace ambrel
