#pragma once

#include <string>

namespace ambrel::sim {

// A pseudo-terminal pair: the controller's end (master) and the device path a tool opens (slave).
// The controller keeps a descriptor of the slave open itself, so that the master does not report a
// hang-up each time the tool closes and reopens its port.
class Pty {
public:
    Pty() = default;
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // Empty on success, else what failed.
    std::string open();
    void close();
    // Closes the controller's end only, as an unplugged cable does: the tool's descriptors hang
    // up and the device path goes away. The slave descriptor held here stays open until close(),
    // so that the system keeps the path's number for this pair: otherwise the next pseudo-terminal
    // opened anywhere gets the same path at once, and a tool reopening the port by name would
    // reach a stranger instead of finding its device gone.
    void hangUp();
    bool isOpen() const { return m_master >= 0; }

    int masterFd() const { return m_master; }
    const std::string& devicePath() const { return m_devicePath; }

    // The speed the tool has set on its end, in bit/s (0 when unknown). Read on the slave end the
    // controller holds: the settings belong to the terminal, not to a descriptor, and not every
    // system reports them on the master.
    int lineSpeed() const;

private:
    int m_master = -1;
    int m_slaveHold = -1;
    std::string m_devicePath;
};

// bit/s of a termios speed code, 0 for an unknown code.
int bitsPerSecond(unsigned speedCode);

}  // namespace ambrel::sim
