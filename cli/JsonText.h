#pragma once

// JSON text for ambrel-cli's --json output. Plain C++.

#include <string>

namespace ambrel::cli {

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace ambrel::cli
