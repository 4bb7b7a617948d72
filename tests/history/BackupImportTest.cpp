// The backups folder becomes imported visits, once.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "files/BackupStore.h"
#include "history/BackupImport.h"
#include "history/ValueRecords.h"
#include "protocol/Profiles.h"
#include "tests/history/StoreBackends.h"

namespace ambrel::test {
namespace {

using namespace history;

TEST(BackupImport, eachBackupBecomesOneImportedVisitOfItsModel) {
    QTemporaryDir folder;
    // Any settings the import writes go under the temporary folder, not the user's own, so the
    // once-only mark starts unset on each run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       folder.filePath(QStringLiteral("config")));
    const QString backups = folder.filePath(QStringLiteral("backups"));
    ParameterSet first;
    first.at(Page::Basic, "LBP").text = "20";
    first.at(Page::Basic, "LC").text = "17";
    // The second set is a copy of the first with LC moved from 17 to 21, so whichever backup
    // counts as the later one shows up in the LC value read back below.
    ParameterSet second = first;
    second.at(Page::Basic, "LC").text = "21";
    // Both clock lambdas capture taken by reference, so moving it a day forward between the saves
    // gives the backups times two days and one day ago.
    QDateTime taken = QDateTime::currentDateTime().addDays(-2);
    ASSERT_TRUE(BackupStore(backups, [&] { return taken; })
                    .save("ABCD", "M001", first, ambrelProfile())
                    .ok());
    taken = taken.addDays(1);
    ASSERT_TRUE(BackupStore(backups, [&] { return taken; })
                    .save("ABCD", "M001", second, ambrelProfile())
                    .ok());

    StoreLocation location;
    location.file = folder.filePath(QStringLiteral("history.sqlite"));
    auto store = openOrFail(location);
    ASSERT_TRUE(store);
    // The first call takes both backups; the second finds the mark already set for the "Ambrel"
    // name and takes none.
    EXPECT_EQ(
        importBackupsOnce(*store, QStringLiteral("Ambrel"), backups, ambrelProfile()).imported, 2);
    EXPECT_EQ(
        importBackupsOnce(*store, QStringLiteral("Ambrel"), backups, ambrelProfile()).imported, 0);
    // Taken again regardless of the mark: still one visit a backup.
    EXPECT_EQ(importBackups(*store, backups, ambrelProfile()).imported, 2);

    // Only two visits after three imports show that importing a backup again adds no visit.
    const auto visits = store->visitsOfModel(QStringLiteral("ABCD"), QStringLiteral("M001"));
    ASSERT_EQ(visits.value.size(), 2);
    EXPECT_TRUE(visits.value[0].imported);
    // Each imported visit counts the single read that its backup became.
    EXPECT_EQ(visits.value[0].reads, 1);
    const auto last = store->lastValues({}, QStringLiteral("ABCD"), QStringLiteral("M001"));
    ASSERT_TRUE(last.value.has_value());
    // The last values point back at a backup file whose name starts with the manufacturer and
    // model.
    EXPECT_TRUE(last.value->file.startsWith(backups + QStringLiteral("/ABCD-M001-")));
    ParameterSet values;
    applyRecords(last.value->values, values);
    // LC is 21, so the last values come from the later of the two backups.
    EXPECT_EQ(values.at(Page::Basic, "LC").text, "21");
    // Every field of the pages came in, so the values equal the backup's as the reader gives them.
    EXPECT_EQ(last.value->values.size(), static_cast<qsizetype>(kParameterCount));
}

}  // namespace
}  // namespace ambrel::test
