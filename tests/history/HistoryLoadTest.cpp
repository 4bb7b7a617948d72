// Several recording programs at once into one store: every record arrives, none twice, none torn.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlQuery>
#include <QVariant>
#include <memory>
#include <vector>

#include "history/HistoryStore.h"
#include "tests/history/StoreBackends.h"

namespace ambrel::test {
namespace {

using namespace history;

// This reads the first column of the first row; it returns -1 when the statement fails or yields
// no row, a value no expected count equals, so the assertion fails.
qlonglong count(HistoryStore& store, const QString& statement) {
    QSqlQuery query(store.database());
    if (!query.exec(statement) || !query.next()) return -1;
    return query.value(0).toLongLong();
}

// The parameter is the backend, so each test runs once against SQLite and once against PostgreSQL.
class HistoryLoadTest : public testing::TestWithParam<Backend> {};

TEST_P(HistoryLoadTest, writersInSeveralProcessesStoreEveryRecordOnce) {
    // FreshStore prepares an empty store for the backend; a non-empty error() means that could not
    // be done.
    FreshStore fresh(GetParam());
    ASSERT_TRUE(fresh.error().isEmpty()) << fresh.error().toStdString();
    constexpr int kWriters = 6;  // two workstations and four command-line runs
    constexpr int kVisits = 12;
    constexpr int kEvents = 4;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every writer gets the same store text through AMBREL_HISTORY, so all six processes write
    // into one store.
    environment.insert(QStringLiteral("AMBREL_HISTORY"), fresh.text());
    // The store is new: the writers also race to make its schema.
    std::vector<std::unique_ptr<QProcess>> writers;
    // All writers are started before any is waited on, so they run at the same time.
    for (int w = 0; w < kWriters; ++w) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->setProcessEnvironment(environment);
        writer->start(
            QStringLiteral(AMBREL_HISTORY_WRITER),
            {QStringLiteral("w%1").arg(w), QString::number(kVisits), QString::number(kEvents)});
    }
    for (auto& writer : writers) {
        // Each writer gets up to 120 seconds; a non-zero exit prints that writer's standard error.
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    auto store = openOrFail(fresh.location());
    ASSERT_TRUE(store);
    // 6 writers with 12 visits each give 72 visits, each with its own uid; with 4 events per visit
    // that makes 288 events.
    EXPECT_EQ(count(*store, QStringLiteral("SELECT COUNT(*) FROM visits")), kWriters * kVisits);
    EXPECT_EQ(count(*store, QStringLiteral("SELECT COUNT(DISTINCT uid) FROM visits")),
              kWriters * kVisits);
    EXPECT_EQ(count(*store, QStringLiteral("SELECT COUNT(*) FROM events")),
              kWriters * kVisits * kEvents);
    // Every visit must have an end, so no writer left a visit open.
    EXPECT_EQ(count(*store, QStringLiteral("SELECT COUNT(*) FROM visits WHERE ended IS NULL")), 0);
    // Torn: an event without all its fields, or with another event's values.
    EXPECT_EQ(count(*store, QStringLiteral("SELECT COUNT(*) FROM events e WHERE (SELECT COUNT(*) "
                                           "FROM event_fields f WHERE f.event_id = e.id) <> 20")),
              0);
    // This count stays 0 only if each field's value matches its own visit's uid, its event's
    // sequence and its position joined by "/", so a field stored under the wrong event shows up.
    EXPECT_EQ(count(*store,
                    QStringLiteral("SELECT COUNT(*) FROM event_fields f JOIN events e ON e.id = "
                                   "f.event_id JOIN visits v ON v.id = e.visit_id WHERE f.value <> "
                                   "v.uid || '/' || CAST(e.sequence AS TEXT) || '/' || "
                                   "CAST(f.position AS TEXT)")),
              0);
    // However many processes recorded visits for "shared" at once, there is exactly one bike row
    // for it.
    EXPECT_EQ(
        count(*store, QStringLiteral("SELECT COUNT(*) FROM bikes WHERE reference = 'shared'")), 1);
    // Half of the 72 visits, 36, belong to the "shared" bike.
    EXPECT_EQ(store->visits(QStringLiteral("shared")).value.size(), kWriters * kVisits / 2);
}

// backendName gives each instance a readable name.
INSTANTIATE_TEST_SUITE_P(Stores, HistoryLoadTest,
                         testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

}  // namespace
}  // namespace ambrel::test
