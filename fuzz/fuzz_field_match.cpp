// libFuzzer program over fuzzFieldMatch (FuzzEntries.h).
#include "fuzz/RunOrAbort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ambrel::fuzz::runOrAbort(ambrel::fuzz::fuzzFieldMatch, data, size);
}
