#include "sim/BlockRules.h"

#include <array>

#include "protocol/Frames.h"

namespace ambrel::sim {

namespace {

using K = ByteRule::Kind;

ByteRule range(int min, int max, int initial) {
    return {K::Range, min, max, static_cast<std::uint8_t>(initial)};
}
ByteRule rangeOrUnset(int min, int max, int initial) {
    return {K::RangeOrUnset, min, max, static_cast<std::uint8_t>(initial)};
}
ByteRule any(int initial) { return range(0, 255, initial); }

// A word, high byte first: the rule sits on the high byte, the low byte takes any value.
void appendWord(std::vector<ByteRule>& bytes, int min, int max, int initial) {
    bytes.push_back({K::WordHigh, min, max, static_cast<std::uint8_t>(initial >> 8)});
    bytes.push_back(any(initial & 0xFF));
}

BlockRules basicRules() {
    std::vector<ByteRule> bytes;
    bytes.push_back(range(18, 55, 40));              // low battery protection, V
    bytes.push_back({K::UpToMaxCurrent, 0, 0, 20});  // limited current, A
    for (int level = 0; level < 10; ++level)         // assist current limits, %
        bytes.push_back(range(0, 100, level * 10 + 10));
    for (int level = 0; level < 10; ++level)  // assist speed limits, %
        bytes.push_back(range(0, 100, level * 10 + 10));
    bytes.push_back(range(32, 60, 52));             // wheel, half inches (55 is 700C)
    bytes.push_back({K::SpeedMeter, 1, 36, 0x01});  // speed meter model and signals
    return {BlockBasic, std::move(bytes)};
}

BlockRules pedalRules() {
    return {BlockPedal,
            {
                range(0, 3, 1),              // pedal type
                rangeOrUnset(0, 9, 0xFF),    // designated assist
                rangeOrUnset(15, 40, 25),    // speed limit, km/h
                range(1, 100, 30),           // start current, %
                range(1, 8, 4),              // slow-start mode
                range(1, 20, 2),             // start-up degree, signals
                rangeOrUnset(10, 80, 0xFF),  // work mode
                any(25),                     // time of stop, x10 ms
                range(1, 8, 4),              // current decay
                any(10),                     // stop decay, x10 ms
                range(1, 100, 60),           // keep current, %
            }};
}

BlockRules throttleRules() {
    return {BlockThrottle,
            {
                range(0, 50, 11),            // start voltage, x100 mV
                range(0, 50, 35),            // end voltage, x100 mV
                range(0, 1, 0),              // mode
                rangeOrUnset(0, 9, 0xFF),    // designated assist
                rangeOrUnset(15, 40, 0xFF),  // speed limit
                range(1, 100, 30),           // start current, %
            }};
}

BlockRules torqueRules() {
    std::vector<ByteRule> bytes;
    appendWord(bytes, 0, 5000, 750);    // base voltage, mV
    appendWord(bytes, 0, 5000, 200);    // error voltage low, mV
    appendWord(bytes, 0, 65535, 4800);  // error voltage high, mV
    for (int load = 0; load < 8; ++load) appendWord(bytes, 0, 65535, 100 + 50 * load);
    bytes.push_back(any(20));  // zero-speed boost time, x10 ms
    // Speed grid, column by column: start, full, return (kg), min, max, keep current (%),
    // current decay, start degree.
    constexpr std::array<int, 8> kRowInitial{2, 30, 1, 10, 100, 60, 4, 2};
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 8; ++row) bytes.push_back(any(kRowInitial[row]));
    return {BlockTorque, std::move(bytes)};
}

}  // namespace

Bytes BlockRules::initialPayload() const {
    Bytes payload;
    payload.reserve(bytes.size());
    for (const ByteRule& rule : bytes) payload.push_back(rule.initial);
    return payload;
}

std::size_t BlockRules::firstRefused(std::span<const std::uint8_t> payload, int maxCurrent) const {
    for (std::size_t i = 0; i < bytes.size() && i < payload.size(); ++i) {
        const ByteRule& rule = bytes[i];
        const int value = payload[i];
        bool accepted = true;
        switch (rule.kind) {
            case K::Range:
                accepted = value >= rule.min && value <= rule.max;
                break;
            case K::RangeOrUnset:
                accepted = value == 0xFF || (value >= rule.min && value <= rule.max);
                break;
            case K::WordHigh: {
                const int word = value * 256 + (i + 1 < payload.size() ? payload[i + 1] : 0);
                accepted = word >= rule.min && word <= rule.max;
                break;
            }
            case K::SpeedMeter: {
                const int pulses = value & 0x3F;
                accepted = pulses >= rule.min && pulses <= rule.max;
                break;
            }
            case K::UpToMaxCurrent:
                accepted = value <= maxCurrent;
                break;
        }
        if (!accepted) return i;
    }
    return bytes.size();
}

const BlockRules* blockRules(std::uint8_t code) {
    static const std::array<BlockRules, 4> kBlocks{basicRules(), pedalRules(), throttleRules(),
                                                   torqueRules()};
    for (const BlockRules& block : kBlocks)
        if (block.code == code) return &block;
    return nullptr;
}

}  // namespace ambrel::sim
