// Backups after Read Flash, "Restore Backup…" and "Compare With File…", over a connection to the
// virtual controller on a pseudo-terminal. Each test has a data folder of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <optional>

#include "files/BackupStore.h"
#include "files/ParameterFile.h"
#include "protocol/Frames.h"
#include "protocol/ResponseDispatcher.h"
#include "protocol/ValueMeaning.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WindowHarness.h"
#include "ui/parameterfiles/DifferencesDialog.h"
#include "ui/parameterfiles/RestoreBackupDialog.h"
#include "ui/window/FieldMarks.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;
using Kind = RecordingBoxes::Kind;

const ParameterField& fieldOf(Page page, std::string_view key) { return *findField(page, key); }

// Points the user's data folder at a folder of the test's own for as long as it lives.
class DataFolder {
public:
    // Keeps the variable's old value and points it at the temporary folder; the destructor sets
    // the old value back.
    DataFolder() : m_before(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
    }
    ~DataFolder() { qputenv("XDG_DATA_HOME", m_before); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The backup folder the test expects under the data folder, shared by the window and the
    // BackupStore instances built here.
    QString backups() const { return path("Ambrel/backups"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

// Menu texts carry '&' mnemonic markers, so they are stripped before comparing; returns nullptr
// when no item matches.
QAction* fileMenuItem(MainWindow& window, const QString& text) {
    for (QAction* action : WindowProbe(window).fileMenu()->actions())
        if (QString(action->text()).remove('&') == text) return action;
    return nullptr;
}

class Backups : public ::testing::Test {
protected:
    void connect() {
        // The simulator must run before its device path can be typed into the port list; Read
        // Flash turning enabled is the sign that the connection is up.
        ASSERT_EQ(sim.start(), "");
        h.portList()->setEditText(sim.devicePath());
        QTest::mouseClick(h.button(Command::Connect), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 10s));
    }

    // Presses "Read Flash" and waits for its closing box.
    void readFlash() {
        // Counting the boxes before the click lets the wait see the new one, which must be the
        // success box.
        const std::size_t boxes = h.boxes().count();
        QTest::mouseClick(h.button(Command::ReadFlash), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return h.boxes().count() > boxes; }, 10s));
        ASSERT_EQ(h.boxes().boxes().back().text, "Read Flash successfully.");
    }

    void readBasic() {
        QTest::mouseClick(h.button(Command::ReadBasic), Qt::LeftButton);
        // The dispatcher going back to Idle means the Basic read was answered.
        ASSERT_TRUE(waitFor(
            [&] { return h.probe().dispatcher().pendingOperation() == PendingOperation::Idle; },
            5s));
    }

    bool marked(Page page, std::string_view key) {
        return h.probe().marks().isMarked(fieldOf(page, key));
    }
    // Marked as a change the controller does not hold, not as a comparison's difference.
    bool markedAsChanged(Page page, std::string_view key) {
        // A comparison mark comes with a file value in the model, so a mark with no file value is
        // a change typed or applied on the page.
        return marked(page, key) && !h.probe().model().fileValue(fieldOf(page, key));
    }

    // Pages as the controller reported them, with three Basic fields that differ in a file.
    ParameterSet withThreeChanges(const ParameterSet& pages) {
        // held % 20 + 1 always lands on a value other than held for the controller's values, e.g.
        // 25 becomes 6, 19 becomes 20 and 20 becomes 1.
        ParameterSet changed = pages;
        for (const char* key : {"LC", "ALC1", "ALC3"}) {
            const int held = std::stoi(pages.at(Page::Basic, key).text);
            changed.at(Page::Basic, key).text = std::to_string(held % 20 + 1);
        }
        return changed;
    }

    // Nothing reaches the controller for a while after heard requests.
    bool nothingSentAfter(std::size_t heard) {
        // waitFor reports true as soon as the request count grows within 300 ms, so its negation
        // is true only when nothing arrived.
        return !waitFor([&] { return sim->requests().size() > heard; }, 300ms);
    }

    // Members are destroyed in reverse order, so the window goes before the environment variable
    // is put back.
    DataFolder data;  // before the window, which finds its backup folder when it is built
    SimOnPty sim;
    WindowHarness h;
};

TEST_F(Backups, aCompletedReadFlashLeavesOneBackupOfWhatWasRead) {
    connect();
    readFlash();
    // Manufacturer and model come from the identity the virtual controller reports.
    const QList<BackupEntry> backups = BackupStore(data.backups()).list();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(backups[0].manufacturer, "VCTL");
    EXPECT_EQ(backups[0].model, "SIM1");
    EXPECT_LE(backups[0].taken.secsTo(QDateTime::currentDateTime()), 60);
    // The one box is the Read Flash success box.
    EXPECT_EQ(h.boxes().count(), 1u) << "the backup shows no box";

    const ParameterSet backup = [&] {
        ParameterSet values;
        readParameterFile(backups[0].path, h.probe().profile(), values);
        return values;
    }();
    // Each block the simulator holds is decoded and compared by meaning, since the file may write
    // the same value in another form.
    for (Page page : h.probe().profile().pages)
        for (const auto& [field, value] :
             decodeBlock(page, sim->block(static_cast<std::uint8_t>(blockCode(page)))))
            EXPECT_TRUE(sameMeaning(*field, backup[*field], value)) << field->key;
}

TEST_F(Backups, aBackupThatCannotBeWrittenIsReportedInTheStatusBarOnly) {
    // A file where the program's data folder should be stops root as well.
    QFile blocker(data.path("Ambrel"));
    // With a plain file named Ambrel, the backups folder beneath it cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    connect();
    readFlash();
    EXPECT_EQ(h.boxes().texts(), QStringList{"Read Flash successfully."});
    const QString message = h.probe().linkStatus()->currentMessage();
    EXPECT_TRUE(message.startsWith("Backup not saved: Unable to write to " + data.backups()))
        << message.toStdString();
    // The read went on as ever: the pages show the controller's blocks.
    EXPECT_EQ(h.edit(Page::Torque, "BV")->text().toStdString(),
              decodeBlock(Page::Torque, sim->block(BlockTorque))[0].second.text);
}

TEST_F(Backups, restoreListsNewestFirstAndLoadsTheChosenOneWithoutSending) {
    connect();
    readBasic();
    ParameterSet older = h.probe().fields().values();
    older.at(Page::Basic, "LC").text = "7";
    ParameterSet newer = older;
    newer.at(Page::Basic, "LC").text = "8";
    const QDateTime now = QDateTime::currentDateTime();
    // The clock function stamps the backups two days and five seconds ago, so the list's
    // newest-first order and time column can be checked.
    ASSERT_TRUE(BackupStore(data.backups(), [&] { return now.addDays(-2); })
                    .save("OLD1", "M1", older, h.probe().profile())
                    .ok());
    ASSERT_TRUE(BackupStore(data.backups(), [&] { return now.addSecs(-5); })
                    .save("NEW2", "M2", newer, h.probe().profile())
                    .ok());
    // Any request counted after this would come from the restore.
    const std::size_t heard = sim->requests().size();

    fileMenuItem(h.window(), "Restore Backup…")->trigger();
    RestoreBackupDialog* dialog = h.probe().restoreDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }, 2s));
    QTreeWidget* list = dialog->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "NEW2");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "M2");
    EXPECT_EQ(list->topLevelItem(0)->text(0), now.addSecs(-5).toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), "OLD1");

    // The older backup holds LC as 7; loading it changes the page, closes the dialog and shows no
    // box.
    list->setCurrentItem(list->topLevelItem(1));
    QTest::mouseClick(dialog->findChild<QPushButton*>("RestoreButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "7");
    EXPECT_TRUE(marked(Page::Basic, "LC")) << "the restored field differs from the controller";
    EXPECT_TRUE(h.boxes().texts().isEmpty());
    // Gives a request that the restore might have sent time to arrive.
    QTest::qWait(100);
    EXPECT_EQ(sim->requests().size(), heard) << "a restore sends nothing";
}

TEST_F(Backups, compareListsAndMarksTheDifferencesAndLeavesThePages) {
    connect();
    readBasic();
    const ParameterSet before = h.probe().fields().values();
    ParameterSet inFile = before;
    const int limit = std::stoi(before.at(Page::Basic, "LC").text);
    inFile.at(Page::Basic, "LC").text = std::to_string(limit + 2);
    // Leading zeros keep the same number, so SMS is no difference, while BV differs on a page that
    // was never read.
    inFile.at(Page::Basic, "SMS").text = "00" + before.at(Page::Basic, "SMS").text;
    inFile.at(Page::Torque, "BV").text = "1234";
    const QTemporaryDir folder;
    const QString file = folder.filePath("bike.el");
    ASSERT_TRUE(writeParameterFile(file, inFile, h.probe().profile()).ok());

    h.probe().compareWithFile(file);

    EXPECT_EQ(h.probe().fields().values(), before) << "the pages do not change";
    EXPECT_TRUE(marked(Page::Basic, "LC"));
    EXPECT_FALSE(marked(Page::Basic, "SMS")) << "the same number";
    EXPECT_TRUE(marked(Page::Torque, "BV")) << "marked though the controller never reported it";
    EXPECT_EQ(h.control(Page::Torque, "BV")->toolTip(), "File: 1234");
    EXPECT_EQ(h.control(Page::Basic, "LC")->toolTip(), QString("File: %1").arg(limit + 2));

    DifferencesDialog* dialog = h.probe().differencesDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QTreeWidget* list = dialog->list();
    // Two rows: Basic LC and Torque BV, with SMS left out.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QStringList first{list->topLevelItem(0)->text(0), list->topLevelItem(0)->text(1),
                            list->topLevelItem(0)->text(2), list->topLevelItem(0)->text(3)};
    EXPECT_EQ(first, (QStringList{"Basic", "Limited Current(A):", QString::number(limit),
                                  QString::number(limit + 2)}));
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Torque");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "1234");

    // A read covers the Basic page: its comparison marks go, the Torque page's stay.
    readBasic();
    EXPECT_FALSE(marked(Page::Basic, "LC"));
    EXPECT_TRUE(marked(Page::Torque, "BV"));
}

