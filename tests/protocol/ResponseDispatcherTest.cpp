// Receive events as frames: routing by first byte and PendingOp, the identity response, read and
// monitor responses, the Read Flash chain, and frames that are cut, joined or too long.

#include <gtest/gtest.h>

#include "ControllerInfoLabels.h"
#include "DispatchFixture.h"
#include "Frames.h"
#include "Profiles.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;

const std::string kAllCommandButtons =
    "enable BitBtn11 BitBtn9 BitBtn8 BitBtn7 BitBtn6 BitBtn5 BitBtn4 BitBtn3 BitBtn2 BitBtn12 "
    "BitBtn13 BitBtn14 BitBtn15";
const std::string kLegacyCommandButtons =
    "enable BitBtn11 BitBtn9 BitBtn8 BitBtn7 BitBtn6 BitBtn5 BitBtn4 BitBtn3 BitBtn2";

TEST(IdentityResponse, goodIdentityStopsScanShowsItEnablesButtonsAndReopens) {
    Session s(ambrelProfile());
    s.setOp(OpFlashWrite);
    s.receive(identityResponse());
    EXPECT_EQ(s.events(), (Events{"stop scan", "info ABCD M001 1.2 1.0.0.3 2 25", "speed 1",
                                  kAllCommandButtons, "reopen"}));
    EXPECT_EQ(s.op(), OpIdle);
    EXPECT_EQ(s.dispatcher.maxCurrent(), 25);
}

TEST(IdentityResponse, badChecksumStopsScanAndChangesNothingElse) {
    Session s(ambrelProfile());
    s.setOp(OpRead);
    Bytes frame = identityResponse();
    frame.back() = 0x8C;
    s.receive(frame);
    EXPECT_EQ(s.events(), (Events{"stop scan", "prompt Read The Controller Info CheckSum Error"}));
    EXPECT_EQ(s.op(), OpRead);
    EXPECT_EQ(s.dispatcher.maxCurrent(), 0);
}

TEST(IdentityResponse, legacyConnectsDespiteBadChecksumAndLeavesItsOneSpeedAlone) {
    Session s(legacyProfile());
    Bytes frame = identityResponse();
    frame.back() = 0x00;
    s.receive(frame);
    EXPECT_EQ(s.events(), (Events{"stop scan", "info ABCD M001 1.2 1.0.0.3 2 25",
                                  kLegacyCommandButtons, "reopen"}));
    EXPECT_EQ(s.dispatcher.maxCurrent(), 25);
}

TEST(IdentityResponse, reopenFailureIsShownAsTheOpenError) {
    Session s(ambrelProfile());
    s.window.reopenError = "Could not open COM3";
    s.receive(identityResponse());
    EXPECT_EQ(s.events().back(), "error Could not open COM3");
}

TEST(ControllerInfoLabels, workedExampleReadsAsThePanelShowsIt) {
    ControllerInfo info{.manufacturer = "ABCD",
                        .model = "M001",
                        .hardwareVer = "1.2",
                        .firmwareVer = "1.0.0.3",
                        .nominalVoltageCode = 2,
                        .maxCurrent = 25};
    ControllerInfoLabels labels = controllerInfoLabels(info);
    EXPECT_EQ(labels.manufacturer, "Manufacturer:ABCD");
    EXPECT_EQ(labels.model, "Model:M001");
    EXPECT_EQ(labels.hardwareVer, "Harware Ver: V1.2");
    EXPECT_EQ(labels.firmwareVer, "Firmware Ver: V1.0.0.3");
    EXPECT_EQ(labels.nominalVoltage, "Nominal Voltage: 48V");
    EXPECT_EQ(labels.maxCurrent, "Max.Current: 25A");
    EXPECT_EQ(labels.lowBatteryItems,
              (std::vector<std::string>{"38", "39", "40", "41", "42", "43"}));
}

