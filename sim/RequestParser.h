#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/Bytes.h"

namespace ambrel::sim {

// One request as the controller hears it.
struct Request {
    enum class Kind { Read, Write, BaudSwitch };
    Kind kind = Kind::Read;
    std::uint8_t code = 0;
    Bytes payload;           // write payload; the two speed bytes of a baud switch
    bool checksumOk = true;  // reads carry no checksum
    Bytes frame;             // every byte of the request, lead byte included

    // The speed a baud switch asks for.
    int requestedSpeed() const;
};

// Splits the bytes heard at the controller's own speed into requests. A byte that cannot start a
// request is dropped; an unfinished request is dropped by reset() (the caller resets after a
// silence or after bytes at another speed).
class RequestParser {
public:
    std::vector<Request> feed(std::span<const std::uint8_t> bytes);
    void reset() { m_pending.clear(); }
    bool holdsPartialRequest() const { return !m_pending.empty(); }

private:
    // Length of the request at the front of m_pending, or nullopt while it cannot be known yet.
    std::optional<std::size_t> frontLength() const;

    Bytes m_pending;
};

}  // namespace ambrel::sim
