/*
 * Decides whether a torque log spans enough time to report. It then sums the log up as each
 * reading's minimum, maximum and mean, plus the first time, last time and sample count.
 */
#include "report/TorqueStatistics.h"

#include <algorithm>

namespace ambrel {

// Emptiness is checked first, so front and back are never read on an empty log; samples 1999 ms
// apart are not reported.
bool torqueSpanReported(const TorqueHistory::Samples& samples) {
    return !samples.empty() &&
           samples.front().time.msecsTo(samples.back().time) >= kReportedTorqueSpanMs;
}

std::optional<TorqueStatistics> torqueStatistics(const TorqueHistory::Samples& samples) {
    if (!torqueSpanReported(samples)) return std::nullopt;
    TorqueStatistics statistics;
    statistics.first = samples.front().time;
    statistics.last = samples.back().time;
    statistics.count = static_cast<int>(samples.size());
    const TorqueValues firstValues = torqueValues(samples.front().sample);
    std::array<double, kTorqueValueCount> sums{};
    // Minimum and maximum start from the first sample, so the loop needs no sentinel; values 2, 4
    // and 9 give 2, 9 and a mean of 5.0.
    for (std::size_t i = 0; i < firstValues.size(); ++i)
        statistics.readings[i] = {firstValues[i], firstValues[i], 0};
    for (const TimedTorqueSample& entry : samples) {
        const TorqueValues values = torqueValues(entry.sample);
        for (std::size_t i = 0; i < values.size(); ++i) {
            ReadingStatistics& reading = statistics.readings[i];
            reading.minimum = std::min(reading.minimum, values[i]);
            reading.maximum = std::max(reading.maximum, values[i]);
            // Summed as double, so many large readings cannot overflow an int.
            sums[i] += values[i];
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        statistics.readings[i].mean = sums[i] / statistics.count;
    return statistics;
}

}  // namespace ambrel
