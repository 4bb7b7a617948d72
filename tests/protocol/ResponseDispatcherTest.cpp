// Receive events as frames: routing by first byte and PendingOperation, the identity response, read
// and monitor responses, the Read Flash chain, and frames that are cut, joined or too long.

#include <gtest/gtest.h>

#include "protocol/ControllerInfoLabels.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "tests/protocol/DispatchFixture.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;

// These are the buttons the window enables after a good identity response under the Ambrel
// profile, in the order the event text lists them.
const std::string kAllCommandButtons =
    "enable Close WriteThrottleHandle ReadThrottleHandle WritePedalAssist ReadPedalAssist "
    "ReadBasic WriteBasic WriteFlash ReadFlash GetTorque "
    "ContinuousGet ReadTorque WriteTorque";
// The legacy list is the first ten names of the Ambrel list in the same order, without the torque
// and continuous-get buttons.
const std::string kLegacyCommandButtons =
    "enable Close WriteThrottleHandle ReadThrottleHandle WritePedalAssist ReadPedalAssist "
    "ReadBasic WriteBasic WriteFlash ReadFlash";

// A good identity response is acted on whatever operation is pending. Here FlashWrite is reset to
// Idle, the info line carries the decoded fields, and the speed line appears. All Ambrel buttons
// are enabled, the port is reopened, and maxCurrent takes the 25 the frame carries.
TEST(IdentityResponse, goodIdentityStopsScanShowsItEnablesButtonsAndReopens) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::FlashWrite);
    s.receive(identityResponse());
    EXPECT_EQ(s.events(), (Events{"stop scan", "info ABCD M001 1.2 1.0.0.3 2 25", "speed 1",
                                  kAllCommandButtons, "reopen"}));
    EXPECT_EQ(s.op(), PendingOperation::Idle);
    EXPECT_EQ(s.dispatcher.maxCurrent(), 25);
}

// Changing the last byte to 0x8C makes the checksum fail. The scan still stops, but only the error
// prompt follows: the pending Read survives and maxCurrent keeps its initial 0.
TEST(IdentityResponse, badChecksumStopsScanAndChangesNothingElse) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::Read);
    Bytes frame = identityResponse();
    frame.back() = 0x8C;
    s.receive(frame);
    EXPECT_EQ(s.events(), (Events{"stop scan", "prompt Read The Controller Info CheckSum Error"}));
    EXPECT_EQ(s.op(), PendingOperation::Read);
    EXPECT_EQ(s.dispatcher.maxCurrent(), 0);
}

// Under the legacy profile the identity checksum is not checked, so even a zeroed last byte
// connects. Its event list has no "speed" line, and only the shorter legacy button set is enabled.
TEST(IdentityResponse, legacyConnectsDespiteBadChecksumAndLeavesItsOneSpeedAlone) {
    Session s(legacyProfile());
    Bytes frame = identityResponse();
    frame.back() = 0x00;
    s.receive(frame);
    EXPECT_EQ(s.events(), (Events{"stop scan", "info ABCD M001 1.2 1.0.0.3 2 25",
                                  kLegacyCommandButtons, "reopen"}));
    EXPECT_EQ(s.dispatcher.maxCurrent(), 25);
}

// The text the window returns from a failed reopen is reported as an "error" event, and that event
// is the last one recorded.
TEST(IdentityResponse, reopenFailureIsShownAsTheOpenError) {
    Session s(ambrelProfile());
    s.window.reopenError = "Could not open COM3";
    s.receive(identityResponse());
    EXPECT_EQ(s.events().back(), "error Could not open COM3");
}

