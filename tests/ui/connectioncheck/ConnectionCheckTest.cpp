// The connection check in the window: "Tools" > "Check Connection…" in both programs, the dialog's
// report line by line while the scan runs beside a live window, "Copy Report", and the status
// bar's link once the scan gives its advice. Against the virtual controller on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "link/Connection.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WindowHarness.h"
#include "ui/connectioncheck/ConnectionCheckDialog.h"
#include "ui/connectioncheck/ConnectionCheckTools.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

QStringList menuItems(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) items << QString(action->text()).remove('&');
    return items;
}

QMenu* toolsMenuOf(MainWindow& window) {
    for (QAction* item : window.menuBar()->actions())
        if (QString(item->text()).remove(QLatin1Char('&')) == "Tools") return item->menu();
    return nullptr;
}

TEST(ConnectionCheckWindow, toolsMenuOffersTheCheckInBothPrograms) {
    WindowHarness ambrel;
    QMenu* tools = toolsMenuOf(ambrel.window());
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(menuItems(tools), (QStringList{"Torque Chart…", "Torque Sensor Check…",
                                             "Check Connection…", "Review Changes…"}));

    WindowHarness legacy(legacyProfile());
    QStringList top;
    for (QAction* item : legacy.window().menuBar()->actions())
        top << QString(item->text()).remove('&');
    EXPECT_EQ(top, (QStringList{"File", "Edit", "Tools", "Help"}));
    EXPECT_EQ(menuItems(toolsMenuOf(legacy.window())),
              (QStringList{"Check Connection…", "Review Changes…"}));
}

TEST(ConnectionCheckWindow, dialogShowsEachLineAsItComesAndCopiesThePlainReport) {
    SimOnPty sim(listeningAt(38400));
    ASSERT_EQ(sim.start(), "");
    WindowHarness h;
    h.portList()->setEditText(sim.devicePath());
    h.probe().connectionCheckTools()->checkAction()->trigger();
    ConnectionCheckDialog* dialog = h.probe().connectionCheckTools()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());

    // The system's lines and the open are in while the scan still runs on its own thread, and the
    // window goes on taking events meanwhile.
    ASSERT_TRUE(waitFor([&] { return dialog->lines().size() >= 7; }, 5s));
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(dialog->againButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !dialog->isRunning(); }, 10s));

    const QList<CheckLine>& lines = dialog->lines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0].check, "device");
    EXPECT_TRUE(lines[0].message.contains("is a pseudo-terminal"));
    EXPECT_EQ(lines[6].status, CheckStatus::Ok);
    EXPECT_EQ(lines[7].status, CheckStatus::Ok);
    EXPECT_TRUE(lines[7].message.contains("sent at 38400 bit/s")) << lines[7].message.toStdString();
    auto* report =
        dialog->findChild<QPlainTextEdit*>(objectName(NamedWidget::ConnectionCheckReport));
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->accessibleName().isEmpty());
    EXPECT_TRUE(report->toPlainText().contains("[OK] controller: The controller answered"));
    EXPECT_TRUE(dialog->againButton()->isEnabled());

    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Connection check of " + sim.devicePath() + "\n[OK] device: "));
    EXPECT_EQ(copied, dialog->reportText());
    EXPECT_FALSE(copied.contains('<'));
}

// What a screen reader says of a widget: its accessible name and description.
QString heard(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face->text(QAccessible::Name) + "\n" + face->text(QAccessible::Description);
}

TEST(ConnectionCheckWindow, aScreenReaderHearsEveryLineOfTheReportAndTheOutcome) {
    ConnectionCheckDialog dialog(ambrelProfile());
    dialog.show();
    auto* report =
        dialog.findChild<QPlainTextEdit*>(objectName(NamedWidget::ConnectionCheckReport));
    auto* state = dialog.findChild<QLabel*>(objectName(NamedWidget::ConnectionCheckState));
    ASSERT_NE(report, nullptr);
    ASSERT_NE(state, nullptr);
    for (const QString& port : {QStringLiteral("/nonexistent/ttyUSB7"), QStringLiteral("")}) {
        SCOPED_TRACE(port.toStdString());
        dialog.check(port, false);
        ASSERT_TRUE(waitFor([&] { return !dialog.isRunning(); }, 10s));
        ASSERT_FALSE(dialog.lines().isEmpty());
        // Every line as it stands in the report, and nothing left of an earlier check.
        const QStringList lines = report->toPlainText().split('\n', Qt::SkipEmptyParts);
        EXPECT_GE(lines.size(), dialog.lines().size());
        for (const QString& line : lines)
            EXPECT_TRUE(heard(report).contains(line)) << line.toStdString();
        EXPECT_TRUE(heard(state).contains(state->text())) << heard(state).toStdString();
    }
    EXPECT_FALSE(heard(report).contains("ttyUSB7")) << heard(report).toStdString();
}

