// ambrel-cli write against the bike class's speed limit: each way of writing at the limit, one
// above it, with no class, with "By Display's Command", and with --allow-over-limit.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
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

// "Speed Limited: " positions: 0 "By Display's Command", then 15 to 40 km/h.
constexpr int kByDisplay = 0;
// Position 1 stands for 15 km/h, so position 11 is 15 + 10 = 25 km/h and position 12 is 26 km/h.
constexpr int k25 = 11;
constexpr int k26 = 12;

// The same per-test folder and virtual controller as in the sensor check, with a 20 s limit per
// CLI run.
class SpeedLimitEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(m_folder.filePath(QStringLiteral("run"))));
        QFile::setPermissions(m_folder.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_sim = std::make_unique<SimOnPty>();
        ASSERT_EQ(m_sim->start(), "");
    }

    QString configFolder() const { return m_folder.filePath(QStringLiteral("config")); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.filePath("run"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
        environment.insert(QStringLiteral("AMBREL_HISTORY"), m_folder.filePath("history.sqlite"));
        return environment;
    }
    CliResult run(const QStringList& arguments) {
        return runCli(QStringList{QStringLiteral("--port"), m_sim->devicePath()} + arguments, 20s,
                      environment());
    }

    // The controller's pages with the Pedal Assist speed limit at a position.
    QString fileWithPedalSpeed(int position) {
        // The file starts from every page the controller holds now and changes only SL. Any
        // difference a write finds is therefore the pedal-assist speed. Each call overwrites the
        // same bike.el.
        ParameterSet values;
        for (Page page : ambrelProfile().pages)
            writeValues(values, decodeBlock(page, m_sim->controller().block(
                                                      static_cast<std::uint8_t>(blockCode(page)))));
        values.at(Page::PedalAssist, "SL").position = position;
        const QString file = m_folder.filePath(QStringLiteral("bike.el"));
        EXPECT_TRUE(writeParameterFile(file, values, ambrelProfile()).ok());
        return file;
    }
    // Zero write requests means the CLI refused, or had nothing to send, before touching the
    // controller.
    std::size_t writesHeard() {
        std::size_t writes = 0;
        for (const auto& heard : m_sim->controller().requests())
            if (heard.request.kind == sim::Request::Kind::Write) ++writes;
        return writes;
    }
    // Byte 2 of the pedal block holds the speed in km/h. Position 12 ends up as 26 here, and a
    // byte of 30 is reported as 30 km/h.
    int controllerPedalSpeedByte() { return m_sim->controller().block(BlockPedal)[2]; }

    QTemporaryDir m_folder;
    std::unique_ptr<SimOnPty> m_sim;
};

// One write path: the speed position put in the file, the options after "write FILE", the expected
// exit code, and whether the controller must hear any write at all.
struct LimitCase {
    const char* name;
    int position;
    QStringList options;  // after "write FILE"
    int exitCode;
    bool sends;
};

class SpeedLimitWrite : public SpeedLimitEndToEnd,
                        public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SpeedLimitWrite, asksOnlyAboveTheLimit) {
    const LimitCase& row = GetParam();
    const CliResult result =
        run(QStringList{"write", fileWithPedalSpeed(row.position)} + row.options);
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, row.exitCode) << result.err.toStdString();
    // A refused write must send nothing, not even the pages before the offending one.
    EXPECT_EQ(writesHeard() > 0, row.sends);
    // Exit code 6 is the refusal. It names the page, the field, both speeds and the class, and it
    // points to --allow-over-limit. Stdout stays empty, so even a dry run lists no differences
    // once it is refused.
    if (row.exitCode == 6) {
        EXPECT_TRUE(result.err.contains(
            "Pedal Assist: Speed Limited: 26 km/h is above the 25 km/h of the bike class "
            "(eu-pedelec)"))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("--allow-over-limit"));
        EXPECT_TRUE(result.out.isEmpty()) << result.out.data();  // no dry-run differences
    }
}

const QStringList kEu{"--bike-class", "eu-pedelec"};

