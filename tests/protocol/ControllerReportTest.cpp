// What the dispatcher tells the view about the controller's values: the values of every read
// response it fills, the page of every write the controller accepts, the end of a Read Flash, and
// every change of the pending operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "protocol/RejectionMessages.h"
#include "tests/protocol/DispatchFixture.h"

namespace ambrel::test {
namespace {

// Logs the reports into the same event log as everything else, so that their order shows.
class ReportingWindow : public DispatchWindow {
public:
    // Each report's values as the dispatcher delivered them, kept apart from the text log so the
    // values themselves can be compared.
    std::vector<FieldUpdates> reports;

    void controllerReported(const FieldUpdates& values) override {
        reports.push_back(values);
        // Named by the page of the first field, like the "fill <title>" lines, so the log shows
        // each report next to the fill it follows.
        events.push_back("reported " + std::string(pageTitle(values.front().first->page)));
    }
    void readFlashCompleted() override { events.push_back("read flash completed"); }
};

// The window is declared before the dispatcher and the commands, so it is built before their
// initializers take it by reference.
struct ReportSession {
    explicit ReportSession(const BuildProfile& profile = ambrelProfile())
        : dispatcher(window, window, profile), commands(window, window, dispatcher, profile) {
        window.values = sendableParameters();
        // Values every entry check accepts.
        window.values.at(Page::Basic, "SMS").text = "6";
        window.values.at(Page::PedalAssist, "SC").text = "50";
        window.values.at(Page::PedalAssist, "SDN").text = "5";
        window.values.at(Page::PedalAssist, "CD").text = "4";
        window.values.at(Page::PedalAssist, "KC").text = "30";
        window.values.at(Page::ThrottleHandle, "SC").text = "50";
        // Registered after construction, so only changes made by a test's own steps are recorded,
        // in the order they happen.
        dispatcher.observePendingOperation(
            [this](PendingOperation operation) { operations.push_back(operation); });
    }
    // Matches by bare prefix, unlike Session::lines, so a kind also matches any longer word that
    // starts with it.
    std::vector<std::string> lines(std::string_view kind) const {
        std::vector<std::string> out;
        for (const std::string& line : window.events)
            if (line.rfind(kind, 0) == 0) out.push_back(line);
        return out;
    }

