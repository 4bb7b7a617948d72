#pragma once

// The libFuzzer side of a fuzz entry: a broken invariant is a crash, with the faults on stderr,
// so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzEntries.h"

namespace ambrel::fuzz {

inline int runOrAbort(Faults (*entry)(std::span<const std::uint8_t>), const std::uint8_t* data,
                      std::size_t size) {
    const Faults faults = entry(std::span(data, size));
    if (faults.empty()) return 0;
    for (const std::string& fault : faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::abort();
}

}  // namespace ambrel::fuzz
