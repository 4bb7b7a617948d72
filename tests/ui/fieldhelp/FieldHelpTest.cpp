// Help on the fields in both programs: tooltips and accessible descriptions that begin with the
// catalogue entry, "Find Field", the "Field Help" dock that follows the focus, and the reverts to
// the controller's values with their undo. The controller's values reach the window as a read
// would report them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest/QTest>

#include "protocol/FieldCatalogue.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/WindowHarness.h"
#include "ui/fieldhelp/FieldHelpDock.h"
#include "ui/fieldhelp/FieldHelpTools.h"
#include "ui/fieldhelp/FindFieldBar.h"
#include "ui/window/FieldMarks.h"

namespace ambrel::test {
namespace {

// Looks up the parameter field a page shows under a key, for the calls that take a field rather
// than its widget.
const ParameterField& fieldOf(Page page, std::string_view key) { return *findField(page, key); }

// The two programs' build profiles; each TEST_P below runs once with each of them.
const BuildProfile* const kPrograms[] = {&ambrelProfile(), &legacyProfile()};

// Each test gets a fresh window of the program under test, made the active window first, because
// the focus checks and the key clicks sent to the window below depend on it being active.
class FieldHelp : public ::testing::TestWithParam<const BuildProfile*> {
protected:
    FieldHelp() : h(*GetParam()) {
        h.window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&h.window()));
    }

    FieldHelpTools& help() { return *h.probe().fieldHelp(); }
    FieldMarks& marks() { return h.probe().marks(); }
    // tabOf gives a negative index for a page this program does not show, which lets the tests
    // skip cases on such a page.
    bool hasPage(Page page) { return h.probe().tabOf(page) >= 0; }

    // The controller reports these values, as after a read.
    void report(std::initializer_list<std::tuple<Page, std::string_view, std::string>> values) {
        // Each value goes into the widgets and into the model as the controller's value, the way a
        // read's answer would; the reverts and the "Controller:" lines both read it back from
        // there.
        FieldUpdates updates;
        for (const auto& [page, key, text] : values)
            updates.emplace_back(findField(page, key), FieldValue{text, -1});
        h.probe().fields().apply(updates);
        h.probe().model().controllerReported(updates);
    }
    // The field's page comes to the front and its whole text is selected first, so the typed keys
    // replace the value instead of adding to it; the cursor left in the field is what "Revert
    // Field" acts on.
    void type(Page page, std::string_view key, const QString& text) {
        QLineEdit* edit = h.edit(page, key);
        h.probe().showPage(page);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString shown(Page page, std::string_view key) { return h.edit(page, key)->text(); }
    bool marked(Page page, std::string_view key) { return marks().isMarked(fieldOf(page, key)); }
    // The notebook's current tab index is used as an index into the profile's page list, so the
    // tab order must match the profile's page order.
    Page pageInFront() { return h.probe().profile().pages[h.probe().notebook()->currentIndex()]; }

    WindowHarness h;
};

// Names each instance by whether the profile has the torque monitor, so the results read as Ambrel
// or Legacy.
INSTANTIATE_TEST_SUITE_P(BothPrograms, FieldHelp, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) {
                             return info.param->hasTorqueMonitor ? "Ambrel" : "Legacy";
                         });

TEST_P(FieldHelp, theEditMenuFollowsFileAndHelpStaysTheAboutItem) {
    const QList<QAction*> top = h.window().menuBar()->actions();
    ASSERT_GE(top.size(), 3);
    EXPECT_EQ(QString(top[0]->text()).remove('&'), "File");
    EXPECT_EQ(QString(top[1]->text()).remove('&'), "Edit");
    EXPECT_EQ(QString(top.back()->text()).remove('&'), "Help");
    // Help is the last top-level item and has no menu of its own, so it acts as a single item.
    EXPECT_EQ(top.back()->menu(), nullptr);
    QStringList items;
    for (QAction* item : help().editMenu()->actions()) items << QString(item->text()).remove('&');
    // The empty strings are the separators, whose text is empty.
    EXPECT_EQ(items, QStringList({"Revert Field", "Revert Page", "Revert All", "Undo Revert", "",
                                  "Find Field…", "Field Help", "", "Preferences…"}));
    // Both stay null until something first asks for them.
    EXPECT_EQ(help().findBar(), nullptr) << "built on first use";
    EXPECT_EQ(help().dock(), nullptr) << "built on first use";
}

