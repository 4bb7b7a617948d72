// Connect, the baud scan and Close against the virtual controller on a real pseudo-terminal.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "link/Connection.h"
#include "link/LinkTexts.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "tests/support/PortOnSim.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

// Drives Connection against a simulated controller on a pseudo-terminal and checks the baud scan
// from both sides: the simulator's log of frames with the line speed each arrived at, and the
// harness's record of pauses, chunks, message boxes and the Close button. ScanHarness stands in
// for the window, holding the speed list position, stopping the scan when a chunk starting with
// the identity code arrives, and really sleeping in the pause function so the timing reaches the
// line. The Ambrel profile steps through 1200, 9600, 19200, 38400 and 115200 and wraps, while the
// legacy profile repeats at 1200 only; kSwitchRequestSize picks the switch requests out of the
// simulator's log by length.
constexpr std::size_t kSwitchRequestSize = 5;

// A connection as the window wires it: the receive handler ends the scan on a chunk that begins
// with the identity code, and every box and button change is recorded.
class ScanHarness {
public:
    // The speed list's getter and setter just read and write speedPosition, so a test can move the
    // selection as a user would and see where the scan left it.
    explicit ScanHarness(const BuildProfile& profile) : connection(profile) {
        connection.setSpeedList([this] { return speedPosition; },
                                [this](int position) { speedPosition = position; });
        // Each pause is recorded and also slept for real, so the simulator hears the same gaps a
        // real tool would produce.
        connection.setPauseFunction([this](int ms) {
            pauses.push_back(ms);
            QThread::msleep(ms);
        });
        QObject::connect(
            &connection.port(), &SerialPort::chunkReceived, [this](const QByteArray& chunk) {
                chunks.push_back(chunk);
                // Stopping the scan inside the receive handler, as the window does, means no
                // request follows the identity chunk; the frame counts in the tests rely on this.
                if (!chunk.isEmpty() && static_cast<std::uint8_t>(chunk[0]) == BlockInfo)
                    connection.stopScan();
            });
        QObject::connect(&connection, &Connection::errorBox,
                         [this](const QString& text) { errorBoxes.push_back(text); });
        QObject::connect(&connection, &Connection::plainBox,
                         [this](const QString& text) { plainBoxes.push_back(text); });
        QObject::connect(&connection, &Connection::closeButtonEnabled,
                         [this](bool enabled) { closeEnabled = enabled; });
        QObject::connect(&connection, &Connection::linkClosed, [this] { ++linkClosedCount; });
    }

    // Looks through every chunk, not only the last, since later replies may follow the identity.
    bool identified() const {
        for (const QByteArray& chunk : chunks)
            if (!chunk.isEmpty() && static_cast<std::uint8_t>(chunk[0]) == BlockInfo) return true;
        return false;
    }

    Connection connection;
    // -1 means nothing selected; connecting sets it to 0 even when the open then fails.
    int speedPosition = -1;
    std::vector<int> pauses;
    std::vector<QByteArray> chunks;
    std::vector<QString> errorBoxes;
    std::vector<QString> plainBoxes;
    bool closeEnabled = false;
    int linkClosedCount = 0;
};

// Reduces the heard frames to the line speed each one arrived at, in order.
std::vector<int> speedsOf(const std::vector<SimOnPty::HeardFrame>& frames) {
    std::vector<int> speeds;
    for (const auto& frame : frames) speeds.push_back(frame.lineSpeed);
    return speeds;
}

class ScanFindsController : public ::testing::TestWithParam<int> {};

