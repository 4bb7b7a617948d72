// Fields that differ from what the controller reported are marked: over a connection to the
// virtual controller on a pseudo-terminal, through the window's own buttons and fields.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "files/ParameterFile.h"
#include "protocol/Frames.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WindowHarness.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/DifferencesDialog.h"
#include "ui/window/FieldMarks.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// Dereferences what findField returns without a check, so every caller must pass a key that exists
// on that page.
const ParameterField& fieldOf(Page page, std::string_view key) { return *findField(page, key); }

// A field shows its mark the way a person sees it: tint, bold font, tooltip.
struct Look {
    // bold and tinted are read from the widget that draws the text, while toolTip is read from the
    // field's own widget.
    bool bold;
    bool tinted;
    QString toolTip;
};

// For an editable combo box, its line edit carries the font and palette that show a mark, so that
// is the widget inspected. The tooltip is still taken from the combo box itself.
Look lookOf(QWidget* widget) {
    QWidget* text = widget;
    if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit())
        text = list->lineEdit();
    // The unmarked background is the Base colour of a freshly built QWidget. A field counts as
    // tinted when its Base colour differs from that.
    const QColor plain = QWidget().palette().color(QPalette::Base);
    return Look{text->font().bold(), text->palette().color(QPalette::Base) != plain,
                widget->toolTip()};
}

// Every test starts the virtual controller, types its device path into the port list, presses
// Connect, and then waits up to ten seconds.
class ChangeMarks : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty result from start() means the simulator is running; any other text fails the
        // setup and is printed in the failure message.
        ASSERT_EQ(sim.start(), "");
        h.portList()->setEditText(sim.devicePath());
        QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
        // An enabled Read Flash button is taken as the sign that the connection is up.
        ASSERT_TRUE(waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 10s));
    }

    FieldMarks& marks() { return h.probe().marks(); }
    // marked() asks FieldMarks about the field's definition, not about its widget.
    bool marked(Page page, std::string_view key) { return marks().isMarked(fieldOf(page, key)); }
    bool tabMarked(Page page) {
        // A tab counts as marked as soon as it carries any icon. Its text is never consulted.
        return !h.probe().notebook()->tabIcon(h.probe().tabOf(page)).isNull();
    }

    // Presses a read or write button and waits until the controller's answer was handled: a
    // read ends its pending operation, a write shows its box (a refusal may leave the pending
    // operation as it was).
    void run(Command command) {
        // The box count is taken before the click, so that only a box the write itself shows ends
        // the wait.
        const std::size_t boxes = h.boxes().count();
        QTest::mouseClick(h.button(command), Qt::LeftButton);
        ASSERT_TRUE(waitFor(
            [&] {
                // A read is done when the dispatcher is back to Idle. A write is done when a new
                // box appears, because a refused write may leave the pending operation unchanged.
                return isRead(command)
                           ? h.probe().dispatcher().pendingOperation() == PendingOperation::Idle
                           : h.boxes().count() > boxes;
            },
            5s));
    }
    // Only these four commands are reads; every other command passed to run() is waited on as a
    // write.
    static bool isRead(Command command) {
        return command == Command::ReadBasic || command == Command::ReadPedalAssist ||
               command == Command::ReadThrottleHandle || command == Command::ReadTorque;
    }

    void type(Page page, std::string_view key, const QString& text) {
        QLineEdit* edit = h.edit(page, key);
        // Fields without a plain line edit are editable lists, and their line edit receives the
        // keys instead.
        if (!edit) edit = h.list(page, key)->lineEdit();
        edit->setFocus();
        // Selecting everything first makes the typed text replace the old value rather than add to
        // it. For example, "120" followed by typing "77" becomes "77".
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The controller's value of a field, as its block decodes.
    FieldValue controllerValue(Page page, std::string_view key) {
        // The raw block is taken straight from the simulator and decoded, which bypasses the
        // window entirely. If the key is not in the block, the result is an empty FieldValue.
        const Bytes block = sim->block(static_cast<std::uint8_t>(blockCode(page)));
        for (const auto& [field, value] : decodeBlock(page, block))
            if (field->key == key) return value;
        return {};
    }

    // A number in the entry's range that the controller does not hold.
    QString otherNumber(Page page, std::string_view key) {
        // 9 becomes 8 and anything else becomes 9. For example, a held value of 5 gives "9".
        // std::stoi throws if the held text is not a number.
        const int held = std::stoi(controllerValue(page, key).text);
        return QString::number(held == 9 ? 8 : 9);
    }

    // sim is declared before h, so it is built first and destroyed last, after the window.
    SimOnPty sim;
    WindowHarness h;
};

