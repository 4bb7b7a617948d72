#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ambrel {

using Bytes = std::vector<std::uint8_t>;

// A received byte; positions past the received bytes read 0, as in the response buffer.
inline int byteAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0;
}

// A word, high byte first.
inline int wordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    return byteAt(bytes, index) * 256 + byteAt(bytes, index + 1);
}

enum class HexDigits { Upper, Lower };

// The bytes as two-digit hexadecimal numbers separated by blanks: "11 52".
std::string hexText(std::span<const std::uint8_t> bytes, HexDigits digits = HexDigits::Upper);

}  // namespace ambrel
