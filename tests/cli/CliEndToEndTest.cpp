// ambrel-cli as a real process against the virtual controller on a pseudo-terminal: every
// command, every exit code, both protocols, and the controller's faults.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "files/ParameterFile.h"
#include "protocol/BlockCodec.h"
#include "protocol/FieldWrites.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

using sim::Fault;
using sim::FaultRequest;
using sim::Request;

class CliEndToEnd : public ::testing::Test {
protected:
    // Only when the temporary folder was made and the runtime folder created inside it does the
    // test go on, so no CLI run can fall back to the user's own runtime folder or history.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        // A runtime folder that others may enter is refused by Qt.
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Replaces any simulator started earlier in the same test, so a test may start a second one at
    // another speed. The empty string from start() means the simulator came up; any other text is
    // its error and stops the test.
    void startSim(sim::SimOptions options = {}) {
        m_sim = std::make_unique<SimOnPty>(std::move(options));
        ASSERT_EQ(m_sim->start(), "");
    }
    // Valid only after startSim; m_sim is null until then.
    SimOnPty& sim() { return *m_sim; }

    // Puts --port and the simulator's device path ahead of the command and its options, so the CLI
    // talks to the pseudo-terminal and picks no port of its own. Needs startSim first.
    QStringList onPort(const QStringList& arguments) const {
        return QStringList{QStringLiteral("--port"), m_sim->devicePath()} + arguments;
    }

    // A runtime folder of the test's own, so that the ports offered are the system's and the
    // test's only.
    QString runtimeFolder() const { return m_folder.filePath(QStringLiteral("run")); }
    // Keeps the rest of the caller's environment and overrides just two variables, so each run
    // sees only the test's own runtime folder and history.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        // The commands record into a history of the test's own, not the user's.
        environment.insert(QStringLiteral("AMBREL_HISTORY"),
                           m_folder.filePath(QStringLiteral("history.sqlite")));
        return environment;
    }
    // Runs the CLI to its end or to the deadline and collects the exit code and both outputs.
    // Tests that must act while the command is running use CliProcess directly instead.
    CliResult run(const QStringList& arguments, std::chrono::milliseconds deadline = 20s) {
        return runCli(arguments, deadline, environment());
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    // A missing or unreadable file gives an empty array rather than an error, so a comparison
    // against it fails plainly.
    QByteArray contentOf(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The pages as the controller holds them.
    ParameterSet controllerPages(const BuildProfile& profile) {
        // Decodes the blocks the simulated controller holds, one per page of the profile, looked
        // up by each page's block code. Tests use the result as the expected side of their
        // comparisons.
        ParameterSet values;
        for (Page page : profile.pages)
            writeValues(values, decodeBlock(page, m_sim->controller().block(
                                                      static_cast<std::uint8_t>(blockCode(page)))));
        return values;
    }
    // A parameter file with the controller's pages and a few edits, saved as the window saves.
    QString editedFile(const BuildProfile& profile,
                       const QString& name = QStringLiteral("bike.el")) {
        // Starts from what the controller holds, so the saved file can differ from the controller
        // only in the keys set below. The diff and dry-run tests build their expected lines from
        // exactly these keys.
        ParameterSet values = controllerPages(profile);
        values.at(Page::Basic, "LC").text = "17";
        values.at(Page::Basic, "ALC3").text = "55";
        values.at(Page::PedalAssist, "SDN").text = "7";
        values.at(Page::ThrottleHandle, "EV").text = "42";
        // BV is edited only for profiles that have a Torque page.
        if (profile.hasTorqueMonitor) values.at(Page::Torque, "BV").text = "1234";
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value. A failed save still returns the path, and the later steps then fail on
        // it.
        EXPECT_TRUE(writeParameterFile(path(name), values, profile).ok());
        return path(name);
    }

    // Filters the controller's request log by kind and keeps the order in which the requests were
    // heard, so tests can check both how many requests went out and which page each one named.
    std::vector<Request> heard(Request::Kind kind) const {
        std::vector<Request> found;
        for (const auto& request : m_sim->controller().requests())
            if (request.request.kind == kind) found.push_back(request.request);
        return found;
    }
    // Waits for the controller to have answered the identity, then has it misbehave on the
    // answers that follow, one fault each (an answer is made when its request is heard).
    void afterIdentity(const std::vector<FaultRequest>& faults) {
        // Once a baud-switch request has been heard, the identity has been asked for, and faults
        // injected from here on fall on the answers that follow.
        ASSERT_TRUE(waitFor([&] { return !heard(Request::Kind::BaudSwitch).empty(); }, 10s));
        // The number of requests logged so far. Each fault waits for one more request than the
        // fault before it. Example: with faults {A, B} and 2 requests logged, A is injected at
        // once (2 >= 2 + 0), and B only once a third request is logged (3 >= 2 + 1). So A hits the
        // next answer and B the one after it.
        const std::size_t before = m_sim->controller().requests().size();
        for (std::size_t i = 0; i < faults.size(); ++i) {
            ASSERT_TRUE(
                waitFor([&] { return m_sim->controller().requests().size() >= before + i; }, 10s));
            m_sim->controller().injectFault(faults[i]);
        }
    }

private:
    // When the fixture ends, the folder is removed with its contents: the runtime folder, the
    // history and every parameter file a test wrote.
    QTemporaryDir m_folder;
    // Null until startSim.
    std::unique_ptr<SimOnPty> m_sim;
};

// The exact text identify prints for the default simulated identity. Several tests compare the
// whole of standard output against it.
constexpr char kIdentityLines[] =
    "Manufacturer:VCTL\nModel:SIM1\nHarware Ver: V1.2\nFirmware Ver: V1.0.0.3\n"
    "Nominal Voltage: 48V\nMax.Current: 25A\n";

// The same identity in both output forms: plain lines, then JSON with --json.
TEST_F(CliEndToEnd, identifyPrintsTheControllerInfoPanelOrItsJson) {
    startSim();
    const CliResult lines = run(onPort({"identify"}));
    EXPECT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    EXPECT_EQ(lines.out, kIdentityLines);
    // Standard error is no terminal here: no progress.
    EXPECT_TRUE(lines.err.isEmpty()) << lines.err.toStdString();
    // In the JSON form the nominal voltage stays text with its unit, the maximum current becomes a
    // bare number ("Max.Current: 25A" gives 25), and the versions lose their leading "V" ("V1.2"
    // gives "1.2").
    const CliResult json = run(onPort({"--json", "identify"}));
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out,
              "{\"manufacturer\":\"VCTL\",\"model\":\"SIM1\",\"hardware_version\":\"1.2\","
              "\"firmware_version\":\"1.0.0.3\",\"nominal_voltage\":\"48V\",\"max_current\":25}\n");
}

TEST_F(CliEndToEnd, controllerTextThatIsNoUtf8IsShownAsTheWindowShowsIt) {
    // The manufacturer carries a byte that is not valid UTF-8 and a double quote, and both output
    // forms must get past them.
    sim::SimOptions options;
    options.identity.manufacturer = "A\xff\"B";
    startSim(options);
    const CliResult json = run(onPort({"--json", "identify"}));
    ASSERT_EQ(json.exitCode, 0);
    // The invalid byte comes out as U+FFFD, the replacement character (bytes EF BF BD), and JSON
    // escapes the quote.
    EXPECT_TRUE(json.out.startsWith("{\"manufacturer\":\"A\xef\xbf\xbd\\\"B\","))
        << json.out.toStdString();
    const CliResult lines = run(onPort({"identify"}));
    // The plain lines keep the quote as it is.
    EXPECT_TRUE(lines.out.startsWith("Manufacturer:A\xef\xbf\xbd\"B\n"));
}

