// The check's window with the monitor's samples played in: each step's verdict at its boundary,
// what it says when it cannot run, and that it is read and reached by keyboard on a small screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/support/WaitFor.h"
#include "ui/sensorcheck/SensorCheckDialog.h"
#include "ui/torque/TorqueChart.h"

namespace ambrel {
namespace {

using namespace std::chrono_literals;

// Stands in for the main window behind the dialog's sources. Each callback reads or records a
// field here, so a test sets what the dialog sees and inspects what it asked for.
struct FakeWindow {
    // A base of 3300 mV and an error band of 200 to 4800 mV, as the expected reasons below quote
    // them. Resetting the optional makes the settings unknown to the dialog.
    std::optional<SensorSettings> settings = SensorSettings{3300, 200, 4800};
    bool continuousGet = false;
    int reads = 0;
    std::vector<bool> polling;  // every change, in order
    // Each report from the dialog replaces the whole vector rather than appending to it.
    std::vector<StepResult> checked;
    // One second per step keeps each measurement short; every other tolerance keeps its default.
    CheckTolerances tolerances = [] {
        CheckTolerances t;
        t.restSeconds = t.loadSeconds = t.speedSeconds = 1;
        return t;
    }();

    SensorCheckSources sources() {
        return {.settings = [this] { return settings; },
                .readTorquePage = [this] { ++reads; },
                .continuousGetPolling = [this] { return continuousGet; },
                .setPolling = [this](bool on) { polling.push_back(on); },
                .tolerances = [this] { return tolerances; },
                .checked = [this](const std::vector<StepResult>& r) { checked = r; },
                .stepChecked = {}};
    }
};

// Plays samples into a running step, then lets it end.
void measure(SensorCheckDialog& dialog, CheckStep step, std::vector<TorqueSample> samples) {
    QTest::mouseClick(dialog.startButton(step), Qt::LeftButton);
    ASSERT_TRUE(dialog.measuring());
    // As the window's polling delivers them: the first at its first tick, 500 ms in.
    for (const TorqueSample& sample : samples)
        dialog.sampleArrived({QDateTime::currentDateTime().addMSecs(500), sample});
    // The step ends by itself after its configured seconds; up to 5 s covers the one-second steps.
    ASSERT_TRUE(test::waitFor([&] { return !dialog.measuring(); }, 5s));
}

// A sample with only the torque voltage set; the other four fields are zero.
TorqueSample volts(int mv) { return TorqueSample{0, 0, 0, 0, mv}; }

// One boundary case: the rest samples in millivolts, the expected verdict text and a fragment of
// the reason.
struct RestRow {
    const char* name;
    std::vector<int> millivolts;
    const char* verdict;
    const char* reason;
};

class RestStepInTheWindow : public ::testing::TestWithParam<RestRow> {};

TEST_P(RestStepInTheWindow, showsTheVerdictItsReasonAndFigures) {
    FakeWindow window;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    std::vector<TorqueSample> samples;
    for (int mv : GetParam().millivolts) samples.push_back(volts(mv));
    measure(dialog, CheckStep::Rest, samples);
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Rest)->text(), GetParam().verdict);
    EXPECT_TRUE(dialog.reasonLabel()->text().contains(QString::fromUtf8(GetParam().reason)))
        << dialog.reasonLabel()->text().toStdString();
    // With no samples, the figures show a count of zero instead of a mean.
    EXPECT_TRUE(dialog.figuresLabel()->text().contains(GetParam().millivolts.empty() ? "Samples: 0"
                                                                                     : "Mean:"));
    EXPECT_TRUE(dialog.nextLabel()->text().startsWith("Next: "));
    // Polling is switched on when the step starts and off when it ends, once each.
    EXPECT_EQ(window.polling, (std::vector<bool>{true, false}));
    ASSERT_EQ(window.checked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RestStepInTheWindow,
    ::testing::Values(RestRow{"JustInside",
                              {3380, 3380},
                              "PASS",
                              "rest 3380 mV is 80 mV above Base Voltage 3300 mV; tolerance 80 mV"},
                      RestRow{"JustOutside",
                              {3381, 3381},
                              "FAIL",
                              "rest 3381 mV is 81 mV above Base Voltage 3300 mV; tolerance 80 mV"},
                      RestRow{"ASampleJustOutsideTheBand",
                              {3300, 4801, 3300},
                              "FAIL",
                              "outside the Error Voltage band 200 to 4800 mV, the first 4801 mV"},
                      RestRow{"NoSamples", {}, "no samples", "no samples"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SensorCheckWindow, loadIsMeasuredFromThisChecksRestAndSpeedFromItsPulses) {
    FakeWindow window;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    // The rest mean is (3300 + 3302) / 2 = 3301 mV, the reference the load step measures from.
    measure(dialog, CheckStep::Rest, {volts(3300), volts(3302)});
    measure(dialog, CheckStep::Load, {volts(3400), volts(3600)});
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Load)->text(), "FAIL");
    // 3600 less the rest mean of 3301 is a rise of 299 mV and fails. With 3601 the rise is 300 and
    // passes, so the pass threshold lies between the two.
    EXPECT_TRUE(dialog.reasonLabel()->text().contains("299 mV above the rest mean 3301 mV"))
        << dialog.reasonLabel()->text().toStdString();
    measure(dialog, CheckStep::Load, {volts(3400), volts(3601)});
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Load)->text(), "PASS");
    measure(dialog, CheckStep::Speed,
            {TorqueSample{10, 0, 40, 60, 3300}, TorqueSample{13, 1, 40, 60, 3300}});
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Speed)->text(), "PASS");
    // A step measured again replaces its result: one per step, in step order.
    ASSERT_EQ(window.checked.size(), 3u);
    EXPECT_EQ(window.checked[1].step, CheckStep::Load);
    EXPECT_EQ(window.checked[1].verdict, StepVerdict::Pass);
}

