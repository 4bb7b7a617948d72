/*
 * Builds JSON text by hand. jsonString escapes one string, jsonStrings and jsonBytes make arrays,
 * and Effects gathers one object per effect until take joins them into an array and empties the
 * list. Member values are pasted in unchanged, so each caller must pass text that is already JSON.
 */
#include "web/core/Effects.h"

#include <cstdio>
#include <utility>

namespace ambrel::web {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string jsonStrings(std::span<const std::string> texts) {
    std::string out = "[";
    for (const std::string& text : texts) {
        // out is only "[" until the first element, so a comma goes before every element but the
        // first. An empty span gives "[]".
        if (out.size() > 1) out += ',';
        out += jsonString(text);
    }
    return out + "]";
}

std::string jsonBytes(std::span<const std::uint8_t> bytes) {
    std::string out = "[";
    for (const std::uint8_t byte : bytes) {
        if (out.size() > 1) out += ',';
        // Each byte goes out as a decimal number. For example, bytes 0x10 and 0xff give [16,255].
        out += std::to_string(byte);
    }
    return out + "]";
}

void Effects::add(std::string_view kind,
                  std::initializer_list<std::pair<std::string_view, std::string>> members) {
    // For example, add("scanTimer", {{"ms","0"}}) gives {"t":"scanTimer","ms":0}.
    std::string effect = "{\"t\":" + jsonString(kind);
    for (const auto& [name, value] : members) {
        effect += ',';
        effect += jsonString(name);
        effect += ':';
        effect += value;
    }
    m_effects.push_back(effect + "}");
}

std::string Effects::take() {
    std::string out = "[";
    for (const std::string& effect : m_effects) {
        if (out.size() > 1) out += ',';
        out += effect;
    }
    // Clearing here means each take returns only the effects added since the previous take.
    m_effects.clear();
    return out + "]";
}

}  // namespace ambrel::web
