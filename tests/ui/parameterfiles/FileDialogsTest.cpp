/*
 * Drives the classic Save and Load windows against a fresh temporary folder, with every message
 * box caught by DialogTestBoxes instead of shown. DialogFixture opens one of the two windows: Save
 * reads `pages` through a callback when it writes, and Load hands each FieldUpdates it produces to
 * a callback that appends it to `fills`. The helpers write and read files in the folder, find
 * controls by object name, deliver a real double-click sequence and enter folders from the folder
 * list. BothDialogs runs the shared rules once per Kind, while SaveDialog and LoadDialog check
 * what each window writes or delivers. A test must open a dialog before using any helper that
 * touches `dialog`, and must reopen after writing files, since the listing is only read when the
 * dialog is shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "protocol/Profiles.h"
#include "tests/support/DialogTestBoxes.h"
#include "ui/common/ObjectNames.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"

namespace ambrel::test {
namespace {

enum class Kind { Save, Load };

// gtest finds this overload by argument-dependent lookup, so failure messages name the parameter
// "Save" or "Load" instead of printing its raw bytes.
void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Save ? "Save" : "Load"); }

// A dialog shown on a fresh folder, with the pages as a plain record.
class DialogFixture : public ::testing::Test {
protected:
    // Low Battery Protect is set before the window exists. The Save callback captures `this` and
    // returns `pages` by value when it is called, so edits made to `pages` after opening, such as
    // LC=42 in the overwrite test, are what gets written. The ASSERTs leave only this helper, so a
    // failed opening still lets the calling test run on, and waiting for exposure makes sure the
    // item rectangles used for clicks are laid out.
    void open(Kind kind, const BuildProfile& profile = ambrelProfile()) {
        ASSERT_TRUE(m_folder.isValid());
        // A save right after start-up stops at the empty Low Battery Protect text; these tests
        // start from pages a technician has filled.
        pages.at(Page::Basic, "LBP").text = "36";
        if (kind == Kind::Save)
            dialog = std::make_unique<ClassicSaveWindow>(
                profile, [this] { return pages; }, boxes);
        else
            dialog = std::make_unique<ClassicLoadWindow>(
                profile, [this](const FieldUpdates& updates) { fills.push_back(updates); }, boxes);
        ASSERT_TRUE(dialog->changeDirectory(m_folder.path()));
        dialog->showInFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // cleanPath drops any trailing separator and repeated slashes, so the result compares equal to
    // dialog->directory() and to folder-list paths.
    QString folder() const { return QDir::cleanPath(m_folder.path()); }
    QString pathOf(const QString& name) const { return folder() + QDir::separator() + name; }

    // A file that cannot be opened fails the test here. The QFile closes, and so flushes, when it
    // goes out of scope at the end of the helper.
    void writeFile(const QString& name, const QByteArray& content) {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A missing file reads as an empty array, so it cannot be told apart from an empty file by
    // this helper alone.
    QByteArray readFile(const QString& name) const {
        QFile file(pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Only regular files, sorted by name, so the expected lists are written in alphabetical order.
    QStringList filesOnDisk() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A missing widget records a failure that names it and returns nullptr to the caller.
    template <typename T>
    T* control(NamedWidget name) const {
        T* widget = dialog->findChild<T*>(objectName(name));
        EXPECT_NE(widget, nullptr) << objectName(name).toStdString();
        return widget;
    }
    QLineEdit* nameEdit() const { return control<QLineEdit>(NamedWidget::FileNameEntry); }
    QListWidget* fileList() const { return control<QListWidget>(NamedWidget::FileList); }
    QListWidget* folderList() const { return control<QListWidget>(NamedWidget::FolderList); }
    QComboBox* filter() const { return control<QComboBox>(NamedWidget::FilterList); }

    // Re-reads the folder, as every opening does.
    void reopen() {
        // Hiding first makes the following showInFront a new opening, which re-lists the folder
        // and takes the name again.
        dialog->hide();
        dialog->showInFront();
    }
    QStringList listed() const {
        QStringList names;
        // The names in the order the list shows them, which is what the expected QStringLists
        // compare against.
        for (int row = 0; row < fileList()->count(); ++row) names << fileList()->item(row)->text();
        return names;
    }
    void doubleClickFile(const QString& name) {
        const QList<QListWidgetItem*> items = fileList()->findItems(name, Qt::MatchExactly);
        // Exactly one exact match is required, so a name that is also shown under a prefix or
        // suffix does not pick the wrong row.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // Scrolling first puts the item's centre inside the viewport, since the clicks go to that
        // point.
        fileList()->scrollToItem(items[0]);
        // The sequence a real double-click delivers: press, release, press, double-click, release.
        QWidget* viewport = fileList()->viewport();
        const QPoint centre = fileList()->visualItemRect(items[0]).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, centre, viewport->mapToGlobal(centre),
                                Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &doubleClick);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    }
    // Enter on a folder of the folder list, as a double-click would.
    void openFolder(const QString& path) {
        // Entries are matched on the path kept under Qt::UserRole, with both sides cleaned, not on
        // the text shown, so the paths from pathOf and folder() both match.
        for (int row = 0; row < folderList()->count(); ++row) {
            QListWidgetItem* item = folderList()->item(row);
            if (QDir::cleanPath(item->data(Qt::UserRole).toString()) == QDir::cleanPath(path)) {
                folderList()->setCurrentItem(item);
                QTest::keyClick(folderList(), Qt::Key_Return);
                return;
            }
        }
        // Reaching here means no entry had that path; the test goes on but is marked failed.
        ADD_FAILURE() << "folder not listed: " << path.toStdString();
    }
    void pressAction() {
        QTest::mouseClick(control<QPushButton>(NamedWidget::FileActionButton), Qt::LeftButton);
    }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir m_folder;
    ParameterSet pages;
    test::DialogTestBoxes boxes;
    // One entry per completed load; every test that checks loading expects exactly one.
    std::vector<FieldUpdates> fills;
    std::unique_ptr<ClassicFileWindow> dialog;
};

// Rules that hold for both dialogs alike.
class BothDialogs : public DialogFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { open(GetParam()); }
};

// The third argument names each instance, so the test names end in "/Save" or "/Load".
INSTANTIATE_TEST_SUITE_P(SaveAndLoad, BothDialogs, ::testing::Values(Kind::Save, Kind::Load),
                         [](const auto& info) {
                             return info.param == Kind::Save ? "Save" : "Load";
                         });

TEST_P(BothDialogs, emptyNameDoesNothingAndKeepsTheDialogOpen) {
    writeFile("a.el", "[Basic]\r\nLC=5\r\n");
    // The file is written after SetUp opened the dialog, so it is only listed once the dialog is
    // opened again.
    reopen();
    ASSERT_TRUE(nameEdit()->text().isEmpty());
    pressAction();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(filesOnDisk(), QStringList{"a.el"});
    EXPECT_EQ(readFile("a.el"), "[Basic]\r\nLC=5\r\n");
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(boxes.total(), 0);
}

// The keys do what they do in a plain window: Enter in the name entry presses no button, and
// Escape closes nothing.
// Enter in the Save dialog's name entry presses "Save" (the window's tests hold it).
TEST_P(BothDialogs, escapeHidesAsCancelDoesAndActsOnNothing) {
    writeFile("a.el", "[Basic]\r\nLC=5\r\n");
    reopen();
    nameEdit()->setText("a.el");
    nameEdit()->setFocus();
    // Escape is sent to the name entry while it holds the name of an existing file, yet nothing is
    // saved or loaded and no box appears.
    QTest::keyClick(nameEdit(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(readFile("a.el"), "[Basic]\r\nLC=5\r\n");
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(boxes.total(), 0);
}

TEST_P(BothDialogs, doubleClickFillsTheNameAndNeitherSavesNorLoads) {
    writeFile("a.el", "[Basic]\r\nLC=5\r\n");
    // b.el is empty, and nothing tries to read it, since a double-click only copies the name.
    writeFile("b.el", "");
    reopen();
    doubleClickFile("b.el");
    EXPECT_EQ(nameEdit()->text(), "b.el");
    doubleClickFile("a.el");
    EXPECT_EQ(nameEdit()->text(), "a.el");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(readFile("a.el"), "[Basic]\r\nLC=5\r\n");
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(boxes.total(), 0);
}

TEST_P(BothDialogs, reopeningTakesTheNameFromTheSelectionAsItWasLeft) {
    writeFile("a.el", "");
    writeFile("b.el", "");
    reopen();
    // The double-click leaves b.el selected, and the next opening copies the selected file's name
    // over the typed "typed.el".
    doubleClickFile("b.el");
    nameEdit()->setText("typed.el");
    reopen();
    EXPECT_EQ(nameEdit()->text(), "b.el");

    // The focused file no longer selected: nothing to take.
    fileList()->clearSelection();
    // With no file selected, the next opening clears the typed name and puts nothing in its place.
    nameEdit()->setText("typed.el");
    reopen();
    EXPECT_EQ(nameEdit()->text(), "");
}

TEST_P(BothDialogs, changingTheFolderListsItsFilesAndClearsTheName) {
    writeFile("a.el", "");
    // writeFile joins the name with the native separator, so "sub/c.el" lands inside this folder.
    ASSERT_TRUE(QDir(folder()).mkdir("sub"));
    writeFile("sub/c.el", "");
    reopen();
    doubleClickFile("a.el");
    ASSERT_EQ(nameEdit()->text(), "a.el");

    // Entering sub lists only its c.el and clears "a.el" from the name entry.
    openFolder(pathOf("sub"));
    EXPECT_EQ(dialog->directory(), pathOf("sub"));
    EXPECT_EQ(listed(), QStringList{"c.el"});
    EXPECT_EQ(nameEdit()->text(), "");

    // Going back lists a.el again; the name is not checked here.
    openFolder(folder());
    EXPECT_EQ(dialog->directory(), folder());
    EXPECT_EQ(listed(), QStringList{"a.el"});
    EXPECT_EQ(boxes.total(), 0);
}

TEST_P(BothDialogs, filterChoosesBetweenParameterFilesAndEveryFile) {
    writeFile("a.el", "");
    writeFile("noext", "");
    writeFile("notes.txt", "");
    reopen();
    EXPECT_EQ(filter()->currentText(), "*.el");
    EXPECT_EQ(listed(), QStringList{"a.el"});
    // With the every-file filter, "noext" and "notes.txt" are listed too: three files against the
    // single one shown by "*.el".
    filter()->setCurrentIndex(filter()->findText("All files (*.*)"));
    EXPECT_EQ(listed(), (QStringList{"a.el", "noext", "notes.txt"}));
    filter()->setCurrentIndex(0);
    EXPECT_EQ(listed(), QStringList{"a.el"});
}

TEST_P(BothDialogs, aFileCreatedWhileHiddenIsListedOnTheNextOpening) {
    // Hidden before writing, so the file exists only on disk until showInFront re-reads the
    // folder.
    dialog->hide();
    writeFile("later.el", "");
    dialog->showInFront();
    EXPECT_EQ(listed(), QStringList{"later.el"});
}

TEST_P(BothDialogs, aFolderThatVanishedIsReportedAndTheListsStay) {
    ASSERT_TRUE(QDir(folder()).mkdir("gone"));
    writeFile("a.el", "");
    reopen();
    doubleClickFile("a.el");
    const int folders = folderList()->count();
    // The folder list still shows "gone" after this, since nothing re-reads it before the Return.
    ASSERT_TRUE(QDir(pathOf("gone")).removeRecursively());

    openFolder(pathOf("gone"));
    // The folder, both lists and the typed name stay as they were before the failed attempt.
    EXPECT_EQ(boxes.errors, QStringList{"I/O error 2"});
    EXPECT_EQ(dialog->directory(), folder());
    EXPECT_EQ(folderList()->count(), folders);
    EXPECT_EQ(listed(), QStringList{"a.el"});
    EXPECT_EQ(nameEdit()->text(), "a.el");
}

TEST_P(BothDialogs, aFolderWithoutReadPermissionIsReportedAndTheListsStay) {
    const QString locked = pathOf("locked");
    ASSERT_TRUE(QDir(folder()).mkdir("locked"));
    // The owner is left with write permission only, without read or execute. The scope guard gives
    // these back so QTemporaryDir can delete the folder.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    std::error_code error;
    // If this process can still list the folder despite the missing bits, the failure cannot
    // happen, so the test is skipped.
    std::filesystem::directory_iterator probe(QFile::encodeName(locked).toStdString(), error);
    if (!error) GTEST_SKIP() << "this user reads folders whatever their permission bits (root)";

    reopen();
    const int folders = folderList()->count();
    openFolder(locked);
    EXPECT_EQ(boxes.errors, QStringList{"I/O error 13"});
    EXPECT_EQ(dialog->directory(), folder());
    EXPECT_EQ(folderList()->count(), folders);
}

TEST_P(BothDialogs, drivesKeepTheirFolderAndADriveThatCannotBeReadIsReported) {
    const QString home = QStorageInfo(folder()).rootPath();
    QString otherRoot;
    // Any valid, ready, writable volume other than the one holding the temporary folder; if
    // several qualify, the last one listed is used.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() &&
            volume.rootPath() != home)
            otherRoot = volume.rootPath();
    if (otherRoot.isEmpty()) GTEST_SKIP() << "no second writable file system is mounted";
    // QTemporaryDir fills in the XXXXXX, so repeated runs get distinct names on that drive.
    QTemporaryDir elsewhere(otherRoot + "/ambrel-drive-XXXXXX");
    if (!elsewhere.isValid()) GTEST_SKIP() << "cannot make a folder on " << otherRoot.toStdString();

    QComboBox* drives = control<QComboBox>(NamedWidget::DriveList);
    // setCurrentIndex alone never emits activated, which Qt keeps for the user's choice, so the
    // signal is emitted by hand to act as if the drive had been picked.
    const auto chooseDrive = [&](const QString& root) {
        const int index = drives->findData(root, Qt::UserRole);
        ASSERT_GE(index, 0) << root.toStdString();
        drives->setCurrentIndex(index);
        emit drives->activated(index);
    };
    EXPECT_EQ(drives->currentData(Qt::UserRole).toString(), home);
    // Moving to a folder on the other volume moves the drive box to that volume's root.
    ASSERT_TRUE(dialog->changeDirectory(elsewhere.path()));
    EXPECT_EQ(drives->currentData(Qt::UserRole).toString(), otherRoot);

    chooseDrive(home);
    // Going back to the first drive returns to the folder last used there, not to its root.
    EXPECT_EQ(dialog->directory(), folder());
    // The folder remembered for the other drive is deleted, so choosing that drive again fails.
    // The error is shown, the dialog stays in the first folder, and the drive box goes back to its
    // root.
    ASSERT_TRUE(elsewhere.remove());
    chooseDrive(otherRoot);
    EXPECT_EQ(boxes.errors, QStringList{"I/O error 2"});
    EXPECT_EQ(dialog->directory(), folder());
    EXPECT_EQ(drives->currentData(Qt::UserRole).toString(), home);
}

class SaveDialog : public DialogFixture {
protected:
    void SetUp() override { open(Kind::Save); }
};

TEST_F(SaveDialog, savesUnderTheTypedNameExactlyAndHides) {
    // No extension is added and nothing is trimmed.
    for (const QString name : {"settings", "blank.el "}) {
        nameEdit()->clear();
        // Typed key by key into the entry; the trailing space in "blank.el " is kept in the file
        // name.
        QTest::keyClicks(nameEdit(), name);
        pressAction();
        EXPECT_FALSE(dialog->isVisible());
        // The output starts with the Basic section: LBP=36 as set in open, then LC at the
        // ParameterSet value 0.
        EXPECT_TRUE(readFile(name).startsWith("[Basic]\r\nLBP=36\r\nLC=0\r\n"))
            << name.toStdString();
        // Shown again so the next name is typed into a visible dialog; the second pass also
        // re-lists the folder.
        dialog->showInFront();
    }
    EXPECT_EQ(filesOnDisk(), (QStringList{"blank.el ", "settings"}));
    EXPECT_EQ(boxes.total(), 0);
    EXPECT_TRUE(listed().isEmpty());  // neither name ends in ".el"
    filter()->setCurrentIndex(1);
    EXPECT_EQ(listed(), (QStringList{"blank.el ", "settings"}));
}

TEST_F(SaveDialog, savingOverAnExistingFileUpdatesItInPlaceAndKeepsOtherSections) {
    // The Notes section comes before Basic and holds a key that no page knows.
    writeFile("bike.el", "[Notes]\r\nOwner=7\r\n[Basic]\r\nLC=5\r\n");
    reopen();
    pages.at(Page::Basic, "LC").text = "42";
    doubleClickFile("bike.el");
    pressAction();
    EXPECT_FALSE(dialog->isVisible());
    const QByteArray saved = readFile("bike.el");
    // Notes stays in front and untouched, and LC is rewritten in its place with the value set
    // after opening. SDS100=0 as the last line shows that the remaining fields were written after
    // it.
    EXPECT_TRUE(saved.startsWith("[Notes]\r\nOwner=7\r\n[Basic]\r\nLC=42\r\n"));
    EXPECT_FALSE(saved.contains("LC=5"));
    EXPECT_TRUE(saved.endsWith("SDS100=0\r\n"));
    EXPECT_EQ(boxes.total(), 0);
}

TEST_F(SaveDialog, aFailedSaveIsReportedAndKeepsTheDialogOpenWithItsName) {
    struct Row {
        const char* name;
        const char* lowBatteryText;
        QString message;
    };
    // The first row asks for a file in a folder that does not exist. The other two keep the name
    // but give Low Battery Protect a value that is empty or not an integer. In all three, a single
    // box is shown and no file is created.
    const Row rows[] = {
        {"missing/bike.el", "36", "Unable to write to " + pathOf("missing/bike.el")},
        {"bike.el", "", "'' is not a valid integer value"},
        {"bike.el", "3x", "'3x' is not a valid integer value"},
    };
    for (const Row& row : rows) {
        // Cleared on each pass so every row is checked against its own single message.
        boxes.errors.clear();
        pages.at(Page::Basic, "LBP").text = row.lowBatteryText;
        nameEdit()->setText(row.name);
        pressAction();
        EXPECT_EQ(boxes.errors, QStringList{row.message}) << row.name;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(nameEdit()->text(), row.name);
        EXPECT_TRUE(filesOnDisk().isEmpty());
    }
}

// No SetUp here, so each test opens the window itself with the profile it needs.
class LoadDialog : public DialogFixture {
protected:
    const FieldValue* loaded(Page page, std::string_view key) const {
        // Only a single load counts. With no load or more than one, or with a field absent from
        // it, nullptr is returned, which the legacy test relies on.
        if (fills.size() != 1) return nullptr;
        for (const auto& [field, value] : fills[0])
            if (field->page == page && field->key == key) return &value;
        return nullptr;
    }
};

TEST_F(LoadDialog, loadsTheChosenFileIntoThePagesAndHides) {
    open(Kind::Load);
    writeFile("bike.el", "[Basic]\r\nLC=7\r\n[Throttle Handle]\r\nSC=9\r\n[Torque]\r\nBV=0x1F\r\n");
    reopen();
    // On Load the name can only come from the list, not from typing.
    ASSERT_TRUE(nameEdit()->isReadOnly());
    doubleClickFile("bike.el");
    pressAction();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(fills.size(), 1u);
    // The update covers every field, not just the three found in the file.
    EXPECT_EQ(fills[0].size(), kParameterCount);
    ASSERT_NE(loaded(Page::Basic, "LC"), nullptr);
    EXPECT_EQ(loaded(Page::Basic, "LC")->text, "7");
    // SC on Throttle Handle is 9, while SC on Pedal Assist, absent from the file, is 0: keys are
    // matched within their own section. "0x1F" on Torque is read as hex and delivered as "31".
    EXPECT_EQ(loaded(Page::ThrottleHandle, "SC")->text, "9");
    EXPECT_EQ(loaded(Page::PedalAssist, "SC")->text, "0");
    EXPECT_EQ(loaded(Page::Torque, "BV")->text, "31");
    EXPECT_EQ(boxes.total(), 0);
}

TEST_F(LoadDialog, aFileThatIsNoParameterFileGivesZeroEntriesAndFirstItems) {
    open(Kind::Load);
    writeFile("notes.txt", "just some notes\r\nLC=4\r\n");
    // No reopen is needed: changing the filter re-lists the folder, and index 1 shows notes.txt,
    // which "*.el" hides.
    filter()->setCurrentIndex(1);
    doubleClickFile("notes.txt");
    pressAction();
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].size(), kParameterCount);
    // A file with no section header sets every field to zero: entries and text-valued fields get
    // "0", the other kinds position 0. The LC=4 line outside any section is ignored.
    for (const auto& [field, value] : fills[0]) {
        if (field->kind == FieldKind::Entry || field->valueIsText)
            EXPECT_EQ(value.text, "0") << field->key;
        else
            EXPECT_EQ(value.position, 0) << field->key;
    }
}

TEST_F(LoadDialog, theLegacyBuildLoadsItsThreePagesOnly) {
    // Opened with the legacy profile, which limits the fields the Load window delivers.
    open(Kind::Load, legacyProfile());
    writeFile("bike.el", "[Basic]\r\nLC=7\r\n[Torque]\r\nBV=5\r\n");
    reopen();
    doubleClickFile("bike.el");
    pressAction();
    ASSERT_EQ(fills.size(), 1u);
    // The legacy build delivers 42 fields and no Torque field at all, even though the file has a
    // Torque section. ALC0, missing from the file, takes that build's default "10" instead of 0.
    EXPECT_EQ(fills[0].size(), 42u);
    EXPECT_EQ(loaded(Page::Torque, "BV"), nullptr);
    EXPECT_EQ(loaded(Page::Basic, "LC")->text, "7");
    EXPECT_EQ(loaded(Page::Basic, "ALC0")->text, "10");  // the legacy default
}

}  // namespace
}  // namespace ambrel::test
