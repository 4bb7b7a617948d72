// Write Selected: the blocks built from the controller's values with only the chosen changes, the
// entry checks before anything goes out, the writes and read-backs through the dispatcher without
// a box, and the ways a run ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "protocol/SelectedWrite.h"
#include "tests/protocol/DispatchFixture.h"

namespace ambrel::test {
namespace {

// Keeps what the write reports so the tests can check its lines, failed fields, reports and end
// line without a window; page state changes are dropped.
class RecordingListener : public SelectedWriteListener {
public:
    std::vector<std::string> lines;
    std::vector<std::string> failed;  // "page key"
    std::vector<FieldUpdates> reports;
    std::string endLine;
    // verified holds the flag given to finished; awaited counts awaitingAnswer calls and ignores
    // their argument.
    bool verified = false;
    int awaited = 0;

    void line(const std::string& text) override { lines.push_back(text); }
    void pageStateChanged(Page, PageWriteState) override {}
    // Title and key joined by one space, e.g. Pedal Assist with SC gives "Pedal Assist SC", the
    // form the failed checks compare against.
    void fieldFailed(const ParameterField& field) override {
        failed.push_back(std::string(pageTitle(field.page)) + " " + std::string(field.key));
    }
    void controllerReported(const FieldUpdates& values) override { reports.push_back(values); }
    void awaitingAnswer(int) override { ++awaited; }
    void finished(const std::string& text, bool allVerified) override {
        endLine = text;
        verified = allVerified;
    }
};

// Returns the map's own field, so its address can be compared with the pointers in a plan's
// problems and in the chosen list.
const ParameterField& field(Page page, std::string_view key) { return *findField(page, key); }

// One Write Selected run over a dispatcher session: the controller's values are the window's, the
// shown values start equal to them, and change() edits shown and picks fields.
struct WriteRun {
    // Members are built in declaration order, session, listener, then write, so write is handed a
    // window, dispatcher and listener that already exist.
    WriteRun() : session(ambrelProfile()), write(session.window, session.dispatcher, listener) {
        controller = session.window.values;
        shown = controller;
    }

    // Chooses the field and gives it a new shown value.
    void change(Page page, std::string_view key, std::string text, bool chosen = true) {
        // With chosen false the shown value changes but the field is not picked, which the plan
        // case uses to prove that unchosen edits stay out of the block.
        shown.at(page, key).text = std::move(text);
        if (chosen) this->chosen.push_back(&field(page, key));
    }
    SelectedWritePlan plan() const {
        // Only plans: nothing is sent, so a plan can be inspected, or refused, before start().
        return planSelectedWrite(controller, shown, chosen, 25, session.profile);
    }
    void start() {
        SelectedWritePlan p = plan();
        // An ASSERT in a void helper returns only from start(), so the calling test goes on;
        // planned is then left as it was.
        ASSERT_TRUE(p.ok());
        planned = p;
        // Clears what the session recorded before the run, so events() afterwards holds only what
        // the run did.
        session.clear();
        // planned keeps the plan because p is moved into the write.
        write.start(std::move(p));
    }
    const PageWrite& pageWrite(Page page) const {
        // Searches the plan kept by start(), so call it only after start() and for a page that has
        // a chosen change.
        return *std::find_if(planned.pages.begin(), planned.pages.end(),
                             [page](const PageWrite& w) { return w.page == page; });
    }
    // The controller's read response carrying the block as it went out.
    Bytes asWritten(Page page) const {
        // Wraps the planned payload in a read response under the page's block code, so the
        // read-back matches what went out.
        return readResponse(static_cast<std::uint8_t>(blockCode(page)), pageWrite(page).payload);
    }
    // Gathers every box kind the session records; an empty result means the run showed no dialog.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const char* kind : {"prompt", "plain", "error", "focus", "fill"})
            for (const std::string& line : session.lines(kind)) out.push_back(line);
        return out;
    }

