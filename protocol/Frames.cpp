/*
 * Builds the protocol's frames as byte vectors: a two-byte read request, plus write requests, read
 * responses and the baud-switch request, each of which ends in Checksum8 over every byte except a
 * lead byte.
 */
#include "protocol/Frames.h"

#include <numeric>

namespace ambrel {

std::uint8_t Checksum8(std::span<const std::uint8_t> bytes) {
    // The sum runs in unsigned int and only its low byte is kept: 0x52, 0x02, 0xFF and 0x10 sum to
    // 0x163, giving 0x63.
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

Bytes ReadRequest(std::uint8_t code) { return {ReadLead, code}; }

Bytes WriteRequest(std::uint8_t code, std::span<const std::uint8_t> payload) {
    Bytes frame;
    frame.reserve(payload.size() + 4);
    frame.push_back(WriteLead);
    frame.push_back(code);
    frame.push_back(static_cast<std::uint8_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(Checksum8(std::span(frame).subspan(1)));
    return frame;
}

Bytes ReadResponse(std::uint8_t code, std::span<const std::uint8_t> payload) {
    // Reserved whole before the payload goes in: inserting a range into a vector built from a
    // two-element list makes GCC 12 report a false -Warray-bounds.
    Bytes frame;
    frame.reserve(payload.size() + 3);
    frame.push_back(code);
    frame.push_back(static_cast<std::uint8_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(Checksum8(frame));
    return frame;
}

Bytes BaudSwitchRequest(std::uint16_t bitsPerSecond) {
    Bytes frame{ReadLead, BlockInfo, static_cast<std::uint8_t>(bitsPerSecond >> 8),
                static_cast<std::uint8_t>(bitsPerSecond & 0xFF)};
    // 9600 bps gives the bytes 0x25 and 0x80, and the checksum 0x51 + 0x25 + 0x80 = 0xF6.
    frame.push_back(Checksum8(std::span(frame).subspan(1)));
    return frame;
}

}  // namespace ambrel
