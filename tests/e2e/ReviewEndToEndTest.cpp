// "Review Changes" and "Write Selected" in the Ambrel window against the virtual controller: only
// the ticked changes go out, in blocks that otherwise carry the controller's own values; what the
// controller refuses or does not keep is named; Close and a lost port end a run; a page the
// controller has not reported cannot be chosen.
#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "tests/support/EndToEnd.h"
#include "ui/review/ReviewDialog.h"
#include "ui/review/ReviewTools.h"
#include "ui/window/FieldMarks.h"

namespace ambrel::test {
namespace {

// Dereferences findField's result without a check, so every key passed here must name a field of
// that page in the profile.
const ParameterField& field(Page page, std::string_view key) { return *findField(page, key); }

// Every test starts with the simulator running and a connection made; tests that need the
// controller's values call readFlash before typing changes, since otherThan reads the shown value.
class ReviewEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // start() returns an error text, which is empty on success.
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
    }

    // The pointer is dereferenced without a check, so this is only called after SetUp has
    // connected.
    ReviewTools& tools() { return *e.h.probe().reviewTools(); }
    // Triggers the review action and returns the dialog; aNewConnectionStartsACleanReview goes on
    // using the reference from the first call after a second open(), so both calls must give the
    // same object.
    ReviewDialog& open() {
        tools().reviewAction()->trigger();
        return *tools().dialog();
    }
    void readFlash() {
        e.click(Command::ReadFlash);
        ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    }
    // A value other than the controller's for a one-byte entry.
    QString otherThan(Page page, std::string_view key) {
        const std::string held = e.h.edit(page, key)->text().toStdString();
        // Gives 8 when the field shows "7" and 7 for anything else, so the typed value always
        // differs from the one read; e.g. a shown "12" gives 7.
        return QString::number(held == "7" ? 8 : 7);
    }
    // Presses "Write Selected" and waits for the run's end.
    QString writeSelected(ReviewDialog& dialog) {
        // Logs are cleared first so that writesHeard and requests() count only this run.
        e.sim->clearLogs();
        QTest::mouseClick(dialog.writeButton(), Qt::LeftButton);
        // Waits up to 10 s for running() to turn false; the last status line is the run's summary,
        // or an empty string if the dialog has none.
        EXPECT_TRUE(waitFor([&] { return !tools().running(); }, 10s));
        return dialog.lines().isEmpty() ? QString() : dialog.lines().back();
    }
    // The write requests the controller heard, whatever their block.
    std::vector<Bytes> writesHeard() {
        std::vector<Bytes> writes;
        // Only writes are kept; the read-backs a run makes are skipped.
        for (const auto& heard : e.sim->requests())
            if (heard.request.kind == sim::Request::Kind::Write)
                writes.push_back(heard.request.frame);
        return writes;
    }
    // A field stays marked while its shown value is an unwritten change: written fields lose the
    // mark, unticked or refused ones keep it.
    bool marked(Page page, std::string_view key) {
        return e.h.probe().marks().isMarked(field(page, key));
    }

    EndToEnd e{ambrelProfile(), {}};
};

