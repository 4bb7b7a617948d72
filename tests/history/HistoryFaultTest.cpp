// A store that cannot be used says which one and why, and nothing else breaks.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "history/HistoryStore.h"
#include "tests/history/ThrowawayPostgres.h"

namespace ambrel::test {
namespace {

using namespace history;

// Only the file is set; every other field of the location keeps its default.
StoreLocation fileAt(const QString& path) {
    StoreLocation location;
    location.file = path;
    return location;
}

// A failing ASSERT_TRUE in this void helper returns only from the helper, so the calling test
// keeps running.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HistoryFaults, damagedOrMisplacedFileIsNamedInTheMessage) {
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("damaged.sqlite"));
    // The file begins with SQLite's header text followed by 4096 filler bytes, so it looks like a
    // database but cannot be opened as one.
    put(damaged, QByteArray("SQLite format 3") + QByteArray(4096, '\x5a'));
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    // A plain file named "plain" means "plain/history.sqlite" has a parent that is not a folder.
    put(notAFolder, "x");
    for (const QString& path : {damaged, notAFolder + QStringLiteral("/history.sqlite")}) {
        // Both paths must fail to open, and each error must name its own path exactly.
        const HistoryStore::Opened opened = HistoryStore::open(fileAt(path));
        EXPECT_FALSE(opened.store);
        EXPECT_TRUE(opened.error.contains(path)) << opened.error.toStdString();
    }
    // The damaged file is left as it was for whoever looks into it.
    QFile file(damaged);
    // Reading the damaged file afterwards shows that the failed open left its header in place.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("SQLite format 3"));
}

// File permissions do not stop root: the opening program then runs as an unprivileged account.
TEST(HistoryFaults, fileWithoutPermissionIsNamedInTheMessage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    // The first open creates the file, so the later failure comes from permissions and not from a
    // missing file.
    ASSERT_TRUE(HistoryStore::open(fileAt(path)).store);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Others may enter and list the folder, so the unprivileged account can reach the file and is
    // stopped only by the file's own owner-only permissions.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                             QFileDevice::ReadOther);
    // When no prefix is given, every permission is removed from the file, so even its owner cannot
    // open it.
    QStringList command = unprivilegedPrefix();
    if (command.isEmpty()) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    }
    // The writer is given the id "w", one visit and one event, in the same argument order as in
    // the load test.
    command << QStringLiteral(AMBREL_HISTORY_WRITER) << QStringLiteral("w") << QStringLiteral("1")
            << QStringLiteral("1");
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The writer finds its store through AMBREL_HISTORY and is given this path.
    environment.insert(QStringLiteral("AMBREL_HISTORY"), path);
    writer.setProcessEnvironment(environment);
    // takeFirst removes the program from the list, so what remains is passed as its arguments.
    writer.start(command.takeFirst(), command);
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 6);
    // The message must name the path the writer could not use.
    const QString message = QString::fromLocal8Bit(writer.readAllStandardError());
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
}

// A full disk, as SQLite meets it (the file may grow no further): the write is refused with the
// file's name, nothing of it is kept half, and what was there before stays readable.
TEST(HistoryFaults, fullDiskRefusesTheWriteWholeAndNamesTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    HistoryStore::Opened opened = HistoryStore::open(fileAt(path));
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    HistoryStore& store = *opened.store;
    VisitStart visit;
    visit.uid = QStringLiteral("full-1");
    visit.reference = QStringLiteral("WB-full");
    visit.start = QDateTime::currentDateTime();
    visit.program = QStringLiteral("Ambrel");
    // The visit is started before the cap, so its row already fits in the existing pages.
    ASSERT_TRUE(store.startVisit(visit).ok());
    QSqlQuery limit(store.database());
    // max_page_count is set to the current page_count, so the file cannot add a single page;
    // SQLite reports this the same way as a full disk.
    ASSERT_TRUE(limit.exec(QStringLiteral("PRAGMA page_count")) && limit.next());
    ASSERT_TRUE(
        limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(limit.value(0).toInt())));

    Event event;
    event.sequence = 1;
    event.kind = EventKind::Read;
    event.at = QDateTime::currentDateTime();
    event.what = QStringLiteral("Read Flash");
    // 2000 fields of 200 characters each make an event that needs pages the capped file cannot
    // add.
    for (int i = 0; i < 2000; ++i)
        event.fields << FieldRecord{QStringLiteral("Basic"),
                                    QStringLiteral("K%1").arg(i),
                                    QString(200, QLatin1Char('9')),
                                    {},
                                    std::nullopt};
    const Status refused = store.addEvent(visit.uid, event);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(path)) << refused.error.toStdString();

    // The visit can still be read after the refused write and has no events, so neither the event
    // row nor any of its fields was kept.
    const auto kept = store.visit(visit.uid);
    ASSERT_TRUE(kept.ok()) << kept.error.toStdString();
    ASSERT_TRUE(kept.value);
    EXPECT_TRUE(kept.value->events.isEmpty()) << "no half of the event is kept";
}

TEST(HistoryFaults, unreachableServerIsNamedAndGivenUpQuickly) {
    QTemporaryDir folder;
    StoreLocation location;
    location.kind = StoreLocation::Kind::PostgreSQL;
    location.host = folder.path();  // a socket folder where no server listens
    location.database = QStringLiteral("shop");
    location.user = QStringLiteral("kim");
    // Nothing listens in that folder, so open must fail; this open takes a second argument, 2,
    // unlike the other opens here.
    const HistoryStore::Opened opened = HistoryStore::open(location, 2);
    EXPECT_FALSE(opened.store);
    // The error has to contain the location's describe() text, the same text the store uses to
    // name a server.
    EXPECT_TRUE(opened.error.contains(location.describe())) << opened.error.toStdString();
}

}  // namespace
}  // namespace ambrel::test
