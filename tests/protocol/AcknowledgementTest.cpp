// Write acknowledgements: checksum, the refused field with its page and entry, acceptance, the
// closing steps in their order around the modal box, and the Write Flash chain's steps.

#include <gtest/gtest.h>

#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "protocol/RejectionMessages.h"
#include "tests/protocol/DispatchFixture.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;

// The next write request of the Write Flash chain, as the current page values encode it.
std::string nextWrite(const Session& s, Page page) {
    // Encodes from s.window.values at the moment of the call, so the expected request carries
    // whatever the page holds before the frame arrives; the test changes nothing in between.
    EncodeResult encoded = encodeBlock(page, s.window.values);
    return sendLine(WriteRequest(static_cast<std::uint8_t>(blockCode(page)), encoded.payload));
}

// One acknowledgement case: the pending operation before the frame, the three-byte frame, the log
// it must produce and the operation left afterwards. Outside the bad-checksum rows, the third byte
// is the low byte of the sum of the first two (0x52 + 0x18 = 0x6A). The second byte is the status.
// A status equal to the page's block length means accepted (0x18 = 24 for Basic, 0x0B = 11 for
// Pedal Assist). A smaller status names the refused byte, and a larger one is not in the table.
struct AckRow {
    const char* name;
    PendingOperation before;
    Bytes frame;
    Events events;  // "next <page>" stands for the pause and write request of that page's block
    PendingOperation after;
};
// Lets gtest print a failing parameter by its row name instead of dumping the struct.
void PrintTo(const AckRow& row, std::ostream* out) { *out << row.name; }

