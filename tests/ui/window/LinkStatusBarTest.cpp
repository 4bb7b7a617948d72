// The status bar's line over a whole scan, a command that waits for its answer, the box that
// ends a wait, the torque poll and a recording, against the virtual controller on a
// pseudo-terminal.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "tests/support/SimOnPty.h"
#include "tests/support/WindowHarness.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// Adds a manufacturer and model to the options from listeningAt, so a scan that reaches the
// controller ends on a line naming "ABCD M001".
sim::SimOptions identifiedListeningAt(int speed) {
    sim::SimOptions options = listeningAt(speed);
    options.identity.manufacturer = "ABCD";
    options.identity.model = "M001";
    return options;
}

// Each test starts the virtual controller on its pseudo-terminal, points the window's port list at
// it, and keeps every text the status bar announced, in order, for comparison as a whole.
class StatusLine : public ::testing::Test {
protected:
    explicit StatusLine(int controllerSpeed = 9600, const BuildProfile& profile = ambrelProfile())
        : sim(identifiedListeningAt(controllerSpeed)), h(profile) {
        // Connected in the constructor, before SetUp and any click, so no line change of a scan
        // goes unrecorded.
        QObject::connect(status(), &LinkStatusBar::lineChanged,
                         [this](const QString& text) { lines << text; });
    }

    void SetUp() override {
        // A non-empty result from start is its error; it stops the test here before any click
        // reaches a port that is not there.
        ASSERT_EQ(sim.start(), "");
        // Connect opens whatever the port list's text names, so this makes it open the
        // pseudo-terminal.
        h.portList()->setEditText(sim.devicePath());
    }

    LinkStatusBar* status() { return h.probe().linkStatus(); }
    QString line() { return status()->lineText(); }
    void click(Command command) { QTest::mouseClick(h.button(command), Qt::LeftButton); }
    // Polls until the line equals the text exactly; a line that only starts with it keeps the wait
    // going until the deadline.
    bool lineBecomes(const QString& text, std::chrono::milliseconds deadline = 5s) {
        return waitFor([&] { return line() == text; }, deadline);
    }

    // Declared before the harness, so the controller is built first and destroyed last, after the
    // window has let go of its port.
    SimOnPty sim;
    WindowHarness h;
    // Appended to by the lineChanged connection.
    QStringList lines;
};

// Uses a bar without a window or controller, so each line comes only from the calls made here.
TEST(StatusLineForScreenReaders, isHeardWithEveryMessageShownInItsPlace) {
    LinkStatusBar bar(ambrelProfile());
    const auto heard = [&bar] {
        // The accessible name is "Link status: " followed by the text the bar shows at that
        // moment.
        return QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name);
    };
    EXPECT_EQ(heard(), "Link status: Not connected");
    bar.scanRequestSent(1200);
    EXPECT_EQ(heard(), "Link status: Scanning: trying 1200 bit/s");
    // A problem replaces the scan line in the same place.
    bar.showProblem("The backup could not be written");
    EXPECT_EQ(heard(), "Link status: The backup could not be written");
    // Clearing the message brings back the line that was under it, not "Not connected".
    bar.clearMessage();
    EXPECT_EQ(heard(), "Link status: Scanning: trying 1200 bit/s");
}

class StatusLineAtAnotherSpeed : public StatusLine {
protected:
    // The controller listens at 38400 bit/s, the last of the speeds tried below.
    StatusLineAtAnotherSpeed() : StatusLine(38400) {}
};

TEST_F(StatusLineAtAnotherSpeed, followsTheScanThroughTheSpeedsToTheController) {
    EXPECT_EQ(line(), "Not connected");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(status());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StatusBar);

    click(Command::Connect);
    // A whole scan through four speeds can take longer than the default five seconds.
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 9600 bit/s", 10s)) << line().toStdString();
    // Each speed appears once in scan order before the connected line, so no speed was announced
    // twice.
    EXPECT_EQ(lines, (QStringList{"Scanning: trying 1200 bit/s", "Scanning: trying 9600 bit/s",
                                  "Scanning: trying 19200 bit/s", "Scanning: trying 38400 bit/s",
                                  "Connected to ABCD M001 at 9600 bit/s"}));

    // Checked at once, without waiting: closing sets the line in the same call.
    click(Command::Close);
    EXPECT_EQ(line(), "Not connected");
}

class StatusLineWithoutAnswer : public StatusLine {
protected:
    // The scan tries 1200, 9600, 19200 and 38400 among its five speeds, so every request goes
    // unanswered.
    StatusLineWithoutAnswer() : StatusLine(57600) {}  // a speed no candidate reaches
};

