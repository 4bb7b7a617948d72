/*
 * Widens a range narrower than kMinimumSpan about its middle, then tries steps 1, 2, 5, 10, 20, 50
 * and so on. It takes the first step whose rounded-out range needs at most kMostIntervals
 * intervals; 64-bit arithmetic keeps the span of any two ints from overflowing.
 */
#include "ui/torque/IntegerAxisTicks.h"

#include <cstdint>
#include <initializer_list>

namespace ambrel {

namespace {

// Rounds towards minus and plus infinity to a multiple of step (step > 0).
std::int64_t floorTo(std::int64_t value, std::int64_t step) {
    const std::int64_t quotient = value / step;
    // Integer division truncates towards zero, so a negative non-multiple needs one step lower:
    // floorTo(-7, 5) has quotient -1 and remainder -2, giving -2 * 5 = -10.
    return (value % step != 0 && value < 0 ? quotient - 1 : quotient) * step;
}
std::int64_t ceilTo(std::int64_t value, std::int64_t step) { return -floorTo(-value, step); }

}  // namespace

IntegerAxisTicks integerAxisTicks(int low, int high) {
    std::int64_t bottom = low;
    std::int64_t top = high;
    if (top - bottom < IntegerAxisTicks::kMinimumSpan) {
        const std::int64_t missing = IntegerAxisTicks::kMinimumSpan - (top - bottom);
        bottom -= missing / 2;
        top += missing - missing / 2;
        // A widened range that would dip below zero is shifted up instead: low 0, high 0 gives
        // missing 4, bottom -2 and top 2, then top 4 and bottom 0.
        if (low >= 0 && bottom < 0) {
            top -= bottom;
            bottom = 0;
        }
    }
    // The finest step that needs no more than kMostIntervals.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = factor * power;
            const std::int64_t first = floorTo(bottom, step);
            const std::int64_t intervals = (ceilTo(top, step) - first) / step;
            if (intervals <= IntegerAxisTicks::kMostIntervals)
                return {static_cast<int>(first), static_cast<int>(step),
                        static_cast<int>(intervals) + 1};
        }
    }
}

}  // namespace ambrel