    Session session;
    RecordingListener listener;
    SelectedWrite write;
    ParameterSet controller;
    ParameterSet shown;
    std::vector<const ParameterField*> chosen;
    SelectedWritePlan planned;
};

// SC and KC both change on screen and LC on Basic too, but only SC is chosen: the one Pedal Assist
// block must equal the controller's values with SC set to 55.
TEST(SelectedWritePlan, blockCarriesChosenChangeAndControllersOwnValuesElsewhere) {
    WriteRun r;
    r.controller.at(Page::PedalAssist, "SC").text = "30";
    r.controller.at(Page::PedalAssist, "KC").text = "40";
    r.shown = r.controller;
    r.change(Page::PedalAssist, "SC", "55");
    r.change(Page::PedalAssist, "KC", "60", false);  // shown, not chosen
    r.shown.at(Page::Basic, "LC").text = "12";       // a change on a page nothing is chosen of

    const SelectedWritePlan plan = r.plan();
    ASSERT_TRUE(plan.ok());
    // Basic is left out because none of its fields is chosen.
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_EQ(plan.pages[0].page, Page::PedalAssist);
    ParameterSet expected = r.controller;
    expected.at(Page::PedalAssist, "SC").text = "55";
    EXPECT_EQ(plan.pages[0].payload, encodeBlock(Page::PedalAssist, expected).payload);
    EXPECT_EQ(plan.pages[0].payload[3], 55);   // Start Current: the chosen value
    EXPECT_EQ(plan.pages[0].payload[10], 40);  // Keep Current: the controller's own
    // KC and LC differ on screen but count for nothing.
    EXPECT_EQ(plan.changeCount(), 1);
}

// One entry check: the field, the text that fails it, and the message the plan must give.
struct ProblemRow {
    const char* name;
    Page page;
    std::string_view key;
    std::string text;
    std::string message;
};
// Names each parameter in gtest output by its row name.
void PrintTo(const ProblemRow& row, std::ostream* out) { *out << row.name; }

class SelectedWritePlanProblems : public ::testing::TestWithParam<ProblemRow> {};

// The page's own entry checks, with the messages its "Write" shows, and the values its block
// cannot carry, stop the plan: nothing of it may go out, not even the other pages.
TEST_P(SelectedWritePlanProblems, nameTheFieldAndSendNothing) {
    // ALC1 on Basic is also chosen and valid, so the case shows that a problem on one page keeps
    // every other page from being sent.
    const ProblemRow& row = GetParam();
    WriteRun r;
    r.change(Page::Basic, "ALC1", "70");
    r.change(row.page, row.key, row.text);
    const SelectedWritePlan plan = r.plan();
    // Exactly one problem: the valid ALC1 adds none.
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].field, &field(row.page, row.key));
    EXPECT_EQ(plan.problems[0].message, row.message);

    r.session.clear();
    // start() is handed the plan with its problem; nothing may go out and the write must not be
    // running.
    r.write.start(plan);
    EXPECT_TRUE(r.session.window.sent.empty());
    EXPECT_FALSE(r.write.running());
}

// Messages are compared exactly, odd spacing and commas included; the ALC0 row is caught only
// because 300 does not fit the block's byte, 0 to 255.
INSTANTIATE_TEST_SUITE_P(
    , SelectedWritePlanProblems,
    ::testing::Values(ProblemRow{"startCurrentOutOfRange", Page::PedalAssist, "SC", "0",
                                 "The Start Current is out of range,Please input again."},
                      ProblemRow{"limitedCurrentAboveMaximum", Page::Basic, "LC", "26",
                                 "The Limited Current is out of range,Please input again."},
                      ProblemRow{"baseVoltageOutOfRange", Page::Torque, "BV", "5001",
                                 "The BaseVoltage of  is out of range,Please input again."},
                      ProblemRow{"notAnInteger", Page::ThrottleHandle, "EV", "",
                                 "'' is not a valid integer value"},
                      ProblemRow{
                          "uncheckedValueTooWideForItsByte", Page::Basic, "ALC0", "300",
                          "Assit0: Limit Current(%): 300 is out of range; accepted 0 to 255."}),
    [](const auto& info) { return std::string(info.param.name); });

