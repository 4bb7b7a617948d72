#include <gtest/gtest.h>

#include <vector>

#include "files/TorqueHistory.h"

namespace ambrel::test {
namespace {

const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 0));

// A history filled with one sample per entry of offsets (seconds from kStart); the sample's first
// value is the entry's position, so that tests can tell which samples are left.
TorqueHistory filled(const std::vector<double>& offsets) {
    TorqueHistory history;
    int index = 0;
    for (double offset : offsets)
        history.append(
            {kStart.addMSecs(static_cast<qint64>(offset * 1000)), {index++, 0, 0, 0, 0}});
    return history;
}

std::vector<int> left(const TorqueHistory& history) {
    std::vector<int> indices;
    for (const TimedTorqueSample& s : history.samples()) indices.push_back(s.sample.speedSignalAcc);
    return indices;
}

TEST(TorqueHistoryTest, keepsTheTenMinutesBeforeTheNewestSample) {
    EXPECT_EQ(left(filled({0, 0.5, 600})), (std::vector{0, 1, 2})) << "exactly ten minutes";
    EXPECT_EQ(left(filled({0, 0.5, 600.001})), (std::vector{1, 2}));
    EXPECT_EQ(left(filled({0, 1, 2, 3000})), (std::vector{3}));

    // Ten minutes of polling every 500 ms, and then some.
    std::vector<double> polling;
    for (int tick = 0; tick < 1500; ++tick) polling.push_back(tick * 0.5);
    const TorqueHistory history = filled(polling);
    EXPECT_EQ(history.samples().size(), 1201u);
    EXPECT_EQ(history.samples().front().time, kStart.addSecs(749 - 600).addMSecs(500));
}

TEST(TorqueHistoryTest, aClockSetBackDropsTheSamplesAfterTheNewTime) {
    EXPECT_EQ(left(filled({0, 10, 20, 15})), (std::vector{0, 1, 3}));
    EXPECT_EQ(left(filled({0, 10, 10})), (std::vector{0, 1, 2})) << "equal times stay";
}

TEST(TorqueHistoryTest, firstFromFindsTheFirstSampleAtOrAfterATime) {
    const TorqueHistory history = filled({0, 10, 20, 30});
    const struct {
        double from;
        int first;  // -1: none
    } cases[] = {{-5, 0}, {0, 0}, {0.001, 1}, {20, 2}, {29.999, 3}, {30, 3}, {31, -1}};
    for (const auto& c : cases) {
        const auto it = history.firstFrom(kStart.addMSecs(static_cast<qint64>(c.from * 1000)));
        const int first = it == history.samples().end() ? -1 : it->sample.speedSignalAcc;
        EXPECT_EQ(first, c.first) << "from " << c.from << " s";
    }
}

}  // namespace
}  // namespace ambrel::test
