// libFuzzer program over fuzzReportHtml (FuzzEntries.h).
#include "fuzz/RunOrAbort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ambrel::fuzz::runOrAbort(ambrel::fuzz::fuzzReportHtml, data, size);
}
