/*
 * Keeps a time-ordered window of torque samples no longer than the span before the newest one.
 */
#include "files/TorqueHistory.h"

#include <algorithm>

namespace ambrel {

void TorqueHistory::append(const TimedTorqueSample& entry) {
    while (!m_samples.empty() && m_samples.back().time > entry.time) m_samples.pop_back();
    m_samples.push_back(entry);
    // With a 10-minute span and a new sample at 10:20:00, a sample at 10:09:59.999 is dropped and
    // one at 10:10:00 is kept.
    const QDateTime oldestKept = entry.time.addMSecs(-m_span.count());
    while (m_samples.front().time < oldestKept) m_samples.pop_front();
}

TorqueHistory::Samples::const_iterator TorqueHistory::firstFrom(const QDateTime& from) const {
    return std::partition_point(m_samples.begin(), m_samples.end(),
                                [&](const TimedTorqueSample& s) { return s.time < from; });
}

}  // namespace ambrel
