// A response cut in two by a pause longer than the chunk end (100 ms), at every byte position,
// and a response that trickles in one byte every 150 ms. Each part is a receive event of its own.
// The Throttle Handle read response (9 bytes, 8 cuts) and its write acknowledgement (3 bytes,
// 2 cuts) keep this bounded at about half a second per cut. The block's bytes are chosen so that
// no cut-off first part adds up to its checksum and no later part starts with a block code: the
// program that checks checksums reports the first part and keeps the page, the earlier program
// decodes the first part as it came (missing bytes read 0) and ignores the rest.
#include <ostream>

#include "protocol/BlockCodec.h"
#include "protocol/Frames.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/robustness/LineScenario.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// Start Voltage 12, End Voltage 40, Mode "Current", Designated Assist 4, Speed Limited 20 km/h,
// Start Current 30 %: every cut-off sum is off its checksum and no byte after the first is a code.
const Bytes kThrottleBlock{12, 40, 1, 4, 20, 30};
// What the page holds before each cut: different from the block in every field.
const Bytes kOldThrottleBlock{5, 25, 0, 2, 18, 50};

constexpr int kPartGapMs = 150;

enum class Response { ThrottleRead, ThrottleAck };

struct SplitRow {
    const char* name;
    const Program* program;
    Response response;
};

void PrintTo(const SplitRow& row, std::ostream* os) { *os << row.name; }

// A frame of a receive event as the handler sees it: positions past the received bytes read 0.
std::uint8_t at(const Bytes& part, std::size_t i) { return i < part.size() ? part[i] : 0; }

class CutResponse : public ::testing::TestWithParam<SplitRow> {
protected:
    void SetUp() override {
        line.emplace(*GetParam().program);
        ASSERT_EQ(line->connect(), "");
        ASSERT_TRUE(line->e.sim->setBlock(BlockThrottle, kThrottleBlock));
    }

    // Puts the old values on the page and returns them.
    ParameterSet putOldValues() {
        line->e.h.probe().fields().apply(decodeBlock(Page::ThrottleHandle, kOldThrottleBlock));
        return line->pages();
    }

    // Sends the command whose answer the controller holds back, and delivers the answer in the
    // given parts, each after the gap.
    void sendInParts(Command button, const std::vector<Bytes>& parts, int gapMs) {
        EndToEnd& e = line->e;
        const std::size_t heard = e.sim->requests().size();
        const std::size_t sent = e.sim->transmissions().size();
        line->beforeRequest(0, [&] { e.sim->injectFault({sim::Fault::NoAnswer}); });
        e.click(button);
        ASSERT_TRUE(waitFor([&] { return e.sim->requests().size() > heard; }, 5s));
        for (std::size_t i = 0; i < parts.size(); ++i)
            e.sim->sendRaw(parts[i], static_cast<int>(i) * gapMs);
        ASSERT_TRUE(
            waitFor([&] { return e.sim->transmissions().size() >= sent + parts.size(); }, 10s));
        // The last part ends its event after 100 ms of silence; nothing may follow it.
        runEventLoopFor(250ms);
    }

    std::optional<LineScenario> line;
};

TEST_P(CutResponse, atEveryPositionShowsTheFirstPartAsItsOwnFrame) {
    const SplitRow& row = GetParam();
    EndToEnd& e = line->e;
    const bool read = row.response == Response::ThrottleRead;
    if (!read) {
        ASSERT_TRUE(line->readFlash());  // the page must pass its checks to be written
    }
    const Bytes whole =
        read ? ReadResponse(BlockThrottle, kThrottleBlock) : sim::writeAck(BlockThrottle, 6);
    ScenarioFigures figures;

    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        const Bytes first(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const Bytes rest(whole.begin() + static_cast<std::ptrdiff_t>(cut), whole.end());
        ASSERT_TRUE(rest[0] < BlockInfo || rest[0] > BlockTorqueMonitor)
            << "the rest would be a frame";

        const std::size_t boxesMark = e.h.boxes().count();
        const ParameterSet before = putOldValues();
        sendInParts(read ? Command::ReadThrottleHandle : Command::WriteThrottleHandle,
                    {first, rest}, kPartGapMs);
        const QStringList boxes = line->boxesFrom(boxesMark);
        const PendingOperation op = e.h.probe().dispatcher().pendingOperation();

        if (read) {
            // Read checksum rule on the first part: the length byte places the checksum.
            const std::size_t checksumAt = 2 + at(first, 1);
            std::uint8_t sum = 0;
            for (std::size_t i = 0; i < checksumAt; ++i)
                sum = static_cast<std::uint8_t>(sum + at(first, i));
            ASSERT_NE(sum, at(first, checksumAt)) << "this cut would pass its checksum";
            if (line->profile.verifyChecksums) {
                EXPECT_EQ(boxes,
                          QStringList{"prompt: Read The Throttle Handle Info CheckSum Error"});
                EXPECT_TRUE(line->pageHolds(Page::ThrottleHandle, before));
                EXPECT_EQ(op, PendingOperation::Read);
            } else {
                Bytes payload(6);
                for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = at(first, 2 + i);
                EXPECT_EQ(boxes, QStringList{});
                EXPECT_TRUE(line->pageShows(Page::ThrottleHandle,
                                            decodeBlock(Page::ThrottleHandle, payload)));
                EXPECT_EQ(op, PendingOperation::Idle);
            }
        } else {
            EXPECT_TRUE(line->pageHolds(Page::ThrottleHandle, before));
            if (line->profile.verifyChecksums) {
                EXPECT_EQ(boxes,
                          QStringList{"prompt: Write The Throttle Handle Info CheckSum Error"});
                EXPECT_EQ(op, PendingOperation::Write);
            } else if (at(first, 1) == 6) {
                EXPECT_EQ(boxes, QStringList{"prompt: Throttle Handle Set successfully."});
                EXPECT_EQ(op, PendingOperation::Idle);
            } else {
                // Status 0 names the first byte of the block.
                EXPECT_EQ(boxes,
                          QStringList{"prompt: The Start Voltage setting error,Please reset."});
                EXPECT_EQ(e.h.window().focusWidget(), e.h.control(Page::ThrottleHandle, "SV"));
                EXPECT_EQ(op, PendingOperation::Write);
            }
        }
    }

    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
    EXPECT_LT(figures.quietSecond(), kQuietCpuLimit);
    // The whole answer still comes through afterwards (the writes above have replaced the block).
    ASSERT_TRUE(e.sim->setBlock(BlockThrottle, kThrottleBlock));
    const std::size_t boxesMark = e.h.boxes().count();
    e.click(Command::ReadThrottleHandle);
    AMBREL_ASSERT_WITHIN(
        line->pageShows(Page::ThrottleHandle, decodeBlock(Page::ThrottleHandle, kThrottleBlock)),
        5s);
    AMBREL_EXPECT_WITHIN(e.h.probe().dispatcher().pendingOperation() == PendingOperation::Idle, 5s);
    EXPECT_EQ(line->boxesFrom(boxesMark), QStringList{});
}