TEST(SensorCheckWindow, doesNotPollWhileContinuousGetDoesNorWithoutTheTorqueSettings) {
    FakeWindow window;
    window.continuousGet = true;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // While Continuous Get polls, starting a step is refused with a prompt and polling is never
    // requested.
    QTest::mouseClick(dialog.startButton(CheckStep::Rest), Qt::LeftButton);
    EXPECT_FALSE(dialog.measuring());
    EXPECT_TRUE(dialog.promptLabel()->text().contains("Stop \"Continuous Get\" first"));
    EXPECT_TRUE(window.polling.empty());

    window.continuousGet = false;
    window.settings.reset();
    dialog.refreshSettings();
    EXPECT_TRUE(dialog.settingsLabel()->text().contains("not known: read the page first"));
    // With the settings unknown, start is refused too. Focus moves to the read button, so Space
    // there asks for the Torque page once.
    QTest::mouseClick(dialog.startButton(CheckStep::Rest), Qt::LeftButton);
    EXPECT_FALSE(dialog.measuring());
    EXPECT_TRUE(window.polling.empty());
    EXPECT_TRUE(dialog.readButton()->hasFocus());
    QTest::keyClick(dialog.readButton(), Qt::Key_Space);
    EXPECT_EQ(window.reads, 1);
}

TEST(SensorCheckWindow, aLateAnswerToARequestFromBeforeTheStepIsNotTaken) {
    FakeWindow window;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    QTest::mouseClick(dialog.startButton(CheckStep::Rest), Qt::LeftButton);
    // A sample stamped at the click answers a request from before the step and is dropped. Only
    // the one 500 ms later is taken, so the result holds one sample of 3300 mV and passes.
    dialog.sampleArrived({QDateTime::currentDateTime(), volts(4000)});
    dialog.sampleArrived({QDateTime::currentDateTime().addMSecs(500), volts(3300)});
    ASSERT_TRUE(test::waitFor([&] { return !dialog.measuring(); }, 5s));
    ASSERT_EQ(window.checked.size(), 1u);
    EXPECT_EQ(window.checked[0].figures.samples, 1);
    EXPECT_EQ(window.checked[0].verdict, StepVerdict::Pass);
}

TEST(SensorCheckWindow, aStepCutShortByClosingStopsThePollingWithoutAVerdict) {
    FakeWindow window;
    // Thirty seconds keeps the step running when the window is closed.
    window.tolerances.restSeconds = 30;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    QTest::mouseClick(dialog.startButton(CheckStep::Rest), Qt::LeftButton);
    // While one step measures, the other steps cannot be started.
    EXPECT_FALSE(dialog.startButton(CheckStep::Load)->isEnabled());
    dialog.close();
    // Closing stops the polling and reports no result, and the verdict keeps its initial text.
    EXPECT_EQ(window.polling, (std::vector<bool>{true, false}));
    EXPECT_TRUE(window.checked.empty());
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Rest)->text(), "not measured");
}

TEST(SensorCheckWindow, fitsTheScreenWorksByKeyboardAndNamesWhatItShows) {
    FakeWindow window;
    SensorCheckDialog dialog(window.sources());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    // The whole frame must lie within the screen's available area.
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << screen.width() << "x" << screen.height();
    // Space on the focused step's button starts it; every figure and verdict is a named,
    // focusable text.
    dialog.startButton(CheckStep::Rest)->setFocus();
    QTest::keyClick(dialog.startButton(CheckStep::Rest), Qt::Key_Space);
    EXPECT_TRUE(dialog.measuring());
    dialog.sampleArrived({QDateTime::currentDateTime().addMSecs(500), volts(3300)});
    ASSERT_TRUE(test::waitFor([&] { return !dialog.measuring(); }, 5s));
    for (QLabel* label : {dialog.verdictLabel(CheckStep::Rest), dialog.figuresLabel(),
                          dialog.reasonLabel(), dialog.nextLabel(), dialog.settingsLabel()}) {
        EXPECT_FALSE(label->accessibleName().isEmpty());
        EXPECT_NE(label->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(spoken, nullptr);
        EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.verdictLabel(CheckStep::Rest))
                  ->text(QAccessible::Name),
              "At rest verdict");
    // When the step ends, focus moves to its verdict, so the keyboard user hears it first.
    EXPECT_TRUE(dialog.verdictLabel(CheckStep::Rest)->hasFocus());
    // The rest step's single sample appears as one point in value 4, the torque voltage.
    EXPECT_EQ(dialog.chart()->points(4).size(), 1);
}

}  // namespace
}  // namespace ambrel
