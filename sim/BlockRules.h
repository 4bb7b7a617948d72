#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/Bytes.h"

namespace ambrel::sim {

// What the controller accepts in one payload byte of a parameter block.
struct ByteRule {
    enum class Kind {
        Range,           // min..max
        RangeOrUnset,    // min..max, or 0xFF ("by the display's command", "undetermined")
        WordHigh,        // high byte of a word whose value must lie in min..max
        SpeedMeter,      // bits 5 to 0: 1..36 speed signals; any model code
        UpToMaxCurrent,  // 0..the controller's maximum current
    };
    Kind kind = Kind::Range;
    int min = 0;
    int max = 255;
    std::uint8_t initial = 0;  // value after power-up
};

// The controller's view of one parameter block: a rule and a power-up value per payload byte.
struct BlockRules {
    std::uint8_t code;
    std::vector<ByteRule> bytes;

    std::size_t length() const { return bytes.size(); }
    Bytes initialPayload() const;
    // Position of the first refused byte, or length() when every byte is accepted.
    std::size_t firstRefused(std::span<const std::uint8_t> payload, int maxCurrent) const;
};

// Rules of the parameter blocks 0x52 to 0x55; nullptr for any other code.
const BlockRules* blockRules(std::uint8_t code);

}  // namespace ambrel::sim
