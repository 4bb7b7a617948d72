// The main window as it stands after start-up; the earlier program's start-up is
// LegacyWindowTest.cpp.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "CommandButtons.h"
#include "Connection.h"
#include "ResponseDispatcher.h"
#include "RightPanel.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "WebLink.h"
#include "WindowHarness.h"

namespace ambrel::test {
namespace {

// The 12 command buttons of the four-page program.
constexpr std::string_view kCommandButtons[] = {"BitBtn5", "BitBtn4", "BitBtn6",  "BitBtn7",
                                                "BitBtn8", "BitBtn9", "BitBtn14", "BitBtn15",
                                                "BitBtn2", "BitBtn3", "BitBtn12", "BitBtn13"};

// Collects the tab texts in order, so titles and their order are compared in one check.
QStringList tabTitles(const QTabWidget* notebook) {
    QStringList titles;
    for (int i = 0; i < notebook->count(); ++i) titles << notebook->tabText(i);
    return titles;
}

// Collects a list's items in order, so count, texts and order are compared in one check.
QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

// At start-up the Torque tab is current and every command button except BitBtn1 is disabled.
TEST(WindowStartup, showsTorqueWithEveryCommandAndCloseDisabled) {
    WindowHarness h;
    TForm1& w = h.window();

    EXPECT_EQ(w.windowTitle(), "Controller System");
    EXPECT_EQ(tabTitles(w.notebook()),
              QStringList({"Basic", "Pedal Assist", "Throttle Handle", "Torque"}));
    EXPECT_EQ(w.notebook()->tabText(w.notebook()->currentIndex()), "Torque");

    // ASSERT_NE stops the test on a missing button, before the next line dereferences it.
    for (std::string_view name : kCommandButtons) {
        ASSERT_NE(h.button(name), nullptr) << name;
        EXPECT_FALSE(h.button(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(h.button("BitBtn11")->isEnabled());
    EXPECT_TRUE(h.button("BitBtn1")->isEnabled());

    // Start-up opens nothing: no timer, no port scan, no open port, no pending operation and no
    // message box.
    EXPECT_FALSE(w.timer2().isActive());
    EXPECT_FALSE(w.connection().scanRunning());
    EXPECT_EQ(w.connection().PortOpened(), 0);
    EXPECT_EQ(w.dispatcher().pendingOp(), OpIdle);
    EXPECT_TRUE(h.boxes().boxes().empty());
}

TEST(WindowStartup, fillsTheListsAndLeavesWheelAndSpeedMeterUnselected) {
    WindowHarness h;

    QComboBox* speeds = h.list("ComboBox2");
    EXPECT_EQ(items(speeds), QStringList({"1200", "9600", "19200", "38400", "115200"}));
    EXPECT_EQ(speeds->currentIndex(), 0);
    EXPECT_EQ(speeds->currentText(), "1200");

    QComboBox* wheel = h.list("ComboBox4");
    // The wheel list is not in numeric order: "700C" sits between "27" and "28". An index of -1
    // with empty text means nothing is selected.
    ASSERT_EQ(wheel->count(), 16);
    EXPECT_EQ(wheel->itemText(0), "16");
    EXPECT_EQ(wheel->itemText(11), "27");
    EXPECT_EQ(wheel->itemText(12), "700C");
    EXPECT_EQ(wheel->itemText(13), "28");
    EXPECT_EQ(wheel->itemText(15), "30");
    EXPECT_EQ(wheel->currentIndex(), -1);
    EXPECT_EQ(wheel->currentText(), "");

    // Not editable, so the user can only pick one of the three items, and none is picked yet.
    QComboBox* meter = h.list("ComboBox5");
    EXPECT_EQ(items(meter),
              QStringList({"External,Wheel Meter", "Internal,Motor Meter", "By Motor Phase"}));
    EXPECT_EQ(meter->currentIndex(), -1);
    EXPECT_FALSE(meter->isEditable());

    // "Disignated Assist: " shows the first item's text without selecting it.
    QComboBox* assist = h.list("ComboBox7");
    EXPECT_EQ(assist->currentIndex(), -1);
    EXPECT_EQ(assist->currentText(), "By Display's Command");
    // The text shown comes from the list's first item, yet the list holds eleven items.
    EXPECT_EQ(assist->count(), 11);

    QComboBox* lowBattery = h.list("ComboBox3");
    EXPECT_EQ(items(lowBattery), QStringList({"18", "19", "20", "21", "22"}));
    EXPECT_EQ(lowBattery->currentText(), "");

    // ComboBox8 shows the same text as ComboBox7 without anything being selected.
    EXPECT_EQ(h.list("ComboBox10")->count(), 72);
    EXPECT_EQ(h.list("ComboBox8")->currentText(), "By Display's Command");

    // The window holds the start-up values of every field.
    EXPECT_EQ(h.window().fields().values(), ParameterSet());
}

TEST(WindowStartup, rightPanelAndMenuHoldTheirTexts) {
    WindowHarness h;
    TForm1& w = h.window();
    RightPanel* panel = w.rightPanel();

    EXPECT_EQ(panel->findChild<QLabel*>("Label1")->text(), "Kelvor Motor");
    EXPECT_EQ(panel->findChild<QLabel*>("Label2")->text(), "Vezozerezi Diziz V2.0");
    QLabel* web = panel->findChild<QLabel*>("Label3");
    // The label text comes from the same function that WebLinkTest checks, and the pointing cursor
    // marks the label as clickable.
    EXPECT_EQ(web->text(), webAddressLabelText());
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    const QStringList captions{"Manufacturer:", "Model:",           "Harware Ver:",
                               "Firmware Ver:", "Nominal Voltage:", "Max.Current:"};
    // The captions are listed in InfoLine order, so caption i belongs to info line i.
    for (int line = 0; line < RightPanel::kInfoLines; ++line)
        EXPECT_EQ(panel->infoLabel(RightPanel::InfoLine(line))->text(), captions[line]);
    EXPECT_TRUE(h.list("ComboBox1")->isEditable());
    EXPECT_TRUE(h.list("ComboBox2")->isEditable());

    // A minimise button and no maximise button.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    // There are exactly two top-level entries: File opens a submenu with Save and Load, while Help
    // has no submenu and acts as soon as it is triggered.
    const QList<QAction*> top = w.menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "File");
    ASSERT_NE(top[0]->menu(), nullptr);
    QStringList fileItems;
    for (QAction* item : top[0]->menu()->actions()) fileItems << item->text();
    EXPECT_EQ(fileItems, QStringList({"Save", "Load"}));
    EXPECT_EQ(top[1]->text(), "Help");
    EXPECT_EQ(top[1]->menu(), nullptr);
}

// Help, Save and Load each show their window without blocking the main one; because WA_QuitOnClose
// is off, closing any of them does not count towards quitting the application.
TEST(WindowStartup, menuShowsTheSecondaryWindowsWithoutModality) {
    WindowHarness h;
    TForm1& w = h.window();
    QList<QAction*> top = w.menuBar()->actions();

    top[1]->trigger();
    // The later checks need the box already shown; triggering Help a second time must not add
    // another box.
    ASSERT_TRUE(w.aboutBox()->isVisible());
    // Index 0 is Save and index 1 is Load, as the previous test fixes.
    top[0]->menu()->actions()[0]->trigger();
    top[0]->menu()->actions()[1]->trigger();
    top[1]->trigger();  // a second "Help" raises the one box
    for (QWidget* secondary :
         {static_cast<QWidget*>(w.aboutBox()), static_cast<QWidget*>(w.saveDialog()),
          static_cast<QWidget*>(w.loadDialog())}) {
        EXPECT_TRUE(secondary->isVisible());
        EXPECT_FALSE(secondary->isModal());
        EXPECT_FALSE(secondary->testAttribute(Qt::WA_QuitOnClose));
    }
    EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace ambrel::test