// Basic prompts before it reopens, while the other pages reopen first. A refused Basic or Pedal
// Assist single write focuses the field, reopens and goes Idle; refused Throttle Handle and Torque
// writes stay in Write and never reopen. During Write Flash an accepted page reopens, pauses 50
// and requests the next page without a prompt, and the Torque acceptance ends the chain. In these
// rows, a refusal, bad checksum or unknown status during Write Flash keeps FlashWrite without
// reopening.
const AckRow kAckRows[] = {
    {"basicSingleWriteAccepted",
     PendingOperation::Write,
     bytes({0x52, 0x18, 0x6A}),
     {"prompt Basic Set successfully.", "reopen"},
     PendingOperation::Idle},
    {"basicAcceptedDuringWriteFlashSendsPedalAssist",
     PendingOperation::FlashWrite,
     bytes({0x52, 0x18, 0x6A}),
     {"reopen", "pause 50", "next Pedal Assist"},
     PendingOperation::FlashWrite},
    {"basicRefusedAssit2CurrentSingleWrite",
     PendingOperation::Write,
     bytes({0x52, 0x04, 0x56}),
     {"prompt The Limit Current2 setting error,Please reset", "focus Basic ALC2", "reopen"},
     PendingOperation::Idle},
    {"basicRefusedStopsWriteFlash",
     PendingOperation::FlashWrite,
     bytes({0x52, 0x04, 0x56}),
     {"prompt The Limit Current2 setting error,Please reset", "focus Basic ALC2"},
     PendingOperation::FlashWrite},
    {"basicStatusAboveLengthOnlyCloses",
     PendingOperation::Write,
     bytes({0x52, 0x19, 0x6B}),
     {"reopen"},
     PendingOperation::Idle},
    {"basicStatusAboveLengthStopsWriteFlashSilently",
     PendingOperation::FlashWrite,
     bytes({0x52, 0x19, 0x6B}),
     {},
     PendingOperation::FlashWrite},
    {"basicBadChecksumStopsWriteFlash",
     PendingOperation::FlashWrite,
     bytes({0x52, 0x18, 0x00}),
     {"prompt Write The Basic Info CheckSum Error"},
     PendingOperation::FlashWrite},
    {"basicSpeedMeterByteFocusesTheSignalEntry",
     PendingOperation::Write,
     acknowledgement(0x52, 23),
     {"prompt The SpdMeter Signal setting error,Please reset.", "focus Basic SMS", "reopen"},
     PendingOperation::Idle},
    {"pedalRefusedStartCurrent",
     PendingOperation::Write,
     bytes({0x53, 0x03, 0x56}),
     {"prompt The Start Current setting error,Please reset.", "focus Pedal Assist SC", "reopen"},
     PendingOperation::Idle},
    {"pedalAcceptedReopensBeforeTheBox",
     PendingOperation::Write,
     bytes({0x53, 0x0B, 0x5E}),
     {"reopen", "prompt Pedal Assist Set successfully."},
     PendingOperation::Idle},
    {"pedalAcceptedDuringWriteFlashSendsThrottle",
     PendingOperation::FlashWrite,
     bytes({0x53, 0x0B, 0x5E}),
     {"reopen", "pause 50", "next Throttle Handle"},
     PendingOperation::FlashWrite},
    {"pedalBadChecksum",
     PendingOperation::Write,
     bytes({0x53, 0x0B, 0x00}),
     {"prompt Write The Pedal Assist Info CheckSum Error"},
     PendingOperation::Write},
    {"throttleRefusedModeKeepsWrite",
     PendingOperation::Write,
     bytes({0x54, 0x02, 0x56}),
     {"prompt The Mode setting error,Please reset.", "focus Throttle Handle MODE"},
     PendingOperation::Write},
    {"throttleAccepted",
     PendingOperation::Write,
     bytes({0x54, 0x06, 0x5A}),
     {"reopen", "prompt Throttle Handle Set successfully."},
     PendingOperation::Idle},
    {"throttleAcceptedDuringWriteFlashSendsTorque",
     PendingOperation::FlashWrite,
     bytes({0x54, 0x06, 0x5A}),
     {"reopen", "pause 50", "next Torque"},
     PendingOperation::FlashWrite},
    {"throttleStatusAboveLengthChangesNothing",
     PendingOperation::Write,
     acknowledgement(0x54, 7),
     {},
     PendingOperation::Write},
    {"torqueAccepted",
     PendingOperation::Write,
     bytes({0x55, 0x47, 0x9C}),
     {"reopen", "prompt Torque Set successfully."},
     PendingOperation::Idle},
    {"torqueAcceptedEndsWriteFlash",
     PendingOperation::FlashWrite,
     bytes({0x55, 0x47, 0x9C}),
     {"reopen", "prompt Write Flash successfully."},
     PendingOperation::Idle},
    {"torqueCurDecayAtSpd80",
     PendingOperation::Write,
     bytes({0x55, 0x3D, 0x92}),
     {"prompt The CurDecayS20 setting error,Please reset.", "focus Torque CS80"},
     PendingOperation::Write},
    {"torqueKeepCurAtSpd100",
     PendingOperation::Write,
     bytes({0x55, 0x44, 0x99}),
     {"prompt The KeepCurS25 setting error,Please reset.", "focus Torque KS100"},
     PendingOperation::Write},
    {"torqueDeltaLowByteFocusesFiveToTenKg",
     PendingOperation::FlashWrite,
     bytes({0x55, 0x09, 0x5E}),
     {"prompt The DeltaV10KgL Voltage setting error,Please reset.", "focus Torque DV4"},
     PendingOperation::FlashWrite},
    {"torqueBadChecksum",
     PendingOperation::Write,
     bytes({0x55, 0x47, 0x9D}),
     {"prompt Write The Torque Info CheckSum Error"},
     PendingOperation::Write},
    {"acknowledgementWhileIdleIsIgnored",
     PendingOperation::Idle,
     bytes({0x52, 0x18, 0x6A}),
     {},
     PendingOperation::Idle},
};

class Acknowledgements : public testing::TestWithParam<AckRow> {};

TEST_P(Acknowledgements, reportAndClose) {
    const AckRow& row = GetParam();
    Session s(ambrelProfile());
    Events expected;
    // Placeholders are expanded before the operation is set and the frame received, using the same
    // session's values; any "next" line other than Pedal Assist and Throttle Handle stands for
    // Torque.
    for (const std::string& line : row.events)
        expected.push_back(line.rfind("next ", 0) == 0
                               ? nextWrite(s, line == "next Pedal Assist" ? Page::PedalAssist
                                              : line == "next Throttle Handle"
                                                  ? Page::ThrottleHandle
                                                  : Page::Torque)
                               : line);
    // setOp forces the pending operation directly, so the frame is handled as if a write or Write
    // Flash step were outstanding.
    s.setOp(row.before);
    s.receive(row.frame);
    EXPECT_EQ(s.events(), expected);
    EXPECT_EQ(s.op(), row.after);
}

