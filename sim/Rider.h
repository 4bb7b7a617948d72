#pragma once

// Someone on the bike, as the torque sensor and the speed signal feel it, and the sensor faults a
// bike brings to the shop. With no profile the monitor answers as it always has (a slow swing and
// a count that moves with every request); with one, the readings follow the profile, around the
// Base Voltage and inside the Error Voltage band of the controller's stored Torque block.

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Bytes.h"

namespace ambrel::sim {

enum class RiderProfile {
    None,     // the monitor's old answers
    Rest,     // nobody touches the pedals: Base Voltage with a few millivolts of noise
    Load,     // standing on a pedal: the reading rises 1200 mV within half a second and stays
    Turning,  // the cranks turn: pulses at 6 per second, 40 % duty cycle, light pedal pressure
};

struct SensorFaults {
    std::optional<int> stuckMv;  // the reading stays here whatever happens; 0: at Base Voltage
    bool noisy = false;          // up to ±300 mV of noise on every reading
    int offsetMv = 0;            // every reading this far from where it should be
    bool outOfBand = false;      // every reading 100 mV above Error Voltage Max
    bool noPulses = false;       // the speed signal stays low: no pulses, no pulse times

    bool operator==(const SensorFaults&) const = default;
};

// "rest", "load", "turning", "none".
std::optional<RiderProfile> parseRiderProfile(std::string_view text);
std::string_view riderProfileNames();
// Adds a fault to faults: "stuck", "stuck=MV", "noisy", "offset", "offset=MV" (112 mV when not
// given; negative below), "out-of-band", "no-pulses"; "none" clears them all. False for an
// unknown name.
bool parseSensorFault(std::string_view text, SensorFaults& faults);
std::string_view sensorFaultNames();
// Why parseSensorFault refused text, for a message: "'noisy' takes no value", "'stuck' needs
// whole millivolts after '=', not 'abc'", or that there is no such fault.
std::string sensorFaultProblem(std::string_view text);

struct SensorBand {
    int baseVoltageMv = 0;
    int errorMinMv = 0;
    int errorMaxMv = 0;
};
// Base Voltage and the Error Voltage band of a stored Torque block (its first six bytes).
SensorBand sensorBand(const Bytes& torqueBlock);

// The monitor's 9 bytes at nowMs, profileStartMs being when the profile was chosen; noise is
// drawn from and advances seed.
Bytes riderSample(RiderProfile profile, const SensorFaults& faults, const SensorBand& band,
                  double nowMs, double profileStartMs, unsigned& seed);

}  // namespace ambrel::sim