TEST(ControllerInfoLabels, everyVoltageCodeOffersItsRange) {
    struct Row {
        int code;
        std::string label;
        std::string first;
        std::string last;
        std::size_t count;
    };
    const Row rows[] = {
        {0, "Nominal Voltage: 24V", "18", "22", 5},
        {1, "Nominal Voltage: 36V", "28", "32", 5},
        {2, "Nominal Voltage: 48V", "38", "43", 6},
        {3, "Nominal Voltage: 60V", "48", "55", 8},
        {4, "Nominal Voltage: 24-48V", "18", "43", 26},
        {5, "Nominal Voltage: 24-60V", "18", "55", 38},
        {9, "Nominal Voltage: 24-60V", "18", "55", 38},
        {255, "Nominal Voltage: 24-60V", "18", "55", 38},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        ControllerInfoLabels labels =
            controllerInfoLabels(ControllerInfo{.manufacturer = {},
                                                .model = {},
                                                .hardwareVer = {},
                                                .firmwareVer = {},
                                                .nominalVoltageCode = row.code,
                                                .maxCurrent = 0});
        EXPECT_EQ(labels.nominalVoltage, row.label);
        ASSERT_EQ(labels.lowBatteryItems.size(), row.count);
        EXPECT_EQ(labels.lowBatteryItems.front(), row.first);
        EXPECT_EQ(labels.lowBatteryItems.back(), row.last);
    }
}

// (state, frame) -> (what the window saw, PendingOp after).
struct ReadRow {
    const char* name;
    PendingOp before;
    Bytes frame;
    Events events;
    PendingOp after;
};
void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

Bytes throttleWithShortLengthByte() {
    Bytes frame = blockResponse(Page::ThrottleHandle, 7);
    frame[1] = 5;  // the sum now runs to byte 6 and is compared with byte 7
    return frame;
}

Bytes withBadChecksum(Bytes frame) {
    frame.back() ^= 0x01;
    return frame;
}

const ReadRow kReadRows[] = {
    {"basicWhileIdleIsIgnored", OpIdle, blockResponse(Page::Basic), {}, OpIdle},
    {"unrequestedPedalResponseFillsAndEnds",
     OpRead,
     blockResponse(Page::PedalAssist),
     {"fill Pedal Assist", "reopen"},
     OpIdle},
    {"flashReadBasicAsksForPedalAssist",
     OpFlashRead,
     blockResponse(Page::Basic),
     {"fill Basic", "reopen", "pause 50", "send 11 53"},
     OpFlashRead},
    {"flashReadThrottleAsksForTorque",
     OpFlashRead,
     blockResponse(Page::ThrottleHandle),
     {"fill Throttle Handle", "reopen", "pause 50", "send 11 55"},
     OpFlashRead},
    {"flashReadTorqueAsksForMonitor",
     OpFlashRead,
     blockResponse(Page::Torque),
     {"fill Torque", "reopen", "pause 50", "send 11 56"},
     OpFlashRead},
    {"lengthByteMovesTheChecksumPosition",
     OpRead,
     throttleWithShortLengthByte(),
     {"prompt Read The Throttle Handle Info CheckSum Error"},
     OpRead},
    {"badChecksumStopsReadFlashWhereItIs",
     OpFlashRead,
     withBadChecksum(blockResponse(Page::Basic)),
     {"prompt Read The Basic Info CheckSum Error"},
     OpFlashRead},
    {"torqueBadChecksum",
     OpRead,
     withBadChecksum(blockResponse(Page::Torque)),
     {"prompt Read The Torque Info CheckSum Error"},
     OpRead},
    {"monitorDuringPollDoesNotReopen", OpRead, monitorResponse(), {"tq 300 1 20 25 1500"}, OpIdle},
    {"monitorEndsReadFlashAfterReopen",
     OpFlashRead,
     monitorResponse(),
     {"tq 300 1 20 25 1500", "reopen", "prompt Read Flash successfully."},
     OpIdle},
    {"monitorWhileWritingIsIgnored", OpWrite, monitorResponse(), {}, OpWrite},
    {"monitorBadChecksum",
     OpRead,
     withBadChecksum(monitorResponse()),
     {"prompt Read The Tq Info CheckSum Error"},
     OpRead},
    {"unknownPendingValueIgnoresBlocks", 7, blockResponse(Page::Basic), {}, 7},
    {"negativePendingValueIgnoresMonitor", -1, monitorResponse(), {}, -1},
    {"foreignFirstByteIsIgnored", OpRead, bytes({0x57, 0x00, 0x57}), {}, OpRead},
    {"emptyLookingFrameIsIgnored", OpFlashRead, bytes({0x00}), {}, OpFlashRead},
};

