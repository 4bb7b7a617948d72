#pragma once

// Takes a fuzz input apart front to back. Reading past the end gives zeros and empty spans, so
// every input, however short, describes a complete run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ambrel::fuzz {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool atEnd() const { return m_at >= m_data.size(); }
    std::size_t remaining() const { return m_data.size() - m_at; }

    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_at++]; }

    // Up to count bytes: fewer when the input ends first.
    std::span<const std::uint8_t> bytes(std::size_t count) {
        count = std::min(count, remaining());
        const auto taken = m_data.subspan(m_at, count);
        m_at += count;
        return taken;
    }

    std::span<const std::uint8_t> rest() { return bytes(remaining()); }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_at = 0;
};

}  // namespace ambrel::fuzz
