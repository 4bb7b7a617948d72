#pragma once

// The history's schema as numbered steps. Step N takes a store from version N-1 to N; each runs
// in one transaction together with the new version number, so a store is always at one version.
// SQLite keeps the number in PRAGMA user_version, PostgreSQL in the one-row table schema_version.
// The statements are the same for both; only the type of a generated key differs.

#include <QSqlDatabase>
#include <QString>

namespace ambrel::history {

inline constexpr int kSchemaVersion = 2;

enum class Dialect { SQLite, PostgreSQL };

Dialect dialectOf(const QSqlDatabase& database);

// The statement that starts a write transaction: SQLite takes its write lock at once, so that
// two writers wait for each other instead of failing on a stale snapshot.
QString beginStatement(Dialect dialect);

struct SchemaResult {
    int version = 0;  // the store's version after the call
    QString error;    // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The version the store carries (0 for an empty store).
SchemaResult readSchemaVersion(QSqlDatabase& database);
// Brings the store up to target (at most kSchemaVersion), step by step; a store at a newer
// version than target is left alone. Two programs migrating one store at once wait for each other
// and the second finds the work done.
SchemaResult migrate(QSqlDatabase& database, int target = kSchemaVersion);

}  // namespace ambrel::history
