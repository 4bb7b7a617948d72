// ambrel-cli sensor-check as a real process against the virtual controller with a rider on the
// bike: each rider profile and each sensor fault gets its verdict, its reason and its exit code.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "protocol/Frames.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

using sim::RiderProfile;

// Each test gets its own temporary folder and a virtual controller served on a pseudo-terminal.
// Every CLI call in the test talks to that controller and keeps its files in that folder.
class SensorCheckEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Every path below is built inside this folder, so nothing can run if it could not be
        // created.
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        // The run folder is made owner-only, the mode expected of an XDG_RUNTIME_DIR.
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_sim = std::make_unique<SimOnPty>();
        // start() returns an empty string when the simulator is up. Any other text is its failure,
        // and the assertion shows that text.
        ASSERT_EQ(m_sim->start(), "");
    }

    sim::VirtualController& controller() { return m_sim->controller(); }
    QString runtimeFolder() const { return m_folder.filePath(QStringLiteral("run")); }
    QString configFolder() const { return m_folder.filePath(QStringLiteral("config")); }

    // The three overrides send the CLI's runtime files, settings and history database into the
    // test's folder. A fresh history file per test is why "history show 1" is always this test's
    // first visit.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        // The shop's settings of the test's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
        environment.insert(QStringLiteral("AMBREL_HISTORY"),
                           m_folder.filePath(QStringLiteral("history.sqlite")));
        return environment;
    }
    // Global options must come before the subcommand. For example, {"sensor-check"} becomes
    // {"--port", devicePath, "sensor-check"}.
    QStringList onPort(const QStringList& arguments) const {
        return QStringList{QStringLiteral("--port"), m_sim->devicePath()} + arguments;
    }
    // The run is given at most 30 s, long enough for a multi-second check with two samples a
    // second.
    CliResult run(const QStringList& arguments) {
        return runCli(onPort(arguments), 30s, environment());
    }
    // Counts every Read of the torque monitor block the controller has heard since the test began.
    // The tests use it both to check the sample count and to pace the rider changes against the
    // running CLI.
    std::size_t monitorRequests() {
        std::size_t count = 0;
        for (const auto& heard : controller().requests())
            if (heard.request.kind == sim::Request::Kind::Read &&
                heard.request.code == BlockTorqueMonitor)
                ++count;
        return count;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SimOnPty> m_sim;
};

// One row of the parameterised check: the rider on the bike, an optional fault spec parsed by
// parseSensorFault, the step and duration passed to the CLI, and the expected exit code and output
// fragment.
struct RiderCase {
    const char* name;
    RiderProfile rider;
    const char* fault;  // empty: a sound sensor
    const char* step;
    int seconds;
    int exitCode;
    const char* said;  // a line the output holds
};

class SensorCheckRider : public SensorCheckEndToEnd,
                         public ::testing::WithParamInterface<RiderCase> {};

TEST_P(SensorCheckRider, namesTheVerdictAndItsReason) {
    const RiderCase& row = GetParam();
    controller().setRider(row.rider);
    // Testing the first character lets an empty fault string skip the fault setup entirely.
    if (*row.fault) {
        sim::SensorFaults faults;
        // A spec that does not parse fails the row before the CLI is started.
        ASSERT_TRUE(sim::parseSensorFault(row.fault, faults));
        controller().setSensorFaults(faults);
    }
    const CliResult result =
        run({"sensor-check", "--step", row.step, "--seconds", QString::number(row.seconds)});
    // If the process did not end, its exit code and output would mean nothing, so the row stops
    // here.
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err.toStdString() << result.out.data();
    const QString out = QString::fromUtf8(result.out);
    // Before any step verdict, the output always starts with the torque page read from the
    // controller: its Base Voltage and its Error Voltage band.
    EXPECT_TRUE(
        out.startsWith("torque page: Base Voltage 750 mV; Error Voltage band 200 to 4800 mV\n"))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8(row.said))) << out.toStdString();
    // The monitor is read twice per second of checking. For example, RestNoisy with 3 seconds must
    // produce exactly 6 reads, and a 1-second row exactly 2.
    EXPECT_EQ(monitorRequests(), static_cast<std::size_t>(row.seconds * 2));
}

