// The page commands: entry checks with their bounds and order, PendingOp stored before each
// send and left alone by a refused command, the two refusals of the encoder reaching the user,
// and the torque monitor's polling.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "CommandButtons.h"
#include "DispatchFixture.h"
#include "Frames.h"
#include "Profiles.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;
using Command = void (PageCommands::*)();

// A session connected to a controller whose maximum current is 25 A, with a Read Flash chain
// pending, so that a refused command visibly leaves PendingOp alone.
Session& connected(Session& s) {
    s.receive(identityResponse());
    s.setOp(OpFlashRead);
    s.clear();
    return s;
}

struct CheckRow {
    const char* name;
    Command command;
    Page page;
    const char* key;
    const char* text;
    const char* message;  // empty: the checks pass and the block goes out
};

constexpr const char* kAccepted = "";

const CheckRow kCheckRows[] = {
    {"limitedCurrentAtMaxCurrent", &PageCommands::BitBtn4Click, Page::Basic, "LC", "25", kAccepted},
    {"limitedCurrentAboveMaxCurrent", &PageCommands::BitBtn4Click, Page::Basic, "LC", "26",
     "The Limited Current is out of range,Please input again."},
    {"limitedCurrentZero", &PageCommands::BitBtn4Click, Page::Basic, "LC", "0", kAccepted},
    {"spdMeterSignal36", &PageCommands::BitBtn4Click, Page::Basic, "SMS", "36", kAccepted},
    {"spdMeterSignal37", &PageCommands::BitBtn4Click, Page::Basic, "SMS", "37",
     "The SpdMeter Signal is out of range,Please input again."},
    {"spdMeterSignal0", &PageCommands::BitBtn4Click, Page::Basic, "SMS", "0",
     "The SpdMeter Signal is out of range,Please input again."},
    {"pedalStartCurrent101", &PageCommands::BitBtn7Click, Page::PedalAssist, "SC", "101",
     "The Start Current is out of range,Please input again."},
    {"startupDgree21", &PageCommands::BitBtn7Click, Page::PedalAssist, "SDN", "21",
     "The Startup Dgree is out of range,Please input again."},
    {"timeOfStop0", &PageCommands::BitBtn7Click, Page::PedalAssist, "TS", "0", kAccepted},
    {"timeOfStop255", &PageCommands::BitBtn7Click, Page::PedalAssist, "TS", "255", kAccepted},
    {"timeOfStop256", &PageCommands::BitBtn7Click, Page::PedalAssist, "TS", "256",
     "The Time of stop is out of range,Please input again."},
    {"currentDecay9", &PageCommands::BitBtn7Click, Page::PedalAssist, "CD", "9",
     "The Current Decay is out of range,Please input again."},
    {"stopDecay255", &PageCommands::BitBtn7Click, Page::PedalAssist, "SD", "255", kAccepted},
    {"stopDecay256", &PageCommands::BitBtn7Click, Page::PedalAssist, "SD", "256",
     "The Stop Decay is out of range,Please input again."},
    {"keepCurrent0", &PageCommands::BitBtn7Click, Page::PedalAssist, "KC", "0",
     "The Keep Current is out of range,Please input again."},
    {"startVoltage0", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "SV", "0", kAccepted},
    {"startVoltage50", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "SV", "50", kAccepted},
    {"startVoltage51", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "SV", "51",
     "The Start Voltage is out of range,Please input again."},
    {"endVoltage50", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "EV", "50", kAccepted},
    {"endVoltage51", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "EV", "51",
     "The End Voltage is out of range,Please input again."},
    {"throttleStartCurrent0", &PageCommands::BitBtn9Click, Page::ThrottleHandle, "SC", "0",
     "The Start Current is out of range,Please input again."},
    {"baseVoltage5000", &PageCommands::BitBtn15Click, Page::Torque, "BV", "5000", kAccepted},
    {"baseVoltage5001", &PageCommands::BitBtn15Click, Page::Torque, "BV", "5001",
     "The BaseVoltage of  is out of range,Please input again."},
    {"errorVoltageMin5000", &PageCommands::BitBtn15Click, Page::Torque, "EV0", "5000", kAccepted},
    {"errorVoltageMin5001", &PageCommands::BitBtn15Click, Page::Torque, "EV0", "5001",
     "The ErrorVoltage of Min is out of range,Please input again."},
    {"errorVoltageMaxIsNotChecked", &PageCommands::BitBtn15Click, Page::Torque, "EV1", "9999",
     kAccepted},
    {"writeFlashLimitedCurrent", &PageCommands::BitBtn3Click, Page::Basic, "LC", "26",
     "The Limited Current is out of range,Please input again."},
    {"writeFlashThrottleEndVoltage", &PageCommands::BitBtn3Click, Page::ThrottleHandle, "EV", "51",
     "The End Voltage is out of range,Please input again."},
    {"writeFlashKeepCurrent", &PageCommands::BitBtn3Click, Page::PedalAssist, "KC", "101",
     "The Keep Current is out of range,Please input again."},
    {"writeFlashIgnoresTorquePage", &PageCommands::BitBtn3Click, Page::Torque, "BV", "6000",
     kAccepted},
};

