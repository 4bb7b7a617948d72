#include "protocol/ScanSteps.h"

#include <optional>

#include "protocol/BlockCodec.h"

namespace ambrel {

int nextScanPosition(const BuildProfile& profile, int current) {
    if (!profile.scanAdvancesSpeed) return current;
    const int last = static_cast<int>(profile.speedItems.size()) - 1;
    return (current < 0 || current >= last) ? 0 : current + 1;
}

int speedAtPosition(const BuildProfile& profile, int position) {
    if (position < 0 || position >= static_cast<int>(profile.speedItems.size())) return 0;
    return toInt32(profile.speedItems[position]).value_or(0);
}

}  // namespace ambrel