// Suite cases take their names from the rows, so a failure reads
// Ambrel/Acknowledgements.reportAndClose/<row name>.
INSTANTIATE_TEST_SUITE_P(Ambrel, Acknowledgements, testing::ValuesIn(kAckRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What has happened, and what PendingOperation holds, at the moment the box is open.
struct BoxRow {
    const char* name;
    // A function rather than a profile reference, so each case builds its own Session from the
    // profile it names.
    const BuildProfile& (*profile)();
    PendingOperation before;
    Bytes frame;
    Events beforeBox;  // the log up to and including the box
    // Equals before in every row, which shows that the operation is reset only after the box has
    // closed.
    PendingOperation insideBox;
    // The log lines added once the box has closed.
    Events afterBox;
};
void PrintTo(const BoxRow& row, std::ostream* out) { *out << row.name; }

// Only Basic reopens after its box; every other end reopens before it, so nothing but the reset
// follows the box. The legacy profile ends both Flash chains at Throttle Handle, and its frame
// counts with 0x00 as the third byte. The Read Flash end logs the torque sample before it reopens.
const BoxRow kBoxRows[] = {
    {"basicResetsAndReopensAfterTheBox",
     ambrelProfile,
     PendingOperation::Write,
     bytes({0x52, 0x18, 0x6A}),
     {"prompt Basic Set successfully."},
     PendingOperation::Write,
     {"reopen"}},
    {"throttleReopensBeforeAndResetsAfter",
     ambrelProfile,
     PendingOperation::Write,
     bytes({0x54, 0x06, 0x5A}),
     {"reopen", "prompt Throttle Handle Set successfully."},
     PendingOperation::Write,
     {}},
    {"torqueWriteFlashEndResetsAfter",
     ambrelProfile,
     PendingOperation::FlashWrite,
     bytes({0x55, 0x47, 0x9C}),
     {"reopen", "prompt Write Flash successfully."},
     PendingOperation::FlashWrite,
     {}},
    {"readFlashEndResetsAfter",
     ambrelProfile,
     PendingOperation::FlashRead,
     monitorResponse(),
     {"tq 300 1 20 25 1500", "reopen", "prompt Read Flash successfully."},
     PendingOperation::FlashRead,
     {}},
    {"legacyWriteFlashEndsAtThrottle",
     legacyProfile,
     PendingOperation::FlashWrite,
     bytes({0x54, 0x06, 0x00}),
     {"reopen", "prompt Write Flash successfully."},
     PendingOperation::FlashWrite,
     {}},
    {"legacyReadFlashEndsAtThrottle",
     legacyProfile,
     PendingOperation::FlashRead,
     blockResponse(Page::ThrottleHandle),
     {"fill Throttle Handle", "reopen", "prompt Read Flash successfully."},
     PendingOperation::FlashRead,
     {}},
};

class ModalBoxOrder : public testing::TestWithParam<BoxRow> {};

TEST_P(ModalBoxOrder, stepsRunOnTheirSideOfTheBox) {
    const BoxRow& row = GetParam();
    Session s(row.profile());
    s.setOp(row.before);
    Events seenInside;
    // -99 is no operation any row expects, so if the box never opens, the insideBox check fails
    // instead of matching by chance.
    auto opInside = static_cast<PendingOperation>(-99);
    // Runs while the prompt is shown and captures the log and operation at that moment, which
    // separates the steps done before the box from those done after it.
    s.window.whilePromptOpen = [&](const std::string&) {
        seenInside = s.events();
        opInside = s.op();
    };
    s.receive(row.frame);
    EXPECT_EQ(seenInside, row.beforeBox);
    EXPECT_EQ(opInside, row.insideBox);
    // Takes the part of the log past what the hook saw; min keeps the start iterator inside the
    // final log.
    Events after(s.events().begin() +
                     static_cast<std::ptrdiff_t>(std::min(seenInside.size(), s.events().size())),
                 s.events().end());
    EXPECT_EQ(after, row.afterBox);
    // Every row ends Idle, so together with insideBox this places the reset after the box.
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

INSTANTIATE_TEST_SUITE_P(Programs, ModalBoxOrder, testing::ValuesIn(kBoxRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModalBoxOrder, commandPressedWhileTheBasicBoxIsOpenTakesOver) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::Write);
    // Issues a Pedal Assist read from inside the box; the pause and send lines that follow the
    // prompt come from that read.
    s.window.whilePromptOpen = [&](const std::string&) { s.commands.readPage(Page::PedalAssist); };
    s.receive(bytes({0x52, 0x18, 0x6A}));
    // The Pedal Assist read now owns the next response: no reset, no reopen after the box.
    EXPECT_EQ(s.events(), (Events{"prompt Basic Set successfully.", "pause 50", "send 11 53"}));
    EXPECT_EQ(s.op(), PendingOperation::Read);
}

// When reopening the port fails, the error is logged and the handler returns at that step, with no
// prompt, pause or next request. The operation left shows where each reset sits. Throttle Handle
// keeps Write because its reset follows a box that never opens. Pedal Assist has already gone Idle
// before reopening. Write Flash steps, the Torque end included, keep FlashWrite.
TEST(Acknowledgements, reopenFailureStopsTheHandlerAtThatStep) {
    struct Row {
        PendingOperation before;
        Bytes frame;
        Events events;
        PendingOperation after;
    };
    const Row rows[] = {
        {PendingOperation::Write,
         bytes({0x54, 0x06, 0x5A}),
         {"reopen", "error No such port"},
         PendingOperation::Write},
        {PendingOperation::Write,
         bytes({0x53, 0x0B, 0x5E}),
         {"reopen", "error No such port"},
         PendingOperation::Idle},
        {PendingOperation::FlashWrite,
         bytes({0x52, 0x18, 0x6A}),
         {"reopen", "error No such port"},
         PendingOperation::FlashWrite},
        {PendingOperation::FlashWrite,
         bytes({0x55, 0x47, 0x9C}),
         {"reopen", "error No such port"},
         PendingOperation::FlashWrite},
    };
    for (const Row& row : rows) {
        Session s(ambrelProfile());
        // Makes the recording window fail the reopen with this text.
        s.window.reopenError = "No such port";
        s.setOp(row.before);
        s.receive(row.frame);
        // The hex dump of the frame identifies which row failed.
        EXPECT_EQ(s.events(), row.events) << RecordingWindow::hex(row.frame);
        EXPECT_EQ(s.op(), row.after);
    }
}

TEST(Acknowledgements, writeFlashStepEncodesThePageAsItStandsNow) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::FlashWrite);
    // The Pedal Assist request sent after the Basic acceptance must carry TS as it was set here,
    // just before the frame arrived.
    s.set(Page::PedalAssist, "TS", "77");
    s.receive(acceptance(Page::Basic));
    ASSERT_EQ(s.window.sent.size(), 1u);
    // The index takes the payload to start at byte 3 of the sent frame and TS to sit at payload
    // offset 7.
    EXPECT_EQ(s.window.sent[0][3 + 7], 77);
}

