// The main window as it stands after start-up, for both programs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
constexpr std::string_view kCommandButtons[] = {"BitBtn5", "BitBtn4",  "BitBtn6",  "BitBtn7",  "BitBtn8",  "BitBtn9",
                                                "BitBtn14", "BitBtn15", "BitBtn2", "BitBtn3", "BitBtn12", "BitBtn13"};

QStringList tabTitles(const QTabWidget* notebook) {
    QStringList titles;
    for (int i = 0; i < notebook->count(); ++i)
        titles << notebook->tabText(i);
    return titles;
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

TEST(WindowStartup, showsTorqueWithEveryCommandAndCloseDisabled) {
    WindowHarness h;
    TForm1& w = h.window();

    EXPECT_EQ(w.windowTitle(), "Controller System");
    EXPECT_EQ(tabTitles(w.notebook()), QStringList({"Basic", "Pedal Assist", "Throttle Handle", "Torque"}));
    EXPECT_EQ(w.notebook()->tabText(w.notebook()->currentIndex()), "Torque");

    for (std::string_view name : kCommandButtons) {
        ASSERT_NE(h.button(name), nullptr) << name;
        EXPECT_FALSE(h.button(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(h.button("BitBtn11")->isEnabled());
    EXPECT_TRUE(h.button("BitBtn1")->isEnabled());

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
    ASSERT_EQ(wheel->count(), 16);
    EXPECT_EQ(wheel->itemText(0), "16");
    EXPECT_EQ(wheel->itemText(11), "27");
    EXPECT_EQ(wheel->itemText(12), "700C");
    EXPECT_EQ(wheel->itemText(13), "28");
    EXPECT_EQ(wheel->itemText(15), "30");
    EXPECT_EQ(wheel->currentIndex(), -1);
    EXPECT_EQ(wheel->currentText(), "");

    QComboBox* meter = h.list("ComboBox5");
    EXPECT_EQ(items(meter), QStringList({"External,Wheel Meter", "Internal,Motor Meter", "By Motor Phase"}));
    EXPECT_EQ(meter->currentIndex(), -1);
    EXPECT_FALSE(meter->isEditable());

    // "Disignated Assist: " shows the first item's text without selecting it.
    QComboBox* assist = h.list("ComboBox7");
    EXPECT_EQ(assist->currentIndex(), -1);
    EXPECT_EQ(assist->currentText(), "By Display's Command");
    EXPECT_EQ(assist->count(), 11);

    QComboBox* lowBattery = h.list("ComboBox3");
    EXPECT_EQ(items(lowBattery), QStringList({"18", "19", "20", "21", "22"}));
    EXPECT_EQ(lowBattery->currentText(), "");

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
    EXPECT_EQ(web->text(), webAddressLabelText());
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    const QStringList captions{"Manufacturer:", "Model:", "Harware Ver:", "Firmware Ver:", "Nominal Voltage:",
                               "Max.Current:"};
    for (int line = 0; line < RightPanel::kInfoLines; ++line)
        EXPECT_EQ(panel->infoLabel(RightPanel::InfoLine(line))->text(), captions[line]);
    EXPECT_TRUE(h.list("ComboBox1")->isEditable());
    EXPECT_TRUE(h.list("ComboBox2")->isEditable());

    // A minimise button and no maximise button.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    const QList<QAction*> top = w.menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "File");
    ASSERT_NE(top[0]->menu(), nullptr);
    QStringList fileItems;
    for (QAction* item : top[0]->menu()->actions())
        fileItems << item->text();
    EXPECT_EQ(fileItems, QStringList({"Save", "Load"}));
    EXPECT_EQ(top[1]->text(), "Help");
    EXPECT_EQ(top[1]->menu(), nullptr);
}

TEST(WindowStartup, menuShowsTheSecondaryWindowsWithoutModality) {
    WindowHarness h;
    TForm1& w = h.window();
    QList<QAction*> top = w.menuBar()->actions();

    top[1]->trigger();
    ASSERT_TRUE(w.aboutBox()->isVisible());
    top[0]->menu()->actions()[0]->trigger();
    top[0]->menu()->actions()[1]->trigger();
    top[1]->trigger();  // a second "Help" raises the one box
    for (QWidget* secondary : {static_cast<QWidget*>(w.aboutBox()), static_cast<QWidget*>(w.saveDialog()),
                               static_cast<QWidget*>(w.loadDialog())}) {
        EXPECT_TRUE(secondary->isVisible());
        EXPECT_FALSE(secondary->isModal());
        EXPECT_FALSE(secondary->testAttribute(Qt::WA_QuitOnClose));
    }
    EXPECT_TRUE(w.isEnabled());
}

// The earlier program: three pages, "Basic" in front, 1200 bit/s only, and the page values read
// from "system.el" beside the executable. One test, so that no other test of the earlier program
// runs while the file is there.
TEST(LegacyWindowStartup, showsThreePagesAndReadsTheStartupFile) {
    const QString startupFile = QDir(QCoreApplication::applicationDirPath()).filePath("system.el");
    QFile::remove(startupFile);
    {
        WindowHarness h(legacyProfile());
        TForm1& w = h.window();
        EXPECT_EQ(tabTitles(w.notebook()), QStringList({"Basic", "Pedal Assist", "Throttle Handle"}));
        EXPECT_EQ(w.notebook()->currentIndex(), 0);
        EXPECT_EQ(items(h.list("ComboBox2")), QStringList({"1200"}));
        EXPECT_EQ(w.rightPanel()->findChild<QLabel*>("Label2")->text(), "Vezozerezi Diziz V1.0");
        EXPECT_NE(w.rightPanel()->findChild<QLabel*>("Label3")->cursor().shape(), Qt::PointingHandCursor);
        for (std::string_view absent : {"BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15", "Edit32", "Edit92"})
            EXPECT_EQ(h.control(absent), nullptr) << absent;
        for (std::string_view name : closeDisableOrder(legacyProfile()))
            EXPECT_FALSE(h.button(name)->isEnabled()) << name;
        EXPECT_TRUE(h.button("BitBtn1")->isEnabled());

        // Without the file every value takes the earlier program's default.
        for (int n = 1; n <= 31; ++n) {
            const std::string name = n == 2 ? "edit2" : "Edit" + std::to_string(n);
            EXPECT_EQ(h.edit(name)->text(), "10") << name;
        }
        EXPECT_EQ(h.list("ComboBox3")->currentText(), "10");
        EXPECT_EQ(h.list("ComboBox4")->currentText(), "26");
        EXPECT_EQ(h.list("ComboBox5")->currentText(), "External,Wheel Meter");
        EXPECT_EQ(h.list("ComboBox7")->currentIndex(), 0);
        EXPECT_EQ(h.list("ComboBox12")->currentIndex(), 0);
    }

    QFile file(startupFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("[Basic]\nLBP=36\nWD=12\nLC=7\n[Pedal Assist]\nSSM=3\n");
    file.close();
    {
        WindowHarness h(legacyProfile());
        EXPECT_EQ(h.list("ComboBox3")->currentText(), "36");
        EXPECT_EQ(h.list("ComboBox4")->currentText(), "700C");
        EXPECT_EQ(h.edit("Edit1")->text(), "7");
        EXPECT_EQ(h.list("ComboBox9")->currentText(), "4");
        EXPECT_EQ(h.edit("Edit22")->text(), "10");
    }
    QFile::remove(startupFile);
}

}  // namespace
}  // namespace ambrel::test
