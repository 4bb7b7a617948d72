/*
 * Tests RecentFiles with the per-user settings path moved to a temporary folder, checking its size
 * limit, its order, that each path appears once, removal, and one list per program name.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "files/RecentFiles.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

using test::TempFolder;

// The settings go to a folder of the test's own, never to the user's.
class RecentFilesTest : public testing::Test {
protected:
    // The path is set when the fixture is built, before any RecentFiles reads or writes settings.
    RecentFilesTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.folder());
    }

    // Each call creates or empties f<n>.el, so every path added exists on disk.
    QString file(int n) {
        const QString path = m_files.path(QStringLiteral("f%1.el").arg(n));
        TempFolder::put(path, "");
        return path;
    }

    TempFolder m_settings;
    TempFolder m_files;
};

TEST_F(RecentFilesTest, keepsTheLastEightNewestFirstEachFileOnce) {
    const RecentFiles recent(QStringLiteral("Ambrel"));
    EXPECT_TRUE(recent.paths().isEmpty());
    for (int n = 1; n <= 10; ++n) recent.add(file(n));
    recent.add(file(5));
    // A path with "/./" counts as the same file as f7, so f7 moves to the front instead of being
    // added twice.
    recent.add(m_files.folder() + "/./f7.el");

    // Ten adds keep only the eight newest. The re-added f5 and f7 come first, and f1 and f2 drop
    // out.
    EXPECT_EQ(recent.paths(), (QStringList{file(7), file(5), file(10), file(9), file(8), file(6),
                                           file(4), file(3)}));
    EXPECT_TRUE(RecentFiles(QStringLiteral("Ambrel-legacy")).paths().isEmpty())
        << "each program keeps its own list";

    recent.remove(file(10));
    EXPECT_EQ(recent.paths().size(), 7);
    EXPECT_FALSE(recent.paths().contains(file(10)));
}

}  // namespace
}  // namespace ambrel::test
