/*
 * Appends received bytes to the chunk being collected and cuts off full 1024-byte chunks as they
 * complete; the remainder waits for more bytes or for silence.
 */
#include "protocol/ChunkCutter.h"

#include <utility>

namespace ambrel {

std::vector<Bytes> ChunkCutter::append(std::span<const std::uint8_t> bytes) {
    std::vector<Bytes> completed;
    m_collecting.insert(m_collecting.end(), bytes.begin(), bytes.end());
    std::size_t at = 0;
    // 2500 bytes yield two chunks and leave 452 collecting; a single erase at the end avoids
    // shifting the buffer once per chunk.
    while (m_collecting.size() - at >= kMaxChunk) {
        completed.emplace_back(m_collecting.begin() + static_cast<std::ptrdiff_t>(at),
                               m_collecting.begin() + static_cast<std::ptrdiff_t>(at + kMaxChunk));
        at += kMaxChunk;
    }
    m_collecting.erase(m_collecting.begin(),
                       m_collecting.begin() + static_cast<std::ptrdiff_t>(at));
    return completed;
}

Bytes ChunkCutter::silenceElapsed() { return std::exchange(m_collecting, {}); }

}  // namespace ambrel
