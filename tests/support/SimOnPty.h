#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <vector>

#include "sim/VirtualController.h"
#include "tests/support/WaitFor.h"

namespace ambrel::test {

// The virtual controller's options for one that listens at the speed, otherwise as it starts.
inline sim::SimOptions listeningAt(int speed) {
    sim::SimOptions options;
    options.baud = speed;
    return options;
}

// The virtual controller in this process, on a pseudo-terminal of its own, with its own thread:
// it hears bytes while the tool's thread sleeps in its blocking pauses.
class SimOnPty {
public:
    explicit SimOnPty(sim::SimOptions options = {});
    ~SimOnPty();

    // Starts it; empty on success, else what failed.
    std::string start();
    QString devicePath() const;
    sim::VirtualController& controller() { return *m_controller; }
    sim::VirtualController* operator->() { return m_controller.get(); }

    // The bytes heard so far cut into requests of `size` bytes, each with the line speed of its
    // first byte (every baud-switch request is 5 bytes).
    struct HeardFrame {
        Bytes bytes;
        int lineSpeed = 0;
    };
    std::vector<HeardFrame> framesOf(std::size_t size) const;
    // Number of bytes heard so far.
    std::size_t bytesHeard() const;

private:
    std::unique_ptr<sim::VirtualController> m_controller;
};

}  // namespace ambrel::test
