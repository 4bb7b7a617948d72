#pragma once

// Temporary: the torque sample under the name and field names the codec is about to take. Goes
// once the codec's own TorqueSample is merged in.

namespace ambrel {

struct TorqueSample {
    int speedSignalAcc = 0;
    int speedSignalLevel = 0;
    int levelHighTime = 0;
    int levelLowTime = 0;
    int torqueVoltage = 0;
};

}  // namespace ambrel