// Three changes over two pages: each block is written and accepted in turn, then each page is read
// back, and every request has a 50 ms pause before it and a reopen after it.
TEST(SelectedWrite, writesEachPageThenReadsBackWithoutABox) {
    WriteRun r;
    r.change(Page::Basic, "ALC2", "70");
    r.change(Page::ThrottleHandle, "SV", "12");
    r.change(Page::ThrottleHandle, "EV", "40");
    r.start();

    // The answers come in the order the run asks for them; each one lets the next request go out.
    r.session.receive(acceptance(Page::Basic));
    r.session.receive(acceptance(Page::ThrottleHandle));
    r.session.receive(r.asWritten(Page::Basic));
    r.session.receive(r.asWritten(Page::ThrottleHandle));

    // Builds the expected event text for a page's write from the planned payload, so the test does
    // not restate byte values.
    const auto write = [&](Page page) {
        return sendLine(
            WriteRequest(static_cast<std::uint8_t>(blockCode(page)), r.pageWrite(page).payload));
    };
    // Both writes come before any read-back; the two short requests are the reads of Basic and
    // then Throttle Handle.
    const std::vector<std::string> expected = {"pause 50",
                                               write(Page::Basic),
                                               "reopen",
                                               "pause 50",
                                               write(Page::ThrottleHandle),
                                               "reopen",
                                               "pause 50",
                                               "send 11 52",
                                               "reopen",
                                               "pause 50",
                                               "send 11 54",
                                               "reopen"};
    EXPECT_EQ(r.session.events(), expected);
    // Three, because SV and EV on Throttle Handle count apart from ALC2.
    EXPECT_EQ(r.listener.endLine, "3 changes written and verified");
    EXPECT_TRUE(r.listener.verified);
    EXPECT_FALSE(r.write.running());
    EXPECT_EQ(r.session.op(), PendingOperation::Idle);
    // Each accepted block and each read-back reached the marks; the pages were left alone.
    EXPECT_EQ(r.listener.reports.size(), 4u);
    EXPECT_TRUE(r.boxes().empty());

    // The answers are the window's again.
    r.session.setOp(PendingOperation::Write);
    r.session.receive(acceptance(Page::Basic));
    EXPECT_EQ(r.session.lines("prompt"),
              std::vector<std::string>{"prompt Basic Set successfully."});
}

// During a run, abandoning leaves the pending operation in place so the run's answer still finds
// it; once the run is over the same call drops what a window command awaits.
TEST(SelectedWrite, aPageTabClickedDuringARunLeavesItTheAnswerItAwaits) {
    WriteRun r;
    r.change(Page::Basic, "ALC2", "70");
    r.start();
    // Once after each request: the write, then the read-back.
    r.session.commands.abandonPendingOperation();
    EXPECT_EQ(r.session.op(), PendingOperation::Write);
    r.session.receive(acceptance(Page::Basic));
    r.session.commands.abandonPendingOperation();
    // After the acceptance the run has moved on to its read-back, so Read is pending.
    EXPECT_EQ(r.session.op(), PendingOperation::Read);
    r.session.receive(r.asWritten(Page::Basic));
    EXPECT_EQ(r.listener.endLine, "1 change written and verified");

    // With no run out, a tab click gives up what the window's own command awaits.
    r.session.commands.readPage(Page::Basic);
    r.session.commands.abandonPendingOperation();
    EXPECT_EQ(r.session.op(), PendingOperation::Idle);
}

// The acknowledgement refuses SC: the field is named, Throttle Handle is never written, Pedal
// Assist is read back, and the end line counts both changes as not taken.
TEST(SelectedWrite, refusedFieldIsNamedLaterPagesStayUnsentAndTheAnsweredOneIsReadBack) {
    WriteRun r;
    r.change(Page::PedalAssist, "SC", "60");
    r.change(Page::ThrottleHandle, "SV", "12");
    r.start();

    r.session.receive(acknowledgement(0x53, 3));  // Start Current refused
    EXPECT_NE(std::find(r.listener.lines.begin(), r.listener.lines.end(),
                        "Pedal Assist: the controller refused Start Current: The Start "
                        "Current setting error,Please reset."),
              r.listener.lines.end());
    EXPECT_EQ(r.listener.failed, std::vector<std::string>{"Pedal Assist SC"});
    // After a refusal the next request is the read of the same block, not the next page's write.
    EXPECT_EQ(r.session.window.sent.back(), ReadRequest(0x53));

    // The read-back carries the controller's unchanged values, so SC did not take.
    r.session.receive(readResponse(0x53, encodeBlock(Page::PedalAssist, r.controller).payload));
    EXPECT_EQ(r.listener.endLine,
              "0 of 2 changes written and verified; did not take: Start Current (Pedal "
              "Assist), Start Voltage (Throttle Handle)");
    EXPECT_FALSE(r.listener.verified);
    // The Throttle Handle block never went out.
    for (const Bytes& frame : r.session.window.sent) EXPECT_NE(frame[1], 0x54);
    EXPECT_TRUE(r.boxes().empty());
}

// The block is accepted, but the read-back keeps KC at 30, so only KC is reported failed and SC
// counts as verified.
TEST(SelectedWrite, readBackThatDiffersNamesTheFieldThatDidNotTake) {
    WriteRun r;
    r.change(Page::PedalAssist, "SC", "60");
    r.change(Page::PedalAssist, "KC", "70");
    r.start();
    r.session.receive(acceptance(Page::PedalAssist));
    Bytes held = r.pageWrite(Page::PedalAssist).payload;
    held[10] = 30;  // Keep Current stayed as it was
    r.session.receive(readResponse(0x53, held));

    EXPECT_EQ(r.listener.failed, std::vector<std::string>{"Pedal Assist KC"});
    EXPECT_EQ(r.listener.endLine,
              "1 of 2 changes written and verified; did not take: Keep Current (Pedal Assist)");
    // What the controller holds after all is the last word for the marks.
    EXPECT_EQ(r.listener.reports.back()[10].second.text, "30");
}