TEST(ConnectionCheckWindow, statusBarOffersTheCheckOnceTheScanGivesItsAdvice) {
    SimOnPty sim(listeningAt(57600));  // a speed no candidate reaches
    ASSERT_EQ(sim.start(), "");
    WindowHarness h;
    h.portList()->setEditText(sim.devicePath());
    LinkStatusBar* status = h.probe().linkStatus();
    QLabel* link = status->connectionCheckLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "<a href=\"check\">Check Connection…</a>");

    QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return status->lineText().contains("Scanning"); }, 5s));
    EXPECT_FALSE(link->isVisible());
    ASSERT_TRUE(waitFor([&] { return status->lineText().contains("no answer yet"); }, 10s));
    EXPECT_TRUE(link->isVisible());
    // The error box and the advice stay as they were; the link comes beside them.
    EXPECT_TRUE(status->lineText().startsWith("Scanning: trying"));

    emit link->linkActivated("check");
    ConnectionCheckDialog* dialog = h.probe().connectionCheckTools()->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return !dialog->isRunning(); }, 5s));
    // The window holds the port: the check names the system's side and leaves the scan alone.
    ASSERT_EQ(dialog->lines().size(), 8);
    EXPECT_EQ(dialog->lines()[6].message, "Not tried: the main window has the port open.");
    EXPECT_TRUE(dialog->lines()[6].fix.startsWith("In the main window, press its \"Close\""));
    auto* state = dialog->findChild<QLabel*>(objectName(NamedWidget::ConnectionCheckState));
    EXPECT_EQ(state->text(),
              "Done: the main window holds the port; no controller has answered it yet.");

    QTest::mouseClick(h.button(Command::Close), Qt::LeftButton);
    EXPECT_FALSE(link->isVisible());
}

// Checked while the window is connected, the outcome is the window's own link: the controller
// answered it, at the speed it runs at; after Close the check opens the port itself.
TEST(ConnectionCheckWindow, aConnectedWindowsCheckSaysItsControllerAnswered) {
    SimOnPty sim;
    ASSERT_EQ(sim.start(), "");
    WindowHarness h;
    h.portList()->setEditText(sim.devicePath());
    QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 10s));
    const qint32 speed = h.probe().connection().port().baudRate();
    const std::size_t heard = sim->requests().size();

    h.probe().connectionCheckTools()->checkAction()->trigger();
    ConnectionCheckDialog* dialog = h.probe().connectionCheckTools()->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return !dialog->isRunning(); }, 5s));
    auto* state = dialog->findChild<QLabel*>(objectName(NamedWidget::ConnectionCheckState));
    EXPECT_EQ(state->text(), QStringLiteral("Done: the main window holds the port, and the "
                                            "controller answered it at %1 bit/s.")
                                 .arg(speed));
    ASSERT_EQ(dialog->lines().size(), 8);
    EXPECT_EQ(dialog->lines()[7].status, CheckStatus::Ok);
    EXPECT_EQ(sim->requests().size(), heard) << "the check sent nothing of its own";

    QTest::mouseClick(h.button(Command::Close), Qt::LeftButton);
    h.probe().connectionCheckTools()->checkAction()->trigger();
    ASSERT_TRUE(waitFor([&] { return !dialog->isRunning(); }, 10s));
    EXPECT_EQ(state->text(), "Done: the controller answered.");
    EXPECT_TRUE(dialog->lines()[7].message.contains("speed-switch request"));
}

}  // namespace
}  // namespace ambrel::test