// Two changes on one page are made so that unticking one of them leaves the page row partly
// ticked.
TEST_F(ReviewEndToEnd, ctrlROpensAReviewThatFitsTheScreenAndTheKeyboardWorks) {
    readFlash();
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    e.type(Page::Basic, "ALC3", otherThan(Page::Basic, "ALC3"));
    QAction* action = tools().reviewAction();
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    e.h.window().activateWindow();
    // The window is activated first so that the key press reaches its shortcut.
    QTest::keyClick(&e.h.window(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(tools().dialog(), nullptr);
    ReviewDialog& dialog = *tools().dialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_LE(dialog.width(), 1366);
    EXPECT_LE(dialog.height(), 720 - 60);
    EXPECT_FALSE(dialog.list()->accessibleName().isEmpty());

    // Space on a row unticks it; the page's tick follows its rows.
    QTreeWidget* list = dialog.list();
    list->setFocus();
    list->setCurrentItem(dialog.fieldRow(field(Page::Basic, "ALC2")));
    QTest::keyClick(list, Qt::Key_Space);
    // After Space on ALC2, only ALC3 is still ticked.
    EXPECT_EQ(dialog.chosen(), std::vector<const ParameterField*>{&field(Page::Basic, "ALC3")});
    // One of the page's two rows is ticked, so the page row shows partly checked.
    EXPECT_EQ(dialog.pageRow(Page::Basic)->checkState(0), Qt::PartiallyChecked);
    // The write button must be reachable with Tab for keyboard use.
    EXPECT_EQ(dialog.writeButton()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    e.click(Command::Close);
    // After Close, the review action is disabled.
    EXPECT_FALSE(action->isEnabled()) << "only while connected";
}

TEST_F(ReviewEndToEnd, onlyTheTickedChangeGoesOutInABlockOfTheControllersValues) {
    readFlash();
    // A snapshot of the block taken before any edit; the expected frame is this block with only
    // the ticked field's byte replaced.
    const Bytes pedalBefore = e.sim->block(BlockPedal);
    const QString start = otherThan(Page::PedalAssist, "SC");
    const QString assist = otherThan(Page::Basic, "ALC2");
    e.type(Page::PedalAssist, "SC", start);
    e.type(Page::Basic, "ALC2", assist);
    // Also shown but not the controller's: a change that is not in the review's block.
    e.type(Page::PedalAssist, "KC", otherThan(Page::PedalAssist, "KC"));

    ReviewDialog& dialog = open();
    // Three changes: SC and KC on Pedal Assist and ALC2 on Basic.
    EXPECT_EQ(dialog.chosen().size(), 3u) << "every change comes ticked";
    dialog.fieldRow(field(Page::Basic, "ALC2"))->setCheckState(0, Qt::Unchecked);
    dialog.fieldRow(field(Page::PedalAssist, "KC"))->setCheckState(0, Qt::Unchecked);
    // The box count before the run, to show that the run adds none.
    const std::size_t boxes = e.h.boxes().count();

    EXPECT_EQ(writeSelected(dialog), "1 change written and verified");
    const std::vector<Bytes> writes = writesHeard();
    // Only one write: Basic has no ticked change, so its block is not sent, and the Pedal Assist
    // block goes once even though KC sits in it unticked.
    ASSERT_EQ(writes.size(), 1u);
    Bytes expected = pedalBefore;
    // Offset 3 of the Pedal Assist block holds Start Current; e.g. a typed "7" sets byte 3 to 7,
    // and every other byte, KC's included, keeps pedalBefore's value.
    expected[3] = static_cast<std::uint8_t>(start.toInt());
    EXPECT_EQ(writes[0], WriteRequest(BlockPedal, expected));
    EXPECT_EQ(e.sim->block(BlockPedal), expected);

    // SC was written and loses its mark; KC and ALC2 were left out and keep theirs, and ALC2 keeps
    // its typed text.
    EXPECT_FALSE(marked(Page::PedalAssist, "SC"));
    EXPECT_TRUE(marked(Page::PedalAssist, "KC"));
    EXPECT_TRUE(marked(Page::Basic, "ALC2"));
    EXPECT_EQ(e.h.edit(Page::Basic, "ALC2")->text(), assist);
    EXPECT_EQ(e.h.boxes().count(), boxes) << "the run opens no box";
    // Write Flash is enabled again once the run has ended.
    EXPECT_TRUE(e.h.button(Command::WriteFlash)->isEnabled());
}

TEST_F(ReviewEndToEnd, aRefusedFieldIsNamedHighlightedAndStaysMarked) {
    readFlash();
    e.type(Page::PedalAssist, "SC", otherThan(Page::PedalAssist, "SC"));
    ReviewDialog& dialog = open();
    // Status 3 is the one that the RefusedField table in WindowEndToEndTest ties to Start Current;
    // it is injected after the dialog opens so that it meets the run's write.
    e.sim->injectFault({sim::Fault::RefuseField, 3});

    EXPECT_EQ(writeSelected(dialog),
              "0 of 1 change written and verified; did not take: Start Current (Pedal Assist)");
    EXPECT_TRUE(
        dialog.lines().contains("Pedal Assist: the controller refused Start Current: The "
                                "Start Current setting error,Please reset."));
    // Column 4 holds the row's outcome.
    EXPECT_EQ(dialog.fieldRow(field(Page::PedalAssist, "SC"))->text(4), "did not take");
    EXPECT_TRUE(marked(Page::PedalAssist, "SC"));
    // The refusal is told only inside the dialog, so the single box is still the one from Read
    // Flash.
    EXPECT_EQ(e.h.boxes().count(), 1u) << "only Read Flash's box";
}

TEST_F(ReviewEndToEnd, aBlockAcknowledgedButNotKeptIsFoundByTheReadBack) {
    readFlash();
    e.type(Page::PedalAssist, "SC", otherThan(Page::PedalAssist, "SC"));
    ReviewDialog& dialog = open();
    // A status beyond the block: the controller keeps nothing and says nothing of a field.
    e.sim->injectFault({sim::Fault::RefuseField, 30});

    EXPECT_EQ(writeSelected(dialog),
              "0 of 1 change written and verified; did not take: Start Current (Pedal Assist)");
    // The read-back compares the sent value with byte 3 of the block the controller holds, and the
    // line names both.
    EXPECT_TRUE(dialog.lines().contains("Pedal Assist: Start Current did not take: sent " +
                                        e.h.edit(Page::PedalAssist, "SC")->text() +
                                        ", the controller holds " +
                                        QString::number(e.sim->block(BlockPedal)[3])));
    EXPECT_TRUE(marked(Page::PedalAssist, "SC"));
}

TEST_F(ReviewEndToEnd, afterARunTheListShowsWhatStillDiffersWithoutTheAttemptBefore) {
    readFlash();
    // One above the dispatcher's max current, so the run refuses LC and sends nothing at all, not
    // even the two valid changes.
    const QString tooMuch = QString::number(e.h.probe().dispatcher().maxCurrent() + 1);
    e.type(Page::Basic, "LC", tooMuch);
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    e.type(Page::Basic, "ALC3", otherThan(Page::Basic, "ALC3"));
    ReviewDialog& dialog = open();
    const ParameterField& limit = field(Page::Basic, "LC");
    EXPECT_EQ(writeSelected(dialog), "Nothing was sent.");
    // The refusal text shows on LC's own row.
    ASSERT_EQ(dialog.fieldRow(limit)->text(4),
              "The Limited Current is out of range,Please input again.");

    // Limited Current and Assit3 left out: only Assit2 goes.
    dialog.fieldRow(limit)->setCheckState(0, Qt::Unchecked);
    dialog.fieldRow(field(Page::Basic, "ALC3"))->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(writeSelected(dialog), "1 change written and verified");
    // Once ALC2 is written it matches the controller, so its row is gone from the rebuilt list.
    EXPECT_EQ(dialog.fieldRow(field(Page::Basic, "ALC2")), nullptr) << "written: no change left";
    // The rows left out keep their tick state, show the controller's byte at the field's
    // wireOffset in column 1, and lose the outcome of the refused run.
    for (const char* key : {"LC", "ALC3"}) {
        QTreeWidgetItem* row = dialog.fieldRow(field(Page::Basic, key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->checkState(0), Qt::Unchecked) << key << " stays as it was left";
        EXPECT_EQ(row->text(1),
                  QString::number(e.sim->block(
                      BlockBasic)[static_cast<std::size_t>(field(Page::Basic, key).wireOffset)]))
            << key;
        EXPECT_EQ(row->text(4), "") << key << ": nothing of the attempt before";
    }
    // The page row shows the outcome of the run that wrote ALC2.
    EXPECT_EQ(dialog.pageRow(Page::Basic)->text(4), "written and verified");
}

TEST_F(ReviewEndToEnd, aNewConnectionStartsACleanReviewThatOpensOnTheList) {
    readFlash();
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    ReviewDialog& dialog = open();
    // The dialog opens with the focus on the list.
    EXPECT_EQ(dialog.focusWidget(), dialog.list());
    EXPECT_EQ(writeSelected(dialog), "1 change written and verified");
    dialog.close();
    e.click(Command::Close);
    ASSERT_TRUE(e.connect());
    readFlash();
    e.type(Page::Basic, "ALC3", otherThan(Page::Basic, "ALC3"));

    open();
    // Status lines from the run on the previous connection are gone.
    EXPECT_TRUE(dialog.lines().isEmpty()) << dialog.lines().join('|').toStdString();
    EXPECT_EQ(dialog.focusWidget(), dialog.list());
    EXPECT_EQ(dialog.chosen(), std::vector<const ParameterField*>{&field(Page::Basic, "ALC3")});
    EXPECT_EQ(dialog.pageRow(Page::Basic)->text(4), "");
}

TEST_F(ReviewEndToEnd, pageTabClicksDuringARunLeaveItsAnswersToIt) {
    readFlash();
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    e.type(Page::PedalAssist, "SC", otherThan(Page::PedalAssist, "SC"));
    ReviewDialog& dialog = open();
    // The notebook's tab bar; the clicks below alternate between tabs 0 and 1.
    QTabBar* tabs = e.h.probe().notebook()->tabBar();
    e.sim->clearLogs();
    // Pressed directly, not through writeSelected, so that the loop below can click while the run
    // is going.
    QTest::mouseClick(dialog.writeButton(), Qt::LeftButton);
    // A click on a tab while each request of the run is out: the writes and the read-backs.
    int clicks = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (!tools().running()) return true;
            // Each poll of waitFor clicks the other tab while the run is still going.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(clicks++ % 2).center());
            return false;
        },
        10s));
    // At least four clicks: one for each of the two writes and the two read-backs.
    EXPECT_GE(clicks, 4);
    EXPECT_EQ(dialog.lines().back(), "2 changes written and verified");
    // The tab clicks left no operation pending after the run.
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);
    // With no run out, a tab click gives up the read that a page's Read awaits.
    e.click(Command::ReadBasic);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    // A tab click while ReadBasic's answer is awaited gives up that read, so the dispatcher goes
    // back to Idle.
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);
}

