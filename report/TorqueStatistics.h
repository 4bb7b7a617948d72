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

// The least time the samples must span for the report to sum them up and draw them: a poll or
// two says nothing that a chart, a range or a mean could show.
inline constexpr qint64 kReportedTorqueSpanMs = 2000;
bool torqueSpanReported(const TorqueHistory::Samples& samples);

// None for samples that span less than kReportedTorqueSpanMs (none at all included).
std::optional<TorqueStatistics> torqueStatistics(const TorqueHistory::Samples& samples);

}  // namespace ambrel