class ReadResponses : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadResponses, routeAndEffect) {
    const ReadRow& row = GetParam();
    Session s(ambrelProfile());
    s.setOp(row.before);
    s.receive(row.frame);
    EXPECT_EQ(s.events(), row.events);
    EXPECT_EQ(s.op(), row.after);
}

INSTANTIATE_TEST_SUITE_P(Ambrel, ReadResponses, testing::ValuesIn(kReadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadResponses, decodedValuesReachThePage) {
    Session s(ambrelProfile());
    s.setOp(OpRead);
    s.receive(blockResponse(Page::ThrottleHandle, 42));
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SV").text, "42");
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SC").text, "42");
}

TEST(ReadResponses, reopenFailureEndsTheHandlerBeforeTheNextStep) {
    for (PendingOp op : {OpRead, OpFlashRead}) {
        Session s(ambrelProfile());
        s.window.reopenError = "Access is denied";
        s.setOp(op);
        s.receive(blockResponse(Page::Basic));
        EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen", "error Access is denied"}));
        EXPECT_EQ(s.op(), op);
    }
    Session s(ambrelProfile());
    s.window.reopenError = "Access is denied";
    s.setOp(OpFlashRead);
    s.receive(monitorResponse());
    EXPECT_EQ(s.lines("prompt"), Events{});
    EXPECT_EQ(s.op(), OpFlashRead);
}

TEST(ReadResponses, stoppedReadFlashGoesOnFromTheNextGoodResponse) {
    Session s(ambrelProfile());
    s.commands.BitBtn2Click();
    s.receive(withBadChecksum(blockResponse(Page::Basic)));
    s.clear();
    s.receive(blockResponse(Page::PedalAssist));
    EXPECT_EQ(s.events(), (Events{"fill Pedal Assist", "reopen", "pause 50", "send 11 54"}));
    EXPECT_EQ(s.op(), OpFlashRead);
}

TEST(ReadResponses, tabClickMakesALateResponseIgnored) {
    Session s(ambrelProfile());
    s.commands.BitBtn5Click();
    s.commands.TabbedNotebook1Click();
    s.clear();
    s.receive(blockResponse(Page::Basic, 9));
    EXPECT_EQ(s.events(), Events{});
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "0");
}

// The flash chains over both programs: each request is answered as a good controller would.
struct ChainRow {
    const char* name;
    const BuildProfile& (*profile)();
    Events requests;  // the frames' first two bytes and their sizes, in order
    std::string endMessage;
};
void PrintTo(const ChainRow& row, std::ostream* out) { *out << row.name; }

std::string describe(const Bytes& frame) {
    return RecordingWindow::hex(std::span(frame).first(2)) + " (" + std::to_string(frame.size()) +
           ")";
}

// Answers every request the session sends until it sends no more.
void answerEveryRequest(Session& s) {
    for (std::size_t answered = 0; answered < s.window.sent.size(); ++answered) {
        const Bytes request = s.window.sent[answered];
        const auto code = request[1];
        if (request[0] == WriteLead)
            s.receive(acknowledgement(code, request[2]));
        else if (code == BlockTqMonitor)
            s.receive(monitorResponse());
        else
            s.receive(blockResponse(static_cast<Page>(code - BlockBasic), 1));
        ASSERT_LT(answered, 10u) << "the chain does not end";
    }
}

