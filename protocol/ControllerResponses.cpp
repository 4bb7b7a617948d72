#include "protocol/ControllerResponses.h"

#include <string_view>

#include "protocol/Bytes.h"

namespace ambrel {

namespace {

// Characters of an identity field; a zero byte ends the shown text. The separator goes between
// characters, so a zero after the first leaves "1." just as the label would show it.
std::string identityText(std::span<const std::uint8_t> payload, std::size_t from, std::size_t count,
                         std::string_view separator = {}) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        const int byte = byteAt(payload, from + i);
        if (byte == 0) break;
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace

ControllerInfo decodeControllerInfo(std::span<const std::uint8_t> payload) {
    ControllerInfo info;
    info.manufacturer = identityText(payload, 0, 4);
    info.model = identityText(payload, 4, 4);
    info.hardwareVersion = identityText(payload, 8, 2, ".");
    info.firmwareVersion = identityText(payload, 10, 4, ".");
    info.nominalVoltageCode = byteAt(payload, 14);
    info.maxCurrent = byteAt(payload, 15);
    return info;
}

TorqueSample decodeTorqueSample(std::span<const std::uint8_t> payload) {
    TorqueSample sample;
    sample.speedSignalAcc = wordAt(payload, 0);
    sample.speedSignalLevel = byteAt(payload, 2);
    sample.levelHighTime = wordAt(payload, 3);
    sample.levelLowTime = wordAt(payload, 5);
    sample.torqueVoltage = wordAt(payload, 7);
    return sample;
}

}  // namespace ambrel
