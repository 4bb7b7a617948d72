#pragma once

// Encoding of the pages into the four parameter blocks and decoding of every payload the
// controller sends, driven by the parameter map.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Bytes.h"
#include "ParameterMap.h"
#include "ParameterSet.h"

namespace ambrel {

// Why an encoding stopped at a field. Nothing of the block is sent.
struct FieldError {
    enum class Kind {
        NotAnInteger,  // "'%s' is not a valid integer value": the application's error box
        OutOfRange,    // the value does not fit its wire field: prompt box, page in front, field focused
        NoSelection,   // a list with nothing selected: prompt box, page in front, field focused
    };
    Kind kind;
    const ParameterField* field;  // the field that stopped the encoding
    std::string message;
};

struct EncodeResult {
    Bytes payload;                    // blockLength(page) bytes when there is no error
    std::optional<FieldError> error;  // set when the encoding stopped
    bool ok() const { return !error; }
};

// Reads the page's values in wire order and builds its block.
EncodeResult encodeBlock(Page page, const ParameterSet& values);

// The values a received block writes into its page, in wire order.
using FieldUpdates = std::vector<std::pair<const ParameterField*, FieldValue>>;
// payload holds at least blockLength(page) bytes.
FieldUpdates decodeBlock(Page page, std::span<const std::uint8_t> payload);

// "'%s' is not a valid integer value" conversion of a signed 32-bit integer.
std::optional<int> toInt32(std::string_view text);
std::string notAnIntegerMessage(std::string_view text);

// Response to the baud switch (16 payload bytes).
struct ControllerInfo {
    std::string manufacturer;  // up to 4 characters; a zero byte ends the text
    std::string model;
    std::string hardwareVer;   // "1.2"
    std::string firmwareVer;   // "1.0.0.3"
    int nominalVoltageCode = 0;
    int maxCurrent = 0;
};
ControllerInfo decodeControllerInfo(std::span<const std::uint8_t> payload);

// Torque monitor response (9 payload bytes).
struct TqSample {
    int speedSignalAcc = 0;  // "SpeedSignalACC:" Edit92
    int speedSigLevel = 0;   // "SpeedSigLevel:" Edit93
    int levelHTime = 0;      // "LevelHTime(ms):" Edit94
    int levelLTime = 0;      // "LevelLTime(ms):" Edit95
    int tqVoltate = 0;       // "TqVoltate(mV):" Edit96
};
TqSample decodeTqSample(std::span<const std::uint8_t> payload);

}  // namespace ambrel
