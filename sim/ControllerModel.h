#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "protocol/Bytes.h"
#include "sim/RequestParser.h"
#include "sim/Rider.h"

namespace ambrel::sim {

// What the controller reports in answer to the baud switch.
struct ControllerIdentity {
    std::string manufacturer = "VCTL";     // 4 characters
    std::string model = "SIM1";            // 4 characters
    std::string hardwareVersion = "12";    // 2 characters: major, minor
    std::string firmwareVersion = "1003";  // 4 characters, most significant first
    int nominalVoltageCode = 2;            // 48 V
    int maxCurrent = 25;                   // A

    // The 16 payload bytes; short texts are padded with zero bytes, long ones cut.
    Bytes payload() const;
};

// The controller's memory and its answers, without any line: the four parameter blocks, the
// identity and the torque sensor. Not thread-safe; VirtualController serialises access.
class ControllerModel {
public:
    explicit ControllerModel(ControllerIdentity identity = {});

    const ControllerIdentity& identity() const { return m_identity; }

    // Stored payload of block 0x52..0x55; empty for any other code.
    Bytes block(std::uint8_t code) const;
    // Replaces a stored block without checking its bytes; false for a wrong code or length.
    bool setBlock(std::uint8_t code, Bytes payload);

    // The answer to a request, or nothing when the controller stays silent: a write whose
    // checksum or length is wrong, a write of 0x51 or 0x56, an unknown code, a baud switch with a
    // bad checksum. A write is stored only when every byte is accepted; forcedStatus replaces the
    // status of a write acknowledgement; the block is then stored only when that status says
    // accepted.
    std::optional<Bytes> respond(const Request& request, double nowMs,
                                 std::optional<int> forcedStatus = std::nullopt);

    // The torque monitor's 9 bytes at a moment; they change from one request to the next.
    Bytes tqSample(double nowMs);

    // Who is on the bike from nowMs on, and what ails the sensor (see Rider.h).
    void setRider(RiderProfile profile, double nowMs);
    RiderProfile rider() const { return m_rider; }
    void setSensorFaults(SensorFaults faults) { m_sensorFaults = faults; }
    const SensorFaults& sensorFaults() const { return m_sensorFaults; }

private:
    ControllerIdentity m_identity;
    std::map<std::uint8_t, Bytes> m_blocks;
    int m_monitorRequests = 0;
    RiderProfile m_rider = RiderProfile::None;
    double m_riderSinceMs = 0;
    SensorFaults m_sensorFaults;
    unsigned m_noiseSeed = 1;
};

// code, status, Checksum8 over both.
Bytes writeAck(std::uint8_t code, std::uint8_t status);

}  // namespace ambrel::sim
