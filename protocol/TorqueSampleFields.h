#pragma once

// The five readings of a torque-monitor response as the "About Tq" group shows them, top to
// bottom: the group's labels and where each reading sits in the decoded sample.

#include <string_view>

#include "BlockCodec.h"

namespace ambrel {

struct TorqueSampleField {
    std::string_view label;  // exactly as the group shows it
    int TqSample::*value;
};

inline constexpr TorqueSampleField kTorqueSampleFields[] = {
    {"SpeedSignalACC:", &TqSample::speedSignalAcc}, {"SpeedSigLevel:", &TqSample::speedSigLevel},
    {"LevelHTime(ms):", &TqSample::levelHTime},     {"LevelLTime(ms):", &TqSample::levelLTime},
    {"TqVoltate(mV):", &TqSample::tqVoltate},
};

}  // namespace ambrel
