#pragma once

namespace ambrel {

// Tick marks for an axis of whole numbers: evenly spaced, each a whole number and a multiple of
// the step, the step 1, 2 or 5 times a power of ten. The axis runs from the first tick to the
// last, which take in every value shown, and spans at least kMinimumSpan, so that a flat line
// still has ticks above and below it.
struct IntegerAxisTicks {
    static constexpr int kMinimumSpan = 4;
    static constexpr int kMostIntervals = 7;

    int first = 0;
    int step = 1;
    int count = 2;  // both ends included

    int last() const { return first + step * (count - 1); }
    bool operator==(const IntegerAxisTicks&) const = default;
};

// The ticks for the values from low to high (low <= high). Values at or above 0 keep the axis
// at or above 0.
IntegerAxisTicks integerAxisTicks(int low, int high);

}  // namespace ambrel