// Voltage code 2 maps to 48V, with low-battery choices 38 through 43. Both version labels get a
// "V" prefix, and the label text "Harware" is compared exactly as the panel shows it.
TEST(ControllerInfoLabels, workedExampleReadsAsThePanelShowsIt) {
    ControllerInfo info{.manufacturer = "ABCD",
                        .model = "M001",
                        .hardwareVersion = "1.2",
                        .firmwareVersion = "1.0.0.3",
                        .nominalVoltageCode = 2,
                        .maxCurrent = 25};
    ControllerInfoLabels labels = controllerInfoLabels(info);
    EXPECT_EQ(labels.manufacturer, "Manufacturer:ABCD");
    EXPECT_EQ(labels.model, "Model:M001");
    EXPECT_EQ(labels.hardwareVersion, "Harware Ver: V1.2");
    EXPECT_EQ(labels.firmwareVersion, "Firmware Ver: V1.0.0.3");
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
        // SCOPED_TRACE adds the voltage code to any failure message raised inside this iteration.
        SCOPED_TRACE(row.code);
        ControllerInfoLabels labels =
            controllerInfoLabels(ControllerInfo{.manufacturer = {},
                                                .model = {},
                                                .hardwareVersion = {},
                                                .firmwareVersion = {},
                                                .nominalVoltageCode = row.code,
                                                .maxCurrent = 0});
        EXPECT_EQ(labels.nominalVoltage, row.label);
        // ASSERT rather than EXPECT, so a size mismatch ends the test before front() and back()
        // are called on what could be an empty vector.
        ASSERT_EQ(labels.lowBatteryItems.size(), row.count);
        EXPECT_EQ(labels.lowBatteryItems.front(), row.first);
        EXPECT_EQ(labels.lowBatteryItems.back(), row.last);
    }
}

// (state, frame) -> (what the window saw, PendingOperation after).
struct ReadRow {
    // The row name is printed by PrintTo and used as the test's parameter suffix, so it must be
    // unique in its table and a valid identifier.
    const char* name;
    // This pending operation is set on a fresh session before the frame is received.
    PendingOperation before;
    Bytes frame;
    // These are the window events in the order they must occur; an empty list means the frame had
    // no visible effect.
    Events events;
    PendingOperation after;
};
// PrintTo lets gtest print a failing row by its name instead of dumping its bytes.
void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

// The sum covers bytes 0 through length+1 and is compared with byte length+2, so a length byte of
// 5 makes byte 7, a payload byte, act as the checksum. Ambrel reports this as a checksum error,
// while legacy still fills the page.
Bytes throttleWithShortLengthByte() {
    Bytes frame = blockResponse(Page::ThrottleHandle, 7);
    frame[1] = 5;  // the sum now runs to byte 6 and is compared with byte 7
    return frame;
}

// Flipping the lowest bit always makes the last byte differ from the value it had, so a frame that
// was good fails wherever its checksum is checked.
Bytes withBadChecksum(Bytes frame) {
    frame.back() ^= 0x01;
    return frame;
}