// A way to end a run: name gives the test its name, cause acts on the running fixture, and endLine
// is the dialog's expected last line.
struct Ending {
    const char* name;
    std::function<void(EndToEnd&)> cause;
    QString endLine;
};
// GoogleTest prints the parameter by its name rather than its bytes.
void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class ReviewEndings : public ReviewEndToEnd, public ::testing::WithParamInterface<Ending> {};

TEST_P(ReviewEndings, endTheRunWithALineAndSendNothingMore) {
    readFlash();
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    ReviewDialog& dialog = open();
    // NoAnswer leaves the first write unanswered, so the run is still waiting when the cause is
    // applied.
    e.sim->injectFault({sim::Fault::NoAnswer});
    e.sim->clearLogs();
    QTest::mouseClick(dialog.writeButton(), Qt::LeftButton);
    // Waits until the single Basic write has been heard.
    ASSERT_TRUE(waitFor([&] { return writesHeard().size() == 1; }, 10s));

    GetParam().cause(e);
    ASSERT_TRUE(waitFor([&] { return !tools().running(); }, 10s));
    EXPECT_EQ(dialog.lines().back(), GetParam().endLine);
    EXPECT_TRUE(marked(Page::Basic, "ALC2"));
    // Leaves 200 ms for any further request; the count must stay at that one write.
    runEventLoopFor(200ms);
    EXPECT_EQ(e.sim->requests().size(), 1u);
}

