/*
 * Supplies fresh, empty stores for the history tests: a SQLite file inside the object's own
 * temporary folder, or a new database on one PostgreSQL server shared by the whole test program.
 * When that server could not be started, the constructor keeps its error and leaves the location
 * empty, so callers check error() before opening.
 */
#include "tests/history/StoreBackends.h"

#include <QAtomicInt>
#include <QCoreApplication>

namespace ambrel::test {

ThrowawayPostgres& sharedServer() {
    static ThrowawayPostgres server;
    return server;
}

FreshStore::FreshStore(Backend backend) : m_backend(backend) {
    if (backend == Backend::SQLite) {
        m_location.file = m_folder.filePath(QStringLiteral("history.sqlite"));
        return;
    }
    ThrowawayPostgres& server = sharedServer();
    if (!server.error().isEmpty()) {
        m_error = server.error();
        return;
    }
    // The process id plus a counter shared by every FreshStore keeps database names apart within
    // one program and between programs run at once, e.g. shop4321_0 then shop4321_1.
    static QAtomicInt counter;
    m_location = server.createDatabase(QStringLiteral("shop%1_%2")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(counter.fetchAndAddRelaxed(1)));
}

QString FreshStore::text() const {
    if (m_backend == Backend::SQLite) return m_location.file;
    return sharedServer().uri(m_location.database);
}

std::unique_ptr<history::HistoryStore> openOrFail(const history::StoreLocation& location) {
    history::HistoryStore::Opened opened = history::HistoryStore::open(location);
    EXPECT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
    return std::move(opened.store);
}

}  // namespace ambrel::test