// One byte every 150 ms: every byte is an event of its own, and only the first starts a frame.
class Trickle : public CutResponse {};

TEST_P(Trickle, ofSingleBytesIsTakenAsSingleByteFrames) {
    EndToEnd& e = line->e;
    ScenarioFigures figures;
    const Bytes whole = ReadResponse(BlockThrottle, kThrottleBlock);
    std::vector<Bytes> bytes;
    for (std::uint8_t byte : whole) bytes.push_back({byte});
    const ParameterSet before = putOldValues();
    sendInParts(Command::ReadThrottleHandle, bytes, kPartGapMs);

    if (line->profile.verifyChecksums) {
        EXPECT_EQ(line->boxesFrom(0),
                  QStringList{"prompt: Read The Throttle Handle Info CheckSum Error"});
        EXPECT_TRUE(line->pageHolds(Page::ThrottleHandle, before));
        EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Read);
    } else {
        EXPECT_EQ(line->boxesFrom(0), QStringList{});
        EXPECT_TRUE(
            line->pageShows(Page::ThrottleHandle, decodeBlock(Page::ThrottleHandle, Bytes{})));
        EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);
    }
    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
    EXPECT_LT(figures.quietSecond(), kQuietCpuLimit);
}

// 64 KB of bytes that are no block code, in one burst, while nothing is pending: 64 receive events
// of 1024 bytes, each ignored, and the line is usable right after.
class Flood : public CutResponse {};

TEST_P(Flood, ofBytesThatAreNoCodeIsIgnoredAndLeavesTheLineUsable) {
    EndToEnd& e = line->e;
    Bytes flood(64 * 1024);
    for (std::size_t i = 0; i < flood.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(i * 7);
        flood[i] = (byte >= BlockInfo && byte <= BlockTorqueMonitor) ? 0 : byte;
    }
    const ParameterSet before = putOldValues();
    ScenarioFigures figures;
    const std::size_t sent = e.sim->transmissions().size();
    e.sim->sendRaw(flood);
    ASSERT_TRUE(waitFor([&] { return e.sim->transmissions().size() > sent; }, 5s));
    EXPECT_GE(figures.zeroTimerDelay(kEventLoopLimit).count(), 0) << "the event loop did not turn";
    EXPECT_LT(figures.quietSecond(), kQuietCpuLimit);
    EXPECT_EQ(line->boxesFrom(0), QStringList{});
    EXPECT_TRUE(line->pageHolds(Page::ThrottleHandle, before));

    e.click(Command::ReadThrottleHandle);
    AMBREL_ASSERT_WITHIN(
        line->pageShows(Page::ThrottleHandle, decodeBlock(Page::ThrottleHandle, kThrottleBlock)),
        5s);
    EXPECT_EQ(line->boxesFrom(0), QStringList{});
}

std::string rowName(const ::testing::TestParamInfo<SplitRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CutResponse,
    ::testing::Values(SplitRow{"ambrel_throttleRead", &kAmbrel, Response::ThrottleRead},
                      SplitRow{"ambrel_throttleAck", &kAmbrel, Response::ThrottleAck},
                      SplitRow{"legacy_throttleRead", &kLegacy, Response::ThrottleRead},
                      SplitRow{"legacy_throttleAck", &kLegacy, Response::ThrottleAck}),
    rowName);
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, Trickle,
    ::testing::Values(SplitRow{"ambrel_throttleRead", &kAmbrel, Response::ThrottleRead},
                      SplitRow{"legacy_throttleRead", &kLegacy, Response::ThrottleRead}),
    rowName);
INSTANTIATE_TEST_SUITE_P(BothPrograms, Flood,
                         ::testing::Values(SplitRow{"ambrel", &kAmbrel, Response::ThrottleRead},
                                           SplitRow{"legacy", &kLegacy, Response::ThrottleRead}),
                         rowName);

}  // namespace
}  // namespace ambrel::test