// Both programs run the same checks; the earlier one has none on the Torque page it lacks.
struct ProgramCheck {
    std::string program;
    const BuildProfile* profile;
    CheckRow row;
};
void PrintTo(const ProgramCheck& check, std::ostream* out) {
    *out << check.program << "_" << check.row.name;
}

std::vector<ProgramCheck> checksOfBothPrograms() {
    std::vector<ProgramCheck> checks;
    for (const auto& [program, profile] :
         {std::pair{"Ambrel", &ambrelProfile()}, std::pair{"Legacy", &legacyProfile()}})
        for (const CheckRow& row : kCheckRows)
            if (std::find(profile->pages.begin(), profile->pages.end(), row.page) !=
                profile->pages.end())
                checks.push_back({program, profile, row});
    return checks;
}

class EntryChecks : public testing::TestWithParam<ProgramCheck> {};

TEST_P(EntryChecks, boundsDecideWhetherTheBlockGoesOut) {
    const CheckRow& row = GetParam().row;
    Session s(*GetParam().profile);
    connected(s);
    s.set(row.page, row.key, row.text);
    (s.commands.*row.command)();
    const bool flash = row.command == &PageCommands::BitBtn3Click;
    if (std::string(row.message).empty()) {
        EXPECT_EQ(s.lines("prompt"), Events{});
        ASSERT_EQ(s.window.sent.size(), 1u);
        EXPECT_EQ(s.window.sent[0][1], flash ? BlockBasic : blockCode(row.page));
        EXPECT_EQ(s.op(), flash ? OpFlashWrite : OpWrite);
    } else {
        EXPECT_EQ(s.events(), Events{std::string("prompt ") + row.message});
        EXPECT_EQ(s.op(), OpFlashRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EntryChecks, testing::ValuesIn(checksOfBothPrograms()),
                         [](const auto& info) {
                             return info.param.program + "_" + info.param.row.name;
                         });

TEST(EntryChecks, firstFailingCheckInOrderIsTheOnlyMessage) {
    Session s(ambrelProfile());
    connected(s);
    s.set(Page::PedalAssist, "SC", "0");
    s.set(Page::PedalAssist, "KC", "0");
    s.commands.BitBtn7Click();
    EXPECT_EQ(s.events(), Events{"prompt The Start Current is out of range,Please input again."});

    // Write Flash checks Keep Current after the Throttle Handle page.
    s.clear();
    s.set(Page::PedalAssist, "SC", "50");
    s.set(Page::ThrottleHandle, "SV", "51");
    s.commands.BitBtn3Click();
    EXPECT_EQ(s.events(), Events{"prompt The Start Voltage is out of range,Please input again."});
    EXPECT_EQ(s.op(), OpFlashRead);
}

TEST(EntryChecks, limitedCurrentBoundIsZeroBeforeAnyIdentity) {
    Session s(ambrelProfile());
    s.set(Page::Basic, "LC", "1");
    s.commands.BitBtn4Click();
    EXPECT_EQ(s.events(), Events{"prompt The Limited Current is out of range,Please input again."});
}

TEST(EntryChecks, textThatIsNotANumberEndsTheCommandWithTheConversionError) {
    for (const char* text : {"", "2147483648", "12a"}) {
        Session s(ambrelProfile());
        connected(s);
        s.set(Page::PedalAssist, "SC", text);
        s.commands.BitBtn7Click();
        EXPECT_EQ(s.events(),
                  Events{"error '" + std::string(text) + "' is not a valid integer value"});
        EXPECT_EQ(s.op(), OpFlashRead);
    }
}

TEST(EntryChecks, refusedThrottleWriteLetsARunningReadFlashGoOn) {
    Session s(ambrelProfile());
    connected(s);
    s.set(Page::ThrottleHandle, "SV", "51");
    s.commands.BitBtn9Click();
    s.clear();
    s.receive(blockResponse(Page::ThrottleHandle));
    EXPECT_EQ(s.lines("send"), Events{"send 11 55"});
    EXPECT_EQ(s.op(), OpFlashRead);
}

// After the checks the encoder reads every field once more. A text that is not a number is the
// platform's conversion error and leaves the write pending; a value the wire cannot carry, or a
// list with nothing picked, is refused like a check, with its field brought into view.

TEST(EncoderRefusals, conversionErrorAfterTheChecksLeavesTheWritePending) {
    Session s(ambrelProfile());
    connected(s);
    s.set(Page::Basic, "ALC0", "");
    s.commands.BitBtn4Click();
    EXPECT_EQ(s.events(), Events{"error '' is not a valid integer value"});
    EXPECT_EQ(s.op(), OpWrite);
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
    const Row rows[] = {
        {"negativeLimitedCurrent", &PageCommands::BitBtn4Click, Page::Basic, "LC", "-1",
         "focus Basic Edit1"},
        {"byteTooWide", &PageCommands::BitBtn15Click, Page::Torque, "SBT", "300",
         "focus Torque Edit43"},
        {"nothingPicked", &PageCommands::BitBtn7Click, Page::PedalAssist, "DA", nullptr,
         "focus Pedal Assist ComboBox7"},
        {"nothingPickedDuringWriteFlash", &PageCommands::BitBtn3Click, Page::Basic, "SMM", nullptr,
         "focus Basic ComboBox5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Session s(ambrelProfile());
        connected(s);
        if (row.text)
            s.set(row.page, row.key, row.text);
        else
            s.window.values.at(row.page, row.key).position = -1;
        PendingOp opInsideBox = -99;
        s.window.whilePromptOpen = [&](const std::string&) { opInsideBox = s.op(); };
        (s.commands.*row.command)();
        ASSERT_EQ(s.events().size(), 2u);
        EXPECT_EQ(s.events()[0].rfind("prompt ", 0), 0u);
        EXPECT_EQ(s.events()[1], row.focus);
        EXPECT_TRUE(s.window.sent.empty());
        EXPECT_EQ(s.op(), OpFlashRead);
        EXPECT_EQ(opInsideBox, OpFlashRead);
    }
}

TEST(ReadCommands, storePendingOpThenSend) {
    struct Row {
        Command command;
        PendingOp op;
        std::string sent;
    };
    const Row rows[] = {
        {&PageCommands::BitBtn5Click, OpRead, "send 11 52"},
        {&PageCommands::BitBtn6Click, OpRead, "send 11 53"},
        {&PageCommands::BitBtn8Click, OpRead, "send 11 54"},
        {&PageCommands::BitBtn14Click, OpRead, "send 11 55"},
        {&PageCommands::BitBtn2Click, OpFlashRead, "send 11 52"},
        {&PageCommands::BitBtn12Click, OpRead, "send 11 56"},
    };
    for (const Row& row : rows) {
        Session s(ambrelProfile());
        s.setOp(OpWrite);
        (s.commands.*row.command)();
        EXPECT_EQ(s.op(), row.op) << row.sent;
        EXPECT_EQ(s.lines("send"), Events{row.sent});
        EXPECT_EQ(s.events().front(), "pause 50");
    }
}

TEST(ReadCommands, refusedSendKeepsTheStoredValue) {
    Session s(ambrelProfile());
    s.window.sendSucceeds = false;
    s.commands.BitBtn8Click();
    EXPECT_EQ(s.lines("plain"), Events{"plain Error sending!"});
    EXPECT_EQ(s.op(), OpRead);
}

TEST(ReadCommands, legacyHasNoTorqueOrMonitorCommands) {
    Session s(legacyProfile());
    for (Command command :
         {&PageCommands::BitBtn14Click, &PageCommands::BitBtn15Click, &PageCommands::BitBtn12Click,
          &PageCommands::BitBtn13Click, &PageCommands::Timer2Timer})
        (s.commands.*command)();
    EXPECT_EQ(s.events(), Events{});
    EXPECT_EQ(s.op(), OpIdle);
}

// The torque monitor.

const std::string kMonitorButtons =
    "BitBtn11 BitBtn9 BitBtn8 BitBtn7 BitBtn6 BitBtn5 BitBtn4 BitBtn3 BitBtn2 BitBtn14 BitBtn15 "
    "BitBtn1 BitBtn12";

TEST(TorqueMonitor, continuousGetTwicePollsWithABlinkingCaptionAndStops) {
    Session s(ambrelProfile());
    s.commands.BitBtn13Click();
    EXPECT_EQ(s.events(), (Events{"monitor timer on", "disable " + kMonitorButtons}));
    EXPECT_TRUE(s.window.sent.empty());

    s.clear();
    s.commands.Timer2Timer();
    s.commands.Timer2Timer();
    EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "caption BitBtn13 Continuous Get",
                                  "pause 50", "send 11 56", "caption BitBtn13 "}));
    EXPECT_EQ(s.op(), OpRead);

    s.clear();
    s.commands.BitBtn13Click();
    EXPECT_EQ(s.events(), (Events{"monitor timer off", "caption BitBtn13 Continuous Get",
                                  "enable " + kMonitorButtons}));
    EXPECT_FALSE(s.window.monitorTimerOn);
}

