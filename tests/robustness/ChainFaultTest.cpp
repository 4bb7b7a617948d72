// Faults at each step of both flash chains of both programs: a damaged checksum, the device gone
// after an answer or before a request, and (at one step of each chain) two answers in one burst,
// stray bytes before the answer, no answer at all and the device gone while the window waits. Each
// scenario checks the boxes the technician sees, that the event loop turns and stays off a busy
// loop, what the pages and the controller hold, and that the next command works or says "Error
// sending!".
#include <map>
#include <ostream>

#include "protocol/BlockCodec.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/robustness/LineScenario.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

enum class Strike {
    BadChecksum,          // the answer's last byte is off by one
    TwoResponses,         // the answer twice in one burst
    GarbageBefore,        // three stray bytes lead the answer
    NoAnswer,             // the controller stays silent
    HangUpAfterAnswer,    // the device goes away once the window has the answer's bytes
    HangUpBeforeRequest,  // the device goes away while the window pauses before the request
    HangUpWhileWaiting,   // the controller took the request and goes away without an answer
};

struct ChainFaultRow {
    const Program* program;
    Chain chain;
    Strike strike;
    int step;  // the chain's request (0: the first) the strike hits
    std::string name;
};

void PrintTo(const ChainFaultRow& row, std::ostream* os) { *os << row.name; }

const char* blockName(std::uint8_t code) {
    static const char* const kNames[] = {"Identity", "Basic",  "Pedal",
                                         "Throttle", "Torque", "Monitor"};
    return kNames[code - BlockInfo];
}

const char* strikeName(Strike strike) {
    switch (strike) {
        case Strike::BadChecksum:
            return "badChecksumAt";
        case Strike::TwoResponses:
            return "twoResponsesAt";
        case Strike::GarbageBefore:
            return "garbageBefore";
        case Strike::NoAnswer:
            return "noAnswerTo";
        case Strike::HangUpAfterAnswer:
            return "hangUpAfter";
        case Strike::HangUpBeforeRequest:
            return "hangUpBefore";
        case Strike::HangUpWhileWaiting:
            return "hangUpWaitingFor";
    }
    return "";
}

std::vector<ChainFaultRow> rows() {
    std::vector<ChainFaultRow> all;
    for (const Program* program : {&kAmbrel, &kLegacy}) {
        for (Chain chain : {Chain::ReadFlash, Chain::WriteFlash}) {
            const auto codes = chainCodes(program->profile(), chain);
            auto add = [&](Strike strike, int step) {
                all.push_back({program, chain, strike, step,
                               std::string(program->name) + "_" +
                                   (chain == Chain::ReadFlash ? "readFlash_" : "writeFlash_") +
                                   strikeName(strike) + blockName(codes[step])});
            };
            for (int step = 0; step < static_cast<int>(codes.size()); ++step) {
                add(Strike::BadChecksum, step);
                add(Strike::HangUpAfterAnswer, step);
                add(Strike::HangUpBeforeRequest, step);
            }
            // The middle of the chain stands for every step: these faults do not depend on it.
            for (Strike strike : {Strike::TwoResponses, Strike::GarbageBefore, Strike::NoAnswer,
                                  Strike::HangUpWhileWaiting})
                add(strike, 1);
        }
    }
    return all;
}

// What the technician sees and where the chain stands afterwards.
struct Outcome {
    QStringList boxes;
    int requestsHeard;  // chain requests that reached the controller
    int handled;        // answers fully handled: their page filled or their block acknowledged
    PendingOperation pendingOp;
};

Outcome expectedOutcome(const ChainFaultRow& row, const BuildProfile& profile) {
    const auto codes = chainCodes(profile, row.chain);
    const int all = static_cast<int>(codes.size());
    const int s = row.step;
    const Outcome completes{
        {QStringLiteral("prompt: ") + chainSuccess(row.chain)}, all, all, PendingOperation::Idle};
    const PendingOperation stays = chainOp(row.chain);
    switch (row.strike) {
        case Strike::BadChecksum:
            // The earlier program checks no checksum: the damaged answer counts as it came.
            if (!profile.verifyChecksums) return completes;
            return {{QStringLiteral("prompt: ") + checksumMessage(row.chain, codes[s])},
                    s + 1,
                    s,
                    stays};
        case Strike::TwoResponses:
            return completes;
        case Strike::GarbageBefore:
        case Strike::NoAnswer:
        case Strike::HangUpWhileWaiting:
            // Nothing tells the technician: there is no time-out, and a device that goes away is
            // noticed by the next request.
            return {{}, s + 1, s, stays};
        case Strike::HangUpAfterAnswer:
            return {{QStringLiteral("error: Error opening serial port.")}, s + 1, s + 1, stays};
        case Strike::HangUpBeforeRequest:
            return {{QStringLiteral("plain: Error sending!")}, s, s, stays};
    }
    return {};
}

bool hangsUp(Strike strike) {
    return strike == Strike::HangUpAfterAnswer || strike == Strike::HangUpBeforeRequest ||
           strike == Strike::HangUpWhileWaiting;
}

class ChainFault : public ::testing::TestWithParam<ChainFaultRow> {};