// One way a run can end after Basic is accepted and Pedal Assist is sent, with the end line it
// must give.
struct EndRow {
    const char* name;
    std::function<void(WriteRun&)> cause;
    std::string endLine;
};
void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

class SelectedWriteEnds : public ::testing::TestWithParam<EndRow> {};

// Basic is written and accepted, Pedal Assist is out when the run ends: nothing more goes out,
// the end line says what became of each page, and a late answer opens no box.
TEST_P(SelectedWriteEnds, stopAtOnceWithALineAndIgnoreLateAnswers) {
    // By the time cause runs, Basic is accepted and the Pedal Assist write is out.
    WriteRun r;
    r.change(Page::Basic, "ALC2", "70");
    r.change(Page::PedalAssist, "SC", "60");
    r.start();
    r.session.receive(acceptance(Page::Basic));
    // Counted before the end; the check below allows at most one more frame after it.
    const std::size_t sent = r.session.window.sent.size();

    GetParam().cause(r);
    EXPECT_FALSE(r.write.running());
    EXPECT_EQ(r.listener.endLine, GetParam().endLine);
    EXPECT_EQ(r.session.op(), PendingOperation::Idle);
    EXPECT_LE(r.session.window.sent.size(), sent + 1);

    // A late acceptance and a late timeout after the end must add no events and no new line.
    r.session.clear();
    r.session.receive(acceptance(Page::PedalAssist));
    r.write.answerMissing();
    EXPECT_TRUE(r.session.events().empty());
    EXPECT_EQ(r.listener.lines.back(), GetParam().endLine);
}

INSTANTIATE_TEST_SUITE_P(
    , SelectedWriteEnds,
    ::testing::Values(
        EndRow{"portClosed", [](WriteRun& r) { r.write.stop("The port was closed."); },
               "The port was closed. Write Selected stopped: Basic written, not read back; "
               "Pedal Assist sent, not acknowledged."},
        EndRow{"noAnswer", [](WriteRun& r) { r.write.answerMissing(); },
               "No answer from the controller within 2 s. Write Selected stopped: Basic written, "
               "not read back; Pedal Assist sent, not acknowledged."},
        EndRow{"damagedAcknowledgement",
               [](WriteRun& r) {
                   // A short answer under the Pedal Assist code; the expected line shows the
                   // dispatcher reporting it as a checksum error.
                   r.session.receive(bytes({0x53, 0x0B, 0x00}));
               },
               "Write The Pedal Assist Info CheckSum Error. Write Selected stopped: Basic "
               "written, not read back; Pedal Assist sent, not acknowledged."},
        EndRow{"portNotReopened",
               [](WriteRun& r) {
                   // Makes the reopen after the acceptance fail with this message, which the end
                   // line quotes.
                   r.session.window.reopenError = "Could not open /dev/ttyUSB0";
                   r.session.receive(acceptance(Page::PedalAssist));
               },
               "The port did not open again: Could not open /dev/ttyUSB0 Write Selected stopped: "
               "Basic written, not read back; Pedal Assist sent, not acknowledged."}),
    [](const auto& info) { return std::string(info.param.name); });

// The send that follows Basic's acceptance fails with the device gone; the run ends with a line
// instead of the window's error box, and Pedal Assist still counts as sent.
TEST(SelectedWrite, portGoneOnSendEndsTheRunWithoutTheErrorBox) {
    WriteRun r;
    r.change(Page::Basic, "ALC2", "70");
    r.change(Page::PedalAssist, "SC", "60");
    r.start();
    // Set after start(), so Basic's own write has already gone out.
    r.session.window.sendSucceeds = false;
    r.session.window.deviceIsGone = true;
    r.session.receive(acceptance(Page::Basic));

    EXPECT_EQ(r.listener.endLine,
              "The port is gone: the device was unplugged or closed. Write Selected stopped: "
              "Basic written, not read back; Pedal Assist sent, not acknowledged.");
    EXPECT_TRUE(r.boxes().empty());
    EXPECT_EQ(r.session.op(), PendingOperation::Idle);
}

}  // namespace
}  // namespace ambrel::test