TEST(TorqueMonitor, blinkFlagCarriesOverAStopAndStart) {
    Session s(ambrelProfile());
    s.commands.BitBtn13Click();
    s.commands.Timer2Timer();
    s.commands.BitBtn13Click();
    s.commands.BitBtn13Click();
    s.clear();
    s.commands.Timer2Timer();
    EXPECT_EQ(s.lines("caption"), Events{"caption BitBtn13 "});
    EXPECT_EQ(s.commands.blinkFlag(), 0);
}

TEST(TorqueMonitor, getReadsOnceAndSwitchesTheTimerOff) {
    Session s(ambrelProfile());
    s.window.monitorTimerOn = true;
    s.commands.BitBtn12Click();
    EXPECT_EQ(s.events(), (Events{"pause 50", "send 11 56", "monitor timer off"}));
    EXPECT_EQ(s.op(), OpRead);
}

TEST(TorqueMonitor, tabClickGivesUpThePendingOperation) {
    Session s(ambrelProfile());
    s.commands.BitBtn12Click();
    s.commands.TabbedNotebook1Click();
    EXPECT_EQ(s.op(), OpIdle);
}

TEST(CommandButtons, closeAndIdentityListsFollowTheProgram) {
    const std::vector<std::string_view> ambrel{
        "BitBtn11", "BitBtn9", "BitBtn8",  "BitBtn7",  "BitBtn6",  "BitBtn5", "BitBtn4",
        "BitBtn3",  "BitBtn2", "BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15"};
    const std::vector<std::string_view> legacy{"BitBtn11", "BitBtn9", "BitBtn8",
                                               "BitBtn7",  "BitBtn6", "BitBtn5",
                                               "BitBtn4",  "BitBtn3", "BitBtn2"};
    EXPECT_EQ(closeDisableOrder(ambrelProfile()), ambrel);
    EXPECT_EQ(identityEnableOrder(ambrelProfile()), ambrel);
    EXPECT_EQ(closeDisableOrder(legacyProfile()), legacy);
    EXPECT_EQ(identityEnableOrder(legacyProfile()), legacy);
    EXPECT_TRUE(monitorToggleOrder(legacyProfile()).size() <
                monitorToggleOrder(ambrelProfile()).size());
}

}  // namespace
}  // namespace ambrel::test
