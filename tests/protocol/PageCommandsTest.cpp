// The page commands: entry checks with their bounds and order, PendingOperation stored before each
// send and left alone by a refused command, the two refusals of the encoder reaching the user,
// and the torque monitor's polling.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "protocol/CommandButtons.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "tests/protocol/DispatchFixture.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;

// A session connected to a controller whose maximum current is 25 A, with a Read Flash chain
// pending, so that a refused command visibly leaves PendingOperation alone.
Session& connected(Session& s) {
    // The identity response sets the maximum current used by Limited Current's bound.
    s.receive(identityResponse());
    // A running Read Flash chain, so a refused command can be seen to leave it alone.
    s.setOp(PendingOperation::FlashRead);
    // Drops the events of the set-up, so each test sees only what its command does.
    s.clear();
    return s;
}

struct CheckRow {
    const char* name;
    Command command;
    Page page;
    const char* key;
    const char* text;
    // Compared as the exact prompt text shown to the user.
    const char* message;  // empty: the checks pass and the block goes out
};

constexpr const char* kAccepted = "";

// The rows sit on both sides of each bound, e.g. Time of stop at 255 and 256, or Start Voltage at
// 50 and 51. Error Voltage Max passes 9999 because it has no check. Write Flash refuses on the
// Basic, Throttle Handle and Pedal Assist pages but passes a bad Torque value.
const CheckRow kCheckRows[] = {
    {"limitedCurrentAtMaxCurrent", Command::WriteBasic, Page::Basic, "LC", "25", kAccepted},
    {"limitedCurrentAboveMaxCurrent", Command::WriteBasic, Page::Basic, "LC", "26",
     "The Limited Current is out of range,Please input again."},
    {"limitedCurrentZero", Command::WriteBasic, Page::Basic, "LC", "0", kAccepted},
    {"spdMeterSignal36", Command::WriteBasic, Page::Basic, "SMS", "36", kAccepted},
    {"spdMeterSignal37", Command::WriteBasic, Page::Basic, "SMS", "37",
     "The SpdMeter Signal is out of range,Please input again."},
    {"spdMeterSignal0", Command::WriteBasic, Page::Basic, "SMS", "0",
     "The SpdMeter Signal is out of range,Please input again."},
    {"pedalStartCurrent101", Command::WritePedalAssist, Page::PedalAssist, "SC", "101",
     "The Start Current is out of range,Please input again."},
    {"startupDgree21", Command::WritePedalAssist, Page::PedalAssist, "SDN", "21",
     "The Startup Dgree is out of range,Please input again."},
    {"timeOfStop0", Command::WritePedalAssist, Page::PedalAssist, "TS", "0", kAccepted},
    {"timeOfStop255", Command::WritePedalAssist, Page::PedalAssist, "TS", "255", kAccepted},
    {"timeOfStop256", Command::WritePedalAssist, Page::PedalAssist, "TS", "256",
     "The Time of stop is out of range,Please input again."},
    {"currentDecay9", Command::WritePedalAssist, Page::PedalAssist, "CD", "9",
     "The Current Decay is out of range,Please input again."},
    {"stopDecay255", Command::WritePedalAssist, Page::PedalAssist, "SD", "255", kAccepted},
    {"stopDecay256", Command::WritePedalAssist, Page::PedalAssist, "SD", "256",
     "The Stop Decay is out of range,Please input again."},
    {"keepCurrent0", Command::WritePedalAssist, Page::PedalAssist, "KC", "0",
     "The Keep Current is out of range,Please input again."},
    {"startVoltage0", Command::WriteThrottleHandle, Page::ThrottleHandle, "SV", "0", kAccepted},
    {"startVoltage50", Command::WriteThrottleHandle, Page::ThrottleHandle, "SV", "50", kAccepted},
    {"startVoltage51", Command::WriteThrottleHandle, Page::ThrottleHandle, "SV", "51",
     "The Start Voltage is out of range,Please input again."},
    {"endVoltage50", Command::WriteThrottleHandle, Page::ThrottleHandle, "EV", "50", kAccepted},
    {"endVoltage51", Command::WriteThrottleHandle, Page::ThrottleHandle, "EV", "51",
     "The End Voltage is out of range,Please input again."},
    {"throttleStartCurrent0", Command::WriteThrottleHandle, Page::ThrottleHandle, "SC", "0",
     "The Start Current is out of range,Please input again."},
    {"baseVoltage5000", Command::WriteTorque, Page::Torque, "BV", "5000", kAccepted},
    {"baseVoltage5001", Command::WriteTorque, Page::Torque, "BV", "5001",
     "The BaseVoltage of  is out of range,Please input again."},
    {"errorVoltageMin5000", Command::WriteTorque, Page::Torque, "EV0", "5000", kAccepted},
    {"errorVoltageMin5001", Command::WriteTorque, Page::Torque, "EV0", "5001",
     "The ErrorVoltage of Min is out of range,Please input again."},
    {"errorVoltageMaxIsNotChecked", Command::WriteTorque, Page::Torque, "EV1", "9999", kAccepted},
    {"writeFlashLimitedCurrent", Command::WriteFlash, Page::Basic, "LC", "26",
     "The Limited Current is out of range,Please input again."},
    {"writeFlashThrottleEndVoltage", Command::WriteFlash, Page::ThrottleHandle, "EV", "51",
     "The End Voltage is out of range,Please input again."},
    {"writeFlashKeepCurrent", Command::WriteFlash, Page::PedalAssist, "KC", "101",
     "The Keep Current is out of range,Please input again."},
    {"writeFlashIgnoresTorquePage", Command::WriteFlash, Page::Torque, "BV", "6000", kAccepted},
};