TEST_P(ScanFindsController, everyRequestLeavesAtItsCandidateSpeedUntilTheIdentityArrives) {
    const int listening = GetParam();
    SimOnPty sim(listeningAt(listening));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(ambrelProfile());

    tool.connection.connectToController(sim.devicePath());
    EXPECT_TRUE(tool.closeEnabled);
    EXPECT_TRUE(tool.connection.isPortOpen());
    AMBREL_ASSERT_WITHIN(tool.identified(), 10s);
    EXPECT_FALSE(tool.connection.scanRunning());
    runEventLoopFor(500ms);

    // expected is the candidates up to and including the controller's speed, e.g. listening at
    // 19200 gives {1200, 9600, 19200}; every parameter is in the list, so find never returns the
    // end.
    const std::vector<int> candidates{1200, 9600, 19200, 38400, 115200};
    const auto found = std::find(candidates.begin(), candidates.end(), listening);
    const std::vector<int> expected(candidates.begin(), found + 1);
    const auto frames = sim.framesOf(kSwitchRequestSize);
    EXPECT_EQ(speedsOf(frames), expected);
    // Each request is the same switch-to-9600 frame whatever speed it leaves at, which is why the
    // port ends at 9600 once identified.
    for (const auto& frame : frames) EXPECT_EQ(frame.bytes, BaudSwitchRequest(9600));
    // The position ends on the index of the found speed, e.g. 19200 gives 2.
    EXPECT_EQ(tool.speedPosition, static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(tool.connection.port().baudRate(), 9600);

    // Exactly one chunk, the identity reply, arrives; its bytes 2 to 17 are the simulator's
    // 16-byte identity payload.
    ASSERT_EQ(tool.chunks.size(), 1u);
    const auto identity = sim->identity().payload();
    EXPECT_EQ(tool.chunks[0].mid(2, 16), toByteArray(identity));
    // A pause of 80 ms before and after each request, nothing else.
    EXPECT_EQ(tool.pauses, std::vector<int>(2 * expected.size(), 80));
}

// Test names come out as at1200, at9600 and so on.
INSTANTIATE_TEST_SUITE_P(BaudScan, ScanFindsController,
                         ::testing::Values(1200, 9600, 19200, 38400, 115200),
                         [](const auto& info) { return "at" + std::to_string(info.param); });

class ScanWithSilentController : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sim.start(), ""); }

    // Counts the frames heard so far that have the length of a switch request.
    std::size_t requestsHeard() const { return sim.framesOf(kSwitchRequestSize).size(); }

    // Listens at a speed the tool never tries: it hears every request as garbage.
    SimOnPty sim{listeningAt(57600)};
    ScanHarness tool{ambrelProfile()};
};

