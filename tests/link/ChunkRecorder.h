/*
 * Helpers for the serial-port tests: ChunkRecorder appends every chunk a SerialPort emits to a
 * public vector, and two functions build byte buffers for comparisons.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <vector>

#include "link/SerialPort.h"
#include "protocol/Bytes.h"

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
    // Bytes step by 7 and wrap modulo 256, e.g. first 250 gives 250, 1, 8, 15.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i * 7);
    return bytes;
}

}  // namespace ambrel::test
