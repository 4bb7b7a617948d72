#include "history/HistorySchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace ambrel::history {

namespace {

// %KEY% stands for the generated key column.
const QStringList& stepStatements(int step) {
    // Step 1: bikes, visits carrying a copy of the reported identity, events unique per visit and
    // sequence, and event fields keyed by their position.
    static const QStringList version1{
        QStringLiteral("CREATE TABLE bikes (id %KEY%, reference TEXT NOT NULL UNIQUE, "
                       "created TEXT NOT NULL)"),
        QStringLiteral(
            "CREATE TABLE visits (id %KEY%, bike_id BIGINT REFERENCES bikes (id), "
            "manufacturer TEXT NOT NULL, model TEXT NOT NULL, hardware TEXT NOT NULL, "
            "firmware TEXT NOT NULL, voltage TEXT NOT NULL, max_current TEXT NOT NULL, "
            "started TEXT NOT NULL, started_utc TEXT NOT NULL, ended TEXT, host TEXT NOT NULL, "
            "technician TEXT NOT NULL, port TEXT NOT NULL, speed INTEGER NOT NULL, "
            "program TEXT NOT NULL, imported INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX visits_by_bike ON visits (bike_id, started_utc)"),
        QStringLiteral("CREATE INDEX visits_by_model ON visits (manufacturer, model)"),
        QStringLiteral(
            "CREATE TABLE events (id %KEY%, visit_id BIGINT NOT NULL REFERENCES visits (id), "
            "sequence INTEGER NOT NULL, kind TEXT NOT NULL, at TEXT NOT NULL, what TEXT NOT NULL, "
            "answer TEXT NOT NULL, file TEXT NOT NULL, sha256 TEXT NOT NULL, "
            "span_seconds DOUBLE PRECISION NOT NULL, minimum DOUBLE PRECISION NOT NULL, "
            "maximum DOUBLE PRECISION NOT NULL, mean DOUBLE PRECISION NOT NULL, "
            "note TEXT NOT NULL, UNIQUE (visit_id, sequence))"),
        QStringLiteral(
            "CREATE TABLE event_fields (event_id BIGINT NOT NULL REFERENCES events (id), "
            "position INTEGER NOT NULL, page TEXT NOT NULL, field_key TEXT NOT NULL, "
            "value TEXT NOT NULL, before_value TEXT, read_back TEXT, "
            "PRIMARY KEY (event_id, position))"),
    };
    // Every visit gets the identity its recording program gave it, so that a visit or an event
    // sent again (from the records held while the server was away) is stored once; the visits
    // of version 1 get one made from their key. held_records keeps, in order, what could not be
    // sent to the shop's server.
    static const QStringList version2{
        QStringLiteral("ALTER TABLE visits ADD COLUMN uid TEXT"),
        QStringLiteral("UPDATE visits SET uid = 'v1-' || CAST(id AS TEXT) WHERE uid IS NULL"),
        QStringLiteral("CREATE UNIQUE INDEX visits_by_uid ON visits (uid)"),
        QStringLiteral("CREATE TABLE held_records (id %KEY%, destination TEXT NOT NULL, "
                       "payload TEXT NOT NULL)"),
    };
    // Step numbers other than 1 and 2 get this empty list, so such a step runs no statement and
    // only records its number.
    static const QStringList none;
    switch (step) {
        case 1:
            return version1;
        case 2:
            return version2;
    }
    return none;
}

QString lastError(const QSqlQuery& query) { return query.lastError().text(); }

// Runs one statement and copies the driver's error text on failure.
bool run(QSqlDatabase& database, const QString& statement, QString& error) {
    QSqlQuery query(database);
    if (query.exec(statement)) return true;
    error = lastError(query);
    return false;
}

// Returns the version, or -1 with error set. 0 means nothing has been created yet.
int versionInsideTransaction(QSqlDatabase& database, Dialect dialect, QString& error) {
    QSqlQuery query(database);
    if (dialect == Dialect::SQLite) {
        // SQLite keeps the version in the file's user_version, which is 0 on a new file.
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error = lastError(query);
            return -1;
        }
        return query.value(0).toInt();
    }
    // Read from the catalogue's rows, not its cache: after waiting for another program's
    // migration, the cache may still say the table is missing.
    if (!query.exec(QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
            "ON n.oid = c.relnamespace WHERE c.relname = 'schema_version' "
            "AND n.nspname = current_schema())")) ||
        !query.next()) {
        error = lastError(query);
        return -1;
    }
    // With no schema_version table yet, the version is 0.
    if (!query.value(0).toBool()) return 0;
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next()) {
        error = lastError(query);
        return -1;
    }
    return query.value(0).toInt();
}