// Which speed-switch requests go out, at which line speeds, and whether the controller is found.
struct ScanCase {
    // Used as the test's name suffix.
    const char* name;
    int controllerSpeed;
    QStringList arguments;
    // 0 when the controller is found, 4 when no controller answered.
    int exitCode;
    std::vector<int> requestSpeeds;  // the line speed of each switch request, in order
    Bytes request;                   // every switch request
};

class CliScan : public CliEndToEnd, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(CliScan, switchRequestsGoOutAtTheCandidateSpeedsInTurn) {
    const ScanCase& c = GetParam();
    // listeningAt has the simulator listen at one line speed, so only a switch request sent at
    // that speed finds it.
    startSim(listeningAt(c.controllerSpeed));
    const CliResult result = run(onPort(c.arguments + QStringList{"identify"}));
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    std::vector<int> speeds;
    // Each collected frame records the line speed it went out at. Whatever the speed, every frame
    // must carry the same request bytes.
    for (const auto& frame : sim().framesOf(5)) {
        speeds.push_back(frame.lineSpeed);
        EXPECT_EQ(frame.bytes, c.request);
    }
    // The order matters: the scan goes through its candidate speeds in turn.
    EXPECT_EQ(speeds, c.requestSpeeds);
    if (c.exitCode == 0) {
        EXPECT_EQ(result.out, kIdentityLines);
    } else {
        EXPECT_TRUE(result.err.contains("no controller answered"));
    }
}

// The request bytes the standard protocol sends (first) and --legacy sends (second). The scan
// sends the same bytes at every speed it tries.
const Bytes kSwitchTo9600{0x11, 0x51, 0x25, 0x80, 0xF6};
const Bytes kSwitchTo1200{0x11, 0x51, 0x04, 0xB0, 0x05};

