/*
 * Holds the installed text lookup and fills numbered placeholders. protocolText passes the source
 * through unchanged until setTextLookup installs a function.
 */
#include "protocol/Texts.h"

#include <cstddef>
#include <vector>

namespace ambrel {

namespace {

TextLookup g_lookup = nullptr;

}  // namespace

void setTextLookup(TextLookup lookup) { g_lookup = lookup; }

std::string protocolText(const char* context, const char* source) {
    return g_lookup ? g_lookup(context, source) : std::string(source);
}

std::string filledText(std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 to %9 with a matching argument are replaced. "%3" with two arguments, a lone "%"
        // and "%0" stay as written, while "%1%2" with "a" and "b" gives "ab".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace ambrel