TEST(Acknowledgements, writeFlashStepThatCannotEncodeStopsTheChainAtItsField) {
    Session s(ambrelProfile());
    s.setOp(PendingOperation::FlashWrite);
    // A list field with position -1 cannot encode, so the chain stops before anything is sent.
    s.window.values.at(Page::PedalAssist, "DA").position = -1;  // nothing picked
    s.receive(acceptance(Page::Basic));
    EXPECT_TRUE(s.window.sent.empty());
    // The failed step is reported with exactly one prompt and a focus on the field, and FlashWrite
    // is kept.
    ASSERT_EQ(s.lines("focus"), Events{"focus Pedal Assist DA"});
    EXPECT_EQ(s.lines("prompt").size(), 1u);
    EXPECT_EQ(s.op(), PendingOperation::FlashWrite);

    Session t(ambrelProfile());
    t.setOp(PendingOperation::FlashWrite);
    // An empty number field fails differently: the Throttle Handle step after the Pedal Assist
    // acceptance reopens and then logs the not-an-integer error, with no prompt or focus.
    t.set(Page::ThrottleHandle, "SV", "");
    t.receive(acceptance(Page::PedalAssist));
    EXPECT_TRUE(t.window.sent.empty());
    EXPECT_EQ(t.events(), (Events{"reopen", "error " + notAnIntegerMessage("")}));
}

// The legacy rows: no checksum, and the Throttle Handle block closes both chains.

