#pragma once

// Decoding of the two responses that are no parameter block: the controller's identity and the
// torque monitor's sample.

#include <cstdint>
#include <span>
#include <string>

namespace ambrel {

// Response to the baud switch (16 payload bytes; missing bytes read 0). A zero byte ends a text
// where the label would end: hardware bytes "1", 0 give "1.".
struct ControllerInfo {
    std::string manufacturer;  // up to 4 characters; a zero byte ends the text
    std::string model;
    std::string hardwareVersion;  // "1.2"
    std::string firmwareVersion;  // "1.0.0.3"
    int nominalVoltageCode = 0;
    int maxCurrent = 0;
};
ControllerInfo decodeControllerInfo(std::span<const std::uint8_t> payload);

// Torque monitor response (9 payload bytes).
struct TorqueSample {
    int speedSignalAcc = 0;    // "SpeedSignalACC:"
    int speedSignalLevel = 0;  // "SpeedSigLevel:"
    int levelHighTime = 0;     // "LevelHTime(ms):"
    int levelLowTime = 0;      // "LevelLTime(ms):"
    int torqueVoltage = 0;     // "TqVoltate(mV):"
};
TorqueSample decodeTorqueSample(std::span<const std::uint8_t> payload);

}  // namespace ambrel