    ReportingWindow window;
    ResponseDispatcher dispatcher;
    PageCommands commands;
    std::vector<PendingOperation> operations;
};

using Events = std::vector<std::string>;

TEST(ControllerReports, aReadReportsExactlyTheValuesItFilledAndABadOneNothing) {
    ReportSession s;
    s.dispatcher.setPendingOperation(PendingOperation::Read);
    // Flipping the lowest bit of the final byte breaks the response's checksum, so this block must
    // be rejected without any report.
    Bytes damaged = blockResponse(Page::PedalAssist, 3);
    damaged.back() ^= 1;
    s.dispatcher.handleChunk(damaged);
    EXPECT_TRUE(s.window.reports.empty());

    s.dispatcher.handleChunk(blockResponse(Page::PedalAssist, 3));
    ASSERT_EQ(s.window.reports.size(), 1u);
    EXPECT_EQ(s.window.reports[0], s.window.fills.back());
    // Reported once the fields show the values, before the port is reopened.
    EXPECT_EQ(s.lines("fill").size(), 1u);
    // The last three events fix the order: the fields are filled, the report follows, and only
    // then is the port reopened.
    const Events tail(s.window.events.end() - 3, s.window.events.end());
    EXPECT_EQ(tail, (Events{"fill Pedal Assist", "reported Pedal Assist", "reopen"}));
}

struct WriteRow {
    const char* name;
    Page page;
    Command command;
    friend void PrintTo(const WriteRow& row, std::ostream* out) { *out << row.name; }
};

class AcceptedWrites : public testing::TestWithParam<WriteRow> {};

TEST_P(AcceptedWrites, reportThePageAsItWentOutAndRefusalsReportNothing) {
    const WriteRow& row = GetParam();
    ReportSession s;
    s.dispatcher.handleChunk(identityResponse());  // MaxCurrent for the Limited Current check
    // Text that encodes to the same bytes as "12": the report carries the controller's reading.
    const ParameterField& entry = pageFields(row.page).back();
    // Only when the page's last field is an entry: "012" differs from the expected "12", so the
    // check below shows the report holds the decoded sent bytes, not the window's text.
    if (entry.kind == FieldKind::Entry) s.window.values[entry].text = "012";

    s.commands.run(row.command);
    ASSERT_EQ(s.window.sent.size(), 1u);
    // Status 0 refuses the write, while acceptance echoes the block length as the status.
    s.dispatcher.handleChunk(acknowledgement(static_cast<std::uint8_t>(blockCode(row.page)), 0));
    EXPECT_TRUE(s.window.reports.empty()) << "a refusal is no report";

    s.commands.run(row.command);
    s.dispatcher.handleChunk(acceptance(row.page));
    ASSERT_EQ(s.window.reports.size(), 1u);
    // Drops the sent frame's three leading bytes and its trailing checksum, so the payload decodes
    // as the controller will store it; the report must equal that, one update per field of the
    // page.
    const FieldUpdates expected = decodeBlock(
        row.page, Bytes(s.window.sent.back().begin() + 3, s.window.sent.back().end() - 1));
    EXPECT_EQ(s.window.reports[0], expected);
    EXPECT_EQ(s.window.reports[0].size(), pageFields(row.page).size());
    if (entry.kind == FieldKind::Entry) {
        for (const auto& [field, value] : s.window.reports[0])
            if (field == &entry) {
                EXPECT_EQ(value.text, "12");
            }
    }
    // Reported before the success box.
    const Events reportedAndAfter = s.lines("reported");
    // Compares positions in the log: the first report line must come before the page's success
    // prompt.
    EXPECT_LT(std::find(s.window.events.begin(), s.window.events.end(), reportedAndAfter[0]),
              std::find(s.window.events.begin(), s.window.events.end(),
                        "prompt " + setSuccessfullyMessage(row.page)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AcceptedWrites,
    testing::Values(WriteRow{"basic", Page::Basic, Command::WriteBasic},
                    WriteRow{"pedalAssist", Page::PedalAssist, Command::WritePedalAssist},
                    WriteRow{"throttleHandle", Page::ThrottleHandle, Command::WriteThrottleHandle},
                    WriteRow{"torque", Page::Torque, Command::WriteTorque}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers every request the session sends until it sends no more.
void answerEveryRequest(ReportSession& s) {
    // Walks sent by index because each answer can append the next request; the cap of 10 stops a
    // chain that would never end.
    for (std::size_t answered = 0; answered < s.window.sent.size() && answered < 10; ++answered) {
        // Copied, not referenced, because handling the chunk can push onto sent, and a growing
        // vector may reallocate.
        const Bytes request = s.window.sent[answered];
        const auto code = request[1];
        // A write gets an acknowledgement echoing its third byte as status; a read of the torque
        // monitor gets the monitor response; any other read gets a block response whose page is
        // its code minus BlockBasic.
        if (request[0] == WriteLead)
            s.dispatcher.handleChunk(acknowledgement(code, request[2]));
        else if (code == BlockTorqueMonitor)
            s.dispatcher.handleChunk(monitorResponse());
        else
            s.dispatcher.handleChunk(blockResponse(static_cast<Page>(code - BlockBasic), 1));
    }
}

struct ProgramRow {
    const char* name;
    const BuildProfile& (*profile)();
    friend void PrintTo(const ProgramRow& row, std::ostream* out) { *out << row.name; }
};

class ReadFlashEnd : public testing::TestWithParam<ProgramRow> {};

TEST_P(ReadFlashEnd, isReportedOnceJustBeforeItsBoxAndNotWhenTheChainStops) {
    ReportSession s(GetParam().profile());
    s.commands.run(Command::ReadFlash);
    answerEveryRequest(s);
    // One report per page of the profile, one Read Flash end, and its box as the last event.
    EXPECT_EQ(s.lines("reported").size(), GetParam().profile().pages.size());
    EXPECT_EQ(s.lines("read flash completed").size(), 1u);
    const Events tail(s.window.events.end() - 2, s.window.events.end());
    EXPECT_EQ(tail, (Events{"read flash completed", "prompt Read Flash successfully."}));

    // A port that does not reopen after the chain's last step ends it without its box.
    const BuildProfile& profile = GetParam().profile();
    ReportSession stopped(profile);
    stopped.commands.run(Command::ReadFlash);
    // The chain's last step is the torque monitor read when the profile has one, else the read of
    // its last chain page.
    const std::uint8_t lastStep = profile.hasTorqueMonitor
                                      ? static_cast<std::uint8_t>(BlockTorqueMonitor)
                                      : static_cast<std::uint8_t>(blockCode(profile.lastChainPage));
    for (std::size_t i = 0; i < stopped.window.sent.size() && i < 10; ++i) {
        const std::uint8_t code = stopped.window.sent[i][1];
        // Set just before that step is answered, so only the reopen after the chain's final answer
        // fails.
        if (code == lastStep) stopped.window.reopenError = "Error opening serial port";
        stopped.dispatcher.handleChunk(
            code == BlockTorqueMonitor ? monitorResponse()
                                       : blockResponse(static_cast<Page>(code - BlockBasic), 1));
    }
    // Shows the chain did reach its last step, so the missing end and box come from the failed
    // reopen, not from an earlier stop.
    EXPECT_EQ(stopped.window.sent.back()[1], lastStep);
    EXPECT_TRUE(stopped.lines("read flash completed").empty());
    EXPECT_TRUE(stopped.lines("prompt").empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadFlashEnd,
                         testing::Values(ProgramRow{"Ambrel", ambrelProfile},
                                         ProgramRow{"Legacy", legacyProfile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PendingOperationChanges, reachTheObserverOnceEachAndFromEverySource) {
    ReportSession s;
    s.commands.run(Command::ReadBasic);
    s.dispatcher.handleChunk(blockResponse(Page::Basic, 1));
    s.commands.run(Command::ReadFlash);
    s.dispatcher.setPendingOperation(PendingOperation::FlashRead);  // no change: not reported
    s.dispatcher.abandonPendingOperation();
    // ReadBasic sets Read, and its response returns to Idle; ReadFlash sets FlashRead; setting
    // FlashRead again is skipped; abandoning gives Idle.
    EXPECT_EQ(s.operations,
              (std::vector<PendingOperation>{PendingOperation::Read, PendingOperation::Idle,
                                             PendingOperation::FlashRead, PendingOperation::Idle}));

    // A write whose block cannot be encoded stores nothing in the end.
    s.operations.clear();
    // Pending is set to Write before encoding fails and then drops back to Idle, so the observer
    // sees both changes.
    s.window.values.at(Page::Torque, "DV0").text = "70000";
    s.commands.run(Command::WriteTorque);
    EXPECT_EQ(s.operations,
              (std::vector<PendingOperation>{PendingOperation::Write, PendingOperation::Idle}));
}

}  // namespace
}  // namespace ambrel::test