TEST(LegacyAcknowledgements, anyThirdByteCountsAndThrottleEndsTheChains) {
    struct Row {
        PendingOperation before;
        Bytes frame;
        Events events;
        PendingOperation after;
    };
    // Third bytes of 0x00 and 0xEE still count. A Throttle Handle acceptance ends Write Flash with
    // its prompt, and refused status 1 focuses EV and keeps FlashWrite. Status 9 lies past the
    // six-byte block and changes nothing.
    const Row rows[] = {
        {PendingOperation::Write,
         bytes({0x52, 0x18, 0x00}),
         {"prompt Basic Set successfully.", "reopen"},
         PendingOperation::Idle},
        {PendingOperation::Write,
         bytes({0x54, 0x06, 0x00}),
         {"reopen", "prompt Throttle Handle Set successfully."},
         PendingOperation::Idle},
        {PendingOperation::FlashWrite,
         bytes({0x54, 0x06, 0xEE}),
         {"reopen", "prompt Write Flash successfully."},
         PendingOperation::Idle},
        {PendingOperation::FlashWrite,
         bytes({0x54, 0x01, 0x00}),
         {"prompt The End Voltage setting error,Please reset.", "focus Throttle Handle EV"},
         PendingOperation::FlashWrite},
        {PendingOperation::Write, bytes({0x54, 0x09, 0x00}), {}, PendingOperation::Write},
    };
    for (const Row& row : rows) {
        // A fresh session per row, so no operation or log carries over from the previous row.
        Session s(legacyProfile());
        s.setOp(row.before);
        s.receive(row.frame);
        EXPECT_EQ(s.events(), row.events) << RecordingWindow::hex(row.frame);
        EXPECT_EQ(s.op(), row.after);
    }
}

// The earlier program's Throttle Handle acknowledgements, every status under both writes. The
// third byte is never a checksum there: each frame carries 0x00 in its place.
struct LegacyThrottleAckRow {
    const char* name;
    PendingOperation before;
    // Sent as the frame's second byte: 0 to 5 name a Throttle Handle byte, 6 accepts, and 7 or 255
    // are ignored.
    int status;
    Events events;
    PendingOperation after;
};
void PrintTo(const LegacyThrottleAckRow& row, std::ostream* out) { *out << row.name; }

// The two lines a refused Throttle Handle byte logs: the message prompt, then the focus on the
// field key; no reopen follows.
Events refusal(const char* message, const char* key) {
    return {std::string("prompt ") + message, std::string("focus Throttle Handle ") + key};
}

// The readPending row shows that under the legacy profile a 0x54 frame arriving while a read is
// pending is taken as that read's response and fills the page, rather than as an acknowledgement.
const LegacyThrottleAckRow kLegacyThrottleAckRows[] = {
    {"acceptedWrite",
     PendingOperation::Write,
     6,
     {"reopen", "prompt Throttle Handle Set successfully."},
     PendingOperation::Idle},
    {"acceptedEndsWriteFlash",
     PendingOperation::FlashWrite,
     6,
     {"reopen", "prompt Write Flash successfully."},
     PendingOperation::Idle},
    {"startVoltageWrite", PendingOperation::Write, 0,
     refusal("The Start Voltage setting error,Please reset.", "SV"), PendingOperation::Write},
    {"endVoltageWrite", PendingOperation::Write, 1,
     refusal("The End Voltage setting error,Please reset.", "EV"), PendingOperation::Write},
    {"modeWrite", PendingOperation::Write, 2,
     refusal("The Mode setting error,Please reset.", "MODE"), PendingOperation::Write},
    {"designatedAssistWrite", PendingOperation::Write, 3,
     refusal("The Designated Assist setting error,Please reset.", "DA"), PendingOperation::Write},
    {"speedLimitedWrite", PendingOperation::Write, 4,
     refusal("The Speed Limited setting error,Please reset.", "SL"), PendingOperation::Write},
    {"startCurrentWrite", PendingOperation::Write, 5,
     refusal("The Start Current setting error,Please reset.", "SC"), PendingOperation::Write},
    {"startVoltageStopsWriteFlash", PendingOperation::FlashWrite, 0,
     refusal("The Start Voltage setting error,Please reset.", "SV"), PendingOperation::FlashWrite},
    {"startCurrentStopsWriteFlash", PendingOperation::FlashWrite, 5,
     refusal("The Start Current setting error,Please reset.", "SC"), PendingOperation::FlashWrite},
    {"status7Write", PendingOperation::Write, 7, {}, PendingOperation::Write},
    {"status7WriteFlash", PendingOperation::FlashWrite, 7, {}, PendingOperation::FlashWrite},
    {"status255WriteFlash", PendingOperation::FlashWrite, 255, {}, PendingOperation::FlashWrite},
    {"readPendingTakesItForAReadResponse",
     PendingOperation::Read,
     6,
     {"fill Throttle Handle", "reopen"},
     PendingOperation::Idle},
    {"idleIgnoresIt", PendingOperation::Idle, 6, {}, PendingOperation::Idle},
};