const ChainRow kReadFlashRows[] = {
    {"Ambrel",
     ambrelProfile,
     {"11 52 (2)", "11 53 (2)", "11 54 (2)", "11 55 (2)", "11 56 (2)"},
     "prompt Read Flash successfully."},
    {"Legacy",
     legacyProfile,
     {"11 52 (2)", "11 53 (2)", "11 54 (2)"},
     "prompt Read Flash successfully."},
};

const ChainRow kWriteFlashRows[] = {
    {"Ambrel",
     ambrelProfile,
     {"16 52 (28)", "16 53 (15)", "16 54 (10)", "16 55 (75)"},
     "prompt Write Flash successfully."},
    {"Legacy",
     legacyProfile,
     {"16 52 (28)", "16 53 (15)", "16 54 (10)"},
     "prompt Write Flash successfully."},
};

class FlashChains : public testing::TestWithParam<ChainRow> {};

void expectChain(Session& s, const ChainRow& row) {
    answerEveryRequest(s);
    Events requests;
    for (const Bytes& frame : s.window.sent) requests.push_back(describe(frame));
    EXPECT_EQ(requests, row.requests);
    EXPECT_EQ(s.lines("prompt"), Events{row.endMessage});
    // The message comes after the last reopen and is the last thing the chain does.
    ASSERT_GE(s.events().size(), 2u);
    EXPECT_EQ(s.events()[s.events().size() - 2], "reopen");
    EXPECT_EQ(s.events().back(), row.endMessage);
    EXPECT_EQ(s.op(), OpIdle);
}

class ReadFlashChain : public FlashChains {};
class WriteFlashChain : public FlashChains {};

TEST_P(ReadFlashChain, readsEveryBlockAndEndsWithOneMessage) {
    Session s(GetParam().profile());
    s.commands.BitBtn2Click();
    expectChain(s, GetParam());
}

