// What the user can type, how each control is named, and what a page change by the user does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "protocol/PageCommands.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/MenuWalk.h"
#include "tests/support/WindowHarness.h"
#include "ui/window/DigitFilter.h"
#include "ui/window/PageBuilder.h"

namespace ambrel::test {
namespace {

// One row of the key table: name labels the case in the gtest output, key, modifiers and text
// build the QKeyEvent, and passes is the answer DigitFilter::passes must give for that event.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool passes;
};

// gtest finds this PrintTo by argument lookup and uses it to print a failing parameter by its name
// instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DigitFilterKeys : public ::testing::TestWithParam<KeyCase> {};

// DigitFilter::passes is called on a bare event with no widget, so each row checks the filter's
// decision alone; the field-level tests below check it wired to the edits.
TEST_P(DigitFilterKeys, passesDigitsBackspaceAndKeysThatTypeNothing) {
    const KeyCase& c = GetParam();
    // The text is read as Latin-1, so each row's text becomes the single character it spells.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
    EXPECT_EQ(DigitFilter::passes(event), c.passes);
}

// Digits and Backspace pass; signs, period, letters, space and Enter do not. With Control held
// even a digit or Backspace is refused. Keys that type nothing, such as Left, End and Shift, pass.
// Delete passes with the same text that Control+Backspace is refused with, so the decision rests
// on the key and its modifiers, not on the text alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, DigitFilterKeys,
    ::testing::Values(KeyCase{"digit0", Qt::Key_0, Qt::NoModifier, "0", true},
                      KeyCase{"digit9", Qt::Key_9, Qt::NoModifier, "9", true},
                      KeyCase{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true},
                      KeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, "-", false},
                      KeyCase{"period", Qt::Key_Period, Qt::NoModifier, ".", false},
                      KeyCase{"letter", Qt::Key_A, Qt::NoModifier, "a", false},
                      KeyCase{"capital", Qt::Key_E, Qt::ShiftModifier, "E", false},
                      KeyCase{"blank", Qt::Key_Space, Qt::NoModifier, " ", false},
                      KeyCase{"plus", Qt::Key_Plus, Qt::ShiftModifier, "+", false},
                      KeyCase{"enter", Qt::Key_Return, Qt::NoModifier, "\r", false},
                      KeyCase{"ctrlV", Qt::Key_V, Qt::ControlModifier, "\x16", false},
                      KeyCase{"ctrlA", Qt::Key_A, Qt::ControlModifier, "\x01", false},
                      KeyCase{"ctrlDigit", Qt::Key_1, Qt::ControlModifier, "1", false},
                      KeyCase{"ctrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, "\x7f",
                              false},
                      KeyCase{"left", Qt::Key_Left, Qt::NoModifier, "", true},
                      KeyCase{"end", Qt::Key_End, Qt::NoModifier, "", true},
                      KeyCase{"deleteKey", Qt::Key_Delete, Qt::NoModifier, "\x7f", true},
                      KeyCase{"tab", Qt::Key_Tab, Qt::NoModifier, "\t", true},
                      KeyCase{"shift", Qt::Key_Shift, Qt::ShiftModifier, "", true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Every one of the 96 entry fields, the read-only monitor fields included, by name.
std::vector<std::pair<std::string, QLineEdit*>> allEntryFields(WindowHarness& h) {
    // Parameter-map fields whose kind is Entry come first, then the monitor readings; a null
    // pointer from the harness is kept so the test can name the field that has no edit.
    std::vector<std::pair<std::string, QLineEdit*>> entries;
    for (const ParameterField& field : parameterMap())
        if (field.kind == FieldKind::Entry)
            entries.emplace_back(std::string(field.key), h.edit(field.page, field.key));
    for (const MonitorField& field : kMonitorFields)
        entries.emplace_back(std::string(field.sample.label), h.reading(field.reading));
    return entries;
}

TEST(DigitFilter, everyEntryFieldTakesDigitsOnly) {
    WindowHarness h;
    const auto entries = allEntryFields(h);
    // A change in this count means the loop below no longer covers the same set of fields.
    ASSERT_EQ(entries.size(), 96u);
    for (const auto& [name, edit] : entries) {
        ASSERT_NE(edit, nullptr) << name;
        // Moving the cursor to the end makes the typed characters append to the field's start
        // text, "0".
        edit->setCursorPosition(edit->text().size());
        // Of the six characters only '5' is a digit, so a filtered field gains exactly that one
        // character.
        QTest::keyClicks(edit, "a-.5 x");
        // A read-only field takes none of the typed characters and keeps its start text.
        if (edit->isReadOnly()) {
            EXPECT_EQ(edit->text(), "0") << name;
            continue;
        }
        // "0" followed by the accepted '5' gives "05"; the filter does not touch leading zeros.
        EXPECT_EQ(edit->text(), "05") << name;
        // Backspace passes the filter and removes the '5', bringing the text back to "0".
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "0") << name;
    }
    // These two readings are named so the read-only branch above is known to run for at least
    // them.
    EXPECT_EQ(h.reading(TorqueReading::SpeedSignalAcc)->isReadOnly(), true);
    EXPECT_EQ(h.reading(TorqueReading::TorqueVoltage)->isReadOnly(), true);
}

TEST(DigitFilter, navigationAndDeleteStillWork) {
    WindowHarness h;
    // "12" with the cursor moved one place left takes '3' between the digits, giving "132".
    QLineEdit* edit = h.edit(Page::Basic, "LC");
    edit->setText("12");
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_EQ(edit->text(), "132");
    // Delete removes the character after the cursor, the '2', giving "13".
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "13");
    // Home puts the cursor before the '1', so '9' gives "913".
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), "913");
}