TEST_F(Backups, compareAppliesTheTickedFileValuesAsChangesAndSendsNothing) {
    connect();
    readBasic();
    const ParameterSet before = h.probe().fields().values();
    const ParameterSet inFile = withThreeChanges(before);
    const QTemporaryDir folder;
    const QString file = folder.filePath("bike.el");
    ASSERT_TRUE(writeParameterFile(file, inFile, h.probe().profile()).ok());
    h.probe().compareWithFile(file);
    DifferencesDialog* dialog = h.probe().differencesDialog();
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* list = dialog->list();
    // Rows follow the page's field order: LC, ALC1, ALC3.
    ASSERT_EQ(list->topLevelItemCount(), 3);
    ASSERT_EQ(list->topLevelItem(1)->text(1), "Assit1: Limit Current(%)");
    const std::size_t heard = sim->requests().size();

    // The second row unticked by keyboard.
    list->setFocus();
    // Down moves to the second row, ALC1, and Space unticks it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::mouseClick(dialog->findChild<QPushButton*>("ApplySelectedButton"), Qt::LeftButton);

    for (const char* key : {"LC", "ALC3"}) {
        EXPECT_EQ(h.edit(Page::Basic, key)->text().toStdString(), inFile.at(Page::Basic, key).text)
            << key;
        EXPECT_TRUE(markedAsChanged(Page::Basic, key)) << key;
    }
    EXPECT_EQ(h.edit(Page::Basic, "ALC1")->text().toStdString(),
              before.at(Page::Basic, "ALC1").text);
    EXPECT_TRUE(marked(Page::Basic, "ALC1")) << "it still differs from the file";
    EXPECT_FALSE(markedAsChanged(Page::Basic, "ALC1"));
    // What still differs, unticked as it was left: a second Apply Selected would not take it.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Assit1: Limit Current(%)");
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(dialog->findChild<QPushButton*>("ApplySelectedButton")->isEnabled());
    // Only the two ticked values are counted in the status message.
    EXPECT_EQ(h.probe().linkStatus()->currentMessage(),
              "Applied 2 values of bike.el; nothing was sent.");
    EXPECT_TRUE(h.boxes().texts().isEmpty());
    EXPECT_TRUE(nothingSentAfter(heard));
}

