// Ctrl+S and Ctrl+O, a parameter file dropped on the window, "Recent Files", the file chooser
// of "Compare With File…" and the menus' mnemonics. Settings go to a folder of each test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include "files/ParameterFile.h"
#include "files/RecentFiles.h"
#include "link/Connection.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WindowHarness.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"
#include "ui/parameterfiles/DifferencesDialog.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// A menu item's text as shown: its mnemonic marker gone, a doubled '&' one.
QString shownText(const QString& text) {
    // Walks the text and, at each '&', steps past it and keeps the character after it, so "&File"
    // gives "File" and "b&&b.el" gives "b&b.el"; a lone '&' at the very end ends the loop and adds
    // nothing, so "Save&" gives "Save".
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('&') && ++at == text.size()) break;
        shown += text[at];
    }
    return shown;
}

// Each test gets two folders of its own: one for settings and one for the parameter files it
// writes or drops. Members are built in declaration order, so both folders exist before the
// harness, and they are destroyed after it.
class Desktop : public ::testing::Test {
protected:
    Desktop() {
        // From here on, every QSettings in native format and user scope reads and writes under
        // this test's folder rather than the real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    // A parameter file in the test's folder whose Limited Current is the given one.
    QString fileWithLimit(const QString& name, int limit) {
        // Starting from the window's current values keeps every other field as the pages show it,
        // so only LBP and LC differ. For example, fileWithLimit("bike.el", 42) writes LBP 20 and
        // LC 42.
        ParameterSet values = h.probe().fields().values();
        values.at(Page::Basic, "LBP").text = "20";
        values.at(Page::Basic, "LC").text = std::to_string(limit);
        const QString path = m_files.filePath(name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros may only be used in functions
        // that return void.
        EXPECT_TRUE(writeParameterFile(path, values, h.probe().profile()).ok());
        return path;
    }

    // Drags the files over the window and drops them; whether the window took the drop.
    bool drop(const QList<QUrl>& urls) {
        // The mime data lives on the stack until both events have been handled, since the events
        // refer to it and do not own it.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = h.window().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&h.window(), &enter);
        // A refused drag-enter stops here, just as a real drag would never reach the drop, so a
        // refusal at either step reads as false.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&h.window(), &dropped);
        return dropped.isAccepted();
    }

    QStringList recentItems() {
        QMenu* recent = h.probe().recentFilesMenu();
        // Emitting the signal the menu sends before it opens lets whatever fills it on opening run
        // first; the texts are then read with their mnemonic markers removed.
        emit recent->aboutToShow();
        QStringList texts;
        for (QAction* action : recent->actions()) texts << shownText(action->text());
        return texts;
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    WindowHarness h;
};

// The window must be active first, because the shortcuts go to the focused window.
TEST_F(Desktop, ctrlSAndCtrlOOpenTheSaveAndLoadWindows) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.window()));
    QTest::keyClick(&h.window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(h.probe().saveWindow(), nullptr);
    EXPECT_TRUE(h.probe().saveWindow()->isVisible());
    // The Save window has just opened and may hold the focus, so the main window is activated
    // again before Ctrl+O.
    h.window().activateWindow();
    QTest::keyClick(&h.window(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_NE(h.probe().loadWindow(), nullptr);
    EXPECT_TRUE(h.probe().loadWindow()->isVisible());
}

TEST_F(Desktop, aDroppedParameterFileLoadsAsLoadDoesAndOtherDropsAreRefused) {
    const QString text = m_files.filePath("notes.txt");
    QFile(text).open(QIODevice::WriteOnly);
    EXPECT_FALSE(drop({QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(drop({QUrl("https://example.org/bike.el")}));

    const QString file = fileWithLimit("bike.el", 42);
    // The text file comes first, so the window has to look past a file it cannot use to reach the
    // parameter file, and still accepts the drop.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(text), QUrl::fromLocalFile(file)}));
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "42");
    EXPECT_EQ(h.list(Page::Basic, "LBP")->currentText(), "20");
    EXPECT_TRUE(h.boxes().texts().isEmpty());
    // A closed port shows that loading a dropped file only fills the pages.
    EXPECT_FALSE(h.probe().connection().isPortOpen()) << "nothing is sent";
}

TEST_F(Desktop, recentFilesListsWhatWasSavedOrLoadedAndLoadsIt) {
    // With no history, the menu holds a single placeholder item.
    EXPECT_EQ(recentItems(), QStringList{"No recent files"});

    // Saved through the Save window.
    h.edit(Page::Basic, "LC")->setText("11");
    h.list(Page::Basic, "LBP")->setEditText("20");
    h.probe().openSaveWindow();
    ClassicSaveWindow* save = h.probe().saveWindow();
    ASSERT_TRUE(save->changeDirectory(m_files.path()));
    save->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry))->setText("saved.el");
    QTest::mouseClick(save->findChild<QPushButton*>(objectName(NamedWidget::FileActionButton)),
                      Qt::LeftButton);
    ASSERT_FALSE(save->isVisible());
    const QString saved = QDir(m_files.path()).filePath("saved.el");
    ASSERT_TRUE(QFile::exists(saved));

    const QString dropped = fileWithLimit("dropped.el", 22);
    ASSERT_TRUE(drop({QUrl::fromLocalFile(dropped)}));
    // The newest entry comes first: the dropped file was added after the saved one.
    EXPECT_EQ(recentItems(),
              (QStringList{QDir::toNativeSeparators(dropped), QDir::toNativeSeparators(saved)}));

    // Index 1 is the saved file. Loading it brings back LC 11 and moves it to the top.
    h.probe().recentFilesMenu()->actions().at(1)->trigger();
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "11");
    EXPECT_EQ(recentItems().first(), QDir::toNativeSeparators(saved));

    // A file gone since leaves the list and the pages alone.
    ASSERT_TRUE(QFile::remove(dropped));
    // After the previous load, index 1 is the dropped file, which has now been deleted. Triggering
    // it must leave LC unchanged, drop the entry from the list, name the path in the status bar
    // and show no message box.
    h.probe().recentFilesMenu()->actions().at(1)->trigger();
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "11");
    EXPECT_EQ(recentItems(), QStringList{QDir::toNativeSeparators(saved)});
    EXPECT_TRUE(h.probe().linkStatus()->currentMessage().contains(dropped));
    EXPECT_TRUE(h.boxes().texts().isEmpty());
}

TEST_F(Desktop, compareWithFileChoosesTheFileThenListsTheDifferences) {
    const QString file = fileWithLimit("other.el", 99);
    for (QAction* action : h.probe().fileMenu()->actions())
        if (QString(action->text()).remove('&') == "Compare With File…") action->trigger();
    auto* chooser = h.window().findChild<QFileDialog*>();
    ASSERT_NE(chooser, nullptr);
    // The chooser may appear only after the event loop runs, so the test polls for up to two
    // seconds.
    ASSERT_TRUE(waitFor([&] { return chooser->isVisible(); }, 2s));
    EXPECT_TRUE(chooser->nameFilters().contains("*.el"));
    // Emitting fileSelected stands in for a user picking the file in the dialog.
    emit chooser->fileSelected(file);
    ASSERT_NE(h.probe().differencesDialog(), nullptr);
    EXPECT_TRUE(h.probe().differencesDialog()->isVisible());
    // Comparing lists the differences without loading the file into the pages.
    EXPECT_NE(h.edit(Page::Basic, "LC")->text(), "99");
}

}  // namespace
}  // namespace ambrel::test

