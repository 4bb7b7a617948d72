/*
 * Simulates the torque monitor's 9-byte answer for a rider profile and a set of sensor faults, and
 * parses the profile and fault names a user types. riderSample() starts from the Base Voltage that
 * sensorBand() reads from the stored Torque block, adds the profile's rise or pulses, then applies
 * the faults in a fixed order. The noise generator advances a seed held by the caller, so runs
 * from the same seed repeat the same readings.
 */
#include "sim/Rider.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ambrel::sim {

namespace {

constexpr int kLoadRiseMv = 1200;
constexpr double kPulsesPerSecond = 6.0;
constexpr int kPulseHighMs = 67;  // of a 167 ms period: 40 %
constexpr int kPulseLowMs = 100;
constexpr int kDefaultOffsetMv = 112;

void appendWord(Bytes& bytes, int value) {
    // Clamped rather than wrapped: a reading pushed below zero by a negative offset reports 0
    // instead of a large value.
    value = std::clamp(value, 0, 0xFFFF);
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// -range..range, from a small linear congruential generator: the same run gives the same noise.
int noise(unsigned& seed, int range) {
    seed = seed * 1103515245u + 12345u;
    // Bits 16 and up of the state give the draw; the modulo maps it onto 2*range+1 values, so
    // range 4 gives -4..4.
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(2 * range + 1)) - range;
}

std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty text, a sign alone or trailing characters give nullopt; "-50" gives -50.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<RiderProfile> parseRiderProfile(std::string_view text) {
    if (text == "none") return RiderProfile::None;
    if (text == "rest") return RiderProfile::Rest;
    if (text == "load") return RiderProfile::Load;
    if (text == "turning") return RiderProfile::Turning;
    return std::nullopt;
}

std::string_view riderProfileNames() { return "rest, load, turning, none"; }

bool parseSensorFault(std::string_view text, SensorFaults& faults) {
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    std::optional<int> value;
    if (equals != std::string_view::npos) {
        value = number(text.substr(equals + 1));
        if (!value) return false;
    }
    // Names that take no value are refused when given one ("noisy=1"), while "stuck" and "offset"
    // take a value or not.
    if (name == "none" && !value) {
        faults = {};
    } else if (name == "stuck") {
        // stuck without a value stores 0, which riderSample() reads as staying at Base Voltage.
        faults.stuckMv = value.value_or(0);
    } else if (name == "noisy" && !value) {
        faults.noisy = true;
    } else if (name == "offset") {
        faults.offsetMv = value.value_or(kDefaultOffsetMv);
    } else if (name == "out-of-band" && !value) {
        faults.outOfBand = true;
    } else if (name == "no-pulses" && !value) {
        faults.noPulses = true;
    } else {
        return false;
    }
    return true;
}

std::string sensorFaultProblem(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::string name(text.substr(0, equals));
    // Uses the same names as parseSensorFault(), so a known name that takes a value can only have
    // failed on its number.
    const bool takesValue = name == "stuck" || name == "offset";
    const bool known = takesValue || name == "noisy" || name == "out-of-band" ||
                       name == "no-pulses" || name == "none";
    if (!known)
        return "unknown sensor fault '" + std::string(text) + "' (" +
               std::string(sensorFaultNames()) + ")";
    if (!takesValue) return "sensor fault '" + name + "' takes no value";
    return "sensor fault '" + name + "' needs whole millivolts after '=', not '" +
           std::string(text.substr(equals + 1)) + "'";
}

std::string_view sensorFaultNames() {
    return "stuck[=MV], noisy, offset[=MV], out-of-band, no-pulses, none";
}

SensorBand sensorBand(const Bytes& torqueBlock) {
    if (torqueBlock.size() < 6) return {};
    const auto word = [&](std::size_t at) { return torqueBlock[at] * 256 + torqueBlock[at + 1]; };
    return {word(0), word(2), word(4)};
}

Bytes riderSample(RiderProfile profile, const SensorFaults& faults, const SensorBand& band,
                  double nowMs, double profileStartMs, unsigned& seed) {
    // Clamped at zero so that a moment before the profile's start counts as the start.
    const double sinceMs = std::max(0.0, nowMs - profileStartMs);
    int millivolts = band.baseVoltageMv + noise(seed, 4);
    int pulses = 0;
    int level = 0;
    int highMs = 0;
    int lowMs = 0;
    switch (profile) {
        case RiderProfile::None:
        case RiderProfile::Rest:
            break;
        case RiderProfile::Load:
            // The rise is linear: 250 ms in adds 1200 * 0.5 = 600 mV, and from 500 ms on the full
            // 1200 mV.
            millivolts += static_cast<int>(kLoadRiseMv * std::min(1.0, sinceMs / 500.0));
            break;
        case RiderProfile::Turning: {
            // At 6 periods per second, 1.25 s gives 7.5 periods: 7 pulses counted, and the
            // fraction 0.5 is not below 0.4, so the level is low.
            const double periods = sinceMs / 1000.0 * kPulsesPerSecond;
            pulses = static_cast<int>(periods);
            level = periods - pulses < 0.4 ? 1 : 0;
            highMs = kPulseHighMs;
            lowMs = kPulseLowMs;
            millivolts += 150 + static_cast<int>(100.0 * std::sin(sinceMs / 300.0));
            break;
        }
    }
    if (faults.noPulses) {
        pulses = 0;
        level = 0;
        highMs = 0;
        lowMs = 0;
    }
    // Faults apply in order, later ones overriding: noise and offset add to the reading,
    // out-of-band replaces it, and stuck replaces everything, so stuck=900 with out-of-band still
    // reads 900.
    if (faults.noisy) millivolts += noise(seed, 300);
    millivolts += faults.offsetMv;
    if (faults.outOfBand) millivolts = band.errorMaxMv + 100;
    if (faults.stuckMv) millivolts = *faults.stuckMv == 0 ? band.baseVoltageMv : *faults.stuckMv;

    Bytes sample;
    // Same layout as the controller's fallback sample: count, level, high time, low time and
    // millivolts, each word high byte first.
    appendWord(sample, pulses & 0xFFFF);
    sample.push_back(static_cast<std::uint8_t>(level));
    appendWord(sample, highMs);
    appendWord(sample, lowMs);
    appendWord(sample, millivolts);
    return sample;
}

}  // namespace ambrel::sim