// Without a class, or with class none, any speed is written. With eu-pedelec, 25 km/h and "By
// Display's Command" pass while 26 km/h is refused. The refusal also applies to a dry run and to a
// write limited to SL. Writing only the basic page leaves the pedal-assist speed unjudged, so that
// write goes through.
INSTANTIATE_TEST_SUITE_P(
    Paths, SpeedLimitWrite,
    ::testing::Values(
        LimitCase{"NoClassWritesAnySpeed", k26, {}, 0, true},
        LimitCase{"ClassNoneWritesAnySpeed", k26, {"--bike-class", "none"}, 0, true},
        LimitCase{"AtTheLimit", k25, kEu, 0, true},
        LimitCase{"OneAboveIsRefused", k26, kEu, 6, false},
        LimitCase{"ByDisplaysCommand", kByDisplay, kEu, 0, true},
        LimitCase{"OneAboveOnAnotherPageOnly", k26, kEu + QStringList{"--page", "basic"}, 0, true},
        // The controller holds 25 km/h already: nothing would change.
        LimitCase{"DryRunAtTheLimit", k25, kEu + QStringList{"--dry-run"}, 0, false},
        LimitCase{"DryRunOneAbove", k26, kEu + QStringList{"--dry-run"}, 6, false},
        LimitCase{"OnlyOneAbove", k26, kEu + QStringList{"--page", "pedal-assist", "--only", "SL"},
                  6, false},
        LimitCase{"OnlyAtTheLimit", k25,
                  kEu + QStringList{"--page", "pedal-assist", "--only", "SL"}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With --allow-over-limit, the 26 km/h is written, but it is still named on stderr and recorded in
// the visit's history.
TEST_F(SpeedLimitEndToEnd, allowedOverTheLimitIsWrittenAndNamed) {
    const CliResult result =
        run({"write", fileWithPedalSpeed(k26), "--bike-class", "eu-pedelec", "--allow-over-limit"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(controllerPedalSpeedByte(), 26);
    EXPECT_TRUE(
        result.err.contains("26 km/h is above the 25 km/h of the bike class (eu-pedelec), "
                            "written with --allow-over-limit"))
        << result.err.toStdString();
    const CliResult visit = runCli({"history", "show", "1"}, 20s, environment());
    EXPECT_TRUE(visit.out.contains("written with --allow-over-limit")) << visit.out.data();
}

// The file holds 25 km/h, so this refusal can only come from the 30 km/h the controller already
// holds.
TEST_F(SpeedLimitEndToEnd, aSelectiveWriteCountsTheControllersOwnSpeed) {
    const QString file = fileWithPedalSpeed(k25);
    Bytes pedal = m_sim->controller().block(BlockPedal);
    pedal[2] = 30;  // the page goes out whole, with the speed the controller holds
    ASSERT_TRUE(m_sim->controller().setBlock(BlockPedal, pedal));
    const CliResult result = run(
        {"write", file, "--page", "pedal-assist", "--only", "SDN", "--bike-class", "eu-pedelec"});
    EXPECT_EQ(result.exitCode, 6) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("Speed Limited: 30 km/h is above the 25 km/h"));
    EXPECT_EQ(writesHeard(), 0u);
}

TEST_F(SpeedLimitEndToEnd, theShopsBikeClassCountsWithoutTheOption) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder());
    QSettings(QStringLiteral("Ambrel"), QStringLiteral("Ambrel"))
        .setValue(QStringLiteral("shop/bikeClass"), QStringLiteral("eu-pedelec"));
    // The class comes from the shop's settings alone here, so 26 km/h is refused and nothing is
    // sent.
    EXPECT_EQ(run({"write", fileWithPedalSpeed(k26)}).exitCode, 6);
    EXPECT_EQ(writesHeard(), 0u);
    // The option wins over the settings.
    EXPECT_EQ(run({"write", fileWithPedalSpeed(k26), "--bike-class", "none"}).exitCode, 0);
}

TEST_F(SpeedLimitEndToEnd, anUnknownClassIsAUsageError) {
    // The file is at the limit, so the exit code 2 comes only from the unknown class name. The
    // message lists the accepted classes.
    const CliResult result = run({"write", fileWithPedalSpeed(k25), "--bike-class", "eu"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains("--bike-class takes none, eu-pedelec, s-pedelec"))
        << result.err.toStdString();
    // --allow-over-limit on read is also a usage error.
    EXPECT_EQ(run({"read", "--allow-over-limit"}).exitCode, 2);
}

}  // namespace
}  // namespace ambrel::test
