#pragma once

// The tool's serial port on the virtual controller's pseudo-terminal, and the chunks it delivers.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>
#include <vector>

#include "link/SerialPort.h"
#include "protocol/Bytes.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {

// Keeps every chunk a serial port delivers, in order.
class ChunkRecorder {
public:
    explicit ChunkRecorder(SerialPort& port) {
        QObject::connect(&port, &SerialPort::chunkReceived,
                         [this](const QByteArray& chunk) { chunks.push_back(chunk); });
    }

    std::vector<QByteArray> chunks;
};

inline QByteArray toByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

inline Bytes patternBytes(std::size_t count, std::uint8_t first = 0) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i * 7);
    return bytes;
}

// The virtual controller at 9600 on a pseudo-terminal of its own, and the serial port open on it
// at the same speed with every chunk it delivers recorded.
class PortOnSim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sim.start(), "");
        port.setDeviceName(sim.devicePath());
        port.setBaudRate(9600);
        ASSERT_EQ(port.open(), "");
    }

    SimOnPty sim;
    SerialPort port;
    ChunkRecorder recorder{port};
};

}  // namespace ambrel::test