// Ambrel routing rules. Idle ignores blocks. Read fills the page, reopens and returns to Idle.
// Under FlashRead each block pauses 50 and requests the next code, and the monitor response (0x56)
// ends the chain with the success prompt. A checksum failure only prompts and leaves the operation
// unchanged. Out-of-range operation values and unknown first bytes produce nothing.
const ReadRow kReadRows[] = {
    {"basicWhileIdleIsIgnored",
     PendingOperation::Idle,
     blockResponse(Page::Basic),
     {},
     PendingOperation::Idle},
    {"unrequestedPedalResponseFillsAndEnds",
     PendingOperation::Read,
     blockResponse(Page::PedalAssist),
     {"fill Pedal Assist", "reopen"},
     PendingOperation::Idle},
    {"flashReadBasicAsksForPedalAssist",
     PendingOperation::FlashRead,
     blockResponse(Page::Basic),
     {"fill Basic", "reopen", "pause 50", "send 11 53"},
     PendingOperation::FlashRead},
    {"flashReadThrottleAsksForTorque",
     PendingOperation::FlashRead,
     blockResponse(Page::ThrottleHandle),
     {"fill Throttle Handle", "reopen", "pause 50", "send 11 55"},
     PendingOperation::FlashRead},
    {"flashReadTorqueAsksForMonitor",
     PendingOperation::FlashRead,
     blockResponse(Page::Torque),
     {"fill Torque", "reopen", "pause 50", "send 11 56"},
     PendingOperation::FlashRead},
    {"lengthByteMovesTheChecksumPosition",
     PendingOperation::Read,
     throttleWithShortLengthByte(),
     {"prompt Read The Throttle Handle Info CheckSum Error"},
     PendingOperation::Read},
    {"badChecksumStopsReadFlashWhereItIs",
     PendingOperation::FlashRead,
     withBadChecksum(blockResponse(Page::Basic)),
     {"prompt Read The Basic Info CheckSum Error"},
     PendingOperation::FlashRead},
    {"torqueBadChecksum",
     PendingOperation::Read,
     withBadChecksum(blockResponse(Page::Torque)),
     {"prompt Read The Torque Info CheckSum Error"},
     PendingOperation::Read},
    {"monitorDuringPollDoesNotReopen",
     PendingOperation::Read,
     monitorResponse(),
     {"tq 300 1 20 25 1500"},
     PendingOperation::Idle},
    {"monitorEndsReadFlashAfterReopen",
     PendingOperation::FlashRead,
     monitorResponse(),
     {"tq 300 1 20 25 1500", "reopen", "prompt Read Flash successfully."},
     PendingOperation::Idle},
    {"monitorWhileWritingIsIgnored",
     PendingOperation::Write,
     monitorResponse(),
     {},
     PendingOperation::Write},
    {"monitorBadChecksum",
     PendingOperation::Read,
     withBadChecksum(monitorResponse()),
     {"prompt Read The Tq Info CheckSum Error"},
     PendingOperation::Read},
    {"unknownPendingValueIgnoresBlocks",
     static_cast<PendingOperation>(7),
     blockResponse(Page::Basic),
     {},
     static_cast<PendingOperation>(7)},
    {"negativePendingValueIgnoresMonitor",
     static_cast<PendingOperation>(-1),
     monitorResponse(),
     {},
     static_cast<PendingOperation>(-1)},
    {"foreignFirstByteIsIgnored",
     PendingOperation::Read,
     bytes({0x57, 0x00, 0x57}),
     {},
     PendingOperation::Read},
    {"emptyLookingFrameIsIgnored",
     PendingOperation::FlashRead,
     bytes({0x00}),
     {},
     PendingOperation::FlashRead},
};

class ReadResponses : public testing::TestWithParam<ReadRow> {};

// Each row gets a fresh Ambrel session, so no state passes between rows.
TEST_P(ReadResponses, routeAndEffect) {
    const ReadRow& row = GetParam();
    Session s(ambrelProfile());
    s.setOp(row.before);
    s.receive(row.frame);
    EXPECT_EQ(s.events(), row.events);
    EXPECT_EQ(s.op(), row.after);
}

// The name lambda turns each row's name into the test suffix, as in
// Ambrel/ReadResponses.routeAndEffect/monitorBadChecksum.
INSTANTIATE_TEST_SUITE_P(Ambrel, ReadResponses, testing::ValuesIn(kReadRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The value 42 given to blockResponse appears as both the SV and SC texts, so decoding reaches the
// window's values and not only the events.
TEST(ReadResponses, decodedValuesReachThePage) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::Read);
    s.receive(blockResponse(Page::ThrottleHandle, 42));
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SV").text, "42");
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SC").text, "42");
}

