#pragma once

// Cuts the received byte stream into receive events: a chunk ends after kSilenceMs without a
// byte or at kMaxChunk bytes. Plain rules without a clock: the owner's timer calls
// silenceElapsed() kSilenceMs after the last append that left bytes collecting.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/Bytes.h"

namespace ambrel {

class ChunkCutter {
public:
    static constexpr std::size_t kMaxChunk = 1024;
    static constexpr int kSilenceMs = 100;

    // Bytes as they came off the line; the chunks they completed by size, in order.
    std::vector<Bytes> append(std::span<const std::uint8_t> bytes);
    // The chunk being collected, ended by silence; empty when nothing was collecting.
    Bytes silenceElapsed();
    // Drops the bytes of the chunk being collected.
    void discard() { m_collecting.clear(); }
    // Whether bytes wait for the silence that ends their chunk.
    bool collecting() const { return !m_collecting.empty(); }

private:
    Bytes m_collecting;
};

}  // namespace ambrel
