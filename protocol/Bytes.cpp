/*
 * Formats each byte as two hex digits, high nibble first, with single blanks only between bytes;
 * an empty span gives empty text.
 */
#include "protocol/Bytes.h"

namespace ambrel {

std::string hexText(std::span<const std::uint8_t> bytes, HexDigits digits) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    const char* set = digits == HexDigits::Upper ? kUpper : kLower;
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += set[byte >> 4];
        text += set[byte & 0x0F];
    }
    return text;
}

}  // namespace ambrel