// Both programs run the same checks; the earlier one has none on the Torque page it lacks.
struct ProgramCheck {
    std::string program;
    // Points to one of the two profile objects, which the Session uses to build its window.
    const BuildProfile* profile;
    CheckRow row;
};
// Used by gtest to print a parameter as program and row name.
void PrintTo(const ProgramCheck& check, std::ostream* out) {
    *out << check.program << "_" << check.row.name;
}

std::vector<ProgramCheck> checksOfBothPrograms() {
    std::vector<ProgramCheck> checks;
    for (const auto& [program, profile] :
         {std::pair{"Ambrel", &ambrelProfile()}, std::pair{"Legacy", &legacyProfile()}})
        for (const CheckRow& row : kCheckRows)
            if (profile->hasPage(row.page)) checks.push_back({program, profile, row});
    return checks;
}

class EntryChecks : public testing::TestWithParam<ProgramCheck> {};

TEST_P(EntryChecks, boundsDecideWhetherTheBlockGoesOut) {
    const CheckRow& row = GetParam().row;
    Session s(*GetParam().profile);
    connected(s);
    s.set(row.page, row.key, row.text);
    s.commands.run(row.command);
    const bool flash = row.command == Command::WriteFlash;
    // An accepted row must send exactly one frame and no prompt; a refused one shows only its
    // prompt.
    if (std::string(row.message).empty()) {
        EXPECT_EQ(s.lines("prompt"), Events{});
        ASSERT_EQ(s.window.sent.size(), 1u);
        // Byte 1 of a frame is the block code. Write Flash starts its chain with the Basic block,
        // and a page write sends its own block.
        EXPECT_EQ(s.window.sent[0][1], flash ? BlockBasic : blockCode(row.page));
        EXPECT_EQ(s.op(), flash ? PendingOperation::FlashWrite : PendingOperation::Write);
    } else {
        EXPECT_EQ(s.events(), Events{std::string("prompt ") + row.message});
        // A refused check must not touch the Read Flash chain left pending by connected().
        EXPECT_EQ(s.op(), PendingOperation::FlashRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EntryChecks, testing::ValuesIn(checksOfBothPrograms()),
                         [](const auto& info) {
                             return info.param.program + "_" + info.param.row.name;
                         });

TEST(EntryChecks, firstFailingCheckInOrderIsTheOnlyMessage) {
    Session s(ambrelProfile());
    connected(s);
    // Both fields fail, yet only the one checked first, Start Current, is reported.
    s.set(Page::PedalAssist, "SC", "0");
    s.set(Page::PedalAssist, "KC", "0");
    s.commands.writePage(Page::PedalAssist);
    EXPECT_EQ(s.events(), Events{"prompt The Start Current is out of range,Please input again."});

    // Write Flash checks Keep Current after the Throttle Handle page.
    s.clear();
    // Start Current is put back in range, so Keep Current is the only Pedal Assist failure left to
    // compete with Start Voltage.
    s.set(Page::PedalAssist, "SC", "50");
    s.set(Page::ThrottleHandle, "SV", "51");
    s.commands.writeAllPages();
    EXPECT_EQ(s.events(), Events{"prompt The Start Voltage is out of range,Please input again."});
    // A refused Write Flash also leaves the pending Read Flash in place.
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

TEST(EntryChecks, limitedCurrentBoundIsZeroBeforeAnyIdentity) {
    // No identity response is received, so the maximum current is 0 and Limited Current at 1 is
    // over it.
    Session s(ambrelProfile());
    s.set(Page::Basic, "LC", "1");
    s.commands.writePage(Page::Basic);
    EXPECT_EQ(s.events(), Events{"prompt The Limited Current is out of range,Please input again."});
}

TEST(EntryChecks, textThatIsNotANumberEndsTheCommandWithTheConversionError) {
    // Empty text, one past the largest int (2147483647 + 1) and trailing letters each fail
    // conversion before any bound is judged.
    for (const char* text : {"", "2147483648", "12a"}) {
        Session s(ambrelProfile());
        connected(s);
        s.set(Page::PedalAssist, "SC", text);
        s.commands.writePage(Page::PedalAssist);
        EXPECT_EQ(s.events(),
                  Events{"error '" + std::string(text) + "' is not a valid integer value"});
        EXPECT_EQ(s.op(), PendingOperation::FlashRead);
    }
}

TEST(EntryChecks, refusedThrottleWriteLetsARunningReadFlashGoOn) {
    Session s(ambrelProfile());
    connected(s);
    // A refused Throttle Handle write must not break the Read Flash chain.
    s.set(Page::ThrottleHandle, "SV", "51");
    s.commands.writePage(Page::ThrottleHandle);
    s.clear();
    s.receive(blockResponse(Page::ThrottleHandle));
    // The Throttle Handle block still moves the chain on, to the next read request, 11 55.
    EXPECT_EQ(s.lines("send"), Events{"send 11 55"});
    EXPECT_EQ(s.op(), PendingOperation::FlashRead);
}

// After the checks the encoder reads every field once more. A text that is not a number is the
// platform's conversion error and leaves the write pending; a value the wire cannot carry, or a
// list with nothing picked, is refused like a check, with its field brought into view.

TEST(EncoderRefusals, conversionErrorAfterTheChecksLeavesTheWritePending) {
    Session s(ambrelProfile());
    connected(s);
    // ALC0 has no entry check, so its empty text passes the checks and fails first in the encoder.
    s.set(Page::Basic, "ALC0", "");
    s.commands.writePage(Page::Basic);
    EXPECT_EQ(s.events(), Events{"error '' is not a valid integer value"});
    // Write is already stored, because the operation is set before the encoder runs, and the error
    // does not clear it.
    EXPECT_EQ(s.op(), PendingOperation::Write);
}

TEST(EncoderRefusals, reachTheUserWithPageFocusAndNothingSent) {
    struct Row {
        const char* name;
        Command command;
        Page page;
        const char* key;
        const char* text;  // nullptr: clear the list's selection instead
        const char* focus;
    };
    // Rows: -1 for Limited Current has no lower bound to check, so the encoder refuses it; 300
    // does not fit a byte; a list at position -1 has nothing picked, during a page write or a
    // Write Flash.
    const Row rows[] = {
        {"negativeLimitedCurrent", Command::WriteBasic, Page::Basic, "LC", "-1", "focus Basic LC"},
        {"byteTooWide", Command::WriteTorque, Page::Torque, "SBT", "300", "focus Torque SBT"},
        {"nothingPicked", Command::WritePedalAssist, Page::PedalAssist, "DA", nullptr,
         "focus Pedal Assist DA"},
        {"nothingPickedDuringWriteFlash", Command::WriteFlash, Page::Basic, "SMM", nullptr,
         "focus Basic SMM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Session s(ambrelProfile());
        connected(s);
        if (row.text)
            s.set(row.page, row.key, row.text);
        else
            s.window.values.at(row.page, row.key).position = -1;
        // A value outside the enum, so a prompt that never runs the callback leaves it unequal to
        // FlashRead.
        auto opInsideBox = static_cast<PendingOperation>(-99);
        s.window.whilePromptOpen = [&](const std::string&) { opInsideBox = s.op(); };
        s.commands.run(row.command);
        // Exactly one prompt followed by a focus on the field's page and key, and nothing else.
        ASSERT_EQ(s.events().size(), 2u);
        EXPECT_EQ(s.events()[0].rfind("prompt ", 0), 0u);
        EXPECT_EQ(s.events()[1], row.focus);
        EXPECT_TRUE(s.window.sent.empty());
        EXPECT_EQ(s.op(), PendingOperation::FlashRead);
        // Checked inside the box: the operation was not changed before the prompt.
        EXPECT_EQ(opInsideBox, PendingOperation::FlashRead);
    }
}

// Every entry that stops a command before anything goes out leaves a note for the status line:
// the field, its page and what it accepts, whichever box follows.
TEST(EntryRefusalNotes, nameFieldPageAndAcceptedRange) {
    const struct {
        Command command;
        Page page;
        const char* key;
        const char* text;  // nullptr: clear the list's selection instead
        const char* note;
    } rows[] = {
        {Command::WritePedalAssist, Page::PedalAssist, "SC", "101",
         "Pedal Assist page, Start Current(%): accepts 1 to 100"},
        {Command::WritePedalAssist, Page::PedalAssist, "SC", "",
         "Pedal Assist page, Start Current(%): accepts 1 to 100"},
        {Command::WriteBasic, Page::Basic, "LC", "26",
         "Basic page, Limited Current(A): accepts at most 25"},
        {Command::WriteTorque, Page::Torque, "SBT", "300",
         "Torque page, 0 Speed Boost Time: accepts 0 to 255"},
        {Command::WriteBasic, Page::Basic, "ALC0", "",
         "Basic page, Assit0: Limit Current(%): accepts 0 to 255"},
        {Command::WritePedalAssist, Page::PedalAssist, "DA", nullptr,
         "Pedal Assist page, Disignated Assist: choose one of its items"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Session s(ambrelProfile());
        connected(s);
        if (row.text)
            s.set(row.page, row.key, row.text);
        else
            s.window.values.at(row.page, row.key).position = -1;
        // A text or selection that the checks or the encoder refuse must leave one note and send
        // nothing.
        s.commands.run(row.command);
        EXPECT_TRUE(s.window.sent.empty());
        EXPECT_EQ(s.window.notes, std::vector<std::string>{row.note});
    }
    // Sendable values from the identity pass everything, so this write goes out.
    Session s(ambrelProfile());
    connected(s);
    s.commands.writePage(Page::PedalAssist);
    EXPECT_TRUE(s.window.notes.empty()) << "a write that goes out leaves no note";
}

TEST(ReadCommands, storePendingOpThenSend) {
    struct Row {
        Command command;
        PendingOperation op;
        std::string sent;
    };
    // Each read stores its operation first. Read Flash starts at the Basic block with FlashRead,
    // and Get Torque sends 11 56.
    const Row rows[] = {
        {Command::ReadBasic, PendingOperation::Read, "send 11 52"},
        {Command::ReadPedalAssist, PendingOperation::Read, "send 11 53"},
        {Command::ReadThrottleHandle, PendingOperation::Read, "send 11 54"},
        {Command::ReadTorque, PendingOperation::Read, "send 11 55"},
        {Command::ReadFlash, PendingOperation::FlashRead, "send 11 52"},
        {Command::GetTorque, PendingOperation::Read, "send 11 56"},
    };
    for (const Row& row : rows) {
        Session s(ambrelProfile());
        // Starting from Write shows each read overwriting the stored operation.
        s.setOp(PendingOperation::Write);
        s.commands.run(row.command);
        EXPECT_EQ(s.op(), row.op) << row.sent;
        EXPECT_EQ(s.lines("send"), Events{row.sent});
        // Each read begins with a 50 ms pause before its send.
        EXPECT_EQ(s.events().front(), "pause 50");
    }
}

TEST(ReadCommands, refusedSendKeepsTheStoredValue) {
    Session s(ambrelProfile());
    s.window.sendSucceeds = false;
    s.commands.readPage(Page::ThrottleHandle);
    // A failed send shows one plain error, and the operation stored before the send remains Read.
    EXPECT_EQ(s.lines("plain"), Events{"plain Error sending!"});
    EXPECT_EQ(s.op(), PendingOperation::Read);
}

TEST(ReadCommands, legacyHasNoTorqueOrMonitorCommands) {
    Session s(legacyProfile());
    // The legacy profile has no Torque page, so these commands and a monitor tick must do nothing
    // at all.
    for (Command command :
         {Command::ReadTorque, Command::WriteTorque, Command::GetTorque, Command::ContinuousGet})
        s.commands.run(command);
    s.commands.onMonitorTick();
    EXPECT_EQ(s.events(), Events{});
    // Nothing was stored, so the operation is still the initial Idle.
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

// The torque monitor.

const std::string kMonitorButtons =
    "Close WriteThrottleHandle ReadThrottleHandle WritePedalAssist ReadPedalAssist ReadBasic "
    "WriteBasic WriteFlash ReadFlash ReadTorque WriteTorque "
    "Connect GetTorque";

TEST(TorqueMonitor, continuousGetTwicePollsWithABlinkingCaptionAndStops) {
    Session s(ambrelProfile());
    // Switching polling on only starts the timer and disables the listed buttons; nothing is sent
    // until a tick.
    s.commands.toggleTorquePolling();
    EXPECT_EQ(s.events(), (Events{"monitor timer on", "disable " + kMonitorButtons}));
    EXPECT_TRUE(s.window.sent.empty());

    s.clear();
    s.commands.onMonitorTick();
    s.commands.onMonitorTick();
    // Each tick sends 11 56, then flips the caption between "Continuous Get" and empty, giving the
    // blink.
    EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "caption ContinuousGet Continuous Get",
                                  "pause 50", "send 11 56", "caption ContinuousGet "}));
    EXPECT_EQ(s.op(), PendingOperation::Read);

    s.clear();
    s.commands.toggleTorquePolling();
    // Switching off restores the full caption before enabling the buttons, so polling never ends
    // on a blank caption.
    EXPECT_EQ(s.events(), (Events{"monitor timer off", "caption ContinuousGet Continuous Get",
                                  "enable " + kMonitorButtons}));
    EXPECT_FALSE(s.window.monitorTimerOn);
}

// A poll whose send fails: a device that is gone ends the polling as a second "Continuous Get"
// would, before its one box, so that no later tick can bring another; any other refusal keeps
// polling, a box per tick.
TEST(TorqueMonitor, aDeviceGoneStopsThePollingBeforeItsOneBox) {
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "device gone" : "send refused");
        Session s(ambrelProfile());
        // One tick goes through first, so the failing tick is the second, whose caption would be
        // blank.
        s.commands.toggleTorquePolling();
        s.commands.onMonitorTick();
        s.window.sendSucceeds = false;
        s.window.deviceIsGone = gone;
        s.clear();
        s.commands.onMonitorTick();
        if (gone) {
            // A gone device stops the timer, restores the caption and enables the buttons before
            // its error box.
            EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "monitor timer off",
                                          "caption ContinuousGet Continuous Get",
                                          "enable " + kMonitorButtons, "plain Error sending!"}));
            EXPECT_FALSE(s.window.monitorTimerOn);
        } else {
            // A refused send shows its error and still blinks, and the timer stays on for the next
            // tick.
            EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "plain Error sending!",
                                          "caption ContinuousGet "}));
            EXPECT_TRUE(s.window.monitorTimerOn);
        }
        EXPECT_EQ(s.op(), PendingOperation::Read);
        // Two ticks flipped the flag twice, back to 0, whether or not polling stopped.
        EXPECT_EQ(s.commands.blinkFlag(), 0) << "every tick flips the flag";
    }
}

