/*
 * Tests which of the given pages set a Speed Limited value above the bike class's limit, the text
 * that reports one, and the bike class names. Positions map to speeds as the helper's comment
 * says, so position 11 is 25 km/h, 12 is 26 km/h and 26 is 40 km/h.
 */
#include <gtest/gtest.h>

#include <array>

#include "protocol/SpeedLimit.h"

namespace ambrel {
namespace {

// "Speed Limited: " at a position: 0 "By Display's Command", 1 to 26 are 15 to 40 km/h.
ParameterSet withSpeeds(int pedalPosition, int throttlePosition) {
    // Only the two SL positions are set; every other field keeps its default.
    ParameterSet values;
    values.at(Page::PedalAssist, "SL").position = pedalPosition;
    values.at(Page::ThrottleHandle, "SL").position = throttlePosition;
    return values;
}

constexpr std::array kBothPages{Page::PedalAssist, Page::ThrottleHandle};

struct LimitCase {
    const char* name;
    BikeClass bikeClass;
    int pedalPosition;
    int throttlePosition;
    std::vector<int> overKmh;  // the speeds above the limit, in page order
};

class SpeedOverLimitCases : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SpeedOverLimitCases, namesTheSpeedsAboveTheClasssLimit) {
    const LimitCase& row = GetParam();
    std::vector<int> found;
    for (const SpeedOverLimit& over : speedsOverLimit(
             withSpeeds(row.pedalPosition, row.throttlePosition), kBothPages, row.bikeClass))
        found.push_back(over.kmh);
    EXPECT_EQ(found, row.overKmh);
}

// NotSet finds nothing even at 40 km/h; position 0 and the positions -1 and 27 are skipped;
// SPedelec and UsClass3 find nothing at position 26, the list's 40 km/h.
INSTANTIATE_TEST_SUITE_P(
    Classes, SpeedOverLimitCases,
    ::testing::Values(
        LimitCase{"NotSetNeverAsks", BikeClass::NotSet, 26, 26, {}},
        LimitCase{"EuAtTheLimit", BikeClass::EuPedelec, 11, 11, {}},  // 25 km/h
        LimitCase{"EuOneAbove", BikeClass::EuPedelec, 12, 11, {26}},  // 26 km/h
        LimitCase{"EuBothAbove", BikeClass::EuPedelec, 12, 26, {26, 40}},
        LimitCase{"ByDisplaysCommand", BikeClass::EuPedelec, 0, 0, {}},
        LimitCase{"NothingSelected", BikeClass::EuPedelec, -1, 27, {}},    // refused by the write
        LimitCase{"UsClass1AtTheLimit", BikeClass::UsClass1, 18, 18, {}},  // 32 km/h
        LimitCase{"UsClass2OneAbove", BikeClass::UsClass2, 19, 0, {33}},
        LimitCase{"SPedelecAboveTheList", BikeClass::SPedelec, 26, 26, {}},
        LimitCase{"UsClass3AboveTheList", BikeClass::UsClass3, 26, 26, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the pages passed are checked: a throttle at 40 km/h is ignored when only Pedal Assist is
// written, and Basic and Torque carry no Speed Limited.
TEST(SpeedOverLimit, onlyThePagesWrittenCount) {
    const std::array pedalOnly{Page::PedalAssist};
    EXPECT_TRUE(speedsOverLimit(withSpeeds(0, 26), pedalOnly, BikeClass::EuPedelec).empty());
    const std::array basic{Page::Basic, Page::Torque};
    EXPECT_TRUE(speedsOverLimit(withSpeeds(26, 26), basic, BikeClass::EuPedelec).empty());
}

TEST(SpeedOverLimit, textNamesPageFieldValueAndLimit) {
    // Pedal position 16 is 30 km/h; throttle position 0 adds nothing.
    const auto over = speedsOverLimit(withSpeeds(16, 0), kBothPages, BikeClass::EuPedelec);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(overLimitText(over.front(), BikeClass::EuPedelec),
              "Pedal Assist: Speed Limited: 30 km/h is above the 25 km/h of the bike class "
              "(eu-pedelec)");
}

// Every class survives a round trip through its option name; an unknown name gives an empty
// result.
TEST(BikeClassNames, goBothWays) {
    for (BikeClass bikeClass : kBikeClasses)
        EXPECT_EQ(bikeClassFromOptionName(bikeClassOptionName(bikeClass)), bikeClass);
    EXPECT_FALSE(bikeClassFromOptionName("eu"));
}

}  // namespace
}  // namespace ambrel