class LegacyThrottleAcknowledgements : public testing::TestWithParam<LegacyThrottleAckRow> {};

TEST_P(LegacyThrottleAcknowledgements, followTheStatusTableWithoutAnyChecksum) {
    const LegacyThrottleAckRow& row = GetParam();
    Session s(legacyProfile());
    s.setOp(row.before);
    // For every status here, 0x00 is not the low byte of 0x54 plus the status, so the accepted and
    // refused rows show that the third byte is never checked.
    s.receive(bytes({0x54, row.status, 0x00}));
    EXPECT_EQ(s.events(), row.events);
    EXPECT_EQ(s.op(), row.after);
    // No Torque block follows the last one the earlier program has.
    EXPECT_TRUE(s.window.sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Legacy, LegacyThrottleAcknowledgements,
                         testing::ValuesIn(kLegacyThrottleAckRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The message tables.

TEST(RejectionMessages, everyRowNamesAFieldThatCarriesItsByte) {
    // Walks every status below the block length. Each must have a rejection whose field lives on
    // the same page and whose wire bytes cover the status: two bytes for Number16, one otherwise.
    // For example, Torque status 9 falls in DV4's word at offsets 8 and 9.
    for (Page page : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque}) {
        for (int status = 0; status < blockLength(page); ++status) {
            SCOPED_TRACE(std::string(pageTitle(page)) + " " + std::to_string(status));
            auto rejection = rejectionFor(page, status);
            ASSERT_TRUE(rejection);
            ASSERT_NE(rejection->field, nullptr);
            const ParameterField& field = *rejection->field;
            EXPECT_EQ(field.page, page);
            const int width = field.rule == WireRule::Number16 ? 2 : 1;
            EXPECT_TRUE(status >= field.wireOffset && status < field.wireOffset + width);
            // Every message must start with "The ".
            EXPECT_EQ(rejection->message.rfind("The ", 0), 0u);
        }
        // The status equal to the block length is the acceptance and 255 lies beyond every block,
        // so neither has a rejection.
        EXPECT_FALSE(rejectionFor(page, blockLength(page)));
        EXPECT_FALSE(rejectionFor(page, 255));
    }
}

// Spot-checks Torque messages, including the irregular texts. The counting loop then fixes exactly
// three messages with two adjacent blanks, the ones at 31, 35 and 59 listed here, so adding or
// trimming one shows up.
TEST(RejectionMessages, torqueRuleAndItsExceptions) {
    struct Row {
        int status;
        std::string message;
    };
    const Row rows[] = {
        {0, "The BaseVH Voltage setting error,Please reset."},
        {5, "The ErrorVhighL Voltage setting error,Please reset."},
        {21, "The DeltaV60KgL Voltage setting error,Please reset."},
        {22, "The 0BootTime setting error,Please reset."},
        {23, "The StartKgS0 setting error,Please reset."},
        {31, "The StartKgS5  setting error,Please reset."},
        {35, "The maxCurS5  setting error,Please reset."},
        {43, "The maxCurS10 setting error,Please reset."},
        {59, "The maxCurS20  setting error,Please reset."},
        {70, "The StartDegreeS25 setting error,Please reset."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rejectionFor(Page::Torque, row.status)->message, row.message);

    int doubleBlanks = 0;
    for (int status = 0; status < blockLength(Page::Torque); ++status)
        doubleBlanks += rejectionFor(Page::Torque, status)->message.find("  ") != std::string::npos;
    EXPECT_EQ(doubleBlanks, 3);
}

TEST(RejectionMessages, checksumAndConfirmationTexts) {
    // Read checksum texts are looked up by frame code, write texts by page; 0x57 is not one of the
    // four page codes and gets no text.
    EXPECT_EQ(readChecksumMessage(0x55), "Read The Torque Info CheckSum Error");
    EXPECT_EQ(readChecksumMessage(0x57), "");
    EXPECT_EQ(writeChecksumMessage(Page::ThrottleHandle),
              "Write The Throttle Handle Info CheckSum Error");
    EXPECT_EQ(setSuccessfullyMessage(Page::PedalAssist), "Pedal Assist Set successfully.");
}

}  // namespace
}  // namespace ambrel::test
