// ambrel-cli and the window on the same virtual controller: what one saves, the other takes.
// The window is the real one, with its own Read Flash, Save and Load dialogs.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "files/ParameterFile.h"
#include "protocol/FieldWrites.h"
#include "protocol/Profiles.h"
#include "protocol/RejectionMessages.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/EndToEnd.h"
#include "ui/common/ObjectNames.h"
#include "ui/parameterfiles/ClassicFileWindow.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"

namespace ambrel::test {
namespace {

// One program under test: its build profile, the value passed to listeningAt for the virtual
// controller, and the options put in front of every CLI call ("--legacy" for the legacy program).
struct Program {
    const char* name;
    const BuildProfile& (*profile)();
    int controllerSpeed;
    QStringList cliArguments;
};

class WindowInterop : public ::testing::TestWithParam<Program> {
protected:
    // The EndToEnd member needs the parameter before SetUp runs, so it is built in the constructor
    // from GetParam().
    WindowInterop() : e(GetParam().profile(), listeningAt(GetParam().controllerSpeed)) {}

    // Every page is decoded from the controller, four fields are changed, and every page is stored
    // back. A file written from power-up defaults instead of a real read would then not match.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_EQ(e.start(), "");
        // Values that differ from the controller's power-up state on every page.
        ParameterSet values;
        for (Page page : profile().pages)
            writeValues(
                values,
                decodeBlock(page, e.sim->block(static_cast<std::uint8_t>(blockCode(page)))));
        values.at(Page::Basic, "LC").text = "18";
        values.at(Page::PedalAssist, "SDN").text = "6";
        values.at(Page::ThrottleHandle, "SV").text = "3";
        values.at(Page::Torque, "BV").text = "2345";
        for (Page page : profile().pages) {
            const EncodeResult encoded = encodeBlock(page, values);
            // A page that does not encode stops the test with the encoder's message.
            ASSERT_TRUE(encoded.ok()) << encoded.error->message;
            ASSERT_TRUE(
                e.sim->setBlock(static_cast<std::uint8_t>(blockCode(page)), encoded.payload));
        }
    }

    const BuildProfile& profile() const { return GetParam().profile(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // A file that cannot be opened reads as an empty array, which the tests treat as a failed
    // save.
    QByteArray contentOf(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // The window's Read Flash, to its confirmation.
    void windowReadsFlash() {
        // The window connects and runs Read Flash. The next message box must be the success text.
        ASSERT_TRUE(e.connect());
        e.click(Command::ReadFlash);
        ASSERT_EQ(e.nextBox(), QString::fromLatin1(kReadFlashSuccessfully));
    }
    // Close, so that the port is free for the other program.
    void windowCloses() { e.click(Command::Close); }

    // The window's Save or Load dialog on the test's folder, with the name entered and the
    // action pressed.
    void useDialog(ClassicFileWindow* dialog, const QString& name) {
        // The dialog is pointed at the test's folder so that both programs see the same files.
        ASSERT_TRUE(dialog->changeDirectory(m_folder.path()));
        dialog->showInFront();
        dialog->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry))->setText(name);
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(objectName(NamedWidget::FileActionButton)),
            Qt::LeftButton);
        // The dialog hides once its action has run, so a visible dialog means the save or load did
        // not happen.
        ASSERT_FALSE(dialog->isVisible());
    }

    // The program's own options come first, then the port, then the command.
    CliResult cli(const QStringList& arguments) {
        return runCli(GetParam().cliArguments + QStringList{"--port", e.sim.devicePath()} +
                      arguments);
    }

    EndToEnd e;

private:
    QTemporaryDir m_folder;
};

TEST_P(WindowInterop, readWritesTheBytesTheWindowsSaveWrites) {
    windowReadsFlash();
    useDialog(e.h.probe().saveWindow(), QStringLiteral("window.el"));
    // The window is closed before the CLI opens the port.
    windowCloses();
    const CliResult read = cli({"read", path(QStringLiteral("cli.el"))});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QByteArray saved = contentOf(path(QStringLiteral("window.el")));
    ASSERT_FALSE(saved.isEmpty());
    // The CLI's read of the same controller must give the window's file byte for byte.
    EXPECT_EQ(contentOf(path(QStringLiteral("cli.el"))), saved);
}

TEST_P(WindowInterop, writeTakesAFileTheWindowSaved) {
    windowReadsFlash();
    e.type(Page::Basic, "LC", QStringLiteral("19"));
    e.type(Page::PedalAssist, "KC", QStringLiteral("77"));
    useDialog(e.h.probe().saveWindow(), QStringLiteral("edited.el"));
    // The window's values are captured after the save, so they are exactly what the file should
    // hold.
    const ParameterSet window = e.h.probe().fields().values();
    windowCloses();
    const CliResult write = cli({"write", path(QStringLiteral("edited.el")), "--verify"});
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    // After a verified write, each controller page must equal the window's values encoded for that
    // page.
    for (Page page : profile().pages)
        EXPECT_EQ(e.sim->block(static_cast<std::uint8_t>(blockCode(page))),
                  encodeBlock(page, window).payload)
            << pageTitle(page);
}

// The window never connects in this test: it only loads the CLI's file, and its fields must encode
// back to the controller's pages.
TEST_P(WindowInterop, readOutputLoadsIntoTheWindowAsTheControllersPages) {
    const CliResult read = cli({"read", path(QStringLiteral("cli.el"))});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    useDialog(e.h.probe().loadWindow(), QStringLiteral("cli.el"));
    const ParameterSet window = e.h.probe().fields().values();
    for (Page page : profile().pages) {
        const EncodeResult encoded = encodeBlock(page, window);
        ASSERT_TRUE(encoded.ok()) << encoded.error->message;
        EXPECT_EQ(encoded.payload, e.sim->block(static_cast<std::uint8_t>(blockCode(page))))
            << pageTitle(page);
    }
}

// Each test runs twice: once for Ambrel at 9600 with no options, and once for the legacy program
// at 1200 with --legacy.
INSTANTIATE_TEST_SUITE_P(Programs, WindowInterop,
                         ::testing::Values(Program{"Ambrel", ambrelProfile, 9600, {}},
                                           Program{
                                               "AmbrelLegacy", legacyProfile, 1200, {"--legacy"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
