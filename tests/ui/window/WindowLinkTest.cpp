// The enabled state of the buttons over a connection to the virtual controller on a
// pseudo-terminal: Connect, the identity, the continuous monitor and Close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <ostream>
#include <string>

#include "link/Connection.h"
#include "link/PortList.h"
#include "protocol/CommandButtons.h"
#include "protocol/Frames.h"
#include "protocol/PageCommands.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WindowHarness.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// A window of one program and the virtual controller, with the port field set to it.
class WindowLinkBase : public ::testing::Test {
protected:
    WindowLinkBase(const BuildProfile& profile, int controllerSpeed)
        : profile(profile), sim(listeningAt(controllerSpeed)), h(profile) {}

    void SetUp() override {
        ASSERT_EQ(sim.start(), "");
        h.portList()->setEditText(sim.devicePath());
    }

    void connect() {
        QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 5s))
            << "no identity";
    }

    // "Close" and every command button of the program.
    bool allEnabled(bool enabled) {
        for (Command command : closeDisableOrder(profile))
            if (h.button(command)->isEnabled() != enabled) return false;
        return true;
    }

    std::size_t monitorReadsHeard() {
        std::size_t reads = 0;
        for (const auto& heard : sim->requests())
            if (heard.request.code == BlockTorqueMonitor) ++reads;
        return reads;
    }

    const BuildProfile& profile;
    SimOnPty sim;
    WindowHarness h;
};

class WindowLink : public WindowLinkBase {
protected:
    WindowLink() : WindowLinkBase(ambrelProfile(), 9600) {}
};

// Each program against a controller that listens at the speed the program ends up at.
struct ProgramLink {
    const char* name;
    const BuildProfile& (*profile)();
    int controllerSpeed;
    const char* speedShownWhenConnected;
};

void PrintTo(const ProgramLink& program, std::ostream* out) { *out << program.name; }