// On PostgreSQL the table is created if needed and emptied before the insert, so it holds one row.
bool writeVersion(QSqlDatabase& database, Dialect dialect, int version, QString& error) {
    if (dialect == Dialect::SQLite)
        return run(database, QStringLiteral("PRAGMA user_version = %1").arg(version), error);
    return run(database,
               QStringLiteral(
                   "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
               error) &&
           run(database, QStringLiteral("DELETE FROM schema_version"), error) &&
           run(database,
               QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(version),
               error);
}

}  // namespace

Dialect dialectOf(const QSqlDatabase& database) {
    // Any driver other than QPSQL is treated as SQLite.
    return database.driverName() == QLatin1String("QPSQL") ? Dialect::PostgreSQL : Dialect::SQLite;
}

QString beginStatement(Dialect dialect) {
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so two programs queue at the start of the
    // transaction instead of failing at their first write.
    return dialect == Dialect::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

SchemaResult readSchemaVersion(QSqlDatabase& database) {
    SchemaResult result;
    result.version = versionInsideTransaction(database, dialectOf(database), result.error);
    return result;
}

SchemaResult migrate(QSqlDatabase& database, int target) {
    const Dialect dialect = dialectOf(database);
    // SQLite's INTEGER PRIMARY KEY aliases the rowid, while PostgreSQL needs BIGSERIAL to generate
    // its keys.
    const QString key = dialect == Dialect::SQLite ? QStringLiteral("INTEGER PRIMARY KEY")
                                                   : QStringLiteral("BIGSERIAL PRIMARY KEY");
    SchemaResult result = readSchemaVersion(database);
    // Another program may have taken the step while this one waited for the lock.
    const auto takeStep = [&](QString& error) {
        // A transaction-scoped advisory lock with a fixed key, released at commit or rollback,
        // makes migrations on PostgreSQL run one after another.
        if (dialect == Dialect::PostgreSQL &&
            !run(database, QStringLiteral("SELECT pg_advisory_xact_lock(7406235)"), error))
            return false;
        const int current = versionInsideTransaction(database, dialect, error);
        if (current < 0) return false;
        // If another program has already reached the target, the empty transaction is committed.
        if (current >= target) return true;
        // Each transaction applies only the next step. Going from version 0 to target 2 takes two
        // transactions, 0 to 1 and then 1 to 2.
        for (QString statement : stepStatements(current + 1))
            if (!run(database, statement.replace(QLatin1String("%KEY%"), key), error)) return false;
        return writeVersion(database, dialect, current + 1, error);
    };
    while (result.ok() && result.version < target) {
        QString error;
        if (!run(database, beginStatement(dialect), error)) return {result.version, error};
        // Any failure rolls back, so a step's statements and its version number are stored
        // together or not at all. The version before the step is returned with the error.
        if (!takeStep(error) || !run(database, QStringLiteral("COMMIT"), error)) {
            QString ignored;
            run(database, QStringLiteral("ROLLBACK"), ignored);
            return {result.version, error};
        }
        // Rereading after the commit makes the loop follow what is stored, including steps another
        // program took.
        result = readSchemaVersion(database);
    }
    return result;
}

}  // namespace ambrel::history
