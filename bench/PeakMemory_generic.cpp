/*
 * Always reports -1: no peak resident memory figure is available here.
 */
#include "bench/PeakMemory.h"

namespace ambrel::bench {

long peakResidentKiB() { return -1; }

}  // namespace ambrel::bench
