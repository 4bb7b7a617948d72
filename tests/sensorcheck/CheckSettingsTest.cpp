/*
 * Checks the sensor-check tolerances in two ways. A table makes single changes to a default
 * CheckTolerances, and each change must be refused or accepted alike by toleranceProblem for the
 * one setting it touches and by toleranceProblem over the whole set; a refusal shows as a
 * non-empty problem text. A round trip through saveCheckTolerances and loadCheckTolerances in a
 * temporary settings folder must return what was saved, and a stored value that fails its check
 * must load as its default.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "sensorcheck/CheckSettings.h"

namespace ambrel {
namespace {

// One table row: change edits a default-constructed CheckTolerances, setting names the field whose
// own check is asked, and refused says whether both checks must return a problem text.
struct ProblemCase {
    const char* name;
    void (*change)(CheckTolerances&);
    ToleranceSetting setting;
    bool refused;
};

class TolerancesRefused : public ::testing::TestWithParam<ProblemCase> {};

// Both checks face the same expectation, so a row fails if the single-setting check and the
// whole-set check disagree; the Defaults row shows that an unchanged set passes, so a refusal of
// the whole set in the other rows comes from the one change.
TEST_P(TolerancesRefused, whenTheyMakeNoSense) {
    const ProblemCase& row = GetParam();
    CheckTolerances tolerances;
    row.change(tolerances);
    EXPECT_EQ(!toleranceProblem(tolerances, row.setting).isEmpty(), row.refused);
    EXPECT_EQ(!toleranceProblem(tolerances).isEmpty(), row.refused);
}

// The rows pair limits with their neighbours: a rest tolerance of 0 is accepted but a minimum rise
// of 0 is refused, a step of 60 seconds is accepted but 61 is refused, and a duty maximum of 101 %
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Settings, TolerancesRefused,
    ::testing::Values(
        ProblemCase{"Defaults", [](CheckTolerances&) {}, ToleranceSetting::RestTolerance, false},
        ProblemCase{"NegativeRestTolerance", [](CheckTolerances& t) { t.restToleranceMv = -1; },
                    ToleranceSetting::RestTolerance, true},
        ProblemCase{"ZeroRestTolerance", [](CheckTolerances& t) { t.restToleranceMv = 0; },
                    ToleranceSetting::RestTolerance, false},
        ProblemCase{"NegativeSpread", [](CheckTolerances& t) { t.restSpreadMv = -5; },
                    ToleranceSetting::RestSpread, true},
        ProblemCase{"NoRise", [](CheckTolerances& t) { t.minimumRiseMv = 0; },
                    ToleranceSetting::MinimumRise, true},
        ProblemCase{"BandOneWide",
                    [](CheckTolerances& t) {
                        // A band from 40 to 41 % is one step wide, the narrowest band accepted;
                        // the next row's 40 to 40 % is refused.
                        t.dutyMinPercent = 40;
                        t.dutyMaxPercent = 41;
                    },
                    ToleranceSetting::DutyMax, false},
        ProblemCase{"BandNarrowerThanOneStep",
                    [](CheckTolerances& t) {
                        t.dutyMinPercent = 40;
                        t.dutyMaxPercent = 40;
                    },
                    ToleranceSetting::DutyMin, true},
        ProblemCase{"BandReversed",
                    [](CheckTolerances& t) {
                        t.dutyMinPercent = 60;
                        // A minimum above the maximum is refused even though each value alone lies
                        // within 0 to 100 %.
                        t.dutyMaxPercent = 50;
                    },
                    ToleranceSetting::DutyMax, true},
        ProblemCase{"BandOver100", [](CheckTolerances& t) { t.dutyMaxPercent = 101; },
                    ToleranceSetting::DutyMax, true},
        ProblemCase{"StepOfNoTime", [](CheckTolerances& t) { t.loadSeconds = 0; },
                    ToleranceSetting::LoadSeconds, true},
        ProblemCase{"StepOfAMinute", [](CheckTolerances& t) { t.speedSeconds = 60; },
                    ToleranceSetting::SpeedSeconds, false},
        ProblemCase{"StepOverAMinute", [](CheckTolerances& t) { t.restSeconds = 61; },
                    ToleranceSetting::RestSeconds, true}),
    [](const auto& info) { return std::string(info.param.name); });

// setPath sends user-scope native settings to the fresh temporary folder, so the first load
// expects the defaults, as if nothing had been stored yet.
TEST(CheckTolerancesStored, comeBackAndNonsenseFallsBackToTheDefault) {
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const QString program = QStringLiteral("Ambrel");
    EXPECT_EQ(loadCheckTolerances(program), CheckTolerances{});

    CheckTolerances chosen;
    chosen.restToleranceMv = 50;
    chosen.dutyMinPercent = 30;
    chosen.speedSeconds = 8;
    chosen.speedSource = SpeedSignalSource::Wheel;
    saveCheckTolerances(program, chosen);
    EXPECT_EQ(loadCheckTolerances(program), chosen);

    // Writes -3 directly under the sensorCheck/minimumRiseMv key for this organisation and program
    // name, bypassing saveCheckTolerances; because -3 fails the minimum-rise check, loading gives
    // back the default for that field.
    QSettings(QStringLiteral("Ambrel"), program)
        .setValue(QStringLiteral("sensorCheck/minimumRiseMv"), -3);
    EXPECT_EQ(loadCheckTolerances(program).minimumRiseMv, CheckTolerances{}.minimumRiseMv);
}

}  // namespace
}  // namespace ambrel