TEST_F(StatusLineWithoutAnswer, addsWhatToCheckAfterTwoFullCyclesAndScansOn) {
    click(Command::Connect);
    const QString advice = " - no answer yet: check that the controller is powered";
    // Watches the current line, which also becomes the last entry in lines.
    ASSERT_TRUE(waitFor([&] { return line().contains(advice); }, 10s)) << line().toStdString();
    // Ten requests, two at each of the five speeds, went unanswered before the advice.
    const qsizetype firstAdvice =
        std::find_if(lines.begin(), lines.end(),
                     [&](const QString& text) { return text.contains(advice); }) -
        lines.begin();
    // Index 10 means ten plain scan lines came first and the eleventh was the first to carry the
    // advice.
    EXPECT_EQ(firstAdvice, 10);
    // The advice is added to the line of the next cycle, which starts again at 1200 bit/s.
    EXPECT_TRUE(line().startsWith("Scanning: trying 1200 bit/s"));
    EXPECT_TRUE(line().contains("transmit and receive are crossed"));
    EXPECT_TRUE(line().contains("this is the controller's port"));
    EXPECT_TRUE(line().contains("no other program holds the port"));

    // Bytes that reach the controller after the advice show that the scan kept sending instead of
    // stopping.
    const std::size_t heard = sim.bytesHeard();
    ASSERT_TRUE(waitFor([&] { return sim.bytesHeard() > heard; }, 5s)) << "the scan goes on";
    click(Command::Close);
    EXPECT_EQ(line(), "Not connected");
}