TEST(DigitFilter, ctrlVPastesNothingByKeyboard) {
    WindowHarness h;
    QLineEdit* edit = h.edit(Page::PedalAssist, "SC");
    // Some platforms keep no clipboard text; reading back what was just written tells whether this
    // test can run there.
    QGuiApplication::clipboard()->setText("77");
    if (QGuiApplication::clipboard()->text() != "77")
        GTEST_SKIP() << "this platform has no clipboard";
    edit->setText("1");
    // The filter refuses Ctrl+V, so the field keeps "1".
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1");
    // The clipboard itself works: pasting from code gets through.
    edit->paste();
    // paste() sends no key event, so "1" plus "77" gives "177".
    EXPECT_EQ(edit->text(), "177");
}

TEST(DigitFilter, listsTakeAnyText) {
    WindowHarness h;
    // The editable list's own line edit has no digit filter, so the letter stays.
    QComboBox* wheel = h.list(Page::Basic, "WD");
    QTest::keyClicks(wheel->lineEdit(), "26x");
    EXPECT_EQ(wheel->currentText(), "26x");
}

TEST(EditableList, positionFollowsTypedText) {
    WindowHarness h;
    QComboBox* wheel = h.list(Page::Basic, "WD");
    wheel->setCurrentIndex(12);  // "700C"
    // Selecting all makes the typed text replace "700C" instead of appending to it.
    wheel->lineEdit()->selectAll();
    QTest::keyClicks(wheel->lineEdit(), "26");
    EXPECT_EQ(wheel->currentText(), "26");
    // "26" is the text of item 10, so the index follows the typed text to that item.
    EXPECT_EQ(wheel->currentIndex(), 10);
    QTest::keyClicks(wheel->lineEdit(), "5");
    EXPECT_EQ(wheel->currentText(), "265");
    // "265" matches no item, so the index drops to -1.
    EXPECT_EQ(wheel->currentIndex(), -1);
    // The window's values keep both the typed text and the index -1, so a value missing from the
    // list still reaches the parameters.
    EXPECT_EQ(h.probe().fields().values().at(Page::Basic, "WD"), (FieldValue{"265", -1}));
}

