// Faults while "Continuous Get" polls the torque sensor every 500 ms (the earlier program has no
// monitor): a controller that stops answering, a damaged checksum, stray bytes and a doubled
// answer, where polling goes on by itself and the monitor fields keep the last good sample; and
// the device gone, which ends the polling with one box.
#include <QLineEdit>
#include <ostream>

#include "protocol/BlockCodec.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/robustness/LineScenario.h"
#include "ui/window/LinkStatusBar.h"
#include "ui/window/PageBuilder.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

enum class PollStrike { StopsAnswering, BadChecksum, GarbageBefore, TwoResponses };

struct PollingRow {
    const char* name;
    PollStrike strike;
    QStringList boxes;  // what the technician sees from the strike to the end of the quiet second
};

void PrintTo(const PollingRow& row, std::ostream* os) { *os << row.name; }

// The poll the strike hits: two good samples have been shown before it.
constexpr int kStrikeAt = 2;

class PollingFault : public ::testing::TestWithParam<PollingRow> {
protected:
    // The last sample the controller sent that a window checking checksums shows.
    static std::optional<Bytes> lastGoodSample(const std::vector<sim::Transmission>& sent) {
        std::optional<Bytes> last;
        for (const sim::Transmission& t : sent) {
            if (!t.delivered || t.bytes.size() < 12 || t.bytes[0] != BlockTorqueMonitor) continue;
            const Bytes frame(t.bytes.begin(), t.bytes.begin() + 12);
            if (Checksum8(std::span(frame).first(11)) == frame[11]) last = frame;
        }
        return last;
    }

    ::testing::AssertionResult monitorShows(const Bytes& frame) {
        const TorqueSample sample = decodeTorqueSample(std::span(frame).subspan(2, 9));
        const int values[] = {sample.speedSignalAcc, sample.speedSignalLevel, sample.levelHighTime,
                              sample.levelLowTime, sample.torqueVoltage};
        int i = 0;
        for (const MonitorField& field : kMonitorFields) {
            const QString shown = line->e.h.reading(field.reading)->text();
            if (shown != QString::number(values[i]))
                return ::testing::AssertionFailure()
                       << field.sample.label << " shows " << shown.toStdString()
                       << ", the sample gives " << values[i];
            ++i;
        }
        return ::testing::AssertionSuccess();
    }

    std::optional<LineScenario> line;
};

TEST_P(PollingFault, pollingGoesOnAndTheMonitorKeepsTheLastGoodSample) {
    const PollingRow& row = GetParam();
    line.emplace(kAmbrel);
    ASSERT_EQ(line->connect(), "");
    EndToEnd& e = line->e;
    ScenarioFigures figures;

    switch (row.strike) {
        case PollStrike::StopsAnswering:
            line->beforeRequest(
                kStrikeAt, [&] { e.sim->injectFault({sim::Fault::NoAnswer}); }, true);
            break;
        case PollStrike::BadChecksum:
            line->beforeRequest(kStrikeAt, [&] { e.sim->injectFault({sim::Fault::BadChecksum}); });
            break;
        case PollStrike::GarbageBefore:
            line->beforeRequest(kStrikeAt,
                                [&] { e.sim->injectFault({sim::Fault::GarbageBefore}); });
            break;
        case PollStrike::TwoResponses:
            line->beforeRequest(kStrikeAt, [&] { e.sim->injectFault({sim::Fault::TwoResponses}); });
            break;
    }
    e.click(Command::ContinuousGet);
    AMBREL_ASSERT_WITHIN(line->requestsSent() > kStrikeAt, 5s);
    std::optional<Bytes> shownBefore = lastGoodSample(e.sim->transmissions());
    ASSERT_TRUE(shownBefore.has_value());

    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
    const int pollsBefore = line->requestsSent();
    EXPECT_LT(figures.quietSecond(), kQuietCpuLimit)
        << "CPU time over a quiet second of polling after the fault";
    EXPECT_GE(line->requestsSent(), pollsBefore + 1) << "polling stopped by itself";
    EXPECT_TRUE(e.h.probe().monitorTimer().isActive());

    // Polling goes on with the row's boxes.
    EXPECT_EQ(line->boxesFrom(0), row.boxes);

    e.click(Command::ContinuousGet);
    EXPECT_FALSE(e.h.probe().monitorTimer().isActive());
    const std::size_t boxesAtStop = e.h.boxes().count();
    // An answer already on its way lands; then nothing more comes.
    runEventLoopFor(600ms);
    EXPECT_EQ(e.h.boxes().count(), boxesAtStop);
    const std::optional<Bytes> last = lastGoodSample(e.sim->transmissions());
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(monitorShows(*last));
    if (row.strike == PollStrike::StopsAnswering) {
        EXPECT_EQ(*last, *shownBefore) << "a sample arrived after the fault";
    }

    // The next command: "Get".
    line->beforeRequest(-1, {});
    e.click(Command::GetTorque);
    AMBREL_ASSERT_WITHIN(e.h.probe().dispatcher().pendingOperation() == PendingOperation::Idle, 5s);
    EXPECT_NE(*lastGoodSample(e.sim->transmissions()), *last);
    EXPECT_TRUE(monitorShows(*lastGoodSample(e.sim->transmissions())));
    EXPECT_EQ(e.h.boxes().count(), boxesAtStop);
}

// The device goes away while polling: one "Error sending!", the polling stopped as a second
// "Continuous Get" would stop it, and the status line says what to do.
TEST(PollingDeviceGone, endsThePollingWithOneBox) {
    LineScenario line(kAmbrel);
    ASSERT_EQ(line.connect(), "");
    EndToEnd& e = line.e;
    line.beforeRequest(kStrikeAt, [&] { e.sim->hangUp(); });
    e.click(Command::ContinuousGet);
    AMBREL_ASSERT_WITHIN(e.h.boxes().count() > 0, 5s);
    AMBREL_ASSERT_WITHIN(!e.h.probe().monitorTimer().isActive(), 2s);
    // Three more ticks' time: nothing more comes.
    runEventLoopFor(1500ms);
    EXPECT_EQ(line.boxesFrom(0), QStringList{QStringLiteral("plain: Error sending!")});
    EXPECT_FALSE(e.h.probe().monitorTimer().isActive());
    QPushButton* continuous = e.h.button(Command::ContinuousGet);
    EXPECT_EQ(continuous->text(), "Continuous Get");
    for (Command command : {Command::Connect, Command::Close, Command::GetTorque,
                            Command::ReadFlash, Command::ContinuousGet})
        EXPECT_TRUE(e.h.button(command)->isEnabled()) << commandName(command);
    EXPECT_EQ(e.h.probe().linkStatus()->lineText(),
              "The port's device is gone (unplugged or switched off): press Close, then Connect "
              "when it is back");
    e.click(Command::Close);
    EXPECT_EQ(e.h.probe().linkStatus()->lineText(), "Not connected");
}

INSTANTIATE_TEST_SUITE_P(
    Ambrel, PollingFault,
    ::testing::Values(PollingRow{"stopsAnswering", PollStrike::StopsAnswering, {}},
                      PollingRow{"badChecksum",
                                 PollStrike::BadChecksum,
                                 {QStringLiteral("prompt: Read The Tq Info CheckSum Error")}},
                      PollingRow{"garbageBefore", PollStrike::GarbageBefore, {}},
                      PollingRow{"twoResponses", PollStrike::TwoResponses, {}}),
    [](const ::testing::TestParamInfo<PollingRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