TEST(TorqueMonitor, blinkFlagCarriesOverAStopAndStart) {
    Session s(ambrelProfile());
    s.commands.toggleTorquePolling();
    s.commands.onMonitorTick();
    // Stopping and starting again does not reset the flag left at 1 by the first tick.
    s.commands.toggleTorquePolling();
    s.commands.toggleTorquePolling();
    s.clear();
    s.commands.onMonitorTick();
    // So the next tick flips it to 0 and shows the blank caption rather than starting over.
    EXPECT_EQ(s.lines("caption"), Events{"caption ContinuousGet "});
    EXPECT_EQ(s.commands.blinkFlag(), 0);
}

TEST(TorqueMonitor, getReadsOnceAndSwitchesTheTimerOff) {
    Session s(ambrelProfile());
    // The timer is on, as if polling were running, to show a single Get switching it off.
    s.window.monitorTimerOn = true;
    s.commands.readTorqueOnce();
    // The timer is switched off after the send, so one Get ends continuous polling.
    EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "monitor timer off"}));
    EXPECT_EQ(s.op(), PendingOperation::Read);
}

TEST(TorqueMonitor, tabClickGivesUpThePendingOperation) {
    Session s(ambrelProfile());
    s.commands.readTorqueOnce();
    // Abandoning returns the operation to Idle, whatever was pending.
    s.commands.abandonPendingOperation();
    EXPECT_EQ(s.op(), PendingOperation::Idle);
}

