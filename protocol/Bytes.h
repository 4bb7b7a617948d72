#pragma once

#include <cstdint>
#include <vector>

namespace ambrel {

using Bytes = std::vector<std::uint8_t>;

}  // namespace ambrel