// When reopen fails after a Basic block fills, the error is the last event. Read is not reset to
// Idle, and FlashRead sends no pause or next request. For a monitor response under FlashRead, a
// failed reopen likewise shows no success prompt and keeps FlashRead.
TEST(ReadResponses, reopenFailureEndsTheHandlerBeforeTheNextStep) {
    for (PendingOperation op : {PendingOperation::Read, PendingOperation::FlashRead}) {
        Session s(ambrelProfile());
        s.window.reopenError = "Access is denied";
        s.setOp(op);
        s.receive(blockResponse(Page::Basic));
        EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen", "error Access is denied"}));
        EXPECT_EQ(s.op(), op);
    }
    Session s(ambrelProfile());
    s.window.reopenError = "Access is denied";
    s.setOp(PendingOperation::FlashRead);
    s.receive(monitorResponse());
    EXPECT_EQ(s.lines("prompt"), Events{});
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

// readAllPages leaves FlashRead pending, and a bad Basic checksum stops the chain without clearing
// it. A later good Pedal Assist response therefore carries on with request 11 54, though Basic was
// never filled.
TEST(ReadResponses, stoppedReadFlashGoesOnFromTheNextGoodResponse) {
    Session s(ambrelProfile());
    s.commands.readAllPages();
    s.receive(withBadChecksum(blockResponse(Page::Basic)));
    s.clear();
    s.receive(blockResponse(Page::PedalAssist));
    EXPECT_EQ(s.events(), (Events{"fill Pedal Assist", "reopen", "pause 50", "send 11 54"}));
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

// After abandonPendingOperation, a Basic response carrying 9 that arrives late is ignored
// entirely, so LC keeps its initial 0 rather than 9.
TEST(ReadResponses, tabClickMakesALateResponseIgnored) {
    Session s(ambrelProfile());
    s.commands.readPage(Page::Basic);
    s.commands.abandonPendingOperation();
    s.clear();
    s.receive(blockResponse(Page::Basic, 9));
    EXPECT_EQ(s.events(), Events{});
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "0");
}

// The flash chains over both programs: each request is answered as a good controller would.
struct ChainRow {
    const char* name;
    // This is a function returning the profile, called when each test builds its session.
    const BuildProfile& (*profile)();
    Events requests;  // the frames' first two bytes and their sizes, in order
    // This is the one prompt the chain must show; expectChain also requires it to be the very last
    // event.
    std::string endMessage;
};
// PrintTo prints a chain row by its name on failure.
void PrintTo(const ChainRow& row, std::ostream* out) { *out << row.name; }

// A sent frame is rendered as its first two bytes in hex plus its total size, e.g. "11 52 (2)" for
// a two-byte read request. Every frame must have at least two bytes for first(2) to be valid.
std::string describe(const Bytes& frame) {
    return RecordingWindow::hex(std::span(frame).first(2)) + " (" + std::to_string(frame.size()) +
           ")";
}

// Answers every request the session sends until it sends no more.
void answerEveryRequest(Session& s) {
    // The bound is re-read each pass because each answer can append a new request. The loop ends
    // once every sent request has been answered and the last answer sent nothing new.
    for (std::size_t answered = 0; answered < s.window.sent.size(); ++answered) {
        // The request is copied rather than referenced, since receive may append to sent while it
        // is in use.
        const Bytes request = s.window.sent[answered];
        const auto code = request[1];
        // A request led by WriteLead gets an acknowledgement for its code and request[2]. The
        // monitor code gets a monitor response. Any other code gets the block of Page code -
        // BlockBasic, filled with 1.
        if (request[0] == WriteLead)
            s.receive(acknowledgement(code, request[2]));
        else if (code == BlockTorqueMonitor)
            s.receive(monitorResponse());
        else
            s.receive(blockResponse(static_cast<Page>(code - BlockBasic), 1));
        // The assertion ends the test once an eleventh request has been answered, so a chain that
        // never stops fails instead of looping forever.
        ASSERT_LT(answered, 10u) << "the chain does not end";
    }
}

// The Ambrel read chain sends five two-byte requests, 52 to 56, the last being the monitor. The
// legacy chain stops after 54, the Throttle Handle block.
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

// Write requests start with 16 and carry the whole block, 28, 15, 10 and 75 bytes for codes 52 to
// 55. Legacy writes the first three only, and neither write chain has a monitor step.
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

// The chain is run to its end, then checked: the exact sequence of sent frames, exactly one prompt
// placed right after the final reopen, and the operation back at Idle.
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
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

// Two empty subclasses let one row type be instantiated into two suites with distinct names.
class ReadFlashChain : public FlashChains {};
class WriteFlashChain : public FlashChains {};

TEST_P(ReadFlashChain, readsEveryBlockAndEndsWithOneMessage) {
    Session s(GetParam().profile());
    s.commands.readAllPages();
    expectChain(s, GetParam());
}

TEST_P(WriteFlashChain, writesEveryBlockAndEndsWithOneMessage) {
    Session s(GetParam().profile());
    s.receive(identityResponse());  // MaxCurrent 25 for the Limited Current check
    // The identity response's events are cleared so that expectChain checks only what the write
    // chain recorded.
    s.clear();
    s.commands.writeAllPages();
    expectChain(s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadFlashChain, testing::ValuesIn(kReadFlashRows),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Programs, WriteFlashChain, testing::ValuesIn(kWriteFlashRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Framing: one event is one frame, whatever it holds.

TEST(Framing, cutFrameCountsMissingBytesAsZero) {
    // A three-byte event is read as a whole Basic frame whose missing bytes count as zero. LBP
    // decodes from 0x96 to 150 and LC from zeros to 0. The checksum position is also missing, so
    // it reads as 0, matching the low byte of the 0x100 sum.
    Session s(ambrelProfile());
    s.setOp(PendingOperation::Read);
    s.receive(bytes({0x52, 0x18, 0x96}));  // 0x52 + 0x18 + 0x96 = 0x100: the zero checksum holds
    EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LBP").text, "150");
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "0");

    s.clear();
    s.setOp(PendingOperation::Read);
    // Lowering the third byte by one makes the sum 0xFF, which no longer matches the zero read at
    // the checksum position.
    s.receive(bytes({0x52, 0x18, 0x95}));
    EXPECT_EQ(s.events(), (Events{"prompt Read The Basic Info CheckSum Error"}));
}

TEST(Framing, splitResponseFillsPageFromFirstPartAndDispatchesTheRestByItsOwnFirstByte) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::FlashRead);
    s.receive(bytes({0x52, 0x18, 0x96}));
    // The first part alone fills Basic and, under FlashRead, requests Pedal Assist.
    EXPECT_EQ(s.lines("send"), Events{"send 11 53"});
    s.clear();
    // The rest of the Basic frame happens to begin with the Pedal Assist code.
    s.receive(bytes({0x53, 0x0B, 0x05, 0x00, 0x07}));
    // Length 0x0B puts the checksum at index 13, which is missing and reads as 0. The sum
    // 0x53+0x0B+0x05+0x00+0x07 = 0x6A does not match, so this fragment is reported as a damaged
    // Pedal Assist response.
    EXPECT_EQ(s.events(), (Events{"prompt Read The Pedal Assist Info CheckSum Error"}));
    s.clear();
    // First byte 0x00 matches no response code, so this last fragment is ignored and FlashRead
    // stays pending.
    s.receive(bytes({0x00, 0x00, 0x6A}));
    EXPECT_EQ(s.events(), Events{});
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

// Only the Throttle Handle frame at the start of the event is dispatched. The Pedal Assist frame
// appended after it is never read, so its SC keeps 50 rather than the 4 it carries.
TEST(Framing, onlyTheFirstOfTwoResponsesInOneEventIsHandled) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::Read);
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
    // Byte 0 is the response code and byte 1 the length 255, so the checksum sits at 255 + 2 =
    // 257. Bytes 258 to 1023 stay 0x51 padding.
    Bytes chunk(1024, 0x51);
    chunk[0] = code;
    chunk[1] = 0xFF;
    unsigned sum = 0;
    for (std::size_t i = 0; i < 257; ++i) sum += chunk[i];
    // Adding 1 moves the low byte of the sum by one, so a bad frame never matches.
    chunk[257] = static_cast<std::uint8_t>(sum + (goodChecksum ? 0 : 1));
    return chunk;
}

