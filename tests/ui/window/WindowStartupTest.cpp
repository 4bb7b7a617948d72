// The main window as it stands after start-up; the earlier program's start-up is
// LegacyWindowTest.cpp.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include "link/Connection.h"
#include "protocol/CommandButtons.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/WindowHarness.h"
#include "ui/about/AboutDialog.h"
#include "ui/about/WebLink.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

// The 12 command buttons of the four-page program.
constexpr Command kCommandButtons[] = {
    Command::ReadBasic,        Command::WriteBasic,         Command::ReadPedalAssist,
    Command::WritePedalAssist, Command::ReadThrottleHandle, Command::WriteThrottleHandle,
    Command::ReadTorque,       Command::WriteTorque,        Command::ReadFlash,
    Command::WriteFlash,       Command::GetTorque,          Command::ContinuousGet};

// Collects the tab texts in their order on the notebook.
QStringList tabTitles(const QTabWidget* notebook) {
    QStringList titles;
    for (int i = 0; i < notebook->count(); ++i) titles << notebook->tabText(i);
    return titles;
}

// Collects the item texts in list order, for comparison with a whole QStringList.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

TEST(WindowStartup, showsTorqueWithEveryCommandAndCloseDisabled) {
    WindowHarness h;
    MainWindow& w = h.window();
    // The probe reaches the window's notebook, timer, connection and dispatcher.
    const WindowProbe probe(w);

    EXPECT_EQ(w.windowTitle(), "Controller System");
    EXPECT_EQ(tabTitles(probe.notebook()),
              QStringList({"Basic", "Pedal Assist", "Throttle Handle", "Torque"}));
    // The Torque page is in front at start-up, index 3.
    EXPECT_EQ(probe.notebook()->tabText(probe.notebook()->currentIndex()), "Torque");

    // Before any connection every command button is disabled and Connect is the only one enabled.
    for (Command command : kCommandButtons) {
        ASSERT_NE(h.button(command), nullptr) << commandName(command);
        EXPECT_FALSE(h.button(command)->isEnabled()) << commandName(command);
    }
    EXPECT_FALSE(h.button(Command::Close)->isEnabled());
    EXPECT_TRUE(h.button(Command::Connect)->isEnabled());

    // At rest there is no running monitor timer, no port scan, no open port, no pending operation
    // and no message box.
    EXPECT_FALSE(probe.monitorTimer().isActive());
    EXPECT_FALSE(probe.connection().scanRunning());
    EXPECT_FALSE(probe.connection().isPortOpen());
    EXPECT_EQ(probe.dispatcher().pendingOperation(), PendingOperation::Idle);
    EXPECT_TRUE(h.boxes().boxes().empty());
}

TEST(WindowStartup, fillsTheListsAndLeavesWheelAndSpeedMeterUnselected) {
    WindowHarness h;

    QComboBox* speeds = h.speedList();
    EXPECT_EQ(items(speeds), QStringList({"1200", "9600", "19200", "38400", "115200"}));
    // The first speed, 1200, is selected.
    EXPECT_EQ(speeds->currentIndex(), 0);
    EXPECT_EQ(speeds->currentText(), "1200");

    QComboBox* wheel = h.list(Page::Basic, "WD");
    // The 16 wheel sizes put "700C" at index 12, between "27" and "28".
    ASSERT_EQ(wheel->count(), 16);
    EXPECT_EQ(wheel->itemText(0), "16");
    EXPECT_EQ(wheel->itemText(11), "27");
    EXPECT_EQ(wheel->itemText(12), "700C");
    EXPECT_EQ(wheel->itemText(13), "28");
    EXPECT_EQ(wheel->itemText(15), "30");
    // No wheel size is selected and the text is empty.
    EXPECT_EQ(wheel->currentIndex(), -1);
    EXPECT_EQ(wheel->currentText(), "");

    QComboBox* meter = h.list(Page::Basic, "SMM");
    EXPECT_EQ(items(meter),
              QStringList({"External,Wheel Meter", "Internal,Motor Meter", "By Motor Phase"}));
    EXPECT_EQ(meter->currentIndex(), -1);
    // Not editable, so the meter list can show only its own items.
    EXPECT_FALSE(meter->isEditable());

    // "Disignated Assist: " shows the first item's text without selecting it.
    QComboBox* assist = h.list(Page::PedalAssist, "DA");
    EXPECT_EQ(assist->currentIndex(), -1);
    EXPECT_EQ(assist->currentText(), "By Display's Command");
    EXPECT_EQ(assist->count(), 11);

    QComboBox* lowBattery = h.list(Page::Basic, "LBP");
    EXPECT_EQ(items(lowBattery), QStringList({"18", "19", "20", "21", "22"}));
    EXPECT_EQ(lowBattery->currentText(), "");

    // The WM list holds 72 items.
    EXPECT_EQ(h.list(Page::PedalAssist, "WM")->count(), 72);
    EXPECT_EQ(h.list(Page::PedalAssist, "SL")->currentText(), "By Display's Command");

    // The window holds the start-up values of every field.
    EXPECT_EQ(h.probe().fields().values(), ParameterSet());
}

