#pragma once

namespace ambrel::bench {

// The most memory this process has held resident so far, in KiB; -1 where the system does not
// tell (PeakMemory_linux.cpp, PeakMemory_generic.cpp).
long peakResidentKiB();

}  // namespace ambrel::bench