class ProgramWindowLink : public WindowLinkBase, public ::testing::WithParamInterface<ProgramLink> {
protected:
    ProgramWindowLink() : WindowLinkBase(GetParam().profile(), GetParam().controllerSpeed) {}
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindowLink,
                         ::testing::Values(ProgramLink{"Ambrel", ambrelProfile, 9600, "9600"},
                                           ProgramLink{"Legacy", legacyProfile, 1200, "1200"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProgramWindowLink, connectEnablesCloseAndTheIdentityEnablesTheCommands) {
    // Empty in Ambrel; the earlier program's start-up file gives it a text.
    const QString lowBatteryText = h.list(Page::Basic, "LBP")->currentText();
    QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
    EXPECT_TRUE(h.button(Command::Close)->isEnabled());
    EXPECT_TRUE(h.probe().connection().isPortOpen());

    ASSERT_TRUE(waitFor([&] { return allEnabled(true); }, 5s));
    EXPECT_TRUE(h.button(Command::Connect)->isEnabled());
    EXPECT_EQ(h.speedList()->currentText(), GetParam().speedShownWhenConnected);
    EXPECT_FALSE(h.probe().connection().scanRunning());

    RightPanel* panel = h.probe().rightPanel();
    const auto identity = sim->identity();
    EXPECT_EQ(panel->infoLabel(RightPanel::Manufacturer)->text(),
              "Manufacturer:" + QString::fromStdString(identity.manufacturer));
    EXPECT_EQ(panel->infoLabel(RightPanel::Model)->text(),
              "Model:" + QString::fromStdString(identity.model));
    EXPECT_EQ(panel->infoLabel(RightPanel::MaxCurrent)->text(),
              QStringLiteral("Max.Current: %1A").arg(identity.maxCurrent));
    // The offered low-battery voltages follow the nominal voltage; the list keeps its text.
    QComboBox* lowBattery = h.list(Page::Basic, "LBP");
    EXPECT_GT(lowBattery->count(), 0);
    EXPECT_EQ(lowBattery->currentText(), lowBatteryText);
    EXPECT_EQ(lowBattery->currentIndex(), lowBattery->findText(lowBatteryText));
    EXPECT_TRUE(h.boxes().boxes().empty()) << h.boxes().texts().join(" | ").toStdString();
}

TEST_F(WindowLink, continuousMonitorDisablesThirteenButtonsAndPollsUntilStopped) {
    connect();
    QPushButton* continuous = h.button(Command::ContinuousGet);
    QTest::mouseClick(continuous, Qt::LeftButton);

    for (Command command : monitorToggleOrder(ambrelProfile()))
        EXPECT_FALSE(h.button(command)->isEnabled()) << commandName(command);
    EXPECT_TRUE(continuous->isEnabled());
    EXPECT_TRUE(h.probe().monitorTimer().isActive());

    // Ticks every 500 ms: each sends a monitor read and the caption shows and hides in turn.
    const std::size_t before = monitorReadsHeard();
    ASSERT_TRUE(waitFor([&] { return monitorReadsHeard() >= before + 2; }, 3s));
    QStringList captions;
    waitFor(
        [&] {
            if (captions.isEmpty() || captions.back() != continuous->text())
                captions << continuous->text();
            return captions.size() >= 3;
        },
        3s);
    EXPECT_TRUE(captions.contains("")) << captions.join("|").toStdString();
    EXPECT_TRUE(captions.contains("Continuous Get")) << captions.join("|").toStdString();

    QTest::mouseClick(continuous, Qt::LeftButton);
    EXPECT_FALSE(h.probe().monitorTimer().isActive());
    EXPECT_EQ(continuous->text(), "Continuous Get");
    for (Command command : monitorToggleOrder(ambrelProfile()))
        EXPECT_TRUE(h.button(command)->isEnabled()) << commandName(command);

    // A request written just before the stop may still be on its way to the controller.
    runEventLoopFor(200ms);
    const std::size_t stopped = monitorReadsHeard();
    runEventLoopFor(700ms);
    EXPECT_EQ(monitorReadsHeard(), stopped);
}

TEST_P(ProgramWindowLink, closeDisablesTheCommandsAndLeavesConnect) {
    connect();
    QTest::mouseClick(h.button(Command::Close), Qt::LeftButton);

    EXPECT_TRUE(allEnabled(false));
    EXPECT_FALSE(h.button(Command::Close)->isEnabled());
    EXPECT_TRUE(h.button(Command::Connect)->isEnabled());
    EXPECT_FALSE(h.probe().connection().isPortOpen());
    EXPECT_FALSE(h.probe().connection().port().isOpen());

    // A command after Close finds the port closed.
    h.probe().commands().readPage(Page::Basic);
    EXPECT_TRUE(h.boxes().shown(RecordingBoxes::Kind::Plain, "Error sending!"));
}

TEST_P(ProgramWindowLink, connectWithAPortThatDoesNotOpenShowsTheErrorBox) {
    h.portList()->setEditText("/nonexistent/ttyNothing");
    QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
    ASSERT_EQ(h.boxes().count(), 1u);
    EXPECT_EQ(h.boxes().boxes()[0].kind, RecordingBoxes::Kind::Error);
    EXPECT_EQ(h.boxes().boxes()[0].text, "Error opening serial port.");
    EXPECT_FALSE(h.button(Command::Close)->isEnabled());
    EXPECT_EQ(h.speedList()->currentText(), "1200");
}

// How "make run" offers the virtual controller: a link in the user's serial-port map folder is the
// first port in the list, selected at start, so Connect is all there is to press. The runtime
// folder is a private one of the test's own.
TEST(VirtualPortInTheMap, isOfferedFirstAndConnects) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto restoreRuntime = qScopeGuard([&] {
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    });

    const QString map = serialPortMapFolder();
    ASSERT_EQ(map, runtime.filePath(QString::fromLatin1(kSerialPortMapFolderName)));
    ASSERT_TRUE(QDir().mkpath(map));
    ASSERT_TRUE(QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString link = QDir(map).filePath(
        QStringLiteral("window-test-%1").arg(QCoreApplication::applicationPid()));
    sim::SimOptions options;
    options.linkPath = link.toStdString();
    SimOnPty sim(options);
    ASSERT_EQ(sim.start(), "");

    WindowHarness h;
    EXPECT_EQ(h.portList()->currentIndex(), 0);
    EXPECT_EQ(h.portList()->currentText(), link);
    QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 5s));
    EXPECT_TRUE(h.boxes().boxes().empty()) << h.boxes().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace ambrel::test
