#pragma once

// What the protocol layer asks of the serial link. The window's connection implements it; tests
// implement it with a recorder.

#include <cstdint>
#include <span>
#include <string>

namespace ambrel {

class ControllerLink {
public:
    virtual ~ControllerLink() = default;

    virtual bool send(
        std::span<const std::uint8_t> bytes) = 0;  // false: the port refused the bytes
    virtual void pause(int milliseconds) = 0;      // blocking pause before a request
    virtual std::string reopenPort() = 0;          // empty on success, else the open error
    virtual void stopScan() = 0;                   // ends the baud scan
    // Whether the port's device went away (unplugged, far end closed) since the port was opened:
    // a refused send then fails for good until the port is opened again.
    virtual bool deviceGone() const { return false; }
};

}  // namespace ambrel
