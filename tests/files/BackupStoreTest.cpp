/*
 * Checks BackupStore from the outside: the file names it builds from a manufacturer, a model and a
 * moment, saving a ParameterSet as a parameter file, listing backups newest first, pruning to
 * kKept, and the error text when the folder cannot be written. TestClock hands the store a lambda
 * that reads its `now` field, so each test moves time by assigning `now` before a save and the
 * name of the next backup follows. The fixture builds one store per test over a folder inside a
 * fresh TempFolder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>

#include "files/BackupStore.h"
#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "tests/files/ChildProcess.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

using test::TempFolder;

// The moment every name below is built from; the expected names show it as 20261215-093012, and
// other moments are offsets from it.
const QDateTime kMorning(QDate(2026, 12, 15), QTime(9, 30, 12));

// Values a Save accepts: the Low Battery Protect text is a number.
ParameterSet savable() {
    ParameterSet values;
    // Every other field is left as a default-built ParameterSet holds it.
    values.at(Page::Basic, "LBP").text = "20";
    return values;
}

// A clock that tests move by hand.
struct TestClock {
    QDateTime now = kMorning;
    BackupStore::Clock clock() {
        // The lambda captures this, so the TestClock must outlive any store that holds the clock;
        // the fixture declares m_time before m_store, which makes that so.
        return [this] { return now; };
    }
};

struct NameCase {
    const char* name;
    const char* manufacturer;
    const char* model;
    const char* fileName;
    // Lets gtest print the case by its short name instead of dumping the struct.
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }
};

class BackupNames : public testing::TestWithParam<NameCase> {};

TEST_P(BackupNames, nameTheControllerAndTheMomentWithSafeCharacters) {
    const NameCase& c = GetParam();
    EXPECT_EQ(BackupStore::fileName(QString::fromUtf8(c.manufacturer), QString::fromUtf8(c.model),
                                    kMorning)
                  .toStdString(),
              c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Identities, BackupNames,
    testing::Values(NameCase{"plain", "ABCD", "M001", "ABCD-M001-20261215-093012.el"},
                    NameCase{"pathCharacters", "A/B\\", "C:*?", "A_B_-C___-20261215-093012.el"},
                    NameCase{"separatorAndDot", "A-B", "..", "A_B-__-20261215-093012.el"},
                    NameCase{"blankAndControl", "A B", "\x01Z", "A_B-_Z-20261215-093012.el"},
                    NameCase{"emptyParts", "", "", "_-_-20261215-093012.el"}),
    [](const auto& info) { return std::string(info.param.name); });

class BackupStoreTest : public testing::Test {
protected:
    TempFolder m_temp;
    TestClock m_time;
    QString m_folder = m_temp.path("data/Ambrel/backups");
    // Declared last, so m_folder and the clock exist when the store is built.
    BackupStore m_store{m_folder, m_time.clock()};
};

TEST_F(BackupStoreTest, savesThePagesAsAParameterFileAndListsThemNewestFirst) {
    ParameterSet first = savable();
    first.at(Page::Basic, "LC") = {"25", -1};
    first.at(Page::Torque, "BV") = {"1200", -1};
    const BackupResult saved = m_store.save("ABCD", "M001", first, ambrelProfile());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.path, m_folder + "/ABCD-M001-20261215-093012.el");

    // The three saves go out of time order, and "ABCD" sorts before "WXYZ" by name, so the
    // expected order proves list() sorts on the moment taken, not on save order or file name.
    m_time.now = kMorning.addSecs(3600);
    ASSERT_TRUE(m_store.save("WXYZ", "Q9", savable(), ambrelProfile()).ok());
    m_time.now = kMorning.addDays(-1);
    ASSERT_TRUE(m_store.save("ABCD", "M001", savable(), ambrelProfile()).ok());

    const QList<BackupEntry> entries = m_store.list();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].manufacturer, "WXYZ");
    EXPECT_EQ(entries[0].model, "Q9");
    EXPECT_EQ(entries[0].taken, kMorning.addSecs(3600));
    EXPECT_EQ(entries[1].path, saved.path);
    EXPECT_EQ(entries[1].taken, kMorning);
    EXPECT_EQ(entries[2].taken, kMorning.addDays(-1));

    // What Load would put into the pages is what was saved.
    ParameterSet loaded;
    // Reading the saved path back with the same profile shows the pages survive the round trip.
    readParameterFile(saved.path, ambrelProfile(), loaded);
    EXPECT_EQ(loaded.at(Page::Basic, "LC").text, "25");
    EXPECT_EQ(loaded.at(Page::Torque, "BV").text, "1200");
}

TEST_F(BackupStoreTest, keepsTheNewestTwoHundredAndNoOtherFileIsTouched) {
    ASSERT_TRUE(m_store.save("ABCD", "M001", savable(), ambrelProfile()).ok());
    const QString firstBackup = m_store.list().front().path;
    // Older backups made by copying, which is quicker than saving each in its own step.
    for (int i = 1; i <= BackupStore::kKept + 4; ++i) {
        // Copy i is i minutes before kMorning, so a larger i is older; with the first save and the
        // one below there are kKept + 6 backups, and copies 199 to 204 are the six to go.
        const QString older = BackupStore::fileName("ABCD", "M001", kMorning.addSecs(-60 * i));
        ASSERT_TRUE(QFile::copy(firstBackup, m_folder + "/" + older));
    }
    // Neither name parses as manufacturer-model-date-time, so they count neither toward kKept nor
    // for removal.
    TempFolder::put(m_folder + "/notes.el", "[Basic]\r\n");
    TempFolder::put(m_folder + "/ABCD-M001-yesterday.el", "[Basic]\r\n");

    m_time.now = kMorning.addSecs(1);
    ASSERT_TRUE(m_store.save("ABCD", "M001", savable(), ambrelProfile()).ok());

    const QList<BackupEntry> entries = m_store.list();
    ASSERT_EQ(entries.size(), BackupStore::kKept);
    EXPECT_EQ(entries.front().taken, kMorning.addSecs(1));
    // The newest 200: the two saved now and 198 of the copies; the oldest six are gone.
    EXPECT_EQ(entries.back().taken, kMorning.addSecs(-60 * (BackupStore::kKept - 2)));
    EXPECT_FALSE(QFile::exists(m_folder + "/" +
                               BackupStore::fileName("ABCD", "M001", kMorning.addSecs(-60 * 199))));
    EXPECT_TRUE(QFile::exists(m_folder + "/notes.el"));
    EXPECT_TRUE(QFile::exists(m_folder + "/ABCD-M001-yesterday.el"));
}

TEST_F(BackupStoreTest, aFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    // A file where the data folder should be stops root as well as anyone else.
    TempFolder::put(m_temp.path("data"), "not a folder");
    // The path is still filled in on failure, so the error text can name it.
    const BackupResult result = m_store.save("ABCD", "M001", savable(), ambrelProfile());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error.toStdString(), "Unable to write to " + result.path.toStdString());
    EXPECT_TRUE(m_store.list().isEmpty());
}

TEST_F(BackupStoreTest, aReadOnlyDataFolderIsReportedAndLeftAsItWas) {
    ASSERT_TRUE(m_store.save("ABCD", "M001", savable(), ambrelProfile()).ok());
    const auto readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The child that gave up root must reach the folder.
    for (const QString& folder : {m_temp.folder(), m_temp.path("data"), m_temp.path("data/Ambrel")})
        ASSERT_TRUE(QFile::setPermissions(folder, readAndEnter | QFileDevice::WriteOwner));
    // Write is taken only from the backups folder; the parents keep owner write so they stay
    // usable.
    ASSERT_TRUE(QFile::setPermissions(m_folder, readAndEnter));

    m_time.now = kMorning.addSecs(5);
    // The save runs in a forked child that drops root, since root ignores the permission bits; its
    // error text comes back through a pipe.
    const std::string error = test::inChild([&]() -> std::string {
        if (!test::dropPrivileges()) return std::string(test::kCannotDropPrivileges);
        return m_store.save("ABCD", "M001", savable(), ambrelProfile()).error.toStdString();
    });
    // Write permission is restored before any skip, so nothing later meets a read-only folder.
    QFile::setPermissions(m_folder, readAndEnter | QFileDevice::WriteOwner);
    if (error == test::kCannotDropPrivileges) GTEST_SKIP() << error;

    // kMorning plus five seconds gives 093017 in the name.
    EXPECT_EQ(error,
              "Unable to write to " + (m_folder + "/ABCD-M001-20261215-093017.el").toStdString());
    // Hidden entries are listed too, so any file left behind by the failed save, even a dot-file,
    // would show.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{"ABCD-M001-20261215-093012.el"});
}

TEST(BackupFolder, followsTheUsersDataFolder) {
    TempFolder temp;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", temp.folder().toUtf8());
    EXPECT_EQ(BackupStore::defaultFolder(), temp.folder() + "/Ambrel/backups");
    // isNull tells an unset variable from an empty one, so the environment is put back exactly as
    // found.
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
}

}  // namespace
}  // namespace ambrel::test