TEST_F(StatusLine, countsTheSecondsACommandWaitsAndShowsThePoll) {
    click(Command::Connect);
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 9600 bit/s", 10s));

    // The controller stays silent, so Read Basic waits and its count keeps running.
    sim->injectFault({sim::Fault::NoAnswer});
    click(Command::ReadBasic);
    // The seconds of the wait, or -1 when the line shows no wait for Read Basic.
    const auto waited = [&] {
        // Static, so the pattern is compiled once. It accepts only one decimal, as in "Read Basic
        // (1.3 s)", where group 1 is "1.3".
        static const QRegularExpression pattern(
            R"(^Waiting for the controller: Read Basic \((\d+\.\d) s\)$)");
        const QRegularExpressionMatch match = pattern.match(line());
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    const double first = waited();
    // The count starts at zero right after the click.
    EXPECT_GE(first, 0.0) << line().toStdString();
    EXPECT_LT(first, 0.5);
    // A count of 1.0 or more shows that the line is rewritten while the wait goes on, not only
    // when it starts.
    ASSERT_TRUE(waitFor([&] { return waited() >= 1.0; }, 3s)) << line().toStdString();
    double previous = -1;
    for (const QString& text : lines) {
        if (!text.contains("Read Basic")) continue;
        // For "Waiting for the controller: Read Basic (0.4 s)", the text after '(' is "0.4 s)" and
        // its first word is "0.4".
        const double seconds = text.section('(', 1).section(' ', 0, 0).toDouble();
        // Strictly greater, so the same count announced twice fails. Starting previous at -1 lets
        // the first count of 0.0 pass.
        EXPECT_GT(seconds, previous) << "the count only goes up";
        previous = seconds;
    }
    // A page change gives the wait up.
    h.probe().notebook()->tabBar()->tabBarClicked(0);
    // The line returns at once, with no wait on the missing answer.
    EXPECT_EQ(line(), "Connected to ABCD M001 at 9600 bit/s");

    click(Command::ReadFlash);
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 9600 bit/s", 5s));
    // The answered command still showed a wait, at 0.0 s, before the line came back.
    EXPECT_TRUE(lines.contains("Waiting for the controller: Read Flash (0.0 s)"));

    click(Command::ContinuousGet);
    // The first click starts the poll, and the line says so at once.
    EXPECT_EQ(line(), "Reading the torque sensor every 500 ms");
    const std::size_t polls = sim->requests().size();
    // Three more requests show that the poll is running and that the line holds while it runs.
    ASSERT_TRUE(waitFor([&] { return sim->requests().size() >= polls + 3; }, 5s));
    EXPECT_EQ(line(), "Reading the torque sensor every 500 ms");
    // A second click stops the poll.
    click(Command::ContinuousGet);
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 9600 bit/s", 2s)) << line().toStdString();
}

// A command that ends in a box after the pages were read: the fault the controller is given
// first, or an entry typed wrong so that nothing is sent.
struct BoxedCommand {
    // Names the case in test output and in the instantiated test name.
    const char* name;
    Command command;
    // Left empty, the controller answers as usual.
    std::optional<sim::FaultRequest> fault;
    // Null leaves the Limited Current field as read. An empty string clears it, so Write Basic
    // refuses the entry before sending.
    const char* typedLimitedCurrent;
    // The exact text expected in the box.
    const char* box;
};

// Lets googletest print a failing parameter by its name instead of its bytes.
void PrintTo(const BoxedCommand& c, std::ostream* os) { *os << c.name; }

class StatusLineAfterABox : public StatusLine, public ::testing::WithParamInterface<BoxedCommand> {
protected:
    // Clicks and waits for the box; its text.
    QString boxAfter(Command command) {
        // Counted before the click, so an older box does not end the wait.
        const std::size_t boxes = h.boxes().count();
        click(command);
        // On timeout the empty string returned makes the caller's comparison fail with a readable
        // value.
        if (!waitFor([&] { return h.boxes().count() > boxes; }, 10s)) return {};
        return h.boxes().texts().back();
    }
};

TEST_P(StatusLineAfterABox, waitsNoLongerOnceTheAnswerIsHandledOrNothingWasSent) {
    const BoxedCommand& c = GetParam();
    const QString connected = "Connected to ABCD M001 at 9600 bit/s";
    click(Command::Connect);
    ASSERT_TRUE(lineBecomes(connected, 10s));
    // Reading the flash first fills the pages, so a later write has values to send.
    ASSERT_EQ(boxAfter(Command::ReadFlash).toStdString(), "Read Flash successfully.");
    EXPECT_EQ(line(), connected);

    // Given after the read, so only the command under test meets the fault.
    if (c.fault) sim->injectFault(*c.fault);
    if (c.typedLimitedCurrent) h.edit(Page::Basic, "LC")->setText(c.typedLimitedCurrent);
    EXPECT_EQ(boxAfter(c.command).toStdString(), c.box);
    EXPECT_EQ(line(), connected);
    // Nor does a count of the wait come back later.
    EXPECT_FALSE(waitFor([&] { return line().startsWith("Waiting for the controller"); }, 1500ms))
        << line().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, StatusLineAfterABox,
    ::testing::Values(
        BoxedCommand{
            "readFlashSucceeded", Command::ReadFlash, {}, nullptr, "Read Flash successfully."},
        BoxedCommand{"writeFlashRefused", Command::WriteFlash,
                     sim::FaultRequest{sim::Fault::RefuseField, 22}, nullptr,
                     "The SpdMT setting error,Please reset."},
        BoxedCommand{"writeBasicRefused", Command::WriteBasic,
                     sim::FaultRequest{sim::Fault::RefuseField, 4}, nullptr,
                     "The Limit Current2 setting error,Please reset"},
        BoxedCommand{"writeBasicEntryError",
                     Command::WriteBasic,
                     {},
                     "",
                     "'' is not a valid integer value."}),
    [](const ::testing::TestParamInfo<BoxedCommand>& info) {
        // Case names become part of the test names, so each must be unique and valid as a name.
        return std::string(info.param.name);
    });

TEST_F(StatusLine, saysWhileARecordingOfThePollRuns) {
    click(Command::Connect);
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 9600 bit/s", 10s));
    click(Command::ContinuousGet);
    // The folder and the file recorded into are removed when the test ends.
    QTemporaryDir folder;
    TorqueLog& log = h.probe().torqueTools()->log();
    ASSERT_TRUE(log.startRecording(folder.filePath("ride.csv")));
    // The recording line carries the file name without its folder.
    EXPECT_EQ(status()->recordingText(), "Recording torque to ride.csv");
    // The recording has its own label, so the poll line stays as it was.
    auto* shown = h.named<QLabel>(NamedWidget::RecordingStatusLine);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Two samples show that the recording is taking poll results while the poll line is unchanged.
    ASSERT_TRUE(waitFor([&] { return log.recordedSamples() >= 2; }, 5s));
    EXPECT_EQ(line(), "Reading the torque sensor every 500 ms");

    log.stopRecording();
    EXPECT_EQ(status()->recordingText(), "");
    EXPECT_FALSE(shown->isVisible());
    // Stops the poll that the test started.
    click(Command::ContinuousGet);
}

class LegacyStatusLine : public StatusLine {
protected:
    // The legacy profile tries a single speed per cycle, so a cycle is one request.
    LegacyStatusLine() : StatusLine(9600, legacyProfile()) {}  // not where the program scans
};

TEST_F(LegacyStatusLine, countsACycleAsOneRequestAtItsOneSpeed) {
    click(Command::Connect);
    const QString scanning = "Scanning: trying 1200 bit/s";
    const QString advice =
        scanning +
        " - no answer yet: check that the controller is powered, that transmit and receive are "
        "crossed in the wiring, that this is the controller's port, and that no other program "
        "holds the port";
    // The advice appears within five seconds, since each cycle is one request.
    ASSERT_TRUE(lineBecomes(advice, 5s)) << line().toStdString();
    // Exactly two announcements: the plain scan line, then the same line with the advice, and
    // nothing between them.
    EXPECT_EQ(lines, (QStringList{scanning, advice}));
    // The third request carried the advice: two went unanswered before it.
    EXPECT_EQ(sim.framesOf(5).size(), 3u);

    // Moving the controller to the speed the scan is trying lets the next request get its answer.
    sim->setListeningSpeed(1200);
    ASSERT_TRUE(lineBecomes("Connected to ABCD M001 at 1200 bit/s", 5s)) << line().toStdString();
}

}  // namespace
}  // namespace ambrel::test
