// ambrel-cli doctor as a real process against the virtual controller on its pseudo-terminal: the
// device named, the port opened, the controller found at its speed; a silent controller and a
// missing device by their exit codes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

// Builds a simulator listening at the given speed and starts it. An empty result from start()
// counts as success; anything else returns null, so each test's ASSERT_TRUE(sim) stops the test
// before any process is run against a device that is not there.
std::unique_ptr<SimOnPty> simListeningAt(int speed) {
    auto sim = std::make_unique<SimOnPty>(listeningAt(speed));
    return sim->start().empty() ? std::move(sim) : nullptr;
}

// Decodes the process's raw standard output as UTF-8, so that QString::contains can match the
// report lines, including the device path inside them.
QString outputOf(const CliResult& result) { return QString::fromUtf8(result.out); }

TEST(DoctorEndToEnd, namesThePseudoTerminalOpensItAndFindsTheControllerAtItsSpeed) {
    const auto sim = simListeningAt(19200);
    ASSERT_TRUE(sim);
    const QString device = sim->devicePath();
    const CliResult result = runCli({"doctor", "--port", device});
    // A process that was stopped for running too long has no exit code or output worth checking,
    // so the rest is skipped.
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(out.contains("[OK] device: " + device + " is a pseudo-terminal"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("[OK] open: The port opens with the program's line settings"));
    // The request is heard at 19200, the speed the controller listens at, but the line also says
    // the link then runs at 9600. Both numbers are checked, so the scan speed and the working
    // speed cannot be mixed up.
    EXPECT_TRUE(
        out.contains("[OK] controller: The controller answered the speed-switch request "
                     "sent at 19200 bit/s: manufacturer VCTL, model SIM1, hardware V1.2, "
                     "firmware V1.0.0.3. The link runs at 9600 bit/s."))
        << out.toStdString();
}

// Runs with --json ahead of the command, so the global option must work in front of doctor.
TEST(DoctorEndToEnd, jsonIsAnArrayOfCheckStatusMessageAndFix) {
    const auto sim = simListeningAt(9600);
    ASSERT_TRUE(sim);
    const CliResult result = runCli({"--json", "doctor", "--port", sim->devicePath()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument report = QJsonDocument::fromJson(result.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    ASSERT_TRUE(report.isArray());
    QStringList checks;
    for (const QJsonValue& value : report.array()) {
        const QJsonObject line = value.toObject();
        // QJsonObject::keys() returns the keys sorted, so the expected list is in alphabetical
        // order, not in the order the fields are written.
        EXPECT_EQ(line.keys(), (QStringList{"check", "fix", "message", "port", "status"}));
        EXPECT_EQ(line["port"].toString(), sim->devicePath());
        checks.append(line["check"].toString());
    }
    // The eight checks in the order they run; the controller check comes last, so the last row's
    // status is the verdict on the controller.
    EXPECT_EQ(checks.join(u','),
              "device,driver,permission,brltty,modemmanager,in-use,open,controller");
    EXPECT_EQ(report.array().last()["status"].toString(), "OK");
}

TEST(DoctorEndToEnd, legacyFindsTheEarlierControllerWithItsSwitchAt1200) {
    const auto sim = simListeningAt(1200);
    ASSERT_TRUE(sim);
    const CliResult result = runCli({"doctor", "--legacy", "--port", sim->devicePath()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(outputOf(result).contains(
        "[OK] controller: The controller answered the speed-switch request sent at 1200 bit/s"))
        << result.out.toStdString();
    // The exact bytes of the first frame heard are pinned, so any change to the request that
    // --legacy sends at 1200 fails here.
    const auto heard = sim->framesOf(5);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().bytes, (Bytes{0x11, 0x51, 0x04, 0xB0, 0x05}));
}

TEST(DoctorEndToEnd, silentControllerEndsWithFourAndTheAdviceOnPowerAndWiring) {
    // Listening at a speed the scan never tries, the controller hears nothing it understands.
    const auto sim = simListeningAt(4800);
    ASSERT_TRUE(sim);
    const CliResult result = runCli({"doctor", "--port", sim->devicePath()});
    // 4800 is not among the five speeds in the expected message, so every try goes unanswered and
    // only the controller check fails. The open check before it still reports OK.
    EXPECT_EQ(result.exitCode, 4) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(out.contains("[OK] open:"));
    EXPECT_TRUE(
        out.contains("[PROBLEM] controller: No controller answered the speed-switch "
                     "request at 1200, 9600, 19200, 38400, 115200 bit/s"));
    EXPECT_TRUE(out.contains("transmit and receive are crossed")) << out.toStdString();
}

// A runtime folder of the test's own whose serial-port map folder announces the controller, so
// that the ports offered are the system's and that one.
class AnnouncedPort {
public:
    // Makes run and run/ambrel-serialcomm inside the temporary folder, gives both owner-only
    // access, puts a link named sim to the device in the inner folder, and points XDG_RUNTIME_DIR
    // at run in a copy of the system environment. The XDG base-directory standard expects a
    // runtime directory to be owner-only.
    explicit AnnouncedPort(const QString& device) {
        const QString run = m_folder.filePath(QStringLiteral("run"));
        QDir().mkpath(run + QStringLiteral("/ambrel-serialcomm"));
        for (const QString& folder : {run, run + QStringLiteral("/ambrel-serialcomm")})
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_link = run + QStringLiteral("/ambrel-serialcomm/sim");
        QFile::link(device, m_link);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    }
    QString link() const { return m_link; }
    QProcessEnvironment environment() const { return m_environment; }

private:
    // Declared first, so it exists before the constructor body builds paths in it. It removes the
    // folders and the link when the object goes.
    QTemporaryDir m_folder;
    QString m_link;
    // Starts as the full system environment, so the child process keeps PATH and the rest, and
    // only the runtime folder changes.
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// A device that is not there is not opened; the line names the ports there are.
TEST(DoctorEndToEnd, missingDeviceIsNotOpenedAndThePortsThatExistAreNamed) {
    const auto sim = simListeningAt(9600);
    ASSERT_TRUE(sim);
    const AnnouncedPort announced(sim->devicePath());
    const CliResult result =
        runCli({"doctor", "--port", "/dev/ttyAmbrelNoSuchPort"}, 20s, announced.environment());
    EXPECT_EQ(result.exitCode, 3) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(
        out.contains("[PROBLEM] device: /dev/ttyAmbrelNoSuchPort does not exist. The "
                     "serial port"))
        << out.toStdString();
    // The first line of output is the device check; the announced link must appear in that line,
    // not just somewhere else in the output.
    const QString deviceLine = out.section(u'\n', 0, 0);
    EXPECT_TRUE(deviceLine.contains(announced.link())) << deviceLine.toStdString();
    EXPECT_TRUE(out.contains("[WARNING] open: Not tried: the device does not exist."));
    // The open step is reported as not tried instead of as a raw open error.
    EXPECT_FALSE(out.contains("Error opening serial port"));
    EXPECT_TRUE(out.contains("[WARNING] controller: Not tried"));
    // No byte reached the simulator, which shows that no port was opened because of the missing
    // device.
    EXPECT_EQ(sim->bytesHeard(), 0u);
}

// Every port in turn: each row says which port it is about.
TEST(DoctorEndToEnd, jsonOfEveryPortNamesThePortInEachRow) {
    const auto sim = simListeningAt(9600);
    ASSERT_TRUE(sim);
    const AnnouncedPort announced(sim->devicePath());
    const CliResult ports = runCli({"ports"}, 20s, announced.environment());
    QStringList listed;
    // Each line of the ports listing begins with the port path, up to the first tab; only that
    // field is kept.
    for (const QString& line : QString::fromUtf8(ports.out).split(u'\n', Qt::SkipEmptyParts))
        listed.append(line.section(u'\t', 0, 0));
    ASSERT_TRUE(listed.contains(announced.link())) << ports.out.toStdString();

    // Without --port, doctor checks every port in turn, so it gets a longer limit than the
    // single-port runs.
    const CliResult result = runCli({"--json", "doctor"}, 60s, announced.environment());
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(result.out).array();
    QStringList checked;
    QString controllerAt;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        ASSERT_TRUE(row["port"].isString()) << result.out.toStdString();
        const QString port = row["port"].toString();
        // Ports are added the first time they are seen, so comparing with the listing checks both
        // the set of ports and their order.
        if (!checked.contains(port)) checked.append(port);
        if (row["check"] == "controller" && row["status"] == "OK") controllerAt = port;
    }
    EXPECT_EQ(checked, listed);
    // Eight checks per port, as in the single-port JSON test: for example, three listed ports must
    // give 24 rows.
    EXPECT_EQ(rows.size(), 8 * listed.size());
    // controllerAt keeps the last port whose controller row is OK; only the simulator answers, so
    // it must be the announced link.
    EXPECT_EQ(controllerAt, announced.link());
}

}  // namespace
}  // namespace ambrel::test