// The empty prefix and the lambda make the test names end in "close" and "lostPort".
INSTANTIATE_TEST_SUITE_P(
    , ReviewEndings,
    ::testing::Values(
        Ending{"close", [](EndToEnd& e) { e.click(Command::Close); },
               "The port was closed. Write Selected stopped: Basic sent, not acknowledged."},
        Ending{"lostPort", [](EndToEnd& e) { e.sim->hangUp(); },
               "The port is gone: the device was unplugged or closed. Write Selected stopped: "
               "Basic sent, not acknowledged."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewEndToEnd, aPageNotReadSinceConnectingCannotBeTicked) {
    e.click(Command::ReadBasic);
    // Only Basic is read, and the test waits until LC has a controller value, so Pedal Assist has
    // none since connecting.
    ASSERT_TRUE(waitFor(
        [&] { return e.h.probe().model().controllerValue(field(Page::Basic, "LC")).has_value(); },
        10s));
    e.type(Page::Basic, "ALC2", otherThan(Page::Basic, "ALC2"));
    const QString start = otherThan(Page::PedalAssist, "SC");
    e.type(Page::PedalAssist, "SC", start);

    ReviewDialog& dialog = open();
    QTreeWidgetItem* pedal = dialog.pageRow(Page::PedalAssist);
    ASSERT_NE(pedal, nullptr);
    // The Pedal Assist row cannot be ticked, and its outcome column shows readFirstText.
    EXPECT_FALSE(pedal->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(pedal->text(4), ReviewDialog::readFirstText());
    EXPECT_TRUE(dialog.pageRow(Page::Basic)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(dialog.chosen(), std::vector<const ParameterField*>{&field(Page::Basic, "ALC2")});

    EXPECT_EQ(writeSelected(dialog), "1 change written and verified");
    ASSERT_EQ(writesHeard().size(), 1u);
    // Byte 1 of the write frame is the block code, so only Basic went out.
    EXPECT_EQ(writesHeard()[0][1], BlockBasic);
    // SC's typed value stays in its entry, unsent.
    EXPECT_EQ(e.h.edit(Page::PedalAssist, "SC")->text(), start);
}

}  // namespace
}  // namespace ambrel::test