namespace ambrel::test {
namespace {

// Every item of every menu, the menu bar's included, one after another.
void collectItems(const QList<QAction*>& items, const QString& where,
                  std::vector<std::pair<QString, QList<QAction*>>>& menus) {
    // Depth first, each menu's item list is recorded under a path such as "menu bar > File".
    // aboutToShow is emitted before a submenu is read, so items that are built only on opening are
    // included.
    menus.emplace_back(where, items);
    for (QAction* item : items)
        if (QMenu* menu = item->menu()) {
            emit menu->aboutToShow();
            collectItems(menu->actions(), where + " > " + shownText(item->text()), menus);
        }
}

TEST(Keyboard, f10AndAMnemonicOfItsOwnReachEveryMenuItemInBothPrograms) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QTemporaryDir files;
    // Recent files alike in their names, and one with the marker's own character in it.
    const QStringList recent{"bike12.el", "bike13.el", "b&b.el", "bike14.el", "12.el"};

    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        SCOPED_TRACE(std::string(profile->programName));
        for (const bool withRecentFiles : {false, true}) {
            // The history is kept per program name. For one pass these five paths are added, and
            // for the other they are removed, so the "without" pass sees none of them.
            const RecentFiles list(toQString(profile->programName));
            for (const QString& name : recent)
                withRecentFiles ? list.add(files.filePath(name))
                                : list.remove(files.filePath(name));
            // The harness is built after the history is set, so the window starts with that list.
            WindowHarness h(*profile);
            h.window().activateWindow();
            QTest::keyClick(&h.window(), Qt::Key_F10);
            EXPECT_EQ(h.window().menuBar()->activeAction(), h.window().menuBar()->actions().front())
                << "F10 opens the first menu";
            // Escape closes the menu that F10 opened before the items are walked.
            QTest::keyClick(h.window().menuBar(), Qt::Key_Escape);
            std::vector<std::pair<QString, QList<QAction*>>> menus;
            collectItems(h.window().menuBar()->actions(), "menu bar", menus);
            for (const auto& [where, items] : menus) {
                SCOPED_TRACE(where.toStdString());
                QStringList keys;
                for (const QAction* item : items) {
                    if (item->isSeparator()) continue;
                    const QString key = QKeySequence::mnemonic(item->text()).toString();
                    EXPECT_FALSE(key.isEmpty()) << "no mnemonic: " << item->text().toStdString();
                    // The !key.isEmpty() check stops an item with no mnemonic from also being
                    // reported as taken twice; keys only need to differ within the same menu.
                    EXPECT_FALSE(keys.contains(key) && !key.isEmpty())
                        << "taken twice: " << item->text().toStdString();
                    keys << key;
                }
            }
            if (withRecentFiles) {
                QStringList shown;
                for (const QAction* item : h.probe().recentFilesMenu()->actions())
                    shown << shownText(item->text());
                QStringList expected;
                // The last path added is shown first, hence the reverse order. "b&b.el" must show
                // its single '&', and shownText yields that only from a doubled '&' in the item's
                // text.
                for (auto name = recent.rbegin(); name != recent.rend(); ++name)
                    expected << QDir::toNativeSeparators(files.filePath(*name));
                EXPECT_EQ(shown, expected) << "the paths show as they are";
            }
        }
    }
}

}  // namespace
}  // namespace ambrel::test