TEST_F(ChangeMarks, aFieldTheControllerHasNotReportedIsNeverMarked) {
    // Nothing has been read yet, so there is no controller value to compare against.
    type(Page::Basic, "LC", "77");
    EXPECT_FALSE(marked(Page::Basic, "LC"));
    EXPECT_FALSE(lookOf(h.control(Page::Basic, "LC")).bold);
    for (Page page : h.probe().profile().pages) EXPECT_FALSE(tabMarked(page));
}

TEST_F(ChangeMarks, typingMarksByMeaningAndTheTabShowsIt) {
    run(Command::ReadBasic);
    run(Command::ReadPedalAssist);
    for (const ParameterField& field : parameterMap())
        EXPECT_FALSE(marks().isMarked(field)) << field.key << ": the pages show what was read";

    const QString limit = QString::fromStdString(controllerValue(Page::Basic, "LC").text);
    // If the controller holds 12, this types "0012". It is the same number, so no mark appears.
    type(Page::Basic, "LC", "00" + limit);
    EXPECT_FALSE(marked(Page::Basic, "LC")) << "leading zeros mean the same number";
    EXPECT_FALSE(tabMarked(Page::Basic));

    // One more than the held value makes a real difference. The tooltip then names the held value.
    type(Page::Basic, "LC", QString::number(limit.toInt() + 1));
    EXPECT_TRUE(marked(Page::Basic, "LC"));
    const Look look = lookOf(h.control(Page::Basic, "LC"));
    EXPECT_TRUE(look.bold);
    EXPECT_TRUE(look.tinted);
    EXPECT_EQ(look.toolTip, "Controller: " + limit);
    EXPECT_TRUE(tabMarked(Page::Basic));
    EXPECT_FALSE(tabMarked(Page::PedalAssist));
    // Marking adds only an icon and leaves the tab's text as it was.
    EXPECT_EQ(h.probe().notebook()->tabText(h.probe().tabOf(Page::Basic)), "Basic");

    // A list compares by its item: typing the selected item's text is no change.
    QComboBox* pedal = h.list(Page::PedalAssist, "PT");
    // Typing the text of the item already selected leaves the field unmarked.
    type(Page::PedalAssist, "PT", pedal->currentText());
    EXPECT_FALSE(marked(Page::PedalAssist, "PT"));
    // Stepping to the next item, wrapping at the end, selects a different item and so marks the
    // list.
    pedal->setCurrentIndex((pedal->currentIndex() + 1) % pedal->count());
    EXPECT_TRUE(marked(Page::PedalAssist, "PT"));
    EXPECT_TRUE(tabMarked(Page::PedalAssist));

    // Typing the held value back removes the tint, the bold font and the tooltip, and the tab's
    // icon goes as well.
    type(Page::Basic, "LC", limit);
    EXPECT_FALSE(marked(Page::Basic, "LC"));
    const Look plain = lookOf(h.control(Page::Basic, "LC"));
    EXPECT_FALSE(plain.bold);
    EXPECT_FALSE(plain.tinted);
    EXPECT_EQ(plain.toolTip, "");
    EXPECT_FALSE(tabMarked(Page::Basic));
}

