// ambrel-cli doctor as a real process against the virtual controller on its pseudo-terminal: the
// device named, the port opened, the controller found at its speed; a silent controller and a
// missing device by their exit codes.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

std::unique_ptr<SimOnPty> simListeningAt(int speed) {
    sim::SimOptions options;
    options.baud = speed;
    auto sim = std::make_unique<SimOnPty>(std::move(options));
    return sim->start().empty() ? std::move(sim) : nullptr;
}

QString outputOf(const CliResult& result) { return QString::fromUtf8(result.out); }

TEST(DoctorEndToEnd, namesThePseudoTerminalOpensItAndFindsTheControllerAtItsSpeed) {
    const auto sim = simListeningAt(19200);
    ASSERT_TRUE(sim);
    const QString device = sim->devicePath();
    const CliResult result = runCli({"doctor", "--port", device});
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(out.contains("[OK] device: " + device + " is a pseudo-terminal"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("[OK] open: The port opens with the program's line settings"));
    EXPECT_TRUE(
        out.contains("[OK] controller: The controller answered the speed-switch request "
                     "sent at 19200 bit/s: manufacturer VCTL, model SIM1, hardware V1.2, "
                     "firmware V1.0.0.3. The link runs at 9600 bit/s."))
        << out.toStdString();
}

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
        EXPECT_EQ(line.keys(), (QStringList{"check", "fix", "message", "status"}));
        checks.append(line["check"].toString());
    }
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
    const auto heard = sim->framesOf(5);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().bytes, (Bytes{0x11, 0x51, 0x04, 0xB0, 0x05}));
}

TEST(DoctorEndToEnd, silentControllerEndsWithFourAndTheAdviceOnPowerAndWiring) {
    // Listening at a speed the scan never tries, the controller hears nothing it understands.
    const auto sim = simListeningAt(4800);
    ASSERT_TRUE(sim);
    const CliResult result = runCli({"doctor", "--port", sim->devicePath()});
    EXPECT_EQ(result.exitCode, 4) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(out.contains("[OK] open:"));
    EXPECT_TRUE(
        out.contains("[PROBLEM] controller: No controller answered the speed-switch "
                     "request at 1200, 9600, 19200, 38400, 115200 bit/s"));
    EXPECT_TRUE(out.contains("transmit and receive are crossed")) << out.toStdString();
}

TEST(DoctorEndToEnd, missingDeviceEndsWithThree) {
    const CliResult result = runCli({"doctor", "--port", "/dev/ttyAmbrelNoSuchPort"});
    EXPECT_EQ(result.exitCode, 3) << result.err.toStdString();
    const QString out = outputOf(result);
    EXPECT_TRUE(out.contains("[PROBLEM] device: /dev/ttyAmbrelNoSuchPort does not exist."));
    EXPECT_TRUE(out.contains("[PROBLEM] open: The port does not open: Error opening serial port"));
    EXPECT_TRUE(out.contains("[WARNING] controller: Not tried"));
}

}  // namespace
}  // namespace ambrel::test
