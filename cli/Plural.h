#pragma once

// A count with its noun in the right number: "1 page", "2 pages", "0 pages".

#include <cstddef>
#include <string>
#include <string_view>

namespace ambrel::cli {

inline std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace ambrel::cli
