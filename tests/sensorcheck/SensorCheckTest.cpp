/*
 * Tests the sensor-check judging functions on hand-built samples placed at their limits. judgeRest
 * is checked for the mean against Base Voltage, the spread and the Error Voltage band; judgeLoad
 * for the rise from the rest mean or from Base Voltage, the band, and a reading that never moves;
 * judgeSpeed for pulse counts and duty cycle. judgeStep, overallVerdict and sensorSettings are
 * then checked for empty input, combined steps and text fields. Verdicts are checked together with
 * the reason texts, so the quoted numbers must agree with the decision.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sensorcheck/SensorCheck.h"
#include "sensorcheck/StepTexts.h"

namespace ambrel {
namespace {

// Base Voltage 3300 mV and an Error Voltage band of 200 to 4800 mV; the reason texts below quote
// these figures.
const SensorSettings kSettings{3300, 200, 4800};

// Builds samples at 0, 500, 1000 ms … that carry only a torque voltage; every other field keeps
// CheckSample's default.
std::vector<CheckSample> voltages(std::initializer_list<int> millivolts) {
    std::vector<CheckSample> samples;
    std::int64_t ms = 0;
    for (int mv : millivolts) {
        CheckSample entry;
        entry.ms = ms;
        entry.sample.torqueVoltage = mv;
        samples.push_back(entry);
        ms += 500;
    }
    return samples;
}

struct RestCase {
    const char* name;
    std::vector<int> millivolts;
    StepVerdict verdict;
    const char* reason;  // a reason the result must give
};

class RestVerdict : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestVerdict, judgesMeanSpreadAndBand) {
    const RestCase& row = GetParam();
    std::vector<CheckSample> samples;
    std::int64_t ms = 0;
    // ms is increased before it is used, so these samples start at 500 ms; the voltage is
    // TorqueSample's fifth field and the other four are zero.
    for (int mv : row.millivolts) samples.push_back({ms += 500, TorqueSample{0, 0, 0, 0, mv}});
    const StepResult result = judgeRest(samples, kSettings, CheckTolerances{});
    EXPECT_EQ(result.verdict, row.verdict);
    EXPECT_TRUE(result.reasons.contains(QString::fromUtf8(row.reason)))
        << result.reasons.join(QLatin1Char('|')).toStdString();
    // A next text is required whether the step passes or fails.
    EXPECT_FALSE(result.next.isEmpty());
}

// With default tolerances the reasons quote 80 mV for the rest tolerance and 100 mV for the
// largest spread; each pair puts one row at the limit, which passes, and one a millivolt over,
// which fails. In MeanRoundedToTheTolerance the mean 3380.5 is reported as 3381 and fails.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RestVerdict,
    ::testing::Values(
        RestCase{"AtTheToleranceAbove",
                 {3380, 3380, 3380},
                 StepVerdict::Pass,
                 "rest 3380 mV is 80 mV above Base Voltage 3300 mV; tolerance 80 mV"},
        RestCase{"OneOverTheToleranceAbove",
                 {3381, 3381, 3381},
                 StepVerdict::Fail,
                 "rest 3381 mV is 81 mV above Base Voltage 3300 mV; tolerance 80 mV"},
        RestCase{"AtTheToleranceBelow",
                 {3220, 3220},
                 StepVerdict::Pass,
                 "rest 3220 mV is 80 mV below Base Voltage 3300 mV; tolerance 80 mV"},
        RestCase{"OneOverTheToleranceBelow",
                 {3219, 3219},
                 StepVerdict::Fail,
                 "rest 3219 mV is 81 mV below Base Voltage 3300 mV; tolerance 80 mV"},
        // The mean is rounded before it is judged, so the reason and the verdict agree.
        RestCase{"MeanRoundedToTheTolerance",
                 {3380, 3381},
                 StepVerdict::Fail,
                 "rest 3381 mV is 81 mV above Base Voltage 3300 mV; tolerance 80 mV"},
        RestCase{"TheIssuesExample",
                 {3412},
                 StepVerdict::Fail,
                 "rest 3412 mV is 112 mV above Base Voltage 3300 mV; tolerance 80 mV"},
        RestCase{"SpreadAtItsLargest",
                 {3250, 3350},
                 StepVerdict::Pass,
                 "spread 100 mV (3250 to 3350 mV); largest 100 mV"},
        RestCase{"SpreadOneOver",
                 {3250, 3351},
                 StepVerdict::Fail,
                 "spread 101 mV (3250 to 3351 mV); largest 100 mV"}),
    [](const auto& info) { return std::string(info.param.name); });

// Base 250 keeps the mean of 250 equal to the base in both sets. The first set has a spread of
// exactly 100 mV and 200 sits on the band minimum, so it passes.
TEST(RestVerdict, aSampleJustOutsideTheBandFailsAndOnTheEdgePasses) {
    const SensorSettings settings{250, 200, 4800};
    const StepResult edge = judgeRest(voltages({200, 250, 300}), settings, CheckTolerances{});
    EXPECT_EQ(edge.verdict, StepVerdict::Pass);
    EXPECT_TRUE(
        edge.reasons.contains(QStringLiteral("every sample is inside the Error Voltage band 200 "
                                             "to 4800 mV")));

    // Only 199 lies outside the band, so outsideBand is 1 and 199 is quoted as the first outside
    // sample; 301 is inside the band.
    const StepResult outside = judgeRest(voltages({199, 250, 301}), settings, CheckTolerances{});
    EXPECT_EQ(outside.verdict, StepVerdict::Fail);
    EXPECT_EQ(outside.figures.outsideBand, 1);
    EXPECT_TRUE(outside.reasons.contains(
        QStringLiteral("1 sample outside the Error Voltage band 200 to 4800 mV, the first "
                       "199 mV")));
    EXPECT_TRUE(outside.next.contains(QStringLiteral("Error Voltage band")));
}

// The peak is 3610 and the minimum rise is 300: a rest mean of 3310 gives exactly 300 and passes,
// while 3311 gives 299 and fails.
TEST(LoadVerdict, riseIsMeasuredFromTheRestMeanOrBaseVoltage) {
    CheckTolerances tolerances;
    tolerances.minimumRiseMv = 300;
    const auto samples = voltages({3300, 3500, 3610, 3400});

    const StepResult atMinimum = judgeLoad(samples, 3310, kSettings, tolerances);
    EXPECT_EQ(atMinimum.verdict, StepVerdict::Pass);
    EXPECT_EQ(atMinimum.figures.riseMv, 300);
    EXPECT_TRUE(atMinimum.reasons.contains(
        QStringLiteral("peak 3610 mV is 300 mV above the rest mean 3310 mV; minimum rise 300 mV")));

    const StepResult oneShort = judgeLoad(samples, 3311, kSettings, tolerances);
    EXPECT_EQ(oneShort.verdict, StepVerdict::Fail);
    EXPECT_EQ(oneShort.figures.riseMv, 299);

    // A peak under the rest mean is below it, not a negative rise above it.
    const StepResult under = judgeLoad(samples, 3700, kSettings, tolerances);
    // With the rest mean at 3700, riseMv holds -90, but the reason words it as 90 mV below.
    EXPECT_EQ(under.verdict, StepVerdict::Fail);
    EXPECT_EQ(under.figures.riseMv, -90);
    EXPECT_TRUE(under.reasons.contains(
        QStringLiteral("peak 3610 mV is 90 mV below the rest mean 3700 mV; minimum rise 300 mV")))
        << under.reasons.join(QLatin1Char('|')).toStdString();

    // Without a rest mean the reference is Base Voltage 3300, giving a rise of 310 and
    // referenceIsRest false.
    const StepResult fromBase = judgeLoad(samples, std::nullopt, kSettings, tolerances);
    EXPECT_EQ(fromBase.verdict, StepVerdict::Pass);
    EXPECT_FALSE(fromBase.figures.referenceIsRest);
    EXPECT_TRUE(fromBase.reasons.contains(QStringLiteral(
        "peak 3610 mV is 310 mV above Base Voltage 3300 mV (rest not measured); minimum rise "
        "300 mV")));
}

// A peak of 4800 on the band maximum passes with a rise of 1500, so the failure at 4801 comes from
// the band and not from the rise.
TEST(LoadVerdict, aPeakOutsideTheBandFailsWhateverItsRise) {
    const StepResult result = judgeLoad(voltages({3300, 4801}), 3300, kSettings, CheckTolerances{});
    EXPECT_EQ(result.verdict, StepVerdict::Fail);
    EXPECT_EQ(result.figures.firstOutsideMv, 4801);
    EXPECT_EQ(judgeLoad(voltages({3300, 4800}), 3300, kSettings, CheckTolerances{}).verdict,
              StepVerdict::Pass);
}

// Three equal readings give no rise at all; the next text must call the reading stuck.
TEST(LoadVerdict, aReadingThatNeverMovesIsNamedStuck) {
    const StepResult result =
        judgeLoad(voltages({3300, 3300, 3300}), 3300, kSettings, CheckTolerances{});
    EXPECT_EQ(result.verdict, StepVerdict::Fail);
    EXPECT_TRUE(result.next.contains(QStringLiteral("stuck"))) << result.next.toStdString();
}

// Each row is pulse count, level, high, low, filled into TorqueSample in that order with the
// voltage fixed at 3300 mV; samples are 500 ms apart, starting at 0.
std::vector<CheckSample> pulses(std::initializer_list<std::array<int, 4>> rows) {
    std::vector<CheckSample> samples;
    std::int64_t ms = 0;
    for (const auto& [count, level, high, low] : rows) {
        samples.push_back({ms, TorqueSample{count, level, high, low, 3300}});
        ms += 500;
    }
    return samples;
}

struct SpeedCase {
    const char* name;
    std::vector<CheckSample> samples;
    StepVerdict verdict;
    const char* reason;
};

class SpeedVerdict : public ::testing::TestWithParam<SpeedCase> {};

// Fixes the duty band at 20 to 80 % so the rows can sit on its edges.
TEST_P(SpeedVerdict, judgesPulsesAndDutyCycle) {
    const SpeedCase& row = GetParam();
    CheckTolerances tolerances;
    tolerances.dutyMinPercent = 20;
    tolerances.dutyMaxPercent = 80;
    const StepResult result = judgeSpeed(row.samples, tolerances);
    EXPECT_EQ(result.verdict, row.verdict);
    EXPECT_TRUE(result.reasons.contains(QString::fromUtf8(row.reason)))
        << result.reasons.join(QLatin1Char('|')).toStdString();
}

// In each duty row high and low add to 100, and the quoted duty cycle is the high figure: 80 and
// 20 pass, 81 and 19 fail. Pulses are the count difference between samples: 10 to 14 is 4. From
// 65534 to 2 is also 4 once the count wraps at 65536. With both times zero the step fails even
// though pulses were counted.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SpeedVerdict,
    ::testing::Values(
        SpeedCase{"DutyAtTheTop", pulses({{10, 0, 80, 20}, {14, 1, 80, 20}}), StepVerdict::Pass,
                  "duty cycle 80 % is inside the band 20 to 80 %"},
        SpeedCase{"DutyOneOverTheTop", pulses({{10, 0, 81, 19}, {14, 1, 81, 19}}),
                  StepVerdict::Fail, "duty cycle 81 % is outside the band 20 to 80 %"},
        SpeedCase{"DutyAtTheBottom", pulses({{10, 0, 20, 80}, {11, 1, 20, 80}}), StepVerdict::Pass,
                  "duty cycle 20 % is inside the band 20 to 80 %"},
        SpeedCase{"DutyOneUnderTheBottom", pulses({{10, 0, 19, 81}, {11, 0, 19, 81}}),
                  StepVerdict::Fail, "duty cycle 19 % is outside the band 20 to 80 %"},
        SpeedCase{"NoPulses", pulses({{10, 0, 40, 60}, {10, 0, 40, 60}}), StepVerdict::Fail,
                  "0 pulses counted in 0.5 s"},
        SpeedCase{"OnePulse", pulses({{10, 0, 40, 60}, {11, 1, 40, 60}}), StepVerdict::Pass,
                  "1 pulse counted in 0.5 s"},
        SpeedCase{"CountWrapsAtSixteenBits", pulses({{65534, 0, 50, 50}, {2, 1, 50, 50}}),
                  StepVerdict::Pass, "4 pulses counted in 0.5 s"},
        SpeedCase{"NoPulseTimes", pulses({{10, 0, 0, 0}, {12, 1, 0, 0}}), StepVerdict::Fail,
                  "no pulse times reported; duty cycle band 20 to 80 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every step in kCheckSteps with an empty sample list gives NoSamples, a reason naming no samples
// and still a next text; the 3300 rest mean does not change this.
TEST(StepWithoutSamples, endsWithoutAVerdict) {
    const std::vector<CheckSample> none;
    for (CheckStep step : kCheckSteps) {
        const StepResult result = judgeStep(step, none, 3300, kSettings, CheckTolerances{});
        EXPECT_EQ(result.verdict, StepVerdict::NoSamples) << stepOptionName(step).toStdString();
        EXPECT_TRUE(result.reasons.contains(QStringLiteral("no samples")));
        EXPECT_FALSE(result.next.isEmpty());
    }
    // One sample counts no pulses: no verdict either.
    EXPECT_EQ(judgeSpeed(pulses({{10, 0, 40, 60}}), CheckTolerances{}).verdict,
              StepVerdict::NoSamples);
}

// Pass needs every step to pass, NoSamples outranks Pass, and Fail outranks NoSamples even when it
// comes later in the list.
TEST(OverallVerdict, aFailureOutweighsAStepWithoutSamples) {
    auto result = [](StepVerdict verdict) {
        StepResult r;
        r.verdict = verdict;
        return r;
    };
    const std::vector<StepResult> passed{result(StepVerdict::Pass), result(StepVerdict::Pass)};
    const std::vector<StepResult> silent{result(StepVerdict::Pass), result(StepVerdict::NoSamples)};
    const std::vector<StepResult> failed{result(StepVerdict::NoSamples), result(StepVerdict::Fail)};
    EXPECT_EQ(overallVerdict(passed), StepVerdict::Pass);
    EXPECT_EQ(overallVerdict(silent), StepVerdict::NoSamples);
    EXPECT_EQ(overallVerdict(failed), StepVerdict::Fail);
}

// Settings come only from three fields whose texts are whole numbers; a missing field, a text with
// trailing letters or an empty text gives no settings.
TEST(SensorSettings, comeFromTheTorqueFieldsOnlyWhenAllAreNumbers) {
    const auto value = [](const char* text) { return std::optional<FieldValue>({text, -1}); };
    EXPECT_EQ(sensorSettings(value("3300"), value("200"), value("4800")),
              (SensorSettings{3300, 200, 4800}));
    EXPECT_FALSE(sensorSettings(std::nullopt, value("200"), value("4800")));
    EXPECT_FALSE(sensorSettings(value("33a"), value("200"), value("4800")));
    EXPECT_FALSE(sensorSettings(value(""), value("200"), value("4800")));
}

}  // namespace
}  // namespace ambrel
