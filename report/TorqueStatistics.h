#pragma once

// The torque log summed up for the report: each reading's lowest, highest and mean value, and the
// time the samples span.

#include <QDateTime>
#include <array>
#include <optional>

#include "files/TorqueHistory.h"

namespace ambrel {

struct ReadingStatistics {
    int minimum = 0;
    int maximum = 0;
    double mean = 0;
};

struct TorqueStatistics {
    std::array<ReadingStatistics, kTorqueValueCount> readings{};  // in the "About Tq" order
    QDateTime first;
    QDateTime last;
    int count = 0;
};

// None for no samples.
std::optional<TorqueStatistics> torqueStatistics(const TorqueHistory::Samples& samples);

}  // namespace ambrel