TEST(Framing, longEventIsReadOnlyUpToTheBufferEnd) {
    {
        Session s(ambrelProfile());
        s.setOp(PendingOperation::Read);
        s.receive(longEvent(0x55, true));
        EXPECT_EQ(s.events(), (Events{"fill Torque", "reopen"}));
        // BV decodes from two payload bytes that are both 0x51, giving 0x5151, which is 20817.
        EXPECT_EQ(s.window.values.at(Page::Torque, "BV").text, std::to_string(0x5151));
    }
    {
        Session s(ambrelProfile());
        s.setOp(PendingOperation::Read);
        s.receive(longEvent(0x56, false));
        EXPECT_EQ(s.events(), (Events{"prompt Read The Tq Info CheckSum Error"}));
    }
    {
        Session s(ambrelProfile());
        // With no operation set, code 0x51 is handled as an identity response: the scan stops
        // first and the reopen comes last.
        s.receive(longEvent(0x51, true));
        EXPECT_EQ(s.events().front(), "stop scan");
        EXPECT_EQ(s.events().back(), "reopen");
    }
    {
        Session s(legacyProfile());
        s.setOp(PendingOperation::Read);
        s.receive(longEvent(0x52, false));
        // Legacy does not check the checksum, so the bad Basic frame still fills and reopens.
        EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    }
}