TEST_P(ChainFault, showsItsOutcomeKeepsThePagesWholeAndStaysUsable) {
    const ChainFaultRow& row = GetParam();
    LineScenario line(*row.program);
    ASSERT_EQ(line.connect(), "");
    EndToEnd& e = line.e;
    const auto codes = chainCodes(line.profile, row.chain);

    if (row.chain == Chain::WriteFlash) {
        // The controller's blocks on the pages, then one change on each, so that every block the
        // chain writes differs from what the controller held.
        ASSERT_TRUE(line.readFlash());
        e.type(Page::Basic, "SMS", "12");
        e.type(Page::PedalAssist, "TS", "200");
        e.type(Page::ThrottleHandle, "EV", "45");
        if (e.h.probe().tabOf(Page::Torque) >= 0) e.type(Page::Torque, "BV", "3300");
    }
    const ParameterSet before = line.pages();
    std::map<std::uint8_t, Bytes> blocksBefore;
    for (std::uint8_t code : codes) blocksBefore[code] = e.sim->block(code);
    if (row.chain == Chain::ReadFlash) {
        for (Page page : line.profile.pages)
            ASSERT_FALSE(line.pageShows(page, line.decodedControllerBlock(page)))
                << pageTitle(page) << " already shows the controller's block";
    }

    ScenarioFigures figures;
    const std::size_t boxesMark = e.h.boxes().count();
    const std::size_t heardMark = e.sim->requests().size();
    const std::size_t sentMark = e.sim->transmissions().size();

    switch (row.strike) {
        case Strike::BadChecksum:
            line.beforeRequest(row.step, [&] { e.sim->injectFault({sim::Fault::BadChecksum}); });
            break;
        case Strike::TwoResponses:
            line.beforeRequest(row.step, [&] { e.sim->injectFault({sim::Fault::TwoResponses}); });
            break;
        case Strike::GarbageBefore:
            line.beforeRequest(row.step, [&] { e.sim->injectFault({sim::Fault::GarbageBefore}); });
            break;
        case Strike::NoAnswer:
        case Strike::HangUpWhileWaiting:
            line.beforeRequest(row.step, [&] { e.sim->injectFault({sim::Fault::NoAnswer}); });
            break;
        case Strike::HangUpBeforeRequest:
            line.beforeRequest(row.step, [&] { e.sim->hangUp(); });
            break;
        case Strike::HangUpAfterAnswer:
            line.beforeRequest(-1, {});
            line.hangUpOnceAnswerRead(sentMark, sentMark + static_cast<std::size_t>(row.step));
            break;
    }
    e.click(chainButton(row.chain));
    if (row.strike == Strike::HangUpWhileWaiting) {
        AMBREL_ASSERT_WITHIN(e.sim->requests().size() > heardMark + row.step, 10s);
        e.sim->hangUp();
    }

    const Outcome expected = expectedOutcome(row, line.profile);
    if (expected.boxes.isEmpty()) {
        AMBREL_ASSERT_WITHIN(e.sim->requests().size() > heardMark + row.step, 10s);
    } else {
        AMBREL_ASSERT_WITHIN(e.h.boxes().count() >= boxesMark + expected.boxes.size(), 10s);
    }

    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
    EXPECT_LT(figures.quietSecond(), kQuietCpuLimit)
        << "CPU time over a quiet second after the fault";

    // Nothing more came in the quiet second.
    EXPECT_EQ(line.boxesFrom(boxesMark), expected.boxes);
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), expected.pendingOp);
    std::vector<int> heard;
    for (std::size_t i = heardMark; i < e.sim->requests().size(); ++i)
        heard.push_back(e.sim->requests()[i].request.code);
    EXPECT_EQ(heard, std::vector<int>(codes.begin(), codes.begin() + expected.requestsHeard));

    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == BlockTorqueMonitor) continue;
        const Page page = static_cast<Page>(codes[i] - BlockBasic);
        if (row.chain == Chain::ReadFlash) {
            if (static_cast<int>(i) < expected.handled)
                EXPECT_TRUE(line.pageShows(page, line.decodedControllerBlock(page)));
            else
                EXPECT_TRUE(line.pageHolds(page, before));
        } else {
            // The entries keep what the technician typed; the controller keeps every block it took,
            // and nothing is undone.
            EXPECT_TRUE(line.pageHolds(page, before));
            const Bytes expectedBlock = static_cast<int>(i) < expected.requestsHeard
                                            ? encodeBlock(page, before).payload
                                            : blocksBefore[codes[i]];
            EXPECT_EQ(e.sim->block(codes[i]), expectedBlock) << pageTitle(page);
        }
    }

    // The next command: a Throttle Handle read.
    const std::size_t boxesBeforeRead = e.h.boxes().count();
    e.click(Command::ReadThrottleHandle);
    if (hangsUp(row.strike)) {
        AMBREL_ASSERT_WITHIN(e.h.boxes().count() > boxesBeforeRead, 5s);
        EXPECT_EQ(line.boxesFrom(boxesBeforeRead),
                  QStringList{QStringLiteral("plain: Error sending!")});
    } else {
        AMBREL_ASSERT_WITHIN(e.h.probe().dispatcher().pendingOperation() == PendingOperation::Idle,
                             5s);
        EXPECT_TRUE(line.pageShows(Page::ThrottleHandle,
                                   line.decodedControllerBlock(Page::ThrottleHandle)));
        EXPECT_EQ(line.boxesFrom(boxesBeforeRead), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ChainFault, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<ChainFaultRow>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace ambrel::test
