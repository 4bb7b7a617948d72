/*
 * Answers requests as a simulated controller would. The four parameter blocks live in a map keyed
 * by block code, seeded at construction with each block's power-up payload. respond() dispatches
 * on the request kind: a baud switch gets the identity payload, a read gets a stored block or a
 * fresh torque monitor sample, and a write is checked against the block's byte rules before it is
 * stored and acknowledged. The monitor sample comes from riderSample() once a rider profile or a
 * sensor fault is set, and otherwise from a request counter and the clock.
 */
#include "sim/ControllerModel.h"

#include <cmath>

#include "protocol/Frames.h"
#include "sim/BlockRules.h"

namespace ambrel::sim {

namespace {

// Writes exactly width bytes: the text's characters first, then zero bytes, with characters past
// width dropped, so "AB" at width 4 gives 'A', 'B', 0, 0.
void appendText(Bytes& bytes, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// High byte first: 1523 gives 0x05 then 0xF3.
void appendWord(Bytes& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

}  // namespace

Bytes ControllerIdentity::payload() const {
    Bytes bytes;
    appendText(bytes, manufacturer, 4);
    appendText(bytes, model, 4);
    appendText(bytes, hardwareVersion, 2);
    appendText(bytes, firmwareVersion, 4);
    bytes.push_back(static_cast<std::uint8_t>(nominalVoltageCode));
    bytes.push_back(static_cast<std::uint8_t>(maxCurrent));
    return bytes;
}

Bytes writeAck(std::uint8_t code, std::uint8_t status) {
    Bytes frame{code, status};
    frame.push_back(Checksum8(frame));
    return frame;
}

ControllerModel::ControllerModel(ControllerIdentity identity) : m_identity(std::move(identity)) {
    // blockRules() has rules for each of these four codes, so the dereference always has a target
    // and the map starts with every block at its power-up value.
    for (std::uint8_t code : {BlockBasic, BlockPedal, BlockThrottle, BlockTorque})
        m_blocks[code] = blockRules(code)->initialPayload();
}

Bytes ControllerModel::block(std::uint8_t code) const {
    const auto found = m_blocks.find(code);
    return found == m_blocks.end() ? Bytes{} : found->second;
}

bool ControllerModel::setBlock(std::uint8_t code, Bytes payload) {
    const BlockRules* rules = blockRules(code);
    // Only the code and the length are checked, not the byte rules, so a block can hold values
    // that a write would refuse.
    if (!rules || payload.size() != rules->length()) return false;
    m_blocks[code] = std::move(payload);
    return true;
}

void ControllerModel::setRider(RiderProfile profile, double nowMs) {
    m_rider = profile;
    m_riderSinceMs = nowMs;
}

Bytes ControllerModel::tqSample(double nowMs) {
    ++m_monitorRequests;
    // Any profile but None, or any fault, switches to the rider model; the band is read from the
    // stored Torque block, so a changed Base Voltage moves the readings.
    if (m_rider != RiderProfile::None || m_sensorFaults != SensorFaults{})
        return riderSample(m_rider, m_sensorFaults, sensorBand(block(BlockTorque)), nowMs,
                           m_riderSinceMs, m_noiseSeed);
    // Fallback sample: the count grows by 37 per request and wraps at 16 bits, the level
    // alternates with each request, the times cycle with the tenth of a second, and the voltage
    // swings 1100..1900 mV around 1500 with a period of about 6.3 s.
    const int tenths = static_cast<int>(nowMs / 100.0);
    Bytes sample;
    appendWord(sample, (m_monitorRequests * 37) & 0xFFFF);               // speed signals counted
    sample.push_back(static_cast<std::uint8_t>(m_monitorRequests & 1));  // signal level
    appendWord(sample, 20 + tenths % 7);                                 // high time, ms
    appendWord(sample, 25 + tenths % 5);                                 // low time, ms
    appendWord(sample, 1500 + static_cast<int>(400.0 * std::sin(nowMs / 1000.0)));  // mV
    return sample;
}

std::optional<Bytes> ControllerModel::respond(const Request& request, double nowMs,
                                              std::optional<int> forcedStatus) {
    switch (request.kind) {
        case Request::Kind::BaudSwitch:
            // A good baud switch is answered with the identity whatever speed it asked for.
            if (!request.checksumOk) return std::nullopt;
            return ReadResponse(BlockInfo, m_identity.payload());
        case Request::Kind::Read:
            if (request.code == BlockTorqueMonitor)
                return ReadResponse(BlockTorqueMonitor, tqSample(nowMs));
            // Reads of any code that is neither the monitor nor a stored block go unanswered.
            if (const auto found = m_blocks.find(request.code); found != m_blocks.end())
                return ReadResponse(request.code, found->second);
            return std::nullopt;
        case Request::Kind::Write: {
            const BlockRules* rules = blockRules(request.code);
            if (!rules || !request.checksumOk || request.payload.size() != rules->length())
                return std::nullopt;
            // A forced status skips the byte rules: a status equal to the length (11 for the pedal
            // block) means accepted and stores the payload, while any other value leaves the block
            // unchanged.
            if (forcedStatus) {
                if (*forcedStatus == static_cast<int>(rules->length()))
                    m_blocks[request.code] = request.payload;
                return writeAck(request.code, static_cast<std::uint8_t>(*forcedStatus));
            }
            // The status is the index of the first refused byte, or the length when every byte
            // passes, so the acknowledgement tells which byte failed.
            const std::size_t refused = rules->firstRefused(request.payload, m_identity.maxCurrent);
            if (refused == rules->length()) m_blocks[request.code] = request.payload;
            return writeAck(request.code, static_cast<std::uint8_t>(refused));
        }
    }
    return std::nullopt;
}

}  // namespace ambrel::sim