TEST(Framing, bufferHoldsEveryChecksumPosition) {
    // Index 257 is the largest checksum position a one-byte length can give, so the buffer needs
    // at least 258 bytes.
    EXPECT_GE(ResponseDispatcher::kBufferSize, 258u);
}

// The earlier program: no checksums, three blocks, no torque responses.

TEST(LegacyResponses, wrongChecksumStillFillsThePage) {
    // Under legacy, a flipped checksum is not noticed: Basic fills with LC 5 and Read ends at
    // Idle.
    Session s(legacyProfile());
    s.setOp(PendingOperation::Read);
    s.receive(withBadChecksum(blockResponse(Page::Basic, 5)));
    EXPECT_EQ(s.events(), (Events{"fill Basic", "reopen"}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "5");
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

TEST(LegacyResponses, throttleReadEndsReadFlashAndSendsNothing) {
    // In the legacy chain, Throttle Handle is the final block: after fill and reopen it shows the
    // success prompt, sends nothing and returns to Idle.
    Session s(legacyProfile());
    s.setOp(PendingOperation::FlashRead);
    s.receive(blockResponse(Page::ThrottleHandle));
    EXPECT_EQ(s.events(),
              (Events{"fill Throttle Handle", "reopen", "prompt Read Flash successfully."}));
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

// The earlier program's read responses: neither checksum nor length byte is looked at, and the
// Throttle Handle block ends the Read Flash chain.
const ReadRow kLegacyReadRows[] = {
    {"basicWhileIdleIsIgnored",
     PendingOperation::Idle,
     blockResponse(Page::Basic),
     {},
     PendingOperation::Idle},
    {"throttleReadEndsWithoutAMessage",
     PendingOperation::Read,
     withBadChecksum(blockResponse(Page::ThrottleHandle)),
     {"fill Throttle Handle", "reopen"},
     PendingOperation::Idle},
    {"shortLengthByteStillFillsThePage",
     PendingOperation::Read,
     throttleWithShortLengthByte(),
     {"fill Throttle Handle", "reopen"},
     PendingOperation::Idle},
    {"badChecksumKeepsReadFlashGoing",
     PendingOperation::FlashRead,
     withBadChecksum(blockResponse(Page::Basic)),
     {"fill Basic", "reopen", "pause 50", "send 11 53"},
     PendingOperation::FlashRead},
    {"pedalAsksForThrottle",
     PendingOperation::FlashRead,
     withBadChecksum(blockResponse(Page::PedalAssist)),
     {"fill Pedal Assist", "reopen", "pause 50", "send 11 54"},
     PendingOperation::FlashRead},
    {"throttleEndsReadFlash",
     PendingOperation::FlashRead,
     withBadChecksum(blockResponse(Page::ThrottleHandle)),
     {"fill Throttle Handle", "reopen", "prompt Read Flash successfully."},
     PendingOperation::Idle},
    {"codeAloneFillsThePageWithZeros",
     PendingOperation::Read,
     bytes({0x53}),
     {"fill Pedal Assist", "reopen"},
     PendingOperation::Idle},
    {"foreignFirstByteIsIgnored",
     PendingOperation::FlashRead,
     bytes({0x57, 0x00, 0x57}),
     {},
     PendingOperation::FlashRead},
    {"unknownPendingValueIgnoresBlocks",
     static_cast<PendingOperation>(7),
     blockResponse(Page::Basic),
     {},
     static_cast<PendingOperation>(7)},
};

class LegacyReadResponses : public testing::TestWithParam<ReadRow> {};

// The legacy table is run the same way as the Ambrel one, each row on a fresh legacy session.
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
    s.setOp(PendingOperation::Read);
    Bytes frame = blockResponse(Page::ThrottleHandle, 9);
    // With the length byte set to 0, legacy still reads SV and SC from their fixed offsets, so
    // both decode to 9.
    frame[1] = 0;
    s.receive(frame);
    // Every payload byte still comes from its fixed place, the last one included.
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SV").text, "9");
    EXPECT_EQ(s.window.values.at(Page::ThrottleHandle, "SC").text, "9");
}

TEST(LegacyResponses, splitResponseFillsFromTheFirstPartAndTheRestIsTakenByItsFirstByte) {
    Session s(legacyProfile());
    s.commands.readAllPages();
    s.clear();
    // LBP decodes from 0x96 to 150 and LC from 0x05 to 5, while ALC0, past the four bytes given,
    // reads as 0.
    s.receive(bytes({0x52, 0x18, 0x96, 0x05}));
    EXPECT_EQ(s.window.values.at(Page::Basic, "LBP").text, "150");
    EXPECT_EQ(s.window.values.at(Page::Basic, "LC").text, "5");
    EXPECT_EQ(s.window.values.at(Page::Basic, "ALC0").text, "0");
    EXPECT_EQ(s.lines("send"), Events{"send 11 53"});
    // Unchecked, the rest of the Basic frame passes for the Pedal Assist response it begins like.
    s.clear();
    // These three bytes are only the tail of the Basic frame, yet legacy fills Pedal Assist and
    // advances the chain to 11 54.
    s.receive(bytes({0x53, 0x0B, 0x05}));
    EXPECT_EQ(s.events(), (Events{"fill Pedal Assist", "reopen", "pause 50", "send 11 54"}));
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

TEST(LegacyResponses, torqueAndMonitorChunksAreIgnoredWhateverIsPending) {
    const Bytes chunks[] = {blockResponse(Page::Torque), acceptance(Page::Torque),
                            acknowledgement(0x55, 3), monitorResponse()};
    // Each torque-related chunk (block, acceptance, acknowledgement for 0x55 and monitor response)
    // is tried under each of the five operations on a fresh legacy session. Every combination must
    // record nothing and leave the operation unchanged.
    for (PendingOperation op :
         {PendingOperation::Idle, PendingOperation::Read, PendingOperation::Write,
          PendingOperation::FlashRead, PendingOperation::FlashWrite}) {
        for (const Bytes& chunk : chunks) {
            Session s(legacyProfile());
            s.setOp(op);
            s.receive(chunk);
            // The failure message names the operation and the chunk in hex, so the failing
            // combination can be identified.
            EXPECT_EQ(s.events(), Events{})
                << "op " << op << " chunk " << RecordingWindow::hex(chunk);
            EXPECT_EQ(s.op(), op);
        }
    }
}

}  // namespace
}  // namespace ambrel::test
