// Ctrl+S and Ctrl+O, a parameter file dropped on the window, "Recent Files" and the file chooser
// of "Compare With File…". Settings go to a folder of each test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include "ClassicLoadWindow.h"
#include "ClassicSaveWindow.h"
#include "Connection.h"
#include "DifferencesDialog.h"
#include "LinkStatusBar.h"
#include "ParameterFile.h"
#include "WaitFor.h"
#include "WindowHarness.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// The two temporary folders are declared before the harness, so they are destroyed after it.
class Desktop : public ::testing::Test {
protected:
    Desktop() {
        // Settings written during the test land in this test's own folder, which is removed with
        // the fixture.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    // A parameter file in the test's folder whose Limited Current is the given one.
    QString fileWithLimit(const QString& name, int limit) {
        // Starting from the window's current values gives every other key a valid value; only LBP
        // and LC are set.
        ParameterSet values = h.probe().fields().values();
        values.at(Page::Basic, "LBP").text = "20";
        values.at(Page::Basic, "LC").text = std::to_string(limit);
        const QString path = m_files.filePath(name);
        // EXPECT is used rather than ASSERT because this function returns a value. A failed write
        // is recorded and the path is still returned.
        EXPECT_TRUE(writeParameterFile(path, values, h.probe().profile()).ok());
        return path;
    }

    // Drags the files over the window and drops them; whether the window took the drop.
    bool drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = h.window().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&h.window(), &enter);
        // As in a real drag, the drop is sent only if the enter event was accepted. A refused
        // enter returns false without any drop.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&h.window(), &dropped);
        return dropped.isAccepted();
    }

    QStringList recentItems() {
        QMenu* recent = h.probe().recentFilesMenu();
        // Emitting aboutToShow lets the menu rebuild its items as it would just before opening.
        emit recent->aboutToShow();
        QStringList texts;
        for (QAction* action : recent->actions()) texts << action->text();
        return texts;
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    WindowHarness h;
};

TEST_F(Desktop, ctrlSAndCtrlOOpenTheSaveAndLoadWindows) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.window()));
    QTest::keyClick(&h.window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(h.probe().saveWindow(), nullptr);
    EXPECT_TRUE(h.probe().saveWindow()->isVisible());
    h.window().activateWindow();
    QTest::keyClick(&h.window(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_NE(h.probe().loadWindow(), nullptr);
    EXPECT_TRUE(h.probe().loadWindow()->isVisible());
}

TEST_F(Desktop, aDroppedParameterFileLoadsAsLoadDoesAndOtherDropsAreRefused) {
    const QString text = m_files.filePath("notes.txt");
    // Opening the file for writing creates an empty text file, which is not a parameter file.
    QFile(text).open(QIODevice::WriteOnly);
    EXPECT_FALSE(drop({QUrl::fromLocalFile(text)}));
    EXPECT_FALSE(drop({QUrl("https://example.org/bike.el")}));

    const QString file = fileWithLimit("bike.el", 42);
    // A drop that mixes a refused file with a parameter file is still accepted, and the parameter
    // file loads.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(text), QUrl::fromLocalFile(file)}));
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "42");
    EXPECT_EQ(h.list(Page::Basic, "LBP")->currentText(), "20");
    EXPECT_TRUE(h.boxes().texts().isEmpty());
    EXPECT_FALSE(h.probe().connection().isPortOpen()) << "nothing is sent";
}

TEST_F(Desktop, recentFilesListsWhatWasSavedOrLoadedAndLoadsIt) {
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
    // The newest entry comes first: the dropped file, then the saved one, in native separators.
    EXPECT_EQ(recentItems(),
              (QStringList{QDir::toNativeSeparators(dropped), QDir::toNativeSeparators(saved)}));

    // Item 1 is the saved file; loading it moves it back to the front of the list.
    h.probe().recentFilesMenu()->actions().at(1)->trigger();
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "11");
    EXPECT_EQ(recentItems().first(), QDir::toNativeSeparators(saved));

    // A file gone since leaves the list and the pages alone.
    ASSERT_TRUE(QFile::remove(dropped));
    // Item 1 is now the dropped file, which has been deleted. Triggering it removes it from the
    // list, names it in the status bar, shows no message box and leaves LC at 11.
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
    ASSERT_TRUE(waitFor([&] { return chooser->isVisible(); }, 2s));
    EXPECT_TRUE(chooser->nameFilters().contains("*.el"));
    // Emitting fileSelected gives the chooser's result directly, without driving the dialog.
    emit chooser->fileSelected(file);
    ASSERT_NE(h.probe().differencesDialog(), nullptr);
    EXPECT_TRUE(h.probe().differencesDialog()->isVisible());
    // Comparing loads nothing into the pages, so LC does not become the other file's 99.
    EXPECT_NE(h.edit(Page::Basic, "LC")->text(), "99");
}

}  // namespace
}  // namespace ambrel::test