// The three sound rows pass with exit code 0. Each of the five faulty rows fails with exit code 1
// and names its own reason. The lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    ProfilesAndFaults, SensorCheckRider,
    ::testing::Values(
        RiderCase{"RestSound", RiderProfile::Rest, "", "rest", 1, 0, "rest: PASS\n"},
        RiderCase{"RestOffset", RiderProfile::Rest, "offset=112", "rest", 1, 1,
                  "mV above Base Voltage 750 mV; tolerance 80 mV"},
        RiderCase{"RestNoisy", RiderProfile::Rest, "noisy", "rest", 3, 1,
                  "next: The reading wanders at rest"},
        RiderCase{"RestOutOfBand", RiderProfile::Rest, "out-of-band", "rest", 1, 1,
                  "2 samples outside the Error Voltage band 200 to 4800 mV, the first 4900 mV"},
        RiderCase{"LoadSound", RiderProfile::Load, "", "load", 1, 0,
                  "above Base Voltage 750 mV (rest not measured); minimum rise 300 mV"},
        RiderCase{"LoadStuck", RiderProfile::Load, "stuck", "load", 1, 1,
                  "next: The reading did not move at all (750 mV): the sensor is stuck"},
        RiderCase{"TurningSound", RiderProfile::Turning, "", "speed", 1, 0,
                  "duty cycle 40 % is inside the band 20 to 80 %"},
        RiderCase{"TurningNoPulses", RiderProfile::Turning, "no-pulses", "speed", 1, 1,
                  "0 pulses counted in 0.5 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without --step, the check runs rest, load and speed in that order. With --seconds 1 each step
// takes two samples, so the rider is switched to Load after the 2nd monitor read and to Turning
// after the 4th.
TEST_F(SensorCheckEndToEnd, aWholeCheckFollowsTheRiderAndPrintsOneJsonObject) {
    controller().setRider(RiderProfile::Rest);
    CliProcess cli(environment());
    cli.start(onPort({"--json", "sensor-check", "--seconds", "1"}));
    // Each step takes two samples; the rider does what each step's prompt asks.
    ASSERT_TRUE(waitFor([&] { return monitorRequests() >= 2; }, 20s));
    controller().setRider(RiderProfile::Load);
    ASSERT_TRUE(waitFor([&] { return monitorRequests() >= 4; }, 20s));
    controller().setRider(RiderProfile::Turning);
    ASSERT_TRUE(cli.waitForEnd(20s));
    EXPECT_EQ(cli.exitCode(), 0) << cli.err().toStdString() << cli.out().data();

    // The whole of stdout must be one JSON document. Anything else parses to an empty object, and
    // every field check below fails.
    const QJsonObject check = QJsonDocument::fromJson(cli.out()).object();
    EXPECT_EQ(check["baseVoltageMv"].toInt(), 750);
    EXPECT_EQ(check["errorMinMv"].toInt(), 200);
    EXPECT_EQ(check["errorMaxMv"].toInt(), 4800);
    EXPECT_EQ(check["tolerances"].toObject()["restToleranceMv"].toInt(), 80);
    EXPECT_EQ(check["verdict"].toString(), "pass");
    const QJsonArray steps = check["steps"].toArray();
    ASSERT_EQ(steps.size(), 3);
    const char* names[] = {"rest", "load", "speed"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject step = steps[i].toObject();
        EXPECT_EQ(step["step"].toString(), names[i]);
        EXPECT_EQ(step["verdict"].toString(), "pass")
            << step["reasons"].toArray().first().toString().toStdString();
        EXPECT_EQ(step["samples"].toArray().size(), 2);
        // In a full run every step carries a non-empty "next" advice, the last step included.
        EXPECT_FALSE(step["next"].toString().isEmpty());
    }
    const QJsonObject load = steps[1].toObject()["figures"].toObject();
    // Here rest was measured in the same run, so the rise is taken from it. This differs from the
    // LoadSound row, which reports "rest not measured".
    EXPECT_TRUE(load["referenceIsRest"].toBool());
    EXPECT_GE(load["riseMv"].toInt(), 1000);
    EXPECT_EQ(steps[2].toObject()["figures"].toObject()["dutyPercent"].toInt(), 40);

    // The visit keeps each step with its figures.
    const CliResult visit = runCli({"history", "show", "1"}, 20s, environment());
    for (const char* step :
         {"Torque sensor check: rest PASS; Samples: ", "Torque sensor check: load PASS; Samples: ",
          "Torque sensor check: speed PASS; Samples: "})
        EXPECT_TRUE(visit.out.contains(step)) << step << visit.out.data();
}

// Run alone, a passing rest step gives no advice. With rest followed by speed, the rest step's
// next field is empty as well, because load is skipped.
TEST_F(SensorCheckEndToEnd, aPassedStepAdvisesGoingOnOnlyWhenTheRunTakesTheNextStep) {
    controller().setRider(RiderProfile::Rest);
    const CliResult alone = run({"sensor-check", "--step", "rest", "--seconds", "1"});
    EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    EXPECT_FALSE(QString::fromUtf8(alone.out).contains("next:")) << alone.out.data();

    const CliResult skipping =
        run({"--json", "sensor-check", "--step", "rest", "--step", "speed", "--seconds", "1"});
    const QJsonArray steps = QJsonDocument::fromJson(skipping.out).object()["steps"].toArray();
    ASSERT_EQ(steps.size(), 2) << skipping.out.data();
    EXPECT_EQ(steps[0].toObject()["next"].toString(), "");
}

// A 50 mV offset passes under the default 80 mV rest tolerance. The 112 mV offset in RestOffset
// fails under that same tolerance.
TEST_F(SensorCheckEndToEnd, theShopsToleranceIsTheOneJudged) {
    controller().setRider(RiderProfile::Rest);
    sim::SensorFaults faults;
    faults.offsetMv = 50;
    controller().setSensorFaults(faults);
    EXPECT_EQ(run({"sensor-check", "--step", "rest", "--seconds", "1"}).exitCode, 0);

    // Pointing QSettings at the config folder makes the test write the same settings file the CLI
    // finds through XDG_CONFIG_HOME.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder());
    // The temporary QSettings is destroyed at the end of the statement, and that writes the value
    // to disk before the next CLI run reads it.
    QSettings(QStringLiteral("Ambrel"), QStringLiteral("Ambrel"))
        .setValue(QStringLiteral("sensorCheck/restToleranceMv"), 40);
    // With the tolerance at 40 mV, the same 50 mV offset now fails, and the reason names the
    // shop's tolerance.
    const CliResult strict = run({"sensor-check", "--step", "rest", "--seconds", "1"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_TRUE(strict.out.contains("; tolerance 40 mV")) << strict.out.data();
}

// --timeout 200 keeps each unanswered request short, so the run ends well within the waits below.
TEST_F(SensorCheckEndToEnd, aControllerThatStopsAnsweringGivesNoSamplesAndNoVerdict) {
    controller().setRider(RiderProfile::Rest);
    CliProcess cli(environment());
    cli.start(onPort({"--timeout", "200", "sensor-check", "--step", "rest", "--seconds", "1"}));
    // The Torque page is answered; from then on the monitor's requests go unanswered.
    ASSERT_TRUE(waitFor(
        [&] {
            // The torque page counts as answered once any transmission starts with the BlockTorque
            // code.
            for (const auto& sent : controller().transmissions())
                if (!sent.bytes.empty() && sent.bytes[0] == BlockTorque) return true;
            return false;
        },
        20s));
    // A fault applies to the next answer: one for each request, ahead of it.
    for (std::size_t i = 0; i < 2; ++i) {
        // When i is 0 this returns at once, so the first fault is queued ahead of the first
        // monitor request. When i is 1 it waits for the first request before queuing the second
        // fault.
        ASSERT_TRUE(waitFor([&] { return monitorRequests() >= i; }, 20s));
        controller().injectFault({sim::Fault::NoAnswer});
    }
    ASSERT_TRUE(cli.waitForEnd(20s));
    // Exit code 4 means the run ended without samples rather than with a verdict. Neither PASS nor
    // FAIL may appear in the output.
    EXPECT_EQ(cli.exitCode(), 4) << cli.err().toStdString();
    EXPECT_TRUE(cli.out().contains("rest: no samples\n")) << cli.out().data();
    EXPECT_FALSE(cli.out().contains("PASS"));
    EXPECT_FALSE(cli.out().contains("FAIL"));
}

// Each of these calls must be refused with usage exit code 2. The refused cases are: the legacy
// controller, with a message naming the torque sensor; an unknown step; zero seconds; and --step
// given to monitor.
TEST_F(SensorCheckEndToEnd, refusesWhatItCannotDo) {
    const CliResult legacy = runCli({"--legacy", "sensor-check"}, 10s, environment());
    EXPECT_EQ(legacy.exitCode, 2);
    EXPECT_TRUE(legacy.err.contains("torque sensor")) << legacy.err.toStdString();
    EXPECT_EQ(runCli({"sensor-check", "--step", "pedal"}, 10s, environment()).exitCode, 2);
    EXPECT_EQ(runCli({"sensor-check", "--seconds", "0"}, 10s, environment()).exitCode, 2);
    EXPECT_EQ(runCli({"monitor", "--step", "rest"}, 10s, environment()).exitCode, 2);
}

}  // namespace
}  // namespace ambrel::test