TEST_P(WriteFlashChain, writesEveryBlockAndEndsWithOneMessage) {
    Session s(GetParam().profile());
    s.receive(identityResponse());  // MaxCurrent 25 for the Limited Current check
    s.clear();
    s.commands.BitBtn3Click();
    expectChain(s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadFlashChain, testing::ValuesIn(kReadFlashRows),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Programs, WriteFlashChain, testing::ValuesIn(kWriteFlashRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Framing: one event is one frame, whatever it holds.

TEST(Framing, cutFrameCountsMissingBytesAsZero) {
    Session s(ambrelProfile());
    s.setOp(OpRead);
    s.receive(bytes({0x52, 0x18, 0x96}));  // 0x52 + 0x18 + 0x96 = 0x100: the zero checksum holds
    EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LBP").text, "150");
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "0");

    s.clear();
    s.setOp(OpRead);
    s.receive(bytes({0x52, 0x18, 0x95}));
    EXPECT_EQ(s.events(), (Events{"prompt Read The Basic Info CheckSum Error"}));
}

TEST(Framing, splitResponseFillsPageFromFirstPartAndDispatchesTheRestByItsOwnFirstByte) {
    Session s(ambrelProfile());
    s.setOp(OpFlashRead);
    s.receive(bytes({0x52, 0x18, 0x96}));
    EXPECT_EQ(s.lines("send"), Events{"send 11 53"});
    s.clear();
    // The rest of the Basic frame happens to begin with the Pedal Assist code.
    s.receive(bytes({0x53, 0x0B, 0x05, 0x00, 0x07}));
    EXPECT_EQ(s.events(), (Events{"prompt Read The Pedal Assist Info CheckSum Error"}));
    s.clear();
    s.receive(bytes({0x00, 0x00, 0x6A}));
    EXPECT_EQ(s.events(), Events{});
    EXPECT_EQ(s.op(), OpFlashRead);
}

TEST(Framing, onlyTheFirstOfTwoResponsesInOneEventIsHandled) {
    Session s(ambrelProfile());
    s.setOp(OpRead);
    Bytes chunk = blockResponse(Page::ThrottleHandle, 3);
    const Bytes pedal = blockResponse(Page::PedalAssist, 4);
    chunk.insert(chunk.end(), pedal.begin(), pedal.end());
    s.receive(chunk);
    EXPECT_EQ(s.events(), (Events{"fill Throttle Handle", "reopen"}));
    EXPECT_EQ(s.window.values.at(Page::PedalAssist, "SC").text,
              "50");  // not the 4 the second frame carries
}

// A length byte of 255 puts the checksum at position 257, the last the buffer holds; the bytes
// after it are never looked at (the sanitizer build checks that nothing is read or written past
// it).
Bytes longEvent(std::uint8_t code, bool goodChecksum) {
    Bytes chunk(1024, 0x51);
    chunk[0] = code;
    chunk[1] = 0xFF;
    unsigned sum = 0;
    for (std::size_t i = 0; i < 257; ++i) sum += chunk[i];
    chunk[257] = static_cast<std::uint8_t>(sum + (goodChecksum ? 0 : 1));
    return chunk;
}

TEST(Framing, longEventIsReadOnlyUpToTheBufferEnd) {
    {
        Session s(ambrelProfile());
        s.setOp(OpRead);
        s.receive(longEvent(0x55, true));
        EXPECT_EQ(s.events(), (Events{"fill Torque", "reopen"}));
        EXPECT_EQ(s.window.values.at(Page::Torque, "BV").text, std::to_string(0x5151));
    }
    {
        Session s(ambrelProfile());
        s.setOp(OpRead);
        s.receive(longEvent(0x56, false));
        EXPECT_EQ(s.events(), (Events{"prompt Read The Tq Info CheckSum Error"}));
    }
    {
        Session s(ambrelProfile());
        s.receive(longEvent(0x51, true));
        EXPECT_EQ(s.events().front(), "stop scan");
        EXPECT_EQ(s.events().back(), "reopen");
    }
    {
        Session s(legacyProfile());
        s.setOp(OpRead);
        s.receive(longEvent(0x52, false));
        EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    }
}

TEST(Framing, bufferHoldsEveryChecksumPosition) {
    EXPECT_GE(ResponseDispatcher::kBufferSize, 258u);
}

// The earlier program: no checksums, three blocks, no torque responses.

TEST(LegacyResponses, wrongChecksumStillFillsThePage) {
    Session s(legacyProfile());
    s.setOp(OpRead);
    s.receive(withBadChecksum(blockResponse(Page::Basic, 5)));
    EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "5");
    EXPECT_EQ(s.op(), OpIdle);
}

TEST(LegacyResponses, throttleReadEndsReadFlashAndSendsNothing) {
    Session s(legacyProfile());
    s.setOp(OpFlashRead);
    s.receive(blockResponse(Page::ThrottleHandle));
    EXPECT_EQ(s.events(),
              (Events{"fill Throttle Handle", "reopen", "prompt Read Flash successfully."}));
    EXPECT_EQ(s.op(), OpIdle);
}

// The earlier program's read responses: neither checksum nor length byte is looked at, and the
// Throttle Handle block ends the Read Flash chain.
const ReadRow kLegacyReadRows[] = {
    {"basicWhileIdleIsIgnored", OpIdle, blockResponse(Page::Basic), {}, OpIdle},
    {"throttleReadEndsWithoutAMessage",
     OpRead,
     withBadChecksum(blockResponse(Page::ThrottleHandle)),
     {"fill Throttle Handle", "reopen"},
     OpIdle},
    {"shortLengthByteStillFillsThePage",
     OpRead,
     throttleWithShortLengthByte(),
     {"fill Throttle Handle", "reopen"},
     OpIdle},
    {"badChecksumKeepsReadFlashGoing",
     OpFlashRead,
     withBadChecksum(blockResponse(Page::Basic)),
     {"fill Basic", "reopen", "pause 50", "send 11 53"},
     OpFlashRead},
    {"pedalAsksForThrottle",
     OpFlashRead,
     withBadChecksum(blockResponse(Page::PedalAssist)),
     {"fill Pedal Assist", "reopen", "pause 50", "send 11 54"},
     OpFlashRead},
    {"throttleEndsReadFlash",
     OpFlashRead,
     withBadChecksum(blockResponse(Page::ThrottleHandle)),
     {"fill Throttle Handle", "reopen", "prompt Read Flash successfully."},
     OpIdle},
    {"codeAloneFillsThePageWithZeros",
     OpRead,
     bytes({0x53}),
     {"fill Pedal Assist", "reopen"},
     OpIdle},
    {"foreignFirstByteIsIgnored", OpFlashRead, bytes({0x57, 0x00, 0x57}), {}, OpFlashRead},
    {"unknownPendingValueIgnoresBlocks", 7, blockResponse(Page::Basic), {}, 7},
};

class LegacyReadResponses : public testing::TestWithParam<ReadRow> {};

TEST_P(LegacyReadResponses, routeAndEffect) {
    const ReadRow& row = GetParam();
    Session s(legacyProfile());
    s.setOp(row.before);
    s.receive(row.frame);
    EXPECT_EQ(s.events(), row.events);
    EXPECT_EQ(s.op(), row.after);
}

INSTANTIATE_TEST_SUITE_P(Legacy, LegacyReadResponses, testing::ValuesIn(kLegacyReadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyResponses, lengthByteMovesNothing) {
    Session s(legacyProfile());
    s.setOp(OpRead);
    Bytes frame = blockResponse(Page::ThrottleHandle, 9);
    frame[1] = 0;
    s.receive(frame);
    // Every payload byte still comes from its fixed place, the last one included.
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SV").text, "9");
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SC").text, "9");
}

TEST(LegacyResponses, splitResponseFillsFromTheFirstPartAndTheRestIsTakenByItsFirstByte) {
    Session s(legacyProfile());
    s.commands.BitBtn2Click();
    s.clear();
    s.receive(bytes({0x52, 0x18, 0x96, 0x05}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LBP").text, "150");
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "5");
    EXPECT_EQ(s.window.values.at(Page::Basic, "ALC0").text, "0");
    EXPECT_EQ(s.lines("send"), Events{"send 11 53"});
    // Unchecked, the rest of the Basic frame passes for the Pedal Assist response it begins like.
    s.clear();
    s.receive(bytes({0x53, 0x0B, 0x05}));
    EXPECT_EQ(s.events(), (Events{"fill Pedal Assist", "reopen", "pause 50", "send 11 54"}));
    EXPECT_EQ(s.op(), OpFlashRead);
}

TEST(LegacyResponses, torqueAndMonitorChunksAreIgnoredWhateverIsPending) {
    const Bytes chunks[] = {blockResponse(Page::Torque), acceptance(Page::Torque),
                            acknowledgement(0x55, 3), monitorResponse()};
    for (PendingOp op : {OpIdle, OpRead, OpWrite, OpFlashRead, OpFlashWrite}) {
        for (const Bytes& chunk : chunks) {
            Session s(legacyProfile());
            s.setOp(op);
            s.receive(chunk);
            EXPECT_EQ(s.events(), Events{})
                << "op " << op << " chunk " << RecordingWindow::hex(chunk);
            EXPECT_EQ(s.op(), op);
        }
    }
}

}  // namespace
}  // namespace ambrel::test
