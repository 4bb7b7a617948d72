// Faults while "Continuous Get" polls the torque sensor every 500 ms (the earlier program has no
// monitor): the device gone, a controller that stops answering, a damaged checksum, stray bytes
// and a doubled answer. Polling goes on by itself in every case; the monitor fields keep the last
// good sample.
#include <QLineEdit>
#include <ostream>

#include "BlockCodec.h"
#include "LineScenario.h"
#include "PageBuilder.h"
#include "ResponseDispatcher.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

enum class PollStrike { HangUp, StopsAnswering, BadChecksum, GarbageBefore, TwoResponses };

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
        case PollStrike::HangUp:
            line->beforeRequest(kStrikeAt, [&] { e.sim->hangUp(); });
            break;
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

    // Polling goes on: one more box per poll after the device went, the same boxes otherwise.
    const QStringList seen = line->boxesFrom(0);
    if (row.strike == PollStrike::HangUp) {
        EXPECT_GE(seen.size(), 2);
        EXPECT_EQ(seen, QStringList(seen.size(), QStringLiteral("plain: Error sending!")));
    } else {
        EXPECT_EQ(seen, row.boxes);
    }

    e.click(Command::ContinuousGet);
    EXPECT_FALSE(e.h.probe().monitorTimer().isActive());
    const std::size_t boxesAtStop = e.h.boxes().count();
    // An answer already on its way lands; then nothing more comes.
    runEventLoopFor(600ms);
    EXPECT_EQ(e.h.boxes().count(), boxesAtStop);
    const std::optional<Bytes> last = lastGoodSample(e.sim->transmissions());
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(monitorShows(*last));
    if (row.strike == PollStrike::HangUp || row.strike == PollStrike::StopsAnswering) {
        EXPECT_EQ(*last, *shownBefore) << "a sample arrived after the fault";
    }

    // The next command: "Get".
    line->beforeRequest(-1, {});
    e.click(Command::GetTorque);
    if (row.strike == PollStrike::HangUp) {
        AMBREL_ASSERT_WITHIN(e.h.boxes().count() > boxesAtStop, 5s);
        EXPECT_EQ(line->boxesFrom(boxesAtStop),
                  QStringList{QStringLiteral("plain: Error sending!")});
    } else {
        AMBREL_ASSERT_WITHIN(e.h.probe().dispatcher().pendingOperation() == PendingOperation::Idle,
                             5s);
        EXPECT_NE(*lastGoodSample(e.sim->transmissions()), *last);
        EXPECT_TRUE(monitorShows(*lastGoodSample(e.sim->transmissions())));
        EXPECT_EQ(e.h.boxes().count(), boxesAtStop);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ambrel, PollingFault,
    ::testing::Values(PollingRow{"hangUp", PollStrike::HangUp, {}},
                      PollingRow{"stopsAnswering", PollStrike::StopsAnswering, {}},
                      PollingRow{"badChecksum",
                                 PollStrike::BadChecksum,
                                 {QStringLiteral("prompt: Read The Tq Info CheckSum Error")}},
                      PollingRow{"garbageBefore", PollStrike::GarbageBefore, {}},
                      PollingRow{"twoResponses", PollStrike::TwoResponses, {}}),
    [](const ::testing::TestParamInfo<PollingRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
