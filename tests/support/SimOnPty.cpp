/*
 * Forwards to the virtual controller it owns, stops it on destruction, and cuts the bytes the
 * controller heard into fixed-size frames.
 */
#include "tests/support/SimOnPty.h"

#include <string>

namespace ambrel::test {

SimOnPty::SimOnPty(sim::SimOptions options)
    : m_controller(std::make_unique<sim::VirtualController>(std::move(options))) {}

SimOnPty::~SimOnPty() { m_controller->stop(); }

std::string SimOnPty::start() { return m_controller->start(); }

QString SimOnPty::devicePath() const { return QString::fromStdString(m_controller->devicePath()); }

std::vector<SimOnPty::HeardFrame> SimOnPty::framesOf(std::size_t size) const {
    std::vector<HeardFrame> frames;
    for (const auto& [byte, speed] : m_controller->receivedBytes()) {
        // A new frame starts on the first byte or once the last frame is full, and it takes that
        // byte's speed; with size 5 and 12 bytes heard, the frames hold 5, 5 and 2 bytes.
        if (frames.empty() || frames.back().bytes.size() == size) frames.push_back({{}, speed});
        frames.back().bytes.push_back(byte);
    }
    return frames;
}

std::size_t SimOnPty::bytesHeard() const { return m_controller->receivedBytes().size(); }

}  // namespace ambrel::test