TEST_F(Backups, restoreAppliesTheTickedValuesOfTheChosenBackupOnly) {
    connect();
    readBasic();
    const ParameterSet before = h.probe().fields().values();
    const ParameterSet backup = withThreeChanges(before);
    ASSERT_TRUE(BackupStore(data.backups()).save("VCTL", "SIM1", backup, h.probe().profile()).ok());
    const std::size_t heard = sim->requests().size();

    fileMenuItem(h.window(), "Restore Backup…")->trigger();
    RestoreBackupDialog* dialog = h.probe().restoreDialog();
    ASSERT_NE(dialog, nullptr);
    // The difference list sets the chosen backup against the page values; its three rows are the
    // three changed Basic fields.
    QTreeWidget* list = dialog->differenceList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Unticking LC keeps the controller's value, which is therefore left unmarked.
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(dialog->findChild<QPushButton*>("ApplySelectedBackupButton"), Qt::LeftButton);

    EXPECT_FALSE(dialog->isVisible());
    // The dialog closes on Apply, and LC still shows the value read from the controller.
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text().toStdString(), before.at(Page::Basic, "LC").text);
    EXPECT_FALSE(marked(Page::Basic, "LC"));
    for (const char* key : {"ALC1", "ALC3"}) {
        EXPECT_EQ(h.edit(Page::Basic, key)->text().toStdString(), backup.at(Page::Basic, key).text)
            << key;
        EXPECT_TRUE(markedAsChanged(Page::Basic, key)) << key;
    }
    // Applying from a backup only changes the pages; no request follows.
    EXPECT_TRUE(nothingSentAfter(heard));
}

}  // namespace
}  // namespace ambrel::test