// Auto scan tries 1200, 9600, 19200, 38400 and 115200 in that order. A controller at 38400 is met
// by the fourth request. One at 4800 is never met, so two cycles of five requests go out before
// exit 4. --baud pins a single speed; at a speed the controller does not use, --timeout 700 leaves
// room for two requests. --legacy sends its own request at 1200 only.
INSTANTIATE_TEST_SUITE_P(
    Speeds, CliScan,
    ::testing::Values(
        ScanCase{"autoFindsTheControllerAtTheFourthCandidate",
                 38400,
                 {},
                 0,
                 {1200, 9600, 19200, 38400},
                 kSwitchTo9600},
        ScanCase{
            "oneSpeedIsTheOnlyOneTried", 19200, {"--baud", "19200"}, 0, {19200}, kSwitchTo9600},
        ScanCase{"oneSpeedRepeatsUntilTheTimeOut",
                 19200,
                 {"--baud", "115200", "--timeout", "700"},
                 4,
                 {115200, 115200},
                 kSwitchTo9600},
        ScanCase{"autoGivesUpAfterTwoCycles",
                 4800,
                 {},
                 4,
                 {1200, 9600, 19200, 38400, 115200, 1200, 9600, 19200, 38400, 115200},
                 kSwitchTo9600},
        ScanCase{"legacyAsksFor1200At1200", 1200, {"--legacy"}, 0, {1200}, kSwitchTo1200}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged identity is asked for again at the same speed; the earlier controllers' identity
// carries a checksum that nobody checks.
TEST_F(CliEndToEnd, damagedIdentityIsAskedForAgainAtTheSameSpeed) {
    // The default simulator does not answer at 1200 and answers at 9600, the second candidate.
    startSim();
    // Damages the next identity answer once. The standard protocol notices the damage; the legacy
    // one does not.
    sim().controller().injectFault({Fault::BadChecksum});
    const CliResult result = run(onPort({"identify"}));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    std::vector<int> speeds;
    for (const auto& frame : sim().framesOf(5)) speeds.push_back(frame.lineSpeed);
    // 1200 gets no answer, 9600 gets the damaged one, and the request is repeated at 9600 instead
    // of moving on to 19200.
    EXPECT_EQ(speeds, (std::vector<int>{1200, 9600, 9600}));

    startSim(listeningAt(1200));
    sim().controller().injectFault({Fault::BadChecksum});
    const CliResult legacy = run(onPort({"--legacy", "identify"}));
    EXPECT_EQ(legacy.exitCode, 0) << legacy.err.toStdString();
    // A single request: under --legacy the damaged identity is taken as it is.
    EXPECT_EQ(sim().framesOf(5).size(), 1u);
}

TEST_F(CliEndToEnd, readWritesEveryPageToTheFileOrStandardOutput) {
    startSim();
    const QString file = path(QStringLiteral("read.el"));
    // When the output goes to a file, standard output stays empty.
    const CliResult toFile = run(onPort({"read", file}));
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_TRUE(toFile.out.isEmpty());
    // Without a file argument the same text goes to standard output, byte for byte what the file
    // holds.
    const CliResult toOutput = run(onPort({"read"}));
    ASSERT_EQ(toOutput.exitCode, 0);
    EXPECT_EQ(toOutput.out, contentOf(file));
    ParameterSet loaded;
    readParameterFile(file, ambrelProfile(), loaded);
    // The Torque page made it into the file with the value the controller holds.
    EXPECT_EQ(loaded.at(Page::Torque, "BV"),
              controllerPages(ambrelProfile()).at(Page::Torque, "BV"));
    // Two runs, each reading the profile's four pages once.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 2u * 4u);
}

TEST_F(CliEndToEnd, legacyReadHasThreeSectionsAndNeverAsksForTorque) {
    startSim(listeningAt(1200));
    // "-" names standard output explicitly.
    const CliResult result = run(onPort({"--legacy", "read", "-"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith("[Basic]"));
    EXPECT_TRUE(result.out.contains("[Pedal Assist]"));
    EXPECT_TRUE(result.out.contains("[Throttle Handle]"));
    EXPECT_FALSE(result.out.contains("[Torque]"));
    // 0x55 is the code this test treats as the Torque block, and --legacy never asks for it.
    for (const Request& request : heard(Request::Kind::Read)) EXPECT_NE(request.code, 0x55);
}

TEST_F(CliEndToEnd, writeVerifyLeavesTheControllerHoldingTheFile) {
    startSim();
    const QString file = editedFile(ambrelProfile());
    // --verify reads each page back after writing it.
    const CliResult result = run(onPort({"write", file, "--verify"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    ParameterSet expected;
    readParameterFile(file, ambrelProfile(), expected);
    // Every held block must equal the file's values encoded, so the pages the edits did not touch
    // also arrive intact.
    for (Page page : ambrelProfile().pages)
        EXPECT_EQ(sim().controller().block(static_cast<std::uint8_t>(blockCode(page))),
                  encodeBlock(page, expected).payload)
            << pageTitle(page);
    // Each page written, then read back.
    EXPECT_EQ(heard(Request::Kind::Write).size(), 4u);
    // No page is read before it is written; the four reads are all read-backs.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 4u);
}

TEST_F(CliEndToEnd, writeOfNamedPagesSendsThoseOnly) {
    startSim();
    const QString file = editedFile(ambrelProfile());
    // Throttle Handle is named first on the command line.
    const CliResult result =
        run(onPort({"write", file, "--page", "throttle-handle", "--page", "pedal-assist"}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const auto writes = heard(Request::Kind::Write);
    // Writes follow the profile's page order, not the order of the options: Pedal Assist (0x53,
    // the page of SDN in a later test) goes out before Throttle Handle (0x54).
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].code, 0x53);
    EXPECT_EQ(writes[1].code, 0x54);
}

TEST_F(CliEndToEnd, legacyWriteSendsThreePagesAt1200) {
    startSim(listeningAt(1200));
    // The legacy profile's edited file has three pages and no Torque section.
    const CliResult result = run(onPort({"--legacy", "write", editedFile(legacyProfile())}));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(heard(Request::Kind::Write).size(), 3u);
    // Every request, the identity's included, was heard at 1200 bit/s.
    for (const auto& request : sim().controller().requests()) EXPECT_EQ(request.lineSpeed, 1200);
}

TEST_F(CliEndToEnd, refusedFieldIsNamedByItsLabelAndTheControllersMessage) {
    startSim();
    // The controller refuses a written field. The field's page and label, and the controller's own
    // message, must reach standard error.
    sim().controller().injectFault({Fault::RefuseField, 1});
    const CliResult result = run(onPort({"write", editedFile(ambrelProfile())}));
    // 5 is the exit code for an exchange the controller refused or answered badly.
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_TRUE(
        result.err.contains("the controller refused Basic, Limited Current(A): The Limited "
                            "Current setting error,Please reset."))
        << result.err.toStdString();
    // The write ends at the refusal.
    EXPECT_EQ(heard(Request::Kind::Write).size(), 1u);
}

TEST_F(CliEndToEnd, damagedResponseIsAskedForOnceMore) {
    startSim();
    // CliProcess rather than run, so faults can be injected while the command is running.
    CliProcess cli(environment());
    cli.start(onPort({"read", "-"}));
    // The first answer after the identity is the reply to the Basic read, and it arrives damaged.
    afterIdentity({{Fault::BadChecksum}});
    ASSERT_TRUE(cli.waitForEnd());
    EXPECT_EQ(cli.exitCode(), 0) << cli.err().toStdString();
    EXPECT_TRUE(cli.out().contains("[Torque]"));
    const auto reads = heard(Request::Kind::Read);
    // Basic (0x52) is read twice, the retry after the damage, and the other three pages once each:
    // five reads.
    ASSERT_EQ(reads.size(), 5u);
    EXPECT_EQ(reads[0].code, 0x52);
    EXPECT_EQ(reads[1].code, 0x52);
}

struct DamageCase {
    // Used as the test's name suffix.
    const char* name;
    // One fault for each answer after the identity, in order.
    std::vector<FaultRequest> faults;
    // Text standard error must contain.
    const char* message;
};

class CliDamage : public CliEndToEnd, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CliDamage, twiceDamagedResponseEndsWithItsReason) {
    startSim();
    CliProcess cli(environment());
    cli.start(onPort({"read", "-"}));
    afterIdentity(GetParam().faults);
    ASSERT_TRUE(cli.waitForEnd());
    // A second damaged answer to the same request is not retried again and ends the run with 5.
    EXPECT_EQ(cli.exitCode(), 5);
    EXPECT_TRUE(cli.err().contains(GetParam().message)) << cli.err().toStdString();
    // The read failed on the first page, and standard output is empty.
    EXPECT_TRUE(cli.out().isEmpty());
}

// In both cases the two damaged answers fall on the Basic read and its single retry. A bad
// checksum is reported with the words "CheckSum Error"; leading garbage is reported by what the
// response begins with.
INSTANTIATE_TEST_SUITE_P(Faults, CliDamage,
                         ::testing::Values(DamageCase{"badChecksum",
                                                      {{Fault::BadChecksum}, {Fault::BadChecksum}},
                                                      "Read The Basic Info CheckSum Error"},
                                           DamageCase{
                                               "garbageBefore",
                                               {{Fault::GarbageBefore}, {Fault::GarbageBefore}},
                                               "the response begins with"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliEndToEnd, legacyDoesNotCheckResponseChecksums) {
    startSim(listeningAt(1200));
    CliProcess cli(environment());
    cli.start(onPort({"--legacy", "read", "-"}));
    // The first page read after the identity gets a damaged answer.
    afterIdentity({{Fault::BadChecksum}});
    ASSERT_TRUE(cli.waitForEnd());
    EXPECT_EQ(cli.exitCode(), 0) << cli.err().toStdString();
    // One read per legacy page: the damaged answer was accepted without a retry.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 3u);
}

TEST_F(CliEndToEnd, silentControllerEndsWithNoAnswerAfterTheTimeOut) {
    startSim();
    CliProcess cli(environment());
    cli.start(onPort({"--timeout", "300", "read", "-"}));
    // The Basic read gets no answer at all.
    afterIdentity({{Fault::NoAnswer}});
    // 5 s is well beyond the 300 ms timeout, so a hang fails here rather than at the overall
    // deadline.
    ASSERT_TRUE(cli.waitForEnd(5s));
    // 4 means no answer in time, the same code the scan uses when no controller is found.
    EXPECT_EQ(cli.exitCode(), 4);
    EXPECT_TRUE(cli.err().contains("no answer to the Basic read within 300 ms"))
        << cli.err().toStdString();
    // Silence is not asked for again.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 1u);
}

TEST_F(CliEndToEnd, verifyFindsAPageThatReadsBackDifferently) {
    startSim();
    const QString file = editedFile(ambrelProfile());
    CliProcess cli(environment());
    // Only the Basic page is written and then read back.
    cli.start(onPort({"write", file, "--page", "basic", "--verify"}));
    // The first answer after the identity is the Basic write's acknowledgement, since --verify
    // writes a page before it reads it back.
    afterIdentity({{Fault::SplitResponse}});
    // The acknowledgement comes in two parts 150 ms apart: time enough to change the block
    // before the read-back.
    ASSERT_TRUE(waitFor([&] { return !heard(Request::Kind::Write).empty(); }, 10s));
    // 0x52 is the Basic block. LC and ALC3 are overwritten with 3 at their wire offsets, so the
    // read-back disagrees with the 17 and 55 that were sent.
    Bytes changed = sim().controller().block(0x52);
    for (const char* key : {"LC", "ALC3"})
        changed.at(static_cast<std::size_t>(findField(Page::Basic, key)->wireOffset)) = 3;
    sim().controller().setBlock(0x52, changed);
    ASSERT_TRUE(cli.waitForEnd());
    // A failed verification exits with 5, like a refusal.
    EXPECT_EQ(cli.exitCode(), 5);
    // Standard output lists each differing field as diff does: page, label, the value the
    // controller holds, then the value the file gives.
    EXPECT_EQ(
        cli.out(),
        "Basic\tLimited Current(A):\t3 A\t17 A\nBasic\tAssit3: Limit Current(%)\t3 %\t55 %\n");
    EXPECT_TRUE(cli.err().contains(
        "--verify: Basic reads back differently in 2 fields:\n"
        "  Basic: Limited Current did not take: sent 17, the controller holds 3\n"
        "  Basic: Assit3 Limit Current did not take: sent 55, the controller holds 3\n"))
        << cli.err().toStdString();
}

TEST_F(CliEndToEnd, diffPrintsEachDifferingFieldAndExitsWithOne) {
    startSim();
    const QString same = path(QStringLiteral("same.el"));
    ASSERT_EQ(run(onPort({"read", same})).exitCode, 0);
    // A diff against a file just read from the controller finds nothing: exit 0 and no output.
    const CliResult none = run(onPort({"diff", same}));
    EXPECT_EQ(none.exitCode, 0) << none.err.toStdString();
    EXPECT_TRUE(none.out.isEmpty());

    const QString edited = editedFile(ambrelProfile());
    const ParameterSet held = controllerPages(ambrelProfile());
    const CliResult lines = run(onPort({"diff", edited}));
    // 1 means differences were found; it is not an error.
    EXPECT_EQ(lines.exitCode, 1);
    // Numbers with their unit.
    EXPECT_EQ(lines.out,
              QStringLiteral("Basic\tLimited Current(A):\t%1 A\t17 A\n"
                             "Basic\tAssit3: Limit Current(%)\t%2 %\t55 %\n"
                             "Pedal Assist\tStartup Dgree(Signal No.):\t%3 signals\t7 signals\n"
                             "Throttle Handle\tEnd Voltage(x100mV):\t%4 × 100 mV\t42 × 100 mV\n"
                             "Torque\tBase Voltage:\t%5 mV\t1234 mV\n")
                  .arg(QString::fromStdString(held.at(Page::Basic, "LC").text),
                       QString::fromStdString(held.at(Page::Basic, "ALC3").text),
                       QString::fromStdString(held.at(Page::PedalAssist, "SDN").text),
                       QString::fromStdString(held.at(Page::ThrottleHandle, "EV").text),
                       QString::fromStdString(held.at(Page::Torque, "BV").text))
                  .toUtf8());
    const CliResult json = run(onPort({"--json", "diff", edited}));
    EXPECT_EQ(json.exitCode, 1);
    // The JSON form is an array of objects, each naming page, label, key, then the controller's
    // value.
    EXPECT_TRUE(
        json.out.startsWith("[{\"page\":\"Basic\",\"label\":\"Limited Current(A):\","
                            "\"key\":\"LC\",\"controller\":"));
    EXPECT_TRUE(json.out.endsWith("}]\n"));
}

TEST_F(CliEndToEnd, monitorPrintsAHeaderThenOneTimedSampleALine) {
    startSim();
    // --count 3 gives a header and three samples: four lines.
    const CliResult csv = run(onPort({"monitor", "--count", "3", "--interval", "50"}));
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList lines = QString::fromUtf8(csv.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // The header is "time" followed by the labels of the five sampled fields.
    EXPECT_EQ(lines[0],
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,TqVoltate(mV):");
    // An ISO 8601 timestamp with milliseconds and either Z or an offset, then five non-negative
    // integers, one per header column.
    const QRegularExpression sample(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d)(,\d+){5}$)"));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(sample.match(lines[i]).hasMatch()) << lines[i].toStdString();

    // JSON: one object per line, with no header line.
    const CliResult json = run(onPort({"--json", "monitor", "--count", "2"}));
    ASSERT_EQ(json.exitCode, 0);
    const QStringList objects = QString::fromUtf8(json.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objects.size(), 2);
    for (const QString& object : objects)
        EXPECT_TRUE(
            QRegularExpression(
                QStringLiteral(
                    R"(^\{"time":"[^"]+","speed_signal_acc":\d+,"speed_signal_level":\d+,)"
                    R"("level_high_time":\d+,"level_low_time":\d+,"torque_voltage":\d+\}$)"))
                .match(object)
                .hasMatch())
            << object.toStdString();
}

struct StopCase {
    // Used as the test's name suffix.
    const char* name;
    QStringList arguments;
    int controllerSpeed;
    int exitCode;
    // 0 for a scan that never finds a controller, since it prints nothing before then.
    int linesBefore;  // lines of output to wait for before the signal
};

class CliStop : public CliEndToEnd, public ::testing::WithParamInterface<StopCase> {};

// A stop signal ends the program through its own exit, which closes the port.
TEST_P(CliStop, signalEndsTheCommandWithoutACrash) {
    // The simulator stays up for both signals; only its logs are cleared between the runs.
    startSim(listeningAt(GetParam().controllerSpeed));
    for (int number : {SIGINT, SIGTERM}) {
        sim().controller().clearLogs();
        CliProcess cli(environment());
        cli.start(onPort(GetParam().arguments));
        // Waits until the CLI has talked to the port, so the signal arrives during the command and
        // not during start-up.
        ASSERT_TRUE(waitFor([&] { return sim().bytesHeard() > 0; }, 10s));
        // For monitor, a header and one sample have been printed.
        ASSERT_TRUE(waitFor([&] { return cli.out().count('\n') >= GetParam().linesBefore; }, 10s));
        cli.signal(number);
        ASSERT_TRUE(cli.waitForEnd(5s));
        EXPECT_FALSE(cli.crashed());
        // A stopped monitor ends with 0. An identify that is still scanning, with the controller
        // at 4800 and never found, ends with 130.
        EXPECT_EQ(cli.exitCode(), GetParam().exitCode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, CliStop,
    ::testing::Values(StopCase{"monitorEndsWithSuccess", {"monitor"}, 9600, 0, 2},
                      StopCase{"scanEndsAsInterrupted", {"identify"}, 4800, 130, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliEndToEnd, portThatCannotBeOpenedSaysWhy) {
    // A path inside the test folder that does not exist.
    const CliResult missing = run({"--port", path(QStringLiteral("no-such-tty")), "identify"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains("Error opening serial port")) << missing.err.toStdString();
    // /dev/null opens but is not a terminal. Both cases exit with 3, the port-error code, and say
    // why.
    const CliResult notATerminal = run({"--port", "/dev/null", "identify"});
    EXPECT_EQ(notATerminal.exitCode, 3);
    EXPECT_TRUE(notATerminal.err.contains("File handle is not a comm handle"));
}

// A port that another program holds: the open error names it, and so does the connection
// check's in-use line.
TEST_F(CliEndToEnd, portHeldByAnotherProgramNamesTheHolder) {
    startSim();
    CliProcess holder(environment());
    // A second CLI that keeps the port open while it samples every 200 ms.
    holder.start(onPort({"monitor", "--interval", "200"}));
    // Two reads heard show the holder has the port open and is sampling.
    ASSERT_TRUE(waitFor([&] { return heard(Request::Kind::Read).size() >= 2; }, 10s));
    // The holder is named by its process id and its program name.
    const QString named = QStringLiteral("process %1 (ambrel-cli)").arg(holder.processId());

    // The second CLI cannot open the port: exit 3, with the holder's name added to the open error.
    const CliResult identify = run(onPort({"identify"}));
    EXPECT_EQ(identify.exitCode, 3);
    EXPECT_TRUE(identify.err.contains("Error opening serial port"));
    EXPECT_TRUE(identify.err.contains("; the port is held by " + named))
        << identify.err.toStdString();

    // The connection check reports the same holder as a problem and also exits with 3.
    const CliResult doctor = run(onPort({"doctor"}));
    EXPECT_EQ(doctor.exitCode, 3);
    EXPECT_TRUE(QString::fromUtf8(doctor.out)
                    .contains("[PROBLEM] in-use: Another program has the port open: " + named))
        << doctor.out.toStdString();
}

TEST_F(CliEndToEnd, fileAndEntryCheckFailuresSendNoWrite) {
    startSim();
    // A file that does not exist: exit 6, the code for file and entry failures.
    const CliResult missing = run(onPort({"write", path(QStringLiteral("missing.el"))}));
    EXPECT_EQ(missing.exitCode, 6);
    EXPECT_TRUE(missing.err.contains("cannot read"));
    // A folder that does not exist cannot take the read's output, so the same exit 6 applies.
    const CliResult unwritable = run(onPort({"read", path(QStringLiteral("no-folder/x.el"))}));
    EXPECT_EQ(unwritable.exitCode, 6);
    EXPECT_TRUE(unwritable.err.contains("Unable to write to")) << unwritable.err.toStdString();

    // Above the controller's maximum current of 25 A: the window's check, after the identity.
    ParameterSet values = controllerPages(ambrelProfile());
    values.at(Page::Basic, "LC").text = "26";
    ASSERT_TRUE(writeParameterFile(path(QStringLiteral("lc26.el")), values, ambrelProfile()).ok());
    const CliResult check = run(onPort({"write", path(QStringLiteral("lc26.el"))}));
    EXPECT_EQ(check.exitCode, 6);
    EXPECT_TRUE(
        check.err.contains("Basic, Limited Current(A): The Limited Current is out of "
                           "range,Please input again. (accepted up to 25)"))
        << check.err.toStdString();
    EXPECT_TRUE(check.err.contains("(accepted up to 25); the file gives 26 A"));
    // Beyond what the wire field carries: refused before the port is even opened.
    values.at(Page::Basic, "LC").text = "300";
    ASSERT_TRUE(writeParameterFile(path(QStringLiteral("lc300.el")), values, ambrelProfile()).ok());
    // Bytes heard so far, to show the 300 case sends nothing at all, not even the identity
    // request.
    const std::size_t heardBefore = sim().bytesHeard();
    const CliResult codec = run(onPort({"write", path(QStringLiteral("lc300.el"))}));
    EXPECT_EQ(codec.exitCode, 6);
    // 300 does not fit the wire field's 0 to 255, so this fails without the controller's maximum
    // current.
    EXPECT_TRUE(codec.err.contains("Limited Current(A): 300 is out of range; accepted 0 to 255."));
    EXPECT_TRUE(codec.err.contains("accepted 0 to 255. The file gives 300 A."));
    EXPECT_EQ(sim().bytesHeard(), heardBefore);
    EXPECT_TRUE(heard(Request::Kind::Write).empty());
}

// A parameter file's text without some of its lines: the named keys of a section, or the whole
// section when no key is named.
QByteArray without(const QByteArray& content, const QByteArray& section,
                   const QList<QByteArray>& keys = {}) {
    // Example: from "[Basic]\nLC=1\nWD=2\n[Torque]\nBV=3\n" with section "Basic" and keys {"LC"},
    // only "LC=1" is dropped. With no keys, the "[Basic]" header and both of its lines are
    // dropped.
    QByteArray out;
    QByteArray current;
    for (const QByteArray& line : content.split('\n')) {
        // A header becomes the current section for itself and for the lines below it, up to the
        // next header.
        if (line.startsWith('[')) current = line.trimmed();
        const bool inSection = current == "[" + section + "]";
        // For a line without '=', indexOf gives -1 and left(-1) returns the whole line. So a
        // header's "key" is the header itself: the header goes when the whole section is removed,
        // and stays when only keys are named.
        const QByteArray key = line.left(line.indexOf('='));
        if (inSection && (keys.isEmpty() || keys.contains(key))) continue;
        out += line + '\n';
    }
    // Splitting a text that ends in '\n' gives a last empty piece, and each piece gets a '\n'
    // added. So one '\n' is chopped: "a\nb\n" splits into "a", "b", "", is rebuilt as "a\nb\n\n",
    // and ends as "a\nb\n".
    out.chop(1);
    return out;
}

struct IncompleteFileCase {
    // Used as the test's name suffix.
    const char* name;
    QStringList options;
    // Turns the text of a complete edited file into the incomplete one.
    std::function<QByteArray(const QByteArray&)> edit;
    int exitCode;
    // Each entry must appear somewhere in standard error.
    QStringList says;  // parts of standard error
    // Write requests expected.
    std::size_t writes;
};

class CliIncompleteFile : public CliEndToEnd,
                          public ::testing::WithParamInterface<IncompleteFileCase> {};

// The reader's defaults would reach the controller for every key the file lacks.
TEST_P(CliIncompleteFile, writeSendsOnlyCompletePages) {
    const IncompleteFileCase& c = GetParam();
    startSim();
    const QString file = path(QStringLiteral("part.el"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file starts as a complete edited file and loses lines through the case's edit.
    out.write(c.edit(contentOf(editedFile(ambrelProfile()))));
    out.close();
    const CliResult result = run(onPort(QStringList{"write", file} + c.options));
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    for (const QString& part : c.says)
        EXPECT_TRUE(result.err.contains(part)) << result.err.toStdString();
    // No case sends a page that is incomplete.
    EXPECT_EQ(heard(Request::Kind::Write).size(), c.writes);
    if (c.exitCode != 0) {
        // A refusal comes before the port is opened: not even the identity request reaches the
        // simulator.
        EXPECT_EQ(sim().bytesHeard(), 0u);
    }
}

// Missing keys are named up to three and the rest counted: 4 missing give three names and "1
// more", 60 missing give three names and "57 more". A refusal also lists the complete pages that
// --page could write. --page accepts a page's title ("Pedal Assist") as well as its option form.
INSTANTIATE_TEST_SUITE_P(
    Files, CliIncompleteFile,
    ::testing::Values(
        IncompleteFileCase{"oneKeyMissing",
                           {"--verify"},
                           [](const QByteArray& c) { return without(c, "Torque", {"BV"}); },
                           6,
                           {"part.el lacks values of the pages to write; nothing was sent:",
                            "\n  Torque: 1 key missing: Base Voltage: (BV)\n",
                            "complete pages, which --page can write: basic, pedal-assist, "
                            "throttle-handle"},
                           0},
        IncompleteFileCase{
            "sectionAndKeysMissing",
            {},
            [](const QByteArray& c) {
                // Removes the whole Torque section and four of Basic's keys.
                return without(without(c, "Torque"), "Basic", {"LC", "ALC3", "WD", "SMS"});
            },
            6,
            {"\n  Basic: 4 keys missing: Limited Current(A): (LC), Assit3: Limit Current(%) "
             "(ALC3), Wheel Diameler(Inch): (WD) and 1 more\n",
             "\n  Torque: no [Torque] section, so all 60 keys missing: Base Voltage: (BV), "
             "Error Voltage: Min (EV0), Error Voltage: Max (EV1) and 57 more\n",
             "which --page can write: pedal-assist, throttle-handle"},
            0},
        IncompleteFileCase{"incompletePageNamed",
                           {"--page", "basic", "--page", "torque"},
                           [](const QByteArray& c) { return without(c, "Torque"); },
                           6,
                           {"Torque: no [Torque] section"},
                           0},
        IncompleteFileCase{"completePagesNamed",
                           {"--page", "Pedal Assist", "--page", "Basic"},
                           [](const QByteArray& c) { return without(c, "Torque"); },
                           0,
                           {},
                           2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliEndToEnd, fileWithoutBasicSectionIsNoParameterFile) {
    startSim();
    const QString empty = path(QStringLiteral("empty.el"));
    const QString notes = path(QStringLiteral("notes.txt"));
    // Two files without a [Basic] section: an empty one, and one that has only a Torque section
    // and a line that is no key.
    for (const auto& [file, content] : {std::pair{empty, QByteArray()},
                                        std::pair{notes, QByteArray("[Torque]\nBV=1\nhello\n")}}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        // write and diff both reject each file as no parameter file, with exit 6.
        for (const char* command : {"write", "diff"}) {
            const CliResult result = run(onPort({command, file}));
            EXPECT_EQ(result.exitCode, 6) << command;
            EXPECT_TRUE(result.err.contains(file + ": not a parameter file: no [Basic] section"))
                << result.err.toStdString();
        }
    }
    // Both rejections come before the port is opened.
    EXPECT_EQ(sim().bytesHeard(), 0u);
}

TEST_F(CliEndToEnd, diffShowsAKeyTheFileLacksAsMissing) {
    startSim();
    const QString same = path(QStringLiteral("same.el"));
    ASSERT_EQ(run(onPort({"read", same})).exitCode, 0);
    QFile out(same);
    // The file just read from the controller, without its LC line.
    const QByteArray content = without(contentOf(same), "Basic", {"LC"});
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    const QString held =
        QString::fromStdString(controllerPages(ambrelProfile()).at(Page::Basic, "LC").text);
    const CliResult lines = run(onPort({"diff", same}));
    EXPECT_EQ(lines.exitCode, 1) << lines.err.toStdString();
    // The key the file lacks is shown as "(missing)" on the file's side.
    EXPECT_EQ(lines.out, QStringLiteral("Basic\tLimited Current(A):\t%1 A\t(missing)\n").arg(held));
    const CliResult json = run(onPort({"--json", "diff", same}));
    EXPECT_EQ(json.exitCode, 1);
    // The JSON form gives null for the file's value and names the unit in words.
    EXPECT_EQ(json.out, QStringLiteral("[{\"page\":\"Basic\",\"label\":\"Limited Current(A):\","
                                       "\"key\":\"LC\",\"controller\":\"%1\",\"file\":null,"
                                       "\"unit\":\"amperes\"}]\n")
                            .arg(held));
}

TEST_F(CliEndToEnd, writeNamesEveryFieldThatFailsItsChecks) {
    startSim();
    ParameterSet values = controllerPages(ambrelProfile());
    // 300 does not fit the field's wire range of 0 to 255.
    values.at(Page::Basic, "LC").text = "300";
    values.at(Page::PedalAssist, "SDN").text = "25";
    values.at(Page::ThrottleHandle, "EV").text = "60";
    // 70000 does not fit the field's wire range of 0 to 65535.
    values.at(Page::Torque, "DV1").text = "70000";
    const QString file = path(QStringLiteral("bad.el"));
    ASSERT_TRUE(writeParameterFile(file, values, ambrelProfile()).ok());
    // A list position beyond the list's items leaves the list without a text.
    QString content = QString::fromLatin1(contentOf(file));
    // Sets the list position of WD to 99, beyond the list's items.
    content.replace(QRegularExpression(QStringLiteral("\nWD=\\d+")), QStringLiteral("\nWD=99"));
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write(content.toLatin1());
    edited.close();
    const CliResult result = run(onPort({"write", file}));
    EXPECT_EQ(result.exitCode, 6);
    // All five failures come in one message, in page order. A failure of the wire range reads
    // "Page: Label: value is out of range", while the other checks read "Page, Label: message".
    EXPECT_TRUE(result.err.contains(
        "5 fields fail their checks; nothing was sent:\n"
        "  Basic: Limited Current(A): 300 is out of range; accepted 0 to 255. The file gives "
        "300 A.\n"
        "  Basic, Wheel Diameler(Inch): '' is not a valid integer value\n"
        "  Pedal Assist, Startup Dgree(Signal No.): The Startup Dgree is out of range,Please "
        "input again. (accepted 1 to 20); the file gives 25 signals\n"
        "  Throttle Handle, End Voltage(x100mV): The End Voltage is out of range,Please input "
        "again. (accepted 0 to 50); the file gives 60 × 100 mV\n"
        "  Torque: "))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("70000 is out of range; accepted 0 to 65535."));
    // None of these checks needs the controller's maximum current, so nothing reaches the port.
    EXPECT_EQ(sim().bytesHeard(), 0u);
}

// The Limited Current's bound is the controller's maximum current: with other fields failing
// before the port opens, the controller is asked its identity so that it is named as well.
TEST_F(CliEndToEnd, writeNamesTheLimitedCurrentAmongOtherFailures) {
    startSim();
    ParameterSet values = controllerPages(ambrelProfile());
    values.at(Page::Basic, "LC").text = "26";
    // SMS, SC and BV get values their checks refuse, though each fits its wire field.
    values.at(Page::Basic, "SMS").text = "37";
    values.at(Page::PedalAssist, "SC").text = "0";
    values.at(Page::Torque, "BV").text = "5001";
    const QString file = path(QStringLiteral("bad.el"));
    ASSERT_TRUE(writeParameterFile(file, values, ambrelProfile()).ok());
    // The same message with and without --dry-run.
    for (const QStringList& command : {QStringList{"write", file}, {"write", file, "--dry-run"}}) {
        const CliResult result = run(onPort(command));
        EXPECT_EQ(result.exitCode, 6) << command.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(
            "4 fields fail their checks; nothing was sent:\n"
            "  Basic, Limited Current(A): The Limited Current is out of range,Please input again. "
            "(accepted up to 25); the file gives 26 A\n"
            "  Basic, SpdMeter Signal: The SpdMeter Signal is out of range"))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("Pedal Assist, Start Current(%): The Start Current"));
        EXPECT_TRUE(result.err.contains("Torque, Base Voltage: The BaseVoltage of "));
    }
    // The identity was asked for, so that LC could be checked against the maximum current of 25 A.
    // No page was read or written.
    EXPECT_FALSE(heard(Request::Kind::BaudSwitch).empty());
    EXPECT_TRUE(heard(Request::Kind::Read).empty());
    EXPECT_TRUE(heard(Request::Kind::Write).empty());

    // No controller to ask: the file's failures all the same, and what could not be checked.
    const CliResult silent = run({"--port", path(QStringLiteral("no-such-tty")), "write", file});
    EXPECT_EQ(silent.exitCode, 6);
    EXPECT_TRUE(silent.err.contains("3 fields fail their checks; nothing was sent:"))
        << silent.err.toStdString();
    EXPECT_TRUE(
        silent.err.contains("  Basic, Limited Current(A): not checked against the controller's "
                            "maximum current: "));
}

// The file differs from the controller on LC and ALC3 (Basic), SDN, EV and BV.
TEST_F(CliEndToEnd, onlyWritesTheSelectedValuesIntoTheControllersOwnPages) {
    startSim();
    const QString file = editedFile(ambrelProfile());
    // Expected result: the controller's own pages, with only LC taken from the file.
    ParameterSet expected = controllerPages(ambrelProfile());
    expected.at(Page::Basic, "LC").text = "17";
    // The label in lower case and without its unit selects LC.
    const CliResult one = run(onPort({"write", file, "--only", "limited current", "--verify"}));
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    // Basic read, written with the file's LC and the controller's ALC3, and read back; no other
    // page asked for or sent.
    for (const auto kind : {Request::Kind::Read, Request::Kind::Write})
        for (const Request& request : heard(kind)) EXPECT_EQ(request.code, 0x52);
    // Basic is read twice: once before the write, to keep the controller's other Basic values, and
    // once more as the read-back.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 2u);
    EXPECT_EQ(heard(Request::Kind::Write).size(), 1u);
    for (Page page : ambrelProfile().pages)
        EXPECT_EQ(sim().controller().block(static_cast<std::uint8_t>(blockCode(page))),
                  encodeBlock(page, expected).payload)
            << pageTitle(page);

    // Keys and labels of two pages, listed and repeated: those two pages only.
    const CliResult two = run(onPort({"write", file, "--only", "SDN,lc", "--only", "LC"}));
    ASSERT_EQ(two.exitCode, 0) << two.err.toStdString();
    // LC already holds 17 from the first run.
    expected.at(Page::PedalAssist, "SDN").text = "7";
    for (Page page : ambrelProfile().pages)
        EXPECT_EQ(sim().controller().block(static_cast<std::uint8_t>(blockCode(page))),
                  encodeBlock(page, expected).payload)
            << pageTitle(page);
    const auto writes = heard(Request::Kind::Write);
    // The first write is the earlier run's. This run writes Basic (0x52), then Pedal Assist
    // (0x53).
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[1].code, 0x52);
    EXPECT_EQ(writes[2].code, 0x53);
}

TEST_F(CliEndToEnd, onlyRefusesASelectedValueTheFileLacksOrThatFailsItsCheck) {
    startSim();
    ParameterSet values = controllerPages(ambrelProfile());
    values.at(Page::Basic, "LC").text = "26";
    const QString file = path(QStringLiteral("lc26.el"));
    ASSERT_TRUE(writeParameterFile(file, values, ambrelProfile()).ok());
    QFile out(file);
    // The file also lacks BV.
    const QByteArray content = without(contentOf(file), "Torque", {"BV"});
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();

    // A missing key other than the selected ones is no obstacle; a selected one is, before the
    // port is opened.
    const CliResult missing = run(onPort({"write", file, "--only", "ALC3,BV"}));
    EXPECT_EQ(missing.exitCode, 6);
    EXPECT_TRUE(missing.err.contains(file + " lacks the key that --only selects; nothing was sent: "
                                            "Torque, Base Voltage: (BV)"))
        << missing.err.toStdString();
    EXPECT_EQ(sim().bytesHeard(), 0u);
    // Above the controller's maximum current of 25 A: known once the controller has answered.
    const CliResult check = run(onPort({"write", file, "--only", "LC"}));
    EXPECT_EQ(check.exitCode, 6);
    EXPECT_TRUE(check.err.contains("(accepted up to 25); the file gives 26 A"))
        << check.err.toStdString();
    // Neither refusal wrote anything.
    EXPECT_TRUE(heard(Request::Kind::Write).empty());
}

// A dry run reads what it needs and prints what the write would change, as diff does.
TEST_F(CliEndToEnd, dryRunPrintsWhatWouldChangeAndSendsNoWrite) {
    startSim();
    const QString same = path(QStringLiteral("same.el"));
    ASSERT_EQ(run(onPort({"read", same})).exitCode, 0);
    const QString edited = editedFile(ambrelProfile());
    const ParameterSet held = controllerPages(ambrelProfile());
    const QString lc = QString::fromStdString(held.at(Page::Basic, "LC").text);
    const QString sdn = QString::fromStdString(held.at(Page::PedalAssist, "SDN").text);
    // The diff's output is reused below as the dry run's expected output.
    const CliResult diff = run(onPort({"diff", edited}));
    ASSERT_EQ(diff.exitCode, 1);

    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray out;
    };
    // A dry run exits as diff does: 0 when nothing would change, 1 when something would. --page
    // and --only narrow what is compared.
    for (const Case& c : {
             Case{{"write", same, "--dry-run"}, 0, ""},
             Case{{"write", edited, "--dry-run"}, 1, diff.out},
             Case{{"write", edited, "--dry-run", "--page", "pedal-assist"},
                  1,
                  QStringLiteral("Pedal Assist\tStartup Dgree(Signal No.):\t%1 signals\t7 "
                                 "signals\n")
                      .arg(sdn)
                      .toUtf8()},
             Case{{"--json", "write", edited, "--only", "LC", "--dry-run"},
                  1,
                  QStringLiteral("[{\"page\":\"Basic\",\"label\":\"Limited Current(A):\","
                                 "\"key\":\"LC\",\"controller\":\"%1\",\"file\":\"17\","
                                 "\"unit\":\"amperes\"}]\n")
                      .arg(lc)
                      .toUtf8()},
             Case{{"write", same, "--only", "LC", "--dry-run"}, 0, ""},
         }) {
        const CliResult result = run(onPort(c.arguments));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n"
                                               << result.err.toStdString();
        EXPECT_EQ(result.out, c.out) << c.arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(heard(Request::Kind::Write).empty());
    // The controller still holds exactly what it held before the dry runs.
    EXPECT_EQ(controllerPages(ambrelProfile()), held);
    // Each page to be written read once: all four, or the one named.
    EXPECT_EQ(heard(Request::Kind::Read).size(), 4u * 4u + 3u);
}

struct MissedSamplesCase {
    // Used as the test's name suffix.
    const char* name;
    // Torque reads after the identity that get no answer, one after another.
    int missed;
    // 0 when the run finishes its count, 4 when it gives up.
    int exitCode;
    int samples;  // lines printed after the header
};

class CliMissedSamples : public CliEndToEnd,
                         public ::testing::WithParamInterface<MissedSamplesCase> {};

TEST_P(CliMissedSamples, monitorSkipsAMissedSampleAndGivesUpAfterFiveInARow) {
    const MissedSamplesCase& c = GetParam();
    startSim();
    CliProcess cli(environment());
    // A 100 ms answer timeout, samples every 20 ms, seven samples in all.
    cli.start(onPort({"--timeout", "100", "monitor", "--interval", "20", "--count", "7"}));
    // The first c.missed sample reads after the identity get no answer.
    afterIdentity(std::vector<FaultRequest>(static_cast<std::size_t>(c.missed), {Fault::NoAnswer}));
    ASSERT_TRUE(cli.waitForEnd());
    EXPECT_EQ(cli.exitCode(), c.exitCode) << cli.err().toStdString();
    // With 4 of 7 samples missed, the header and 3 samples make 4 lines. With 5 missed in a row
    // the run ends before any sample, leaving the header only.
    EXPECT_EQ(cli.out().count('\n'), 1 + c.samples) << cli.out().toStdString();
    const QString skipped =
        QStringLiteral("sample skipped: no answer to the torque read within 100 ms\n");
    // Each miss before the fifth is reported and skipped. The fifth is reported as the end of the
    // run instead.
    EXPECT_EQ(cli.err().count(skipped), std::min(c.missed, 4)) << cli.err().toStdString();
    if (c.exitCode == 4) {
        EXPECT_TRUE(cli.err().contains("5 samples missed in a row, the last: no answer"));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CliMissedSamples,
                         ::testing::Values(MissedSamplesCase{"fourMissesAreSkipped", 4, 0, 3},
                                           MissedSamplesCase{"fiveMissesEndIt", 5, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliEndToEnd, portThatGoesAwayIsNamedWithTheSystemsReason) {
    startSim();
    CliProcess cli(environment());
    cli.start(onPort({"monitor", "--interval", "50"}));
    // A header and two samples, so the port is in steady use.
    ASSERT_TRUE(waitFor([&] { return cli.out().count('\n') >= 3; }, 10s));
    // The simulator's side of the pseudo-terminal goes away in the middle of sampling.
    sim().controller().hangUp();
    ASSERT_TRUE(cli.waitForEnd(5s)) << cli.err().toStdString();
    // Losing the port is a port error: exit 3.
    EXPECT_EQ(cli.exitCode(), 3);
    EXPECT_TRUE(cli.err().contains(sim().devicePath() + ": the port went away: "))
        << cli.err().toStdString();
    // The loss is reported as the port going away, not as a failed send.
    EXPECT_FALSE(cli.err().contains("Error sending!")) << cli.err().toStdString();
}

TEST_F(CliEndToEnd, portsListsTheAnnouncedVirtualPortAndIsUsedWhenItIsTheOnlyOne) {
    startSim();
    // A folder under the runtime folder; links placed in it are listed as virtual ports. It is
    // restricted to its owner, like the runtime folder.
    const QString map = runtimeFolder() + QStringLiteral("/ambrel-serialcomm");
    ASSERT_TRUE(QDir().mkpath(map));
    QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A link named "sim" to the simulator's device.
    ASSERT_TRUE(QFile::link(sim().devicePath(), map + QStringLiteral("/sim")));

    const CliResult ports = run({"ports"});
    ASSERT_EQ(ports.exitCode, 0);
    const QStringList lines = QString::fromUtf8(ports.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // Tab-separated: device, an empty by-id column, then the description.
    EXPECT_EQ(lines[0], map + QStringLiteral("/sim\t\tvirtual port"));
    const CliResult json = run({"--json", "ports"});
    EXPECT_TRUE(json.out.startsWith("[{\"device\":\"" + (map + "/sim").toUtf8() +
                                    "\",\"by_id\":\"\",\"description\":\"virtual port\"}"));

    // Without --port: the only port, or a usage error that lists them all.
    const CliResult identify = run({"identify"});
    // Other serial ports on the machine may also be listed, so both outcomes are checked: the only
    // port is used, or a usage error names the choices.
    if (lines.size() == 1) {
        EXPECT_EQ(identify.exitCode, 0) << identify.err.toStdString();
        EXPECT_EQ(identify.out, kIdentityLines);
    } else {
        EXPECT_EQ(identify.exitCode, 2);
        EXPECT_TRUE(identify.err.contains(map + QStringLiteral("/sim")));
    }
}

// The program with its standard error on a terminal: what it showed there, or nothing when it
// did not end with success.
QByteArray errorOnATerminal(const QProcessEnvironment& environment, const QStringList& arguments) {
    // A pseudo-terminal master. The child's standard error goes to its slave side, so the CLI sees
    // a terminal there. If the pseudo-terminal cannot be set up, the result is empty.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return {};
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    QProcess process;
    process.setProcessEnvironment(environment);
    // ptsname gives the path of the slave device that belongs to this master.
    process.setStandardErrorFile(QString::fromLatin1(::ptsname(master)));
    process.start(CliProcess::programPath(), arguments);
    QByteArray shown;
    // Each poll first drains the master and only then checks whether the process has ended, so
    // output written just before the end is still collected.
    const bool ended = waitFor(
        [&] {
            char buffer[512];
            for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
                shown.append(buffer, n);
            return process.state() == QProcess::NotRunning;
        },
        20s);
    ::close(master);
    EXPECT_TRUE(ended);
    // The text collected is shown if the exit code is not 0.
    EXPECT_EQ(process.exitCode(), 0) << shown.toStdString();
    return shown;
}

// Progress goes to standard error only when a person may watch it there.
TEST_F(CliEndToEnd, progressIsShownOnATerminalUnlessQuiet) {
    startSim();
    // With --quiet, nothing appears on the terminal.
    EXPECT_TRUE(errorOnATerminal(environment(), onPort({"--quiet", "read", "-"})).isEmpty());
    const QByteArray shown = errorOnATerminal(environment(), onPort({"read", "-"}));
    // Progress names the speed of each switch request and each page as it is read.
    EXPECT_TRUE(shown.contains("speed-switch request at 1200 bit/s")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("reading Torque"));

    // Counts in the right number.
    const QString file = editedFile(ambrelProfile());
    // The count is written in the singular for one page and in the plural for two.
    for (const auto& [pages, written] :
         {std::pair{QStringList{"--page", "basic"}, "written: 1 page\r\n"},
          std::pair{QStringList{"--page", "basic", "--page", "torque"}, "written: 2 pages\r\n"}}) {
        const QByteArray progress =
            errorOnATerminal(environment(), onPort(QStringList{"write", file} + pages));
        EXPECT_TRUE(progress.contains(written)) << progress.toStdString();
    }
}

struct BadArguments {
    const char* name;
    QStringList arguments;
};

class CliUsage : public CliEndToEnd, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(CliUsage, badArgumentsEndWithTwoAndTheUsageLine) {
    // No simulator is started and no argument names a port: these errors must come from the
    // arguments alone, within 5 s.
    const CliResult result = run(GetParam().arguments, 5s);
    ASSERT_TRUE(result.ended);
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains("Usage: ambrel-cli [--port DEVICE]"))
        << result.err.toStdString();
    // The usage text goes to standard error only.
    EXPECT_TRUE(result.out.isEmpty());
}

// Among the cases: 300 is not a speed the CLI accepts, the legacy profile has no Torque page, XYZ
// names no field, and write needs a file argument.
INSTANTIATE_TEST_SUITE_P(
    Table, CliUsage,
    ::testing::Values(BadArguments{"nothing", {}}, BadArguments{"unknownCommand", {"erase"}},
                      BadArguments{"unknownOption", {"-x", "identify"}},
                      BadArguments{"missingValue", {"identify", "--timeout"}},
                      BadArguments{"badSpeed", {"--baud", "300", "identify"}},
                      BadArguments{"emptyArgument", {"", "identify"}},
                      BadArguments{"binaryArgument", {QString::fromLatin1("\x01\xff"), "read"}},
                      BadArguments{"legacyTorque",
                                   {"--legacy", "write", "f.el", "--page", "torque"}},
                      BadArguments{"writeWithoutFile", {"write", "--verify"}},
                      BadArguments{"unknownOnlyField", {"write", "f.el", "--only", "LC,XYZ"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a port or a controller: the catalogue alone, complete in every row.
TEST_F(CliEndToEnd, fieldsPrintsTheCatalogueWithoutAPort) {
    // A port that does not exist, yet the command succeeds: fields needs no port.
    const CliResult json =
        run({"--port", path(QStringLiteral("no-such-port")), "fields", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray rows = document.array();
    // 102 rows in the standard catalogue, each with a unique page and key pair.
    ASSERT_EQ(rows.size(), 102);
    QSet<QString> keys;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        const QString key = row[QStringLiteral("page")].toString() + QStringLiteral("/") +
                            row[QStringLiteral("key")].toString();
        SCOPED_TRACE(key.toStdString());
        keys.insert(key);
        for (const char* text : {"page", "key", "label", "name", "description"})
            EXPECT_FALSE(row[QLatin1String(text)].toString().isEmpty()) << text;
        const QJsonArray choices = row[QStringLiteral("choices")].toArray();
        // Each row has either a unit or a list of choices.
        EXPECT_TRUE(!row[QStringLiteral("unit")].toString().isEmpty() || !choices.isEmpty());
        // file_default must be a number in every row.
        EXPECT_TRUE(row[QStringLiteral("file_default")].isDouble());
        // A null min marks a list of choices.
        if (row[QStringLiteral("min")].isNull()) {
            // A list of choices: no numbers, but its items.
            EXPECT_FALSE(choices.isEmpty());
            EXPECT_TRUE(row[QStringLiteral("max")].isNull());
            continue;
        }
        EXPECT_TRUE(row[QStringLiteral("min")].isDouble());
        // A bound set by the controller's maximum current has no fixed maximum.
        if (row[QStringLiteral("max_is_max_current")].toBool())
            EXPECT_TRUE(row[QStringLiteral("max")].isNull());
        else
            EXPECT_GT(row[QStringLiteral("max")].toDouble(), row[QStringLiteral("min")].toDouble());
    }
    EXPECT_EQ(keys.size(), 102);
    // The second row is LC: in amperes, checked, and bounded by the maximum current.
    const QJsonObject limitedCurrent = rows[1].toObject();
    EXPECT_EQ(limitedCurrent[QStringLiteral("key")].toString(), QStringLiteral("LC"));
    EXPECT_EQ(limitedCurrent[QStringLiteral("unit")].toString(), QStringLiteral("amperes"));
    EXPECT_TRUE(limitedCurrent[QStringLiteral("checked")].toBool());
    EXPECT_TRUE(limitedCurrent[QStringLiteral("max_is_max_current")].toBool());

    // Lines: six columns separated by tabs; the earlier programs' pages and file defaults.
    const CliResult lines = run({"--legacy", "fields", "--page", "throttle-handle"});
    ASSERT_EQ(lines.exitCode, 0) << lines.err.toStdString();
    const QList<QByteArray> throttle = lines.out.trimmed().split('\n');
    ASSERT_EQ(throttle.size(), 6);
    for (const QByteArray& line : throttle) EXPECT_EQ(line.count('\t'), 5) << line.toStdString();
    EXPECT_TRUE(
        throttle[0].startsWith("Throttle Handle\tSV\tStart Voltage(x100mv):\tunits of "
                               "100 mV\t0 to 50 × 100 mV\t"));
    const CliResult legacy = run({"--legacy", "--json", "fields"});
    ASSERT_EQ(legacy.exitCode, 0);
    const QJsonArray legacyRows = QJsonDocument::fromJson(legacy.out).array();
    // 42 rows in the legacy catalogue; its second row's file default is 10.
    ASSERT_EQ(legacyRows.size(), 42);
    EXPECT_EQ(legacyRows[1].toObject()[QStringLiteral("file_default")].toInt(), 10);
    // Asking the legacy profile for the Torque page is a usage error.
    EXPECT_EQ(run({"--legacy", "fields", "--page", "torque"}).exitCode, 2);
}

TEST_F(CliEndToEnd, helpListsCommandsOptionsAndExitCodes) {
    const CliResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The help text must name every command, the main options, and the exit codes.
    for (const char* part :
         {"ports", "identify", "read [FILE|-]", "write FILE", "diff FILE",
          "fields [--page NAME]...", "monitor [--interval MS] [--count N]", "--port DEVICE",
          "--legacy", "--timeout MS", "--json", "--quiet", "--version", "Exit status:"})
        EXPECT_TRUE(help.out.contains(part)) << part;
    const CliResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // --version prints the program name first.
    EXPECT_TRUE(version.out.startsWith("ambrel-cli "));
}

}  // namespace
}  // namespace ambrel::test