TEST(CommandButtons, closeAndIdentityListsFollowTheProgram) {
    // The Ambrel profile lists the torque commands after the flash commands.
    const std::vector<Command> ambrel{Command::Close,
                                      Command::WriteThrottleHandle,
                                      Command::ReadThrottleHandle,
                                      Command::WritePedalAssist,
                                      Command::ReadPedalAssist,
                                      Command::ReadBasic,
                                      Command::WriteBasic,
                                      Command::WriteFlash,
                                      Command::ReadFlash,
                                      Command::GetTorque,
                                      Command::ContinuousGet,
                                      Command::ReadTorque,
                                      Command::WriteTorque};
    const std::vector<Command> legacy{Command::Close,
                                      Command::WriteThrottleHandle,
                                      Command::ReadThrottleHandle,
                                      Command::WritePedalAssist,
                                      Command::ReadPedalAssist,
                                      Command::ReadBasic,
                                      Command::WriteBasic,
                                      Command::WriteFlash,
                                      Command::ReadFlash};
    // For each profile, Close disables and an identity enables the same commands in the same
    // order.
    EXPECT_EQ(closeDisableOrder(ambrelProfile()), ambrel);
    EXPECT_EQ(identityEnableOrder(ambrelProfile()), ambrel);
    EXPECT_EQ(closeDisableOrder(legacyProfile()), legacy);
    EXPECT_EQ(identityEnableOrder(legacyProfile()), legacy);
    // The legacy profile toggles fewer buttons while polling, having no torque commands.
    EXPECT_TRUE(monitorToggleOrder(legacyProfile()).size() <
                monitorToggleOrder(ambrelProfile()).size());
}

}  // namespace
}  // namespace ambrel::test