TEST_P(FieldHelp, revertsPutTheControllerValuesBackAndCtrlZTakesThemBack) {
    // Four fields get controller values and each is then typed over, LC last, so LC holds the
    // cursor when the reverts begin.
    report({{Page::Basic, "LC", "20"},
            {Page::Basic, "SMS", "6"},
            {Page::PedalAssist, "CD", "4"},
            {Page::ThrottleHandle, "SV", "11"}});
    type(Page::Basic, "SMS", "7");
    type(Page::PedalAssist, "CD", "5");
    type(Page::ThrottleHandle, "SV", "12");
    type(Page::Basic, "LC", "21");
    ASSERT_TRUE(marked(Page::Basic, "LC"));

    // The field with the cursor.
    help().revertFieldAction()->trigger();
    // Revert Field touches only LC: it goes back to 20 and loses its mark, while SMS keeps the
    // typed 7.
    EXPECT_EQ(shown(Page::Basic, "LC"), "20");
    EXPECT_FALSE(marked(Page::Basic, "LC"));
    EXPECT_EQ(shown(Page::Basic, "SMS"), "7");

    // The page in front, then every page.
    help().revertPageAction()->trigger();
    // Revert Page acts on the Basic page in front: SMS goes back to 6, while CD on the Pedal
    // Assist page keeps 5 until Revert All.
    EXPECT_EQ(shown(Page::Basic, "SMS"), "6");
    EXPECT_EQ(shown(Page::PedalAssist, "CD"), "5");
    help().revertAllAction()->trigger();
    EXPECT_EQ(shown(Page::PedalAssist, "CD"), "4");
    EXPECT_EQ(shown(Page::ThrottleHandle, "SV"), "11");
    for (const ParameterField& field : parameterMap())
        EXPECT_FALSE(marks().isMarked(field)) << field.key;

    // Ctrl+Z in the field takes back the last revert, then the one before it.
    h.edit(Page::Basic, "LC")->setFocus();
    // The first Ctrl+Z undoes Revert All, bringing back CD 5 and SV 12 with their marks; SMS stays
    // 6 because Revert Page had already put it there.
    QTest::keyClick(h.edit(Page::Basic, "LC"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(Page::PedalAssist, "CD"), "5");
    EXPECT_EQ(shown(Page::ThrottleHandle, "SV"), "12");
    EXPECT_TRUE(marked(Page::ThrottleHandle, "SV"));
    EXPECT_EQ(shown(Page::Basic, "SMS"), "6");
    // The second Ctrl+Z undoes Revert Page, so SMS is 7 again, while LC stays 20 because Revert
    // Field is still in place.
    QTest::keyClick(h.edit(Page::Basic, "LC"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(Page::Basic, "SMS"), "7");
    EXPECT_EQ(shown(Page::Basic, "LC"), "20");

    // Nothing went to the controller and nothing was asked.
    EXPECT_EQ(h.boxes().count(), 0u);
    // An idle dispatcher shows that no request to the controller was started by the reverts or the
    // undos.
    EXPECT_EQ(h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);
}

// The entries drop Ctrl key combinations, so Ctrl+Z in one is always the revert's; a list that
// takes typing undoes its own typing first.
TEST_P(FieldHelp, ctrlZInAListWithTypingOfItsOwnUndoesTheTypingFirst) {
    report({{Page::Basic, "LC", "20"}, {Page::Basic, "SMS", "6"}});
    type(Page::Basic, "SMS", "7");
    // Revert All puts SMS back to 6; LC's 3 is typed after it, so it is no part of that revert.
    help().revertAllAction()->trigger();
    type(Page::Basic, "LC", "3");
    // The list's editable line entry keeps an undo history for its own typing.
    QLineEdit* battery = h.list(Page::Basic, "LBP")->lineEdit();
    const QString before = battery->text();
    battery->setFocus();
    QTest::keyClicks(battery, "19");
    // With typing of its own to undo, the list takes this Ctrl+Z itself, so the "19" goes and the
    // revert stays.
    QTest::keyClick(battery, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(battery->text(), before) << "the typing undone";
    EXPECT_EQ(shown(Page::Basic, "SMS"), "6") << "the revert stays";
    // In a plain entry Ctrl+Z goes to the revert: SMS returns to 7, and LC keeps the 3 typed after
    // Revert All.
    QTest::keyClick(h.edit(Page::Basic, "LC"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(Page::Basic, "SMS"), "7");
    EXPECT_EQ(shown(Page::Basic, "LC"), "3") << "not part of the revert";
}

TEST_P(FieldHelp, aChangedFieldsContextMenuOffersItsControllerValue) {
    report({{Page::Basic, "LC", "20"}});
    QLineEdit* limit = h.edit(Page::Basic, "LC");
    // For a field that still matches the controller, contextMenu gives null and the entry keeps
    // its standard menu; once changed it gives a menu that this test deletes through the
    // unique_ptr.
    EXPECT_EQ(help().contextMenu(fieldOf(Page::Basic, "LC"), limit), nullptr)
        << "an unchanged field keeps its own menu";
    type(Page::Basic, "LC", "21");
    std::unique_ptr<QMenu> menu(help().contextMenu(fieldOf(Page::Basic, "LC"), limit));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 4);
    // The first item carries the controller value reported above, 20.
    EXPECT_EQ(QString(items[0]->text()).remove('&'), "Revert to Controller Value (20)");
    EXPECT_EQ(QString(items[1]->text()).remove('&'), "Revert Page");
    EXPECT_EQ(QString(items[2]->text()).remove('&'), "Revert All");
    EXPECT_GT(items.size(), 4) << "the entry's own edit items follow";
    items[0]->trigger();
    EXPECT_EQ(limit->text(), "20");
    EXPECT_FALSE(marked(Page::Basic, "LC"));
}

struct FindCase {
    const char* typed;
    Page page;
    const char* key;
};

TEST_P(FieldHelp, findFieldBringsTheFirstMatchsPageToTheFrontWithTheCursorInIt) {
    const FindCase cases[] = {
        {"spd 80", Page::Torque, "SS80"},             // a column heading, blanks aside
        {"LC", Page::Basic, "LC"},                    // a key
        {"decay", Page::PedalAssist, "CD"},           // a label, any case
        {"limit spd", Page::Basic, "ALBP0"},          // a column heading with its punctuation
        {"StarDegree", Page::Torque, "SDS0"},         // a row label
        {"end voltage", Page::ThrottleHandle, "EV"},  // a label on one page only
        {"gently", Page::PedalAssist, "SSM"},         // a description
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A case whose page this program does not show is skipped.
        if (!hasPage(c.page)) continue;
        // Another page goes in front first, so a pass shows that the search brought the match's
        // page forward rather than finding it there already.
        h.probe().showPage(Page::Basic == c.page ? Page::PedalAssist : Page::Basic);
        // Ctrl+F is sent to the window, not to a field, and has to build the bar and put the
        // cursor in its search field.
        QTest::keyClick(&h.window(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(help().findBar(), nullptr);
        QLineEdit* search = help().findBar()->searchField();
        EXPECT_EQ(search->accessibleName(), "Find field");
        ASSERT_TRUE(search->hasFocus());
        QTest::keyClicks(search, c.typed);
        EXPECT_TRUE(help().findBar()->matchList()->isVisible());
        // Return picks the first match; the bar then closes and the focus lands in the match's
        // control.
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(pageInFront(), c.page);
        EXPECT_TRUE(h.control(c.page, c.key)->hasFocus());
        EXPECT_FALSE(help().findBar()->isVisible());
    }
}

TEST_P(FieldHelp, aClickOnAMatchOrTheArrowKeysChooseItAndEscapeLeaves) {
    // The search begins from SMS, which is where Escape is expected to send the focus at the end.
    h.edit(Page::Basic, "SMS")->setFocus();
    help().openFind();
    FindFieldBar& bar = *help().findBar();
    QTest::keyClicks(bar.searchField(), "current");
    QListWidget* matches = bar.matchList();
    ASSERT_GE(matches->count(), 3);
    // For "current" the first match is LC; the second is taken from the list as it stands and
    // clicked at its centre.
    EXPECT_EQ(FindFieldBar::fieldOf(matches->item(0))->key, "LC");
    const ParameterField* second = FindFieldBar::fieldOf(matches->item(1));
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {},
                      matches->visualItemRect(matches->item(1)).center());
    EXPECT_TRUE(h.probe().fields().widget(*second)->hasFocus());

    help().openFind();
    EXPECT_EQ(bar.searchField()->selectedText(), "current") << "the search again, to change";
    // Down moves from the search field into the list; after two more, the current item is the one
    // Return chooses.
    QTest::keyClick(bar.searchField(), Qt::Key_Down);
    QTest::keyClick(matches, Qt::Key_Down);
    QTest::keyClick(matches, Qt::Key_Down);
    const ParameterField* third = FindFieldBar::fieldOf(matches->currentItem());
    QTest::keyClick(matches, Qt::Key_Return);
    EXPECT_TRUE(h.probe().fields().widget(*third)->hasFocus());

    h.edit(Page::Basic, "SMS")->setFocus();
    QTest::keyClick(&h.window(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(bar.searchField(), "no such field");
    // With nothing matching, the list still has a first item, but it carries no field.
    EXPECT_EQ(FindFieldBar::fieldOf(matches->item(0)), nullptr);
    QTest::keyClick(bar.searchField(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(matches->isVisible());
    EXPECT_TRUE(h.edit(Page::Basic, "SMS")->hasFocus()) << "back where the search began";
}

TEST_P(FieldHelp, f1OpensTheDockThatFollowsTheFocus) {
    // CD gets a controller value and LC none, so LC's entry has no "Controller:" line while CD's
    // ends with one.
    report({{Page::PedalAssist, "CD", "4"}});
    h.edit(Page::Basic, "LC")->setFocus();
    QTest::keyClick(&h.window(), Qt::Key_F1);
    ASSERT_NE(help().dock(), nullptr);
    FieldHelpDock& dock = *help().dock();
    EXPECT_TRUE(dock.isVisible());
    EXPECT_TRUE(help().fieldHelpAction()->isChecked());
    EXPECT_EQ(dock.heading(), "Limited Current");
    EXPECT_TRUE(dock.text().startsWith("\"Limited Current(A):\" on the Basic page, file key LC."))
        << dock.text().toStdString();
    EXPECT_TRUE(dock.text().contains("Unit: amperes."));
    EXPECT_FALSE(dock.text().contains("Controller:"));

    // Typing in CD moves the focus there, and the dock follows it to CD's entry, which ends with
    // the reported 4.
    type(Page::PedalAssist, "CD", "5");
    EXPECT_EQ(dock.heading(), QString::fromUtf8(fieldOf(Page::PedalAssist, "CD").name));
    EXPECT_TRUE(dock.text().endsWith("Controller: 4")) << dock.text().toStdString();

    // F1 toggles the dock: the second press hides it and unchecks the action.
    QTest::keyClick(&h.window(), Qt::Key_F1);
    EXPECT_FALSE(dock.isVisible());
    EXPECT_FALSE(help().fieldHelpAction()->isChecked());
}

TEST_P(FieldHelp, aTooltipBeginsWithTheEntryAndEndsWithTheMarkLine) {
    // Only LC differs from its controller value, so only its sample ends with the mark line; the
    // others end with their file key.
    report({{Page::Basic, "LC", "20"}});
    type(Page::Basic, "LC", "21");
    const struct {
        Page page;
        const char* key;
        const char* mark;
    } samples[] = {
        {Page::Basic, "LC", "\nController: 20"},
        {Page::Basic, "ALBP3", ""},
        {Page::PedalAssist, "WM", ""},
        {Page::ThrottleHandle, "EV", ""},
        {Page::Torque, "CS80", ""},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.key);
        if (!hasPage(sample.page)) continue;
        const ParameterField& field = fieldOf(sample.page, sample.key);
        QWidget* widget = h.control(sample.page, sample.key);
        h.probe().showPage(sample.page);
        const QString tip = help().toolTipText(field);
        EXPECT_TRUE(tip.startsWith(QString::fromUtf8(field.name) + ": " +
                                   QString::fromUtf8(field.description) + " "))
            << tip.toStdString();
        // With no controller identity given, acceptedText yields the accepted-values text the
        // tooltip must contain.
        EXPECT_TRUE(tip.contains(QString::fromStdString(acceptedText(field, std::nullopt))));
        EXPECT_TRUE(tip.endsWith(QStringLiteral(" File key %1.%2").arg(sample.key, sample.mark)));

        // A tooltip event at a point inside the widget goes through the widget's own tooltip
        // handling, so the shown text must be exactly toolTipText's; the accessible description is
        // then checked with the widget focused.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        EXPECT_EQ(QToolTip::text(), tip);
        widget->setFocus();
        EXPECT_EQ(widget->accessibleDescription(), tip);
    }
}

// The torque readings and the identity labels explain themselves too.
TEST_P(FieldHelp, theReadOnlyDisplaysHaveTheirEntries) {
    QLabel* maxCurrent = h.probe().rightPanel()->infoLabel(RightPanel::MaxCurrent);
    const DisplayEntry& identity = controllerInfoEntries()[RightPanel::MaxCurrent];
    EXPECT_EQ(identity.label, "Max.Current:");
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), maxCurrent->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(maxCurrent, &event);
    EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8(identity.name) + ": "));
    // Only the program with the torque monitor has the torque readings.
    if (!GetParam()->hasTorqueMonitor) return;
    QLineEdit* voltage = h.reading(TorqueReading::TorqueVoltage);
    const DisplayEntry& reading = torqueReadingEntries().back();
    EXPECT_EQ(reading.label, "TqVoltate(mV):");
    h.probe().showPage(Page::Torque);
    // F1 opens the dock before the focus moves, so the dock has to follow the reading when it
    // takes the focus.
    QTest::keyClick(&h.window(), Qt::Key_F1);
    voltage->setFocus();
    EXPECT_EQ(help().dock()->heading(), QString::fromUtf8(reading.name));
    EXPECT_TRUE(voltage->accessibleDescription().startsWith(QString::fromUtf8(reading.name)));
}

// The controller's identity gives Limited Current its upper bound and Low Battery Protect its
// choices, in the tooltip, the description and the dock alike.
TEST_P(FieldHelp, theEntriesNameTheIdentifiedControllersBoundsAndChoices) {
    QLineEdit* limit = h.edit(Page::Basic, "LC");
    const ParameterField& lowBattery = fieldOf(Page::Basic, "LBP");
    h.probe().showPage(Page::Basic);
    limit->setFocus();
    // With no controller identified yet, LC's description names the maximum current as its bound.
    EXPECT_TRUE(limit->accessibleDescription().contains("maximum current"));
    // While no nominal voltage is known, Low Battery Protect's tooltip lists the choices for every
    // voltage.
    EXPECT_TRUE(help()
                    .toolTipText(lowBattery)
                    .contains("Choices follow the controller's nominal voltage: 18 to 22 at 24 V, "
                              "28 to 32 at 36 V, "
                              "38 to 43 at 48 V,"));
    // The identity of ABCD M001, 48 V, with a maximum current of 25 A.
    const QByteArray identity(
        "\x51\x10"
        "ABCDM001"
        "\x31\x32\x31\x30\x30\x33\x02\x19\x8B",
        19);
    // The 19 bytes go to the dispatcher as a chunk read from the port, and it takes the maximum
    // current of 25 from them.
    h.probe().dispatcher().handleChunk(
        {reinterpret_cast<const std::uint8_t*>(identity.constData()), 19});
    ASSERT_EQ(h.probe().dispatcher().maxCurrent(), 25);
    EXPECT_TRUE(help().toolTipText(fieldOf(Page::Basic, "LC")).contains(" to 25 A."));
    // The tooltip text is checked at once, but the description is waited for, since it changes
    // only once the event loop has run.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return limit->accessibleDescription().contains(" to 25 A."); }));

    // With 48 V known, the choices narrow to that voltage's range, 38 to 43, in the tooltip, the
    // description and the dock alike.
    const QString offered =
        "Choices: 38 to 43, from the connected controller's nominal voltage, or a number typed in.";
    EXPECT_TRUE(help().toolTipText(lowBattery).contains(offered))
        << help().toolTipText(lowBattery).toStdString();
    EXPECT_TRUE(h.control(Page::Basic, "LBP")->accessibleDescription().contains(offered));
    h.list(Page::Basic, "LBP")->setFocus();
    QTest::keyClick(&h.window(), Qt::Key_F1);
    ASSERT_NE(help().dock(), nullptr);
    EXPECT_TRUE(help().dock()->text().contains(offered)) << help().dock()->text().toStdString();
}

// What a screen reader finds in a widget: the accessible names and descriptions of it and of
// everything in it.
QString heardWithin(QAccessibleInterface* face) {
    // Walks the accessible tree depth first, joining each node's name and description with
    // newlines, so text held by child widgets counts too.
    QString heard = face->text(QAccessible::Name) + "\n" + face->text(QAccessible::Description);
    for (int i = 0; i < face->childCount(); ++i) heard += "\n" + heardWithin(face->child(i));
    return heard;
}
QString heard(QWidget* widget) {
    return heardWithin(QAccessible::queryAccessibleInterface(widget));
}

TEST(FieldHelpDockReading, aScreenReaderHearsTheEntryWithItsValuesAsTheyChange) {
    QMainWindow window;
    // The window takes ownership of the dock as its parent.
    auto* dock = new FieldHelpDock(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.show();
    const struct {
        const char* heading;
        QStringList lines;
    } entries[] = {
        {"Limited Current", {"\"Limited Current(A):\" on the Basic page.", "Controller: 20"}},
        {"Limited Current",
         {"\"Limited Current(A):\" on the Basic page.", "Controller: 21", "File: 25"}},
        {"Start Current", {"On the Pedal Assist page."}},
    };
    for (const auto& entry : entries) {
        // Each showEntry replaces the dock's content; the second Limited Current entry adds a File
        // line, checking that a changed value is heard and not only the first one.
        dock->showEntry(entry.heading, entry.lines);
        const QString all = heard(dock);
        SCOPED_TRACE(all.toStdString());
        EXPECT_TRUE(all.contains(entry.heading));
        for (const QString& line : entry.lines)
            EXPECT_TRUE(all.contains(line)) << line.toStdString();
    }
    // After the Start Current entry, no "Controller:" line from the earlier entries may still be
    // heard.
    EXPECT_FALSE(heard(dock).contains("Controller:")) << "the last entry has no values";
}

}  // namespace
}  // namespace ambrel::test