TEST(AccessibleNames, everyFieldIsNamedByItsLabel) {
    WindowHarness h;
    for (const ParameterField& field : parameterMap()) {
        QWidget* control = h.control(field.page, field.key);
        ASSERT_NE(control, nullptr) << field.key;
        // The loop checks each control against objectName(field) and accessibleName(field).
        EXPECT_EQ(control->objectName(), objectName(field));
        EXPECT_EQ(control->accessibleName(), QString::fromStdString(accessibleName(field)))
            << field.key;
    }
    // These literal names catch a change in accessibleName itself, which the loop above would
    // accept because it compares with the same function.
    EXPECT_EQ(h.control(Page::Basic, "LC")->accessibleName(), "Limited Current(A):");
    EXPECT_EQ(h.control(Page::Basic, "ALC0")->accessibleName(), "Assit0: Limit Current(%)");
    EXPECT_EQ(h.control(Page::Basic, "ALBP9")->accessibleName(), "Assit9: Limit Spd(%)");
    EXPECT_EQ(h.control(Page::Torque, "EV0")->accessibleName(), "Error Voltage: Min");
    EXPECT_EQ(h.control(Page::Torque, "SS40")->accessibleName(), "Start(Kg): Spd40");
    EXPECT_EQ(h.control(Page::Basic, "WD")->accessibleName(), "Wheel Diameler(Inch):");
    // Each monitor reading is named by its sample label.
    for (const MonitorField& field : kMonitorFields)
        EXPECT_EQ(h.reading(field.reading)->accessibleName(), toQString(field.sample.label));
    // The two link lists are named by their label texts.
    EXPECT_EQ(h.portList()->accessibleName(), "Port:");
    EXPECT_EQ(h.speedList()->accessibleName(), "Bandrate:");
}

// A screen reader hears each list of both programs and of every window their menus open by its
// label, and what it shows as its value; a list that takes typing names its entry too.
TEST(AccessibleNames, everyListIsHeardByItsLabelWithItsShownTextAsValue) {
    // Both build profiles are checked, each with a fresh harness.
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        SCOPED_TRACE(std::string(profile->programName));
        WindowHarness h(*profile);
        // "40" is not one of the low-battery list's items (18 to 22), so the Value checked below
        // comes from the shown text, not from a selected item.
        h.list(Page::Basic, "LBP")->setEditText("40");
        h.list(Page::Basic, "WD")->setCurrentIndex(10);
        // Triggering every menu item opens every window the menus reach, so their lists are
        // checked too.
        triggerEveryItem(h.window().menuBar()->actions());
        // Lets pending events run before the top-level windows are listed.
        QApplication::processEvents();
        int lists = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QComboBox* list : window->findChildren<QComboBox*>()) {
                SCOPED_TRACE(list->objectName().toStdString());
                ++lists;
                QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list);
                ASSERT_NE(heard, nullptr);
                EXPECT_EQ(heard->role(), QAccessible::ComboBox);
                // Qt's own file dialog names its lists by their labels only.
                QString label = list->accessibleName();
                // Only when the list has no accessible name of its own does the label whose buddy
                // is this list supply one, with its '&' mnemonic markers removed.
                for (QLabel* shown : window->findChildren<QLabel*>())
                    if (label.isEmpty() && shown->buddy() == list)
                        label = shown->text().remove(QLatin1Char('&'));
                EXPECT_FALSE(label.isEmpty());
                EXPECT_EQ(heard->text(QAccessible::Name), label);
                // The value heard must equal the shown text, whether it was typed or selected.
                EXPECT_EQ(heard->text(QAccessible::Value), list->currentText());
                // An editable list's line edit must carry the same name as the list.
                if (QLineEdit* entry = list->lineEdit()) {
                    EXPECT_EQ(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name),
                              label);
                }
            }
        }
        EXPECT_GE(lists, 2 + 8 + 2) << "the pages' lists, the link's and the file windows'";
        QAccessibleInterface* lowBattery =
            QAccessible::queryAccessibleInterface(h.list(Page::Basic, "LBP"));
        EXPECT_EQ(lowBattery->text(QAccessible::Name), "Low Battery Protect(V):");
        // "40" is heard as the value although no item holds it.
        EXPECT_EQ(lowBattery->text(QAccessible::Value), "40");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(h.list(Page::Basic, "WD"))
                      ->text(QAccessible::Name),
                  "Wheel Diameler(Inch):");
    }
}