TEST_F(ScanWithSilentController, candidatesWrapFrom115200To1200) {
    tool.connection.connectToController(sim.devicePath());
    // Seven requests cover all five candidates and then the wrap back to 1200 and 9600; at 57600
    // the simulator decodes none of them as a request.
    AMBREL_ASSERT_WITHIN(requestsHeard() >= 7, 10s);
    const auto speeds = speedsOf(sim.framesOf(kSwitchRequestSize));
    const std::vector<int> expected{1200, 9600, 19200, 38400, 115200, 1200, 9600};
    EXPECT_EQ(std::vector<int>(speeds.begin(), speeds.begin() + 7), expected);
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(ScanWithSilentController, scanContinuesAfterTheSpeedTheUserSelected) {
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(requestsHeard() == 1, 3s);
    // Moving the selection to 3 after the first request makes the next candidate position 4,
    // 115200, then 1200: the scan reads the list each step instead of keeping its own counter.
    tool.speedPosition = 3;
    AMBREL_ASSERT_WITHIN(requestsHeard() == 3, 3s);
    const auto speeds = speedsOf(sim.framesOf(kSwitchRequestSize));
    EXPECT_EQ(speeds, (std::vector<int>{1200, 115200, 1200}));
}

TEST_F(ScanWithSilentController, closeStopsAllFurtherRequests) {
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(requestsHeard() == 2, 3s);
    // Close must emit linkClosed once, end the scan, leave the line silent for the following
    // second and refuse any further send.
    tool.connection.closeConnection();
    EXPECT_FALSE(tool.connection.isPortOpen());
    EXPECT_FALSE(tool.connection.scanRunning());
    EXPECT_EQ(tool.linkClosedCount, 1);
    const std::size_t bytesAtClose = sim.bytesHeard();
    runEventLoopFor(1s);
    EXPECT_EQ(sim.bytesHeard(), bytesAtClose);
    EXPECT_FALSE(tool.connection.send(ReadRequest(BlockBasic)));
}

TEST_F(ScanWithSilentController, connectDuringTheScanRestartsAt1200) {
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(requestsHeard() == 3, 3s);
    // A second connect resets the position to 0 and the earlier scan does not go on, so five
    // requests read 1200, 9600, 19200, 1200, 9600.
    tool.connection.connectToController(sim.devicePath());
    EXPECT_EQ(tool.speedPosition, 0);
    AMBREL_ASSERT_WITHIN(requestsHeard() == 5, 3s);
    const auto speeds = speedsOf(sim.framesOf(kSwitchRequestSize));
    EXPECT_EQ(speeds, (std::vector<int>{1200, 9600, 19200, 1200, 9600}));
}

TEST_F(ScanWithSilentController, refusedWriteEndsTheScanWithErrorSending) {
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(requestsHeard() == 1, 3s);
    // After the hang-up the next write is refused, which stops the scan with a single
    // kErrorSending box.
    sim->hangUp();
    AMBREL_ASSERT_WITHIN(!tool.plainBoxes.empty(), 3s);
    EXPECT_EQ(tool.plainBoxes, std::vector<QString>{kErrorSending});
    EXPECT_FALSE(tool.connection.scanRunning());
    // The speed stays at the candidate the request was meant for.
    EXPECT_EQ(tool.connection.port().baudRate(), 9600);
    EXPECT_EQ(tool.speedPosition, 1);
    // Half a second more shows that no second box follows.
    runEventLoopFor(500ms);
    EXPECT_EQ(tool.plainBoxes.size(), 1u);
}

TEST(Connect, portTextIsLookedUpUnderDev) {
    SimOnPty sim(listeningAt(1200));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(ambrelProfile());
    // Only the name below /dev is typed; connect looks it up there, and deviceName shows the full
    // path.
    const QString portText = sim.devicePath().mid(QStringLiteral("/dev/").size());  // "pts/N"
    tool.connection.connectToController(portText);
    EXPECT_TRUE(tool.errorBoxes.empty());
    AMBREL_EXPECT_WITHIN(tool.identified(), 3s);
    EXPECT_EQ(tool.connection.port().deviceName(), sim.devicePath());
}

// The profile is a function so each instantiation fetches the program's own BuildProfile.
struct ProgramRow {
    const char* name;
    const BuildProfile& (*profile)();
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const ProgramRow& row, std::ostream* out) { *out << row.name; }

class RelativePortText : public testing::TestWithParam<ProgramRow> {};

// A link to the controller's device in the working folder, typed as "./controller". The two
// programs' cases may run at once (ctest -j): each one's "./controller" is a device of its own.
TEST_P(RelativePortText, opensFromTheWorkingFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    sim::SimOptions options = listeningAt(1200);  // both programs ask at 1200 first
    options.linkPath = folder.filePath("controller").toStdString();
    SimOnPty sim(options);
    ASSERT_EQ(sim.start(), "");
    const QString before = QDir::currentPath();
    // The working folder is process-wide; it is put back before any check can end the test.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    ScanHarness tool(GetParam().profile());
    tool.connection.connectToController(QStringLiteral("./controller"));
    // Until the controller answers or the open has failed; the deadline is only for a scan that
    // never ends.
    waitFor([&] { return tool.identified() || !tool.errorBoxes.empty(); }, 15s);
    QDir::setCurrent(before);
    EXPECT_EQ(tool.errorBoxes, std::vector<QString>{});
    EXPECT_TRUE(tool.identified());
}

INSTANTIATE_TEST_SUITE_P(Programs, RelativePortText,
                         testing::Values(ProgramRow{"Ambrel", ambrelProfile},
                                         ProgramRow{"Legacy", legacyProfile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Connect, openFailureShowsErrorAndSendsNothing) {
    ScanHarness tool(ambrelProfile());
    // No such device exists under /dev, so the open fails at once: one kErrorOpeningPort box,
    // Close stays disabled and no pause shows a request was ever attempted.
    tool.connection.connectToController(QStringLiteral("ttyAMBRELMISSING0"));
    EXPECT_EQ(tool.errorBoxes, std::vector<QString>{kErrorOpeningPort});
    EXPECT_FALSE(tool.connection.isPortOpen());
    EXPECT_FALSE(tool.closeEnabled);
    EXPECT_FALSE(tool.connection.scanRunning());
    EXPECT_EQ(tool.speedPosition, 0);
    EXPECT_TRUE(tool.pauses.empty());
}

TEST(Connect, reopenPortAfterIdentityKeepsTheNegotiatedSpeed) {
    SimOnPty sim(listeningAt(19200));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(ambrelProfile());
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(tool.identified(), 5s);
    // The reopened port keeps the speed negotiated by the scan: the next request reaches the
    // simulator at 9600 and its reply makes a second chunk.
    EXPECT_EQ(tool.connection.reopenPort(), "");
    sim->clearLogs();
    ASSERT_TRUE(tool.connection.send(ReadRequest(BlockPedal)));
    AMBREL_ASSERT_WITHIN(sim->requests().size() == 1, 2s);
    EXPECT_EQ(sim->requests()[0].lineSpeed, 9600);
    AMBREL_EXPECT_WITHIN(tool.chunks.size() == 2, 2s);
}

// The earlier program talks at 1200 bit/s only and repeats its request every 80 + 80 + 500 ms.
TEST(LegacyScan, repeatsTheRequestAt1200AndNeverFindsA9600Controller) {
    SimOnPty sim(listeningAt(9600));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(legacyProfile());
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(sim.framesOf(kSwitchRequestSize).size() >= 3, 5s);
    const auto receptions = sim->receptions();
    for (const auto& frame : sim.framesOf(kSwitchRequestSize)) {
        EXPECT_EQ(frame.lineSpeed, 1200);
        EXPECT_EQ(frame.bytes, (Bytes{0x11, 0x51, 0x04, 0xB0, 0x05}));
    }
    ASSERT_GE(receptions.size(), 3u);
    // One cycle is 80 + 80 + 500 = 660 ms; 620 leaves 40 ms below it for the gap between
    // receptions.
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_GE(receptions[i].atMs - receptions[i - 1].atMs, 620.0);
    EXPECT_TRUE(sim->requests().empty());
    EXPECT_FALSE(tool.identified());
    EXPECT_EQ(tool.speedPosition, 0);
    tool.connection.closeConnection();
}

TEST(LegacyScan, tickLeavesTheSpeedListAlone) {
    SimOnPty sim(listeningAt(9600));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(legacyProfile());
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(sim.framesOf(kSwitchRequestSize).size() == 1, 3s);
    // The legacy tick never writes the position, so -1 survives and the next request still goes
    // out at 1200.
    tool.speedPosition = -1;  // the user emptied the list's selection
    AMBREL_ASSERT_WITHIN(sim.framesOf(kSwitchRequestSize).size() == 2, 3s);
    EXPECT_EQ(tool.speedPosition, -1);
    EXPECT_EQ(sim.framesOf(kSwitchRequestSize).back().lineSpeed, 1200);
    tool.connection.closeConnection();
}

// The earlier program's one way to a stopped scan.
TEST(LegacyScan, refusedWriteEndsTheScanWithErrorSendingAt1200) {
    SimOnPty sim(listeningAt(9600));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(legacyProfile());
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(sim.framesOf(kSwitchRequestSize).size() == 1, 3s);
    // The first request goes out 80 ms after the open and is followed by another 80 ms.
    ASSERT_GE(tool.pauses.size(), 2u);
    EXPECT_EQ(tool.pauses[0], 80);
    EXPECT_EQ(tool.pauses[1], 80);
    sim->hangUp();
    AMBREL_ASSERT_WITHIN(!tool.plainBoxes.empty(), 3s);
    EXPECT_EQ(tool.plainBoxes, std::vector<QString>{kErrorSending});
    // The legacy scan stays at 1200 and position 0 when the write is refused.
    EXPECT_FALSE(tool.connection.scanRunning());
    EXPECT_EQ(tool.connection.port().baudRate(), 1200);
    EXPECT_EQ(tool.speedPosition, 0);
    runEventLoopFor(1s);
    EXPECT_EQ(tool.plainBoxes.size(), 1u);
}

TEST(LegacyScan, portTextIsHandedOverUnchanged) {
    ScanHarness tool(legacyProfile());
    // Unlike the Ambrel profile, the legacy profile does not prefix /dev/: the text reaches the
    // port as typed.
    tool.connection.connectToController(QStringLiteral("COM10"));
    EXPECT_EQ(tool.connection.port().deviceName(), "COM10");
    // There is no such device here: the open fails as any other, and nothing is sent.
    EXPECT_EQ(tool.errorBoxes, std::vector<QString>{kErrorOpeningPort});
    EXPECT_TRUE(tool.pauses.empty());
}

TEST(LegacyScan, findsA1200ControllerAndStaysAt1200) {
    SimOnPty sim(listeningAt(1200));
    ASSERT_EQ(sim.start(), "");
    ScanHarness tool(legacyProfile());
    tool.connection.connectToController(sim.devicePath());
    AMBREL_ASSERT_WITHIN(tool.identified(), 5s);
    EXPECT_EQ(tool.connection.port().baudRate(), 1200);
    // The simulator still listening at 1200 and a single request show that no speed switch
    // happened.
    EXPECT_EQ(sim->listeningSpeed(), 1200);
    EXPECT_EQ(sim.framesOf(kSwitchRequestSize).size(), 1u);
}

}  // namespace
}  // namespace ambrel::test
