// The check in the Ambrel window against the virtual controller with a rider on the bike: the
// menu item, the read of the Torque page, a verdict from the window's own polling, and never a
// poll of its own beside "Continuous Get"; each step's result kept in the visit's history.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

#include "history/HistoryStore.h"
#include "history/StoreLocation.h"
#include "sensorcheck/CheckSettings.h"
#include "tests/support/EndToEnd.h"
#include "ui/history/HistoryTools.h"
#include "ui/sensorcheck/SensorCheckDialog.h"
#include "ui/sensorcheck/SensorCheckTools.h"

namespace ambrel::test {
namespace {

class SensorCheckInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        CheckTolerances quick;
        quick.restSeconds = quick.loadSeconds = quick.speedSeconds = 3;
        saveCheckTolerances(QStringLiteral("Ambrel"), quick);
        ASSERT_EQ(e.start(), "");
    }
    void TearDown() override { saveCheckTolerances(QStringLiteral("Ambrel"), CheckTolerances{}); }

    SensorCheckTools& tools() { return *e.h.probe().sensorCheckTools(); }
    SensorCheckDialog& open() {
        tools().checkAction()->trigger();
        return *tools().dialog();
    }
    // Times of the monitor requests the controller heard, in ms.
    std::vector<double> monitorRequestTimes() {
        std::vector<double> times;
        for (const auto& heard : e.sim->requests())
            if (heard.request.code == BlockTorqueMonitor) times.push_back(heard.atMs);
        return times;
    }

    EndToEnd e{ambrelProfile(), {}};
};

TEST_F(SensorCheckInTheWindow, readsTheTorquePageThenJudgesTheRiderWithTheWindowsPolling) {
    EXPECT_FALSE(tools().checkAction()->isEnabled());
    // A bike of this test alone: other tests of the run record into the same history file.
    const QString reference = QStringLiteral("check ") + QUuid::createUuid().toString();
    e.h.probe().rightPanel()->bikeList()->setEditText(reference);
    ASSERT_TRUE(e.connect());
    EXPECT_TRUE(tools().checkAction()->isEnabled());
    e.sim->setRider(sim::RiderProfile::Rest);
    SensorCheckDialog& dialog = open();
    EXPECT_TRUE(dialog.settingsLabel()->text().contains("not known"));
    QTest::mouseClick(dialog.readButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor(
        [&] { return dialog.settingsLabel()->text().contains("Base Voltage 750 mV"); }, 10s))
        << dialog.settingsLabel()->text().toStdString();
    e.nextBox();  // the read's own box

    e.sim->clearLogs();
    QTest::mouseClick(dialog.startButton(CheckStep::Rest), Qt::LeftButton);
    EXPECT_FALSE(e.h.button(Command::ContinuousGet)->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !dialog.measuring(); }, 20s));
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Rest)->text(), "PASS")
        << dialog.reasonLabel()->text().toStdString();
    EXPECT_TRUE(e.h.button(Command::ContinuousGet)->isEnabled());
    EXPECT_EQ(e.h.button(Command::ContinuousGet)->text(), "Continuous Get");
    const auto times = monitorRequestTimes();
    EXPECT_GE(times.size(), 3u);

    e.sim->setSensorFaults({.stuckMv = 0});
    e.sim->setRider(sim::RiderProfile::Load);
    QTest::mouseClick(dialog.startButton(CheckStep::Load), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !dialog.measuring(); }, 20s));
    EXPECT_EQ(dialog.verdictLabel(CheckStep::Load)->text(), "FAIL");
    EXPECT_TRUE(dialog.nextLabel()->text().contains("stuck"));

    // The visit holds each step with its figures and reasons, in the order measured.
    e.click(Command::Close);
    HistoryTools& history = *e.h.probe().historyTools();
    history.flush();
    history::StoreLocation location;
    location.file = history::defaultHistoryFile();
    auto store = std::move(history::HistoryStore::open(location).store);
    ASSERT_TRUE(store);
    const auto visits = store->visits(reference);
    ASSERT_TRUE(visits.ok() && visits.value.size() == 1) << visits.error.toStdString();
    const auto detail = store->visit(visits.value[0].id);
    ASSERT_TRUE(detail.ok() && detail.value);
    QStringList notes;
    for (const history::Event& event : detail.value->events)
        if (event.kind == history::EventKind::Note) notes << event.text;
    ASSERT_EQ(notes.size(), 2) << notes.join('\n').toStdString();
    EXPECT_TRUE(notes[0].startsWith("Torque sensor check: rest PASS; Samples: "))
        << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains("Mean: ")) << notes[0].toStdString();
    EXPECT_TRUE(notes[1].startsWith("Torque sensor check: load FAIL; Samples: "))
        << notes[1].toStdString();
    EXPECT_TRUE(notes[1].contains("Rise above the rest mean: ")) << notes[1].toStdString();
}

TEST_F(SensorCheckInTheWindow, neverPollsBesideContinuousGet) {
    ASSERT_TRUE(e.connect());
    SensorCheckDialog& dialog = open();
    QTest::mouseClick(dialog.readButton(), Qt::LeftButton);
    e.nextBox();
    e.click(Command::ContinuousGet);
    QTest::mouseClick(dialog.startButton(CheckStep::Speed), Qt::LeftButton);
    EXPECT_FALSE(dialog.measuring());
    EXPECT_TRUE(dialog.promptLabel()->text().contains("Continuous Get"));
    e.click(Command::ContinuousGet);

    e.sim->clearLogs();
    QTest::mouseClick(dialog.startButton(CheckStep::Speed), Qt::LeftButton);
    ASSERT_TRUE(dialog.measuring());
    // "Continuous Get" cannot be started while the check polls.
    e.click(Command::ContinuousGet);
    ASSERT_TRUE(waitFor([&] { return !dialog.measuring(); }, 20s));
    runEventLoopFor(700ms);
    const auto times = monitorRequestTimes();
    ASSERT_GE(times.size(), 3u);
    // One poller: the requests come a monitor interval apart, never two at once, and none after.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 400.0) << "request " << i;
    EXPECT_LE(times.size(), 6u);
}

}  // namespace
}  // namespace ambrel::test