TEST(WindowStartup, rightPanelAndMenuHoldTheirTexts) {
    WindowHarness h;
    MainWindow& w = h.window();
    const WindowProbe probe(w);
    RightPanel* panel = probe.rightPanel();

    // The labels are found by their object names.
    EXPECT_EQ(panel->findChild<QLabel*>(objectName(NamedWidget::MakerLabel))->text(),
              "Kelvor Motor");
    EXPECT_EQ(panel->findChild<QLabel*>(objectName(NamedWidget::VersionLabel))->text(),
              "Vezozerezi Diziz V2.0");
    QLabel* web = panel->findChild<QLabel*>(objectName(NamedWidget::WebLabel));
    EXPECT_EQ(web->text(), webAddressLabelText());
    // The web label shows a pointing-hand cursor over its text.
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    const QStringList captions{"Manufacturer:", "Model:",           "Harware Ver:",
                               "Firmware Ver:", "Nominal Voltage:", "Max.Current:"};
    // Each information line shows only its caption until an identity arrives.
    for (int line = 0; line < RightPanel::kInfoLines; ++line)
        EXPECT_EQ(panel->infoLabel(RightPanel::InfoLine(line))->text(), captions[line]);
    // Both link lists are editable, so a port path or a speed can be typed.
    EXPECT_TRUE(h.portList()->isEditable());
    EXPECT_TRUE(h.speedList()->isEditable());

    // A minimise button and no maximise button.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    // The texts as shown: the mnemonic markers do not show.
    const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
    const QList<QAction*> top = w.menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(shown(top[0]), "File");
    ASSERT_NE(top[0]->menu(), nullptr);
    QStringList fileItems;
    for (QAction* item : top[0]->menu()->actions()) fileItems << shown(item);
    // Save and Load as ever, then the backups, the comparison, the recent files, the report and
    // the service history.
    EXPECT_EQ(fileItems, QStringList({"Save", "Load", "", "Restore Backup…", "Compare With File…",
                                      "Recent Files", "Service Report…", "History…"}));
    // "Edit" with the field help after "File"; "Tools" after it.
    EXPECT_EQ(shown(top[1]), "Edit");
    ASSERT_NE(top[1]->menu(), nullptr);
    EXPECT_EQ(shown(top[2]), "Tools");
    ASSERT_NE(top[2]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu()->actions().size(), 4);
    EXPECT_EQ(shown(top[3]), "Help");
    // Help has no menu: it is an action on the menu bar itself, triggered directly below.
    EXPECT_EQ(top[3]->menu(), nullptr);

    // The File menu and its items are reached from the keyboard: a mnemonic of their own.
    QStringList keys;
    // The File menu's items plus the File and Help entries on the bar, separators skipped.
    QList<QAction*> reachable = top[0]->menu()->actions();
    reachable << top[0] << top[3];
    for (const QAction* action : reachable)
        if (!action->isSeparator()) keys << QKeySequence::mnemonic(action->text()).toString();
    // QKeySequence::mnemonic gives an empty key for a text with no '&' marker, so every action
    // must have one.
    EXPECT_FALSE(keys.contains(QString())) << keys.join(' ').toStdString();
    // A set of the keys the same size as the list means no two actions share a key.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

TEST(WindowStartup, menuShowsTheSecondaryWindowsWithoutModality) {
    WindowHarness h;
    MainWindow& w = h.window();
    const WindowProbe probe(w);
    QList<QAction*> top = w.menuBar()->actions();
    QAction* help = top.back();

    help->trigger();
    ASSERT_TRUE(probe.aboutDialog()->isVisible());
    // These are the File menu's Save and Load.
    top[0]->menu()->actions()[0]->trigger();
    top[0]->menu()->actions()[1]->trigger();
    help->trigger();  // a second "Help" raises the one box
    for (QWidget* secondary :
         {static_cast<QWidget*>(probe.aboutDialog()), static_cast<QWidget*>(probe.saveWindow()),
          static_cast<QWidget*>(probe.loadWindow())}) {
        EXPECT_TRUE(secondary->isVisible());
        EXPECT_FALSE(secondary->isModal());
        // With WA_QuitOnClose off, closing these windows never counts toward quitting the
        // application.
        EXPECT_FALSE(secondary->testAttribute(Qt::WA_QuitOnClose));
    }
    // The main window stays enabled while all three are open.
    EXPECT_TRUE(w.isEnabled());
}

// None of them is built at start-up. Each is a dialog of the main window, and the file dialogs
// begin in the folder the program started in, wherever the process's folder is by then.
TEST(WindowStartup, secondaryWindowsAreDialogsOfTheMainWindowBuiltOnFirstUse) {
    // The folder is taken before the window is built, as the one the program started in.
    const QString startFolder = QDir::cleanPath(QDir::currentPath());
    WindowHarness h;
    MainWindow& w = h.window();
    const WindowProbe probe(w);
    // No dialog exists before first use.
    EXPECT_TRUE(w.findChildren<QDialog*>().isEmpty());

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // The scope guard moves the process back even when an ASSERT ends the test early.
    const auto back = qScopeGuard([&] { QDir::setCurrent(startFolder); });
    probe.showAboutDialog();
    probe.openSaveWindow();
    probe.openLoadWindow();
    for (QDialog* secondary :
         {static_cast<QDialog*>(probe.aboutDialog()), static_cast<QDialog*>(probe.saveWindow()),
          static_cast<QDialog*>(probe.loadWindow())}) {
        EXPECT_EQ(secondary->parentWidget(), &w) << secondary->windowTitle().toStdString();
        EXPECT_EQ(secondary->windowType(), Qt::Dialog);
        ASSERT_NE(secondary->windowHandle(), nullptr);
        // The dialog's window is transient for the main window's, so it stays attached to it.
        EXPECT_EQ(secondary->windowHandle()->transientParent(), w.windowHandle());
    }
    // Exactly the three dialogs just opened.
    EXPECT_EQ(w.findChildren<QDialog*>().size(), 3);
    // Both file windows start in the start-up folder, not the folder the process was moved to.
    EXPECT_EQ(probe.saveWindow()->directory(), startFolder);
    EXPECT_EQ(probe.loadWindow()->directory(), startFolder);
}

}  // namespace
}  // namespace ambrel::test