TEST(AccessibleNames, everyButtonIsNamedByItsCaption) {
    WindowHarness h;
    // Several pages' buttons share the captions "Read" and "Write", so each button is looked up by
    // its command.
    const std::pair<Command, QString> buttons[] = {
        {Command::Connect, "Connect"},         {Command::Close, "Close"},
        {Command::ReadFlash, "Read Flash"},    {Command::WriteFlash, "Write Flash"},
        {Command::ReadBasic, "Read"},          {Command::WriteBasic, "Write"},
        {Command::ReadPedalAssist, "Read"},    {Command::WritePedalAssist, "Write"},
        {Command::ReadThrottleHandle, "Read"}, {Command::WriteThrottleHandle, "Write"},
        {Command::ReadTorque, "Read"},         {Command::WriteTorque, "Write"},
        {Command::GetTorque, "Get"},           {Command::ContinuousGet, "Continuous Get"},
    };
    for (const auto& [command, caption] : buttons) {
        const std::string_view name = commandName(command);
        ASSERT_NE(h.button(command), nullptr) << name;
        EXPECT_EQ(h.button(command)->text(), caption) << name;
        EXPECT_EQ(h.button(command)->accessibleName(), caption) << name;
    }
    // The blinking caption does not take the name with it.
    h.button(Command::ContinuousGet)->setText(QString());
    EXPECT_EQ(h.button(Command::ContinuousGet)->accessibleName(), "Continuous Get");
}

class TabChange : public ::testing::Test {
protected:
    // Both helpers reach through the harness's probe; each test builds its own window in h.
    QTabBar* tabBar() { return h.probe().notebook()->tabBar(); }
    ResponseDispatcher& dispatcher() { return h.probe().dispatcher(); }
    WindowHarness h;
};

TEST_F(TabChange, mouseClickOnAnyTabGivesUpThePendingOperation) {
    // The pending operation is set by hand, so no link is needed.
    dispatcher().setPendingOperation(PendingOperation::Read);
    // Clicking the centre of tab 0 brings the Basic page to the front.
    QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(0).center());
    EXPECT_EQ(h.probe().notebook()->currentIndex(), 0);
    EXPECT_EQ(dispatcher().pendingOperation(), PendingOperation::Idle);

    // The tab already in front counts as well.
    dispatcher().setPendingOperation(PendingOperation::FlashWrite);
    // Tab 0 is now current, so this click changes no page; the pending operation is still given
    // up.
    QTest::mouseClick(tabBar(), Qt::LeftButton, {}, tabBar()->tabRect(0).center());
    EXPECT_EQ(dispatcher().pendingOperation(), PendingOperation::Idle);
}

TEST_F(TabChange, arrowKeyOnTheTabsGivesUpThePendingOperation) {
    dispatcher().setPendingOperation(PendingOperation::FlashRead);
    // The tab bar needs focus for the key press to reach it.
    tabBar()->setFocus();
    // Left from the Torque page, index 3 at start-up, moves to index 2.
    QTest::keyClick(tabBar(), Qt::Key_Left);
    EXPECT_EQ(h.probe().notebook()->currentIndex(), 2);
    EXPECT_EQ(dispatcher().pendingOperation(), PendingOperation::Idle);
}

TEST_F(TabChange, pageBroughtToFrontByTheProgramKeepsIt) {
    dispatcher().setPendingOperation(PendingOperation::Write);
    // showPage changes the page from code, and the pending Write is kept; only a change by the
    // user gives it up.
    h.probe().showPage(Page::PedalAssist);
    EXPECT_EQ(h.probe().notebook()->currentIndex(), 1);
    EXPECT_EQ(dispatcher().pendingOperation(), PendingOperation::Write);
}

}  // namespace
}  // namespace ambrel::test
