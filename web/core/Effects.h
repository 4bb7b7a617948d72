#pragma once

// What one call into the browser session asks of the page, in order, as JSON text: the page's
// effect runner carries them out one after another (a pause is awaited before the next effect).

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel::web {

// A JSON string literal of the text (UTF-8 passes unchanged).
std::string jsonString(std::string_view text);
std::string jsonStrings(std::span<const std::string> texts);

class Effects {
public:
    // One effect: its kind and its members, each member's value already JSON.
    void add(std::string_view kind,
             std::initializer_list<std::pair<std::string_view, std::string>> members = {});
    // The effects so far as a JSON array; the list starts empty again.
    std::string take();

private:
    std::vector<std::string> m_effects;
};

std::string jsonBytes(std::span<const std::uint8_t> bytes);
inline std::string jsonBool(bool value) { return value ? "true" : "false"; }

}  // namespace ambrel::web
