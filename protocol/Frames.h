#pragma once

// Request and response frames of the controller protocol. The tool always speaks first; every
// response begins with the block code of the request it answers and carries no lead byte.

#include <cstddef>
#include <cstdint>
#include <span>

#include "protocol/Bytes.h"

namespace ambrel {

inline constexpr std::uint8_t ReadLead = 0x11;
inline constexpr std::uint8_t WriteLead = 0x16;

enum BlockCode : std::uint8_t {
    BlockInfo = 0x51,
    BlockBasic = 0x52,
    BlockPedal = 0x53,
    BlockThrottle = 0x54,
    BlockTorque = 0x55,
    BlockTorqueMonitor = 0x56,
};

// Low 8 bits of the unsigned sum of the covered bytes.
std::uint8_t Checksum8(std::span<const std::uint8_t> bytes);

// 0x11, code.
Bytes ReadRequest(std::uint8_t code);
// 0x16, code, n, payload, Checksum8 over code, n and payload (the lead byte is never covered).
Bytes WriteRequest(std::uint8_t code, std::span<const std::uint8_t> payload);
// The controller's read response: code, n, payload, Checksum8 over all of them.
Bytes ReadResponse(std::uint8_t code, std::span<const std::uint8_t> payload);
// 0x11, 0x51, speed high, speed low, Checksum8 over the last three before it.
Bytes BaudSwitchRequest(std::uint16_t bitsPerSecond);

}  // namespace ambrel