TEST_F(ChangeMarks, aReadClearsTheMarksOfItsPageOnly) {
    run(Command::ReadBasic);
    run(Command::ReadThrottleHandle);
    // Both pages are given differing values so that the read of one page can be seen to leave the
    // other page alone.
    type(Page::Basic, "SMS", otherNumber(Page::Basic, "SMS"));
    type(Page::ThrottleHandle, "SV", otherNumber(Page::ThrottleHandle, "SV"));
    ASSERT_TRUE(marked(Page::Basic, "SMS"));
    ASSERT_TRUE(marked(Page::ThrottleHandle, "SV"));

    run(Command::ReadThrottleHandle);
    EXPECT_FALSE(marked(Page::ThrottleHandle, "SV"));
    // The read also writes the controller's value back into the field.
    EXPECT_EQ(h.edit(Page::ThrottleHandle, "SV")->text().toStdString(),
              controllerValue(Page::ThrottleHandle, "SV").text);
    EXPECT_FALSE(tabMarked(Page::ThrottleHandle));
    EXPECT_TRUE(marked(Page::Basic, "SMS"));
    EXPECT_TRUE(tabMarked(Page::Basic));
}

TEST_F(ChangeMarks, anAcceptedWriteClearsItsMarksAndARefusedOneKeepsThem) {
    run(Command::ReadThrottleHandle);
    const QString changed = otherNumber(Page::ThrottleHandle, "SV");
    type(Page::ThrottleHandle, "SV", changed);
    ASSERT_TRUE(marked(Page::ThrottleHandle, "SV"));

    // Status 0 refuses the first field of the block.
    sim->injectFault({sim::Fault::RefuseField, 0});
    // The refused write leaves the mark in place, and the controller keeps its old value.
    run(Command::WriteThrottleHandle);
    EXPECT_TRUE(marked(Page::ThrottleHandle, "SV"));
    EXPECT_NE(controllerValue(Page::ThrottleHandle, "SV").text, changed.toStdString());

    run(Command::WriteThrottleHandle);
    // Checking that the controller now holds the value comes before checking the mark, so a write
    // that did not land cannot pass as cleared.
    ASSERT_EQ(controllerValue(Page::ThrottleHandle, "SV").text, changed.toStdString());
    EXPECT_FALSE(marked(Page::ThrottleHandle, "SV"));
    EXPECT_FALSE(tabMarked(Page::ThrottleHandle));

    // The accepted value is what the controller holds from now on.
    type(Page::ThrottleHandle, "SV", "7");
    // The tooltip names the written value, which shows that the accepted write became the new
    // reference for comparison.
    EXPECT_EQ(lookOf(h.control(Page::ThrottleHandle, "SV")).toolTip, "Controller: " + changed);
}

