#include <sys/resource.h>

#include "bench/PeakMemory.h"

namespace ambrel::bench {

// Linux counts ru_maxrss in KiB (macOS in bytes).
long peakResidentKiB() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    return usage.ru_maxrss;
}

}  // namespace ambrel::bench