TEST_F(ChangeMarks, loadingAFileMarksWhatDiffersFromTheController) {
    run(Command::ReadBasic);
    const QTemporaryDir folder;
    const QString file = folder.filePath("other.el");
    ParameterSet values = h.probe().fields().values();
    const int limit = std::stoi(values.at(Page::Basic, "LC").text);
    // LC in the file differs from the controller by 3. SMS gets a leading zero, which is the same
    // number and must stay unmarked.
    values.at(Page::Basic, "LC").text = std::to_string(limit + 3);
    values.at(Page::Basic, "SMS").text = "0" + values.at(Page::Basic, "SMS").text;
    ASSERT_TRUE(writeParameterFile(file, values, h.probe().profile()).ok());

    // Through the Load window, as a technician would.
    h.probe().openLoadWindow();
    ClassicLoadWindow* dialog = h.probe().loadWindow();
    ASSERT_TRUE(dialog->changeDirectory(folder.path()));
    // The file list and the action button are found by their object names.
    auto* files = dialog->findChild<QListWidget*>(objectName(NamedWidget::FileList));
    QListWidgetItem* item = files->findItems("other.el", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    files->setCurrentItem(item);
    emit files->itemDoubleClicked(item);
    QTest::mouseClick(dialog->findChild<QPushButton*>(objectName(NamedWidget::FileActionButton)),
                      Qt::LeftButton);
    // This confirms the load reached the fields before any mark is checked.
    ASSERT_EQ(h.edit(Page::Basic, "LC")->text().toInt(), limit + 3);

    EXPECT_TRUE(marked(Page::Basic, "LC"));
    EXPECT_FALSE(marked(Page::Basic, "SMS")) << "the file stores the same number";
    EXPECT_TRUE(tabMarked(Page::Basic));
    // These pages were never read, so they have no controller value to compare against.
    for (Page page : {Page::PedalAssist, Page::ThrottleHandle, Page::Torque})
        EXPECT_FALSE(tabMarked(page)) << "not reported, so not marked";
}

// Marks change how a field looks, never where anything stands: every field of both programs
// marked at once moves no widget, and the tabs with their icons still fit the notebook.
TEST(ChangeMarksLayout, markingEveryFieldMovesNothing) {
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        WindowHarness h(*profile);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window()));
        // The tabs themselves widen by their icons; everything else stays put. Each page is laid
        // out while it is in front.
        QTabBar* tabs = h.probe().notebook()->tabBar();
        QList<QWidget*> widgets = h.window().findChildren<QWidget*>();
        // The tab bar and its children are excluded, because they widen when icons are added.
        widgets.removeIf([&](QWidget* w) { return w == tabs || w->parentWidget() == tabs; });
        // Each page is brought to the front and events are processed so that its layout runs. Only
        // visible widgets are recorded. A widget that is never shown keeps an empty QRect, and a
        // widget visible on several pages keeps the rectangle from the last one.
        const auto geometries = [&] {
            std::vector<QRect> rects(static_cast<std::size_t>(widgets.size()));
            for (Page page : profile->pages) {
                h.probe().showPage(page);
                QCoreApplication::processEvents();
                for (qsizetype i = 0; i < widgets.size(); ++i)
                    if (widgets[i]->isVisible())
                        rects[static_cast<std::size_t>(i)] = widgets[i]->geometry();
            }
            return rects;
        };
        const std::vector<QRect> before = geometries();
        const int tabHeight = tabs->height();

        ParameterSet other = h.probe().fields().values();
        for (const ParameterField& field : parameterMap()) {
            FieldValue& value = other[field];
            if (field.kind == FieldKind::Entry || field.valueIsText) {
                // Entries and text-valued fields get "1", or "2" when they already hold "1".
                // Either way the value always changes, and position is set to -1.
                value = {value.text == "1" ? "2" : "1", -1};
            } else {
                // Lists move to the next item and wrap around. For example, position 2 of 3 items
                // becomes 0.
                const int position = (value.position + 1) % static_cast<int>(field.items.size());
                value = {std::string(field.items[static_cast<std::size_t>(position)]), position};
            }
        }
        const QTemporaryDir folder;
        ASSERT_TRUE(writeParameterFile(folder.filePath("all.el"), other, *profile).ok());
        h.probe().showPage(profile->startPage);
        // Comparing with the file marks every differing field. The differences dialog it opens is
        // hidden before the layout is measured again.
        h.probe().compareWithFile(folder.filePath("all.el"));
        h.probe().differencesDialog()->hide();
        for (const ParameterField& field : parameterMap())
            EXPECT_EQ(h.probe().marks().isMarked(field), profile->hasPage(field.page)) << field.key;

        const std::vector<QRect> after = geometries();
        for (qsizetype i = 0; i < widgets.size(); ++i)
            EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])
                << profile->programName << " " << widgets[i]->objectName().toStdString();
        QTabWidget* notebook = h.probe().notebook();
        for (int tab = 0; tab < notebook->count(); ++tab)
            EXPECT_FALSE(notebook->tabIcon(tab).isNull());
        EXPECT_EQ(tabs->height(), tabHeight);
        // The tab bar's preferred width must still fit the notebook, so the widened tabs need no
        // scroll buttons.
        EXPECT_LE(tabs->sizeHint().width(), notebook->width())
            << profile->programName << ": the tabs need no scrolling";
    }
}

}  // namespace
}  // namespace ambrel::test
