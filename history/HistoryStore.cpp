/*
 * Keeps the service history through Qt SQL. openConnection opens a uniquely named connection to an
 * SQLite file or a PostgreSQL server, switches SQLite to WAL, and reads the schema version; it
 * then either migrates or marks the store read-only. Every write goes through inTransaction, which
 * refuses when read-only, runs the work between the dialect's begin statement and COMMIT, and
 * rolls back on any returned error text. Reads build on visitList, which splices a fixed WHERE and
 * ORDER BY into one query over visits joined to bikes; detailOf adds events and fields, and
 * lastValues folds details newest first. Times are stored twice: local text with its offset for
 * display, and fixed-width UTC text for ordering and day filters.
 */
#include "history/HistoryStore.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <map>

#include "history/HistorySchema.h"

namespace ambrel::history {

namespace {

// Translates under the fixed context "ambrel::history::HistoryStore", so every message of this
// file shares one translation context.
QString tr(const char* source) {
    return QCoreApplication::translate("ambrel::history::HistoryStore", source);
}

// Qt keeps SQL connections in a process-wide registry by name, so each store needs its own name.
// The atomic counter keeps names distinct even when stores open on different threads at once.
QString newConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("ambrel-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Converting to a fixed offset keeps the wall-clock time and makes the text carry that offset. For
// example, 14:30 at UTC+2 is written as "…T14:30:00.000+02:00".
QString timeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Every value has the same width and ends in Z, so comparing the strings orders them by time.
// started_utc and the "since" filters rely on this; a day "yyyy-MM-dd" is a prefix of its
// midnight, so ">=" keeps that whole day.
QString utcText(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Reads back both forms written above, since ISO text with an offset or a Z parses to the right
// instant.
QDateTime timeFrom(const QVariant& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A null QString would reach SQL as NULL; the text columns hold "" for nothing.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// nullopt binds as a string-typed null, which is SQL NULL. A present value, even a null QString,
// goes through text() and is stored as "".
QVariant nullableText(const std::optional<QString>& value) {
    return value ? text(*value) : QVariant(QMetaType::fromType<QString>());
}

// "%" and "_" of what a person searches for are plain characters.
QString likePattern(const QString& search) {
    // Lower-cased because the search compares against lower(...) columns. The backslash is escaped
    // first, so the escapes added for "%" and "_" are not doubled. For example, "a_b" becomes
    // "%a\_b%".
    QString escaped = search.toLower();
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("%"), QLatin1String("\\%"));
    escaped.replace(QLatin1String("_"), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// A query together with whether prepare and exec both succeeded. On failure the query is still
// returned, so the caller can read lastError from it.
struct Prepared {
    QSqlQuery query;
    bool ok = false;
};

Prepared execute(QSqlDatabase& database, const QString& statement, const QVariantList& values) {
    Prepared prepared{QSqlQuery(database), false};
    // Forward-only, because every caller walks the rows once with next(), and this lets the driver
    // skip caching them.
    prepared.query.setForwardOnly(true);
    if (!prepared.query.prepare(statement)) return prepared;
    // Values bind by position in the order given, so each list must match the "?" marks of its
    // statement one for one.
    for (const QVariant& value : values) prepared.query.addBindValue(value);
    prepared.ok = prepared.query.exec();
    return prepared;
}

// The column order here is the index order that visitFrom reads. The last two columns count the
// visit's read and write events per row.
const QString kVisitColumns = QStringLiteral(
    "v.id, v.uid, COALESCE(b.reference, ''), v.manufacturer, v.model, v.hardware, v.firmware, "
    "v.voltage, v.max_current, v.started, v.ended, v.host, v.technician, v.port, v.speed, "
    "v.program, v.imported, "
    "(SELECT COUNT(*) FROM events e WHERE e.visit_id = v.id AND e.kind = 'read'), "
    "(SELECT COUNT(*) FROM events e WHERE e.visit_id = v.id AND e.kind = 'write')");
// Must equal the number of columns in kVisitColumns; adding a column means changing this count and
// visitFrom together.
constexpr int kVisitColumnCount = 19;

VisitSummary visitFrom(const QSqlQuery& query) {
    VisitSummary visit;
    visit.id = query.value(0).toLongLong();
    visit.uid = query.value(1).toString();
    visit.reference = query.value(2).toString();
    visit.identity = {query.value(3).toString(), query.value(4).toString(),
                      query.value(5).toString(), query.value(6).toString(),
                      query.value(7).toString(), query.value(8).toString()};
    visit.start = timeFrom(query.value(9));
    // ended is NULL until endVisit runs, and then end is left at its default.
    if (!query.value(10).isNull()) visit.end = timeFrom(query.value(10));
    visit.host = query.value(11).toString();
    visit.technician = query.value(12).toString();
    visit.port = query.value(13).toString();
    visit.speed = query.value(14).toInt();
    visit.program = query.value(15).toString();
    // imported is stored as 0 or 1 (see startVisit), so any nonzero value reads as true.
    visit.imported = query.value(16).toInt() != 0;
    visit.reads = query.value(17).toInt();
    visit.writes = query.value(18).toInt();
    return visit;
}

}  // namespace

// These names are what the events.kind column holds and what the count subqueries in kVisitColumns
// match. Changing one makes stored rows unreadable as that kind.
QString eventKindName(EventKind kind) {
    switch (kind) {
        case EventKind::Read:
            return QStringLiteral("read");
        case EventKind::Write:
            return QStringLiteral("write");
        case EventKind::Report:
            return QStringLiteral("report");
        case EventKind::TorqueRecording:
            return QStringLiteral("torque");
        case EventKind::Note:
            return QStringLiteral("note");
    }
    // Reached only for a value outside the enumerators, and stores it as a note.
    return QStringLiteral("note");
}

// Tries each of the five kinds in turn. An unknown name gives nullopt, which detailOf reads as a
// note.
std::optional<EventKind> eventKindFromName(const QString& name) {
    for (EventKind kind : {EventKind::Read, EventKind::Write, EventKind::Report,
                           EventKind::TorqueRecording, EventKind::Note})
        if (eventKindName(kind) == name) return kind;
    return std::nullopt;
}

HistoryStore::HistoryStore(StoreLocation location, QSqlDatabase database, QString connection)
    : m_location(std::move(location)),
      m_database(std::move(database)),
      m_connection(std::move(connection)) {}

// The handle is released before removeDatabase, because Qt expects no QSqlDatabase still to refer
// to a connection when it is removed.
HistoryStore::~HistoryStore() {
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

HistoryStore::Opened HistoryStore::open(const StoreLocation& location, int timeoutSeconds) {
    return openConnection(location, timeoutSeconds, std::nullopt);
}

HistoryStore::Opened HistoryStore::openAtVersion(const StoreLocation& location, int version) {
    // Migration tests use the fixed 5-second connect timeout.
    return openConnection(location, 5, version);
}

HistoryStore::Opened HistoryStore::openConnection(const StoreLocation& location, int timeoutSeconds,
                                                  std::optional<int> version) {
    const bool sqlite = location.kind == StoreLocation::Kind::SQLite;
    const QString name = newConnectionName();
    // Drops the registered connection name on any failure after addDatabase. The early SQLite
    // checks return without it because nothing is registered yet.
    const auto failed = [&](const QString& message) {
        QSqlDatabase::removeDatabase(name);
        return Opened{nullptr, message};
    };
    if (sqlite) {
        const QFileInfo file(location.file);
        if (location.file.isEmpty()) return Opened{nullptr, tr("No history file is set.")};
        // SQLite creates the file but not its folder, so the folder is made first.
        if (!QDir().mkpath(file.absolutePath()))
            return Opened{
                nullptr,
                tr("The history %1 cannot be used: its folder cannot be made.").arg(location.file)};
    }
    std::unique_ptr<HistoryStore> store;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        if (sqlite) {
            database.setDatabaseName(location.file);
            // Writers of one file wait for each other instead of failing at once.
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        } else {
            database.setHostName(location.host);
            if (location.port > 0) database.setPort(location.port);
            database.setDatabaseName(location.database);
            database.setUserName(location.user);
            database.setPassword(location.password);
            // Given to libpq as connect_timeout, so an unreachable server fails after
            // timeoutSeconds. Extra options from the location follow it, separated by ";".
            QString options = QStringLiteral("connect_timeout=%1").arg(timeoutSeconds);
            if (!location.options.isEmpty()) options += QLatin1Char(';') + location.options;
            database.setConnectOptions(options);
        }
        if (!database.open()) {
            const QString reason = database.lastError().text();
            // Releases the handle before failed() removes the connection name.
            database = QSqlDatabase();
            return failed(sqlite
                              ? tr("The history %1 cannot be used: %2").arg(location.file, reason)
                              : tr("The history server %1 cannot be reached: %2")
                                    .arg(location.describe(), reason));
        }
        store.reset(new HistoryStore(location, database, name));
    }
    QSqlDatabase& database = store->m_database;
    // Resetting the store runs its destructor, which closes and removes the connection; the
    // message is built before that from the location.
    const auto unusable = [&](const QString& reason) {
        const QString message =
            tr("The history %1 cannot be used: %2").arg(location.describe(), reason.trimmed());
        store.reset();
        return Opened{nullptr, message};
    };
    if (sqlite) {
        QSqlQuery query(database);
        // Readers go on while one program writes; a damaged file fails here. The mode stays with
        // the file; programs that make a new file at once wait for each other here, where
        // SQLite's own wait does not apply.
        constexpr int kBusyRetries = 200;
        // SQLite's native result code for a busy database. A busy error is retried every 50 ms, up
        // to 200 times (about 10 seconds); any other error, or the last busy one, makes the store
        // unusable.
        const QString kSqliteBusy = QStringLiteral("5");
        for (int attempt = 0;; ++attempt) {
            if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) break;
            if (query.lastError().nativeErrorCode() != kSqliteBusy || attempt == kBusyRetries)
                return unusable(query.lastError().text());
            QThread::msleep(50);
        }
        // Foreign-key enforcement in SQLite is set per connection, so each open sets it again; its
        // result is not checked.
        query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    SchemaResult schema = readSchemaVersion(database);
    if (!schema.ok()) return unusable(schema.error);
    // open passes no version, so the target is kSchemaVersion; openAtVersion stops migrating at
    // the version it is given.
    const int target = version.value_or(kSchemaVersion);
    // A store ahead of the target is not migrated. Setting m_readOnlyReason makes writable()
    // refuse every later write, while reads go on. The message names kSchemaVersion, not target.
    if (schema.version > target) {
        store->m_version = schema.version;
        store->m_readOnlyReason =
            tr("The history %1 was written by a newer Ambrel (schema version %2; this one knows "
               "%3): it is opened read-only.")
                .arg(location.describe())
                .arg(schema.version)
                .arg(kSchemaVersion);
        return Opened{std::move(store), {}};
    }
    schema = migrate(database, target);
    if (!schema.ok()) return unusable(schema.error);
    store->m_version = schema.version;
    return Opened{std::move(store), {}};
}

QString HistoryStore::failure(const QString& what) const {
    return tr("The history %1 cannot be used: %2").arg(m_location.describe(), what.trimmed());
}

// An empty reason gives an ok Status, so the store is writable exactly when m_readOnlyReason is
// empty.
Status HistoryStore::writable() const { return {m_readOnlyReason}; }

// The work returns "" on success or the driver's error text. COMMIT runs only when the work
// succeeded. A failed work or a failed COMMIT leads to ROLLBACK, whose own result is ignored, and
// the error is wrapped by failure() to name the store.
Status HistoryStore::inTransaction(const std::function<QString()>& work) {
    if (Status status = writable(); !status.ok()) return status;
    QSqlQuery query(m_database);
    // SQLite's begin statement takes the write lock at once (see beginStatement), so concurrent
    // writers queue on the busy timeout instead of failing later.
    if (!query.exec(beginStatement(dialectOf(m_database))))
        return {failure(query.lastError().text())};
    QString error = work();
    if (error.isEmpty() && !query.exec(QStringLiteral("COMMIT"))) error = query.lastError().text();
    if (error.isEmpty()) return {};
    query.exec(QStringLiteral("ROLLBACK"));
    return {failure(error)};
}

Status HistoryStore::startVisit(const VisitStart& visit) {
    return inTransaction([&]() -> QString {
        // A null of type qlonglong binds as SQL NULL, so a visit without a reference gets a NULL
        // bike_id.
        QVariant bike(QMetaType::fromType<qlonglong>());
        if (!visit.reference.isEmpty()) {
            // Inserting with DO NOTHING and then selecting the id yields the bike's id whether it
            // was just made or already there. created is the visit's UTC start.
            Prepared insert =
                execute(m_database,
                        QStringLiteral("INSERT INTO bikes (reference, created) "
                                       "VALUES (?, ?) ON CONFLICT (reference) DO NOTHING"),
                        {visit.reference, utcText(visit.start)});
            if (!insert.ok) return insert.query.lastError().text();
            Prepared found =
                execute(m_database, QStringLiteral("SELECT id FROM bikes WHERE reference = ?"),
                        {visit.reference});
            if (!found.ok || !found.query.next()) return found.query.lastError().text();
            bike = found.query.value(0).toLongLong();
        }
        const BikeIdentity& identity = visit.identity;
        // A uid already stored leaves the first row untouched and still reports success, so a
        // repeated start is harmless. started holds local time with its offset; started_utc holds
        // the sortable UTC form.
        Prepared insert = execute(
            m_database,
            QStringLiteral(
                "INSERT INTO visits (uid, bike_id, manufacturer, model, hardware, firmware, "
                "voltage, max_current, started, started_utc, host, technician, port, speed, "
                "program, imported) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT (uid) DO NOTHING"),
            {text(visit.uid), bike, text(identity.manufacturer), text(identity.model),
             text(identity.hardware), text(identity.firmware), text(identity.voltage),
             text(identity.maxCurrent), timeText(visit.start), utcText(visit.start),
             text(visit.host), text(visit.technician), text(visit.port), visit.speed,
             text(visit.program), visit.imported ? 1 : 0});
        return insert.ok ? QString() : insert.query.lastError().text();
    });
}

Status HistoryStore::addEvent(const QString& visitUid, const Event& event) {
    return inTransaction([&]() -> QString {
        // Unlike a repeated event, an unknown visit uid is an error, and the whole transaction is
        // rolled back.
        Prepared found =
            execute(m_database, QStringLiteral("SELECT id FROM visits WHERE uid = ?"), {visitUid});
        if (!found.ok) return found.query.lastError().text();
        if (!found.query.next()) return tr("there is no visit %1").arg(visitUid);
        const qlonglong visitId = found.query.value(0).toLongLong();
        Prepared insert = execute(
            m_database,
            QStringLiteral("INSERT INTO events (visit_id, sequence, kind, at, what, answer, file, "
                           "sha256, span_seconds, minimum, maximum, mean, note) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                           "ON CONFLICT (visit_id, sequence) DO NOTHING RETURNING id"),
            {visitId, event.sequence, eventKindName(event.kind), timeText(event.at),
             text(event.what), text(event.answer), text(event.file), text(event.sha256),
             event.spanSeconds, event.minimum, event.maximum, event.mean, text(event.text)});
        if (!insert.ok) return insert.query.lastError().text();
        // Sent before: stored once.
        if (!insert.query.next()) return {};
        const qlonglong eventId = insert.query.value(0).toLongLong();
        // Releases the RETURNING result before further statements run on the same connection.
        insert.query.finish();
        // Many rows a statement: a Read Flash is a few round trips to a server, not a hundred.
        constexpr int kRowsPerStatement = 50;
        // For example, 120 fields go in three statements of 50, 50 and 20 rows. position is i, the
        // index in the whole list, so order survives across batches.
        for (int first = 0; first < event.fields.size(); first += kRowsPerStatement) {
            const int rows = std::min<int>(kRowsPerStatement, event.fields.size() - first);
            QStringList groups;
            QVariantList values;
            for (int i = first; i < first + rows; ++i) {
                const FieldRecord& field = event.fields[i];
                groups << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
                const bool write = event.kind == EventKind::Write;
                // before_value is kept only for writes and is NULL for every other kind. read_back
                // is NULL when the field has none.
                values << eventId << i << text(field.page) << text(field.key) << text(field.value)
                       << (write ? text(field.before) : QVariant(QMetaType::fromType<QString>()))
                       << nullableText(field.readBack);
            }
            Prepared fields = execute(
                m_database,
                QStringLiteral("INSERT INTO event_fields (event_id, position, page, field_key, "
                               "value, before_value, read_back) VALUES ") +
                    groups.join(QStringLiteral(", ")),
                values);
            if (!fields.ok) return fields.query.lastError().text();
        }
        return {};
    });
}

Status HistoryStore::endVisit(const QString& visitUid, const QDateTime& end) {
    // Sets or overwrites ended. Zero rows affected means no visit has that uid.
    return inTransaction([&]() -> QString {
        Prepared update =
            execute(m_database, QStringLiteral("UPDATE visits SET ended = ? WHERE uid = ?"),
                    {timeText(end), visitUid});
        if (!update.ok) return update.query.lastError().text();
        return update.query.numRowsAffected() == 0 ? tr("there is no visit %1").arg(visitUid)
                                                   : QString();
    });
}

Status HistoryStore::setReference(const QString& visitUid, const QString& reference) {
    // Checked before the transaction, so an empty reference never reaches SQL and works even on a
    // read-only store.
    if (reference.isEmpty()) return {tr("A bike's reference cannot be empty.")};
    return inTransaction([&]() -> QString {
        // Makes the bike if needed, with the current UTC time as its creation. The subquery then
        // finds its id whether it was new or existing.
        Prepared insert =
            execute(m_database,
                    QStringLiteral("INSERT INTO bikes (reference, created) "
                                   "VALUES (?, ?) ON CONFLICT (reference) DO NOTHING"),
                    {reference, utcText(QDateTime::currentDateTimeUtc())});
        if (!insert.ok) return insert.query.lastError().text();
        Prepared update = execute(
            m_database,
            QStringLiteral("UPDATE visits SET bike_id = (SELECT id FROM bikes WHERE reference = ?) "
                           "WHERE uid = ?"),
            {reference, visitUid});
        if (!update.ok) return update.query.lastError().text();
        return update.query.numRowsAffected() == 0 ? tr("there is no visit %1").arg(visitUid)
                                                   : QString();
    });
}

// where and order are pasted into the statement text, so callers pass only fixed fragments and
// bind every value through values. Rows come back in the given order.
Result<QList<VisitSummary>> HistoryStore::visitList(const QString& where,
                                                    const QVariantList& values,
                                                    const QString& order) {
    Result<QList<VisitSummary>> result;
    Prepared found = execute(m_database,
                             QStringLiteral("SELECT ") + kVisitColumns +
                                 QStringLiteral(" FROM visits v LEFT JOIN bikes b ON b.id = "
                                                "v.bike_id WHERE ") +
                                 where + QStringLiteral(" ORDER BY ") + order,
                             values);
    if (!found.ok) {
        result.error = failure(found.query.lastError().text());
        return result;
    }
    while (found.query.next()) result.value << visitFrom(found.query);
    return result;
}

Result<std::optional<BikeSummary>> HistoryStore::bike(const QString& reference) {
    Result<std::optional<BikeSummary>> result;
    // visits() returns oldest first, so back() is the latest visit. The count covers only visits
    // whose bike has this reference.
    const Result<QList<VisitSummary>> found = visits(reference);
    result.error = found.error;
    if (!found.ok() || found.value.isEmpty()) return result;
    BikeSummary summary;
    summary.reference = reference;
    summary.last = found.value.back();
    summary.identity = summary.last.identity;
    summary.visits = static_cast<int>(found.value.size());
    result.value = summary;
    return result;
}

// The first branch keeps, for each bike, the visit with the greatest started_utc, with id breaking
// ties. The second keeps an unreferenced visit when no unreferenced visit of the same manufacturer
// and model is later, so each model appears once.
Result<QList<BikeSummary>> HistoryStore::bikes(const QString& search, const QDate& since) {
    // Each bike's last visit, and for the visits without a reference the last of each model.
    QString where = QStringLiteral(
        "(v.id IN (SELECT (SELECT l.id FROM visits l WHERE l.bike_id = k.id "
        "ORDER BY l.started_utc DESC, l.id DESC LIMIT 1) FROM bikes k) "
        "OR (v.bike_id IS NULL AND NOT EXISTS (SELECT 1 FROM visits n WHERE n.bike_id IS NULL "
        "AND n.manufacturer = v.manufacturer AND n.model = v.model AND (n.started_utc > "
        "v.started_utc OR (n.started_utc = v.started_utc AND n.id > v.id)))))");
    QVariantList values;
    if (!search.isEmpty()) {
        where += QStringLiteral(
            " AND (lower(COALESCE(b.reference, '')) LIKE ? ESCAPE '\\' OR lower(v.model) LIKE ? "
            "ESCAPE '\\' OR v.started LIKE ? ESCAPE '\\')");
        const QString pattern = likePattern(search);
        // The third pattern drops the leading "%", so it matches only the start of the local
        // started text. For example, a year and month "yyyy-MM" matches visits begun in that
        // month.
        values << pattern << pattern << pattern.mid(1);
    }
    if (since.isValid()) {
        where += QStringLiteral(" AND v.started_utc >= ?");
        values << since.toString(Qt::ISODate);
    }
    Result<QList<VisitSummary>> last =
        visitList(where, values, QStringLiteral("v.started_utc DESC, v.id DESC"));
    Result<QList<BikeSummary>> result;
    result.error = last.error;
    if (!last.ok()) return result;
    // Counted apart: one grouped query instead of a subquery a row.
    std::map<std::pair<QString, QString>, int> unreferenced;
    std::map<QString, int> referenced;
    // Counts all visits, regardless of search or since. The reference's counts are summed across
    // models, while unreferenced visits are counted per manufacturer and model.
    Prepared counts = execute(
        m_database,
        QStringLiteral("SELECT COALESCE(b.reference, ''), v.manufacturer, v.model, COUNT(*) "
                       "FROM visits v LEFT JOIN bikes b ON b.id = v.bike_id "
                       "GROUP BY b.reference, v.manufacturer, v.model"),
        {});
    if (!counts.ok) {
        result.error = failure(counts.query.lastError().text());
        return result;
    }
    while (counts.query.next()) {
        const QString reference = counts.query.value(0).toString();
        const int count = counts.query.value(3).toInt();
        if (reference.isEmpty())
            unreferenced[{counts.query.value(1).toString(), counts.query.value(2).toString()}] +=
                count;
        else
            referenced[reference] += count;
    }
    for (const VisitSummary& visit : last.value) {
        // operator[] gives 0 for a key with no count.
        const int count = visit.reference.isEmpty()
                              ? unreferenced[{visit.identity.manufacturer, visit.identity.model}]
                              : referenced[visit.reference];
        result.value << BikeSummary{visit.reference, visit.identity, count, visit};
    }
    return result;
}

Result<QList<VisitSummary>> HistoryStore::visits(const QString& reference, const QDate& since) {
    // Equality with a NULL reference is never true, so visits without a bike are never returned
    // here.
    QString where = QStringLiteral("b.reference = ?");
    QVariantList values{reference};
    if (since.isValid()) {
        where += QStringLiteral(" AND v.started_utc >= ?");
        values << since.toString(Qt::ISODate);
    }
    return visitList(where, values, QStringLiteral("v.started_utc, v.id"));
}

Result<QList<VisitSummary>> HistoryStore::allVisits(const QDate& since) {
    if (!since.isValid())
        return visitList(QStringLiteral("1 = 1"), {}, QStringLiteral("v.started_utc, v.id"));
    return visitList(QStringLiteral("v.started_utc >= ?"), {since.toString(Qt::ISODate)},
                     QStringLiteral("v.started_utc, v.id"));
}

Result<QList<VisitSummary>> HistoryStore::visitsOfModel(const QString& manufacturer,
                                                        const QString& model) {
    return visitList(QStringLiteral("v.manufacturer = ? AND v.model = ?"),
                     {text(manufacturer), text(model)}, QStringLiteral("v.started_utc, v.id"));
}

Result<std::optional<VisitDetail>> HistoryStore::visit(qint64 id) {
    return detailOf(visitList(QStringLiteral("v.id = ?"), {id}, QStringLiteral("v.id")));
}

Result<std::optional<VisitDetail>> HistoryStore::visit(const QString& uid) {
    return detailOf(visitList(QStringLiteral("v.uid = ?"), {uid}, QStringLiteral("v.id")));
}

Result<std::optional<VisitDetail>> HistoryStore::detailOf(Result<QList<VisitSummary>> found) {
    Result<std::optional<VisitDetail>> result;
    result.error = found.error;
    if (!found.ok() || found.value.isEmpty()) return result;
    // A uid or id matches at most one visit, so the first row is the visit. Its events and fields
    // then take two queries in all, not one per event.
    VisitDetail detail{found.value.front(), {}};
    Prepared events = execute(
        m_database,
        QStringLiteral("SELECT id, sequence, kind, at, what, answer, file, sha256, span_seconds, "
                       "minimum, maximum, mean, note FROM events WHERE visit_id = ? "
                       "ORDER BY sequence"),
        {detail.visit.id});
    if (!events.ok) {
        result.error = failure(events.query.lastError().text());
        return result;
    }
    std::map<qlonglong, qsizetype> eventIndex;
    while (events.query.next()) {
        const QSqlQuery& row = events.query;
        Event event;
        event.sequence = row.value(1).toInt();
        event.kind = eventKindFromName(row.value(2).toString()).value_or(EventKind::Note);
        event.at = timeFrom(row.value(3));
        event.what = row.value(4).toString();
        event.answer = row.value(5).toString();
        event.file = row.value(6).toString();
        event.sha256 = row.value(7).toString();
        event.spanSeconds = row.value(8).toDouble();
        event.minimum = row.value(9).toDouble();
        event.maximum = row.value(10).toDouble();
        event.mean = row.value(11).toDouble();
        event.text = row.value(12).toString();
        // Maps each event's row id to its position in detail.events, so that the fields below can
        // find their event.
        eventIndex[row.value(0).toLongLong()] = detail.events.size();
        detail.events << event;
    }
    // Ordered by event sequence and then position, so each event's fields are appended in the
    // order addEvent stored them.
    Prepared fields =
        execute(m_database,
                QStringLiteral("SELECT f.event_id, f.page, f.field_key, f.value, f.before_value, "
                               "f.read_back FROM event_fields f JOIN events e ON e.id = f.event_id "
                               "WHERE e.visit_id = ? ORDER BY e.sequence, f.position"),
                {detail.visit.id});
    if (!fields.ok) {
        result.error = failure(fields.query.lastError().text());
        return result;
    }
    while (fields.query.next()) {
        const QSqlQuery& row = fields.query;
        FieldRecord field{row.value(1).toString(), row.value(2).toString(), row.value(3).toString(),
                          row.value(4).toString(), std::nullopt};
        if (!row.value(5).isNull()) field.readBack = row.value(5).toString();
        detail.events[eventIndex.at(row.value(0).toLongLong())].fields << field;
    }
    result.value = std::move(detail);
    return result;
}

Result<QStringList> HistoryStore::recentReferences(int count) {
    Result<QStringList> result;
    // Only referenced visits join a bike. Bikes are ordered by their latest UTC start.
    Prepared found = execute(m_database,
                             QStringLiteral("SELECT b.reference, MAX(v.started_utc) AS last "
                                            "FROM bikes b JOIN visits v ON v.bike_id = b.id "
                                            "GROUP BY b.reference ORDER BY last DESC"),
                             {});
    if (!found.ok) {
        result.error = failure(found.query.lastError().text());
        return result;
    }
    // Stops once count references are gathered; a count of zero or less gives an empty list.
    while (found.query.next() && result.value.size() < count)
        result.value << found.query.value(0).toString();
    return result;
}

Result<std::optional<LastValues>> HistoryStore::lastValues(const QString& reference,
                                                           const QString& manufacturer,
                                                           const QString& model) {
    Result<std::optional<LastValues>> result;
    Result<QList<VisitSummary>> found =
        reference.isEmpty()
            ? visitList(QStringLiteral("v.bike_id IS NULL AND v.manufacturer = ? AND v.model = ?"),
                        {text(manufacturer), text(model)},
                        QStringLiteral("v.started_utc DESC, v.id DESC"))
            : visitList(QStringLiteral("b.reference = ?"), {reference},
                        QStringLiteral("v.started_utc DESC, v.id DESC"));
    result.error = found.error;
    if (!found.ok()) return result;
    // Newest visit first; a field a visit did not touch comes from the visits before it, until
    // one read every page.
    std::optional<LastValues> last;
    std::map<std::pair<QString, QString>, qsizetype> known;
    for (const VisitSummary& summary : found.value) {
        // Visits with no read or write events cannot add values, so their details are not loaded.
        if (summary.reads == 0 && summary.writes == 0) continue;
        Result<std::optional<VisitDetail>> detail = visit(summary.id);
        if (!detail.ok()) {
            result.error = detail.error;
            return result;
        }
        // Each field as the controller last reported or accepted it in this visit.
        QList<FieldRecord> values;
        QString file;
        bool wholeRead = false;
        std::map<std::pair<QString, QString>, qsizetype> index;
        for (const Event& event : detail.value->events) {
            // The file of the last read event in the visit that has one is reported with the
            // result.
            if (event.kind == EventKind::Read && !event.file.isEmpty()) file = event.file;
            const bool accepted =
                event.kind == EventKind::Write && event.answer == QLatin1String("accepted");
            // Only reads and writes the controller accepted show what the bike holds; rejected
            // writes, reports, torque recordings and notes are skipped.
            if (event.kind != EventKind::Read && !accepted) continue;
            if (event.kind == EventKind::Read && (event.what == QLatin1String("Read Flash") ||
                                                  event.what == QLatin1String("Backup")))
                wholeRead = true;
            for (const FieldRecord& field : event.fields) {
                // A read-back value is preferred over the value sent. Within a visit a later event
                // replaces an earlier one for the same page and key, while keeping its first
                // position.
                FieldRecord seen{
                    field.page, field.key, field.readBack.value_or(field.value), {}, std::nullopt};
                const auto [at, added] = index.try_emplace({field.page, field.key}, values.size());
                if (added)
                    values << seen;
                else
                    values[at->second] = seen;
            }
        }
        if (values.isEmpty()) continue;
        // The newest visit that yields any value becomes the summary and file of the result.
        if (!last) last = LastValues{summary, {}, file};
        // Across visits the first value seen wins, so older visits only fill keys that newer ones
        // lacked. For example, a newer accepted write A=3 over an older Read Flash of A=1, B=2
        // gives A=3 and B=2.
        for (const FieldRecord& field : values)
            if (known.try_emplace({field.page, field.key}, last->values.size()).second)
                last->values << field;
        // A whole read covered every page, so older visits cannot add keys. A whole read that gave
        // no fields does not stop the walk, because that visit was already skipped above.
        if (wholeRead) break;
    }
    result.value = std::move(last);
    return result;
}

Result<QStringList> HistoryStore::referencesOfModel(const QString& manufacturer,
                                                    const QString& model) {
    Result<QStringList> result;
    // DISTINCT collapses a bike's many visits, and the list is sorted by reference text.
    Prepared found =
        execute(m_database,
                QStringLiteral("SELECT DISTINCT b.reference FROM visits v JOIN bikes b "
                               "ON b.id = v.bike_id WHERE v.manufacturer = ? AND "
                               "v.model = ? ORDER BY b.reference"),
                {text(manufacturer), text(model)});
    if (!found.ok) {
        result.error = failure(found.query.lastError().text());
        return result;
    }
    while (found.query.next()) result.value << found.query.value(0).toString();
    return result;
}

Status HistoryStore::holdRecord(const QString& destination, const QString& payload) {
    // Goes through inTransaction, so holding fails on a read-only store like any other write.
    return inTransaction([&]() -> QString {
        Prepared insert =
            execute(m_database,
                    QStringLiteral("INSERT INTO held_records (destination, payload) VALUES (?, ?)"),
                    {text(destination), text(payload)});
        return insert.ok ? QString() : insert.query.lastError().text();
    });
}

Result<QList<std::pair<qint64, QString>>> HistoryStore::heldRecords(const QString& destination) {
    Result<QList<std::pair<qint64, QString>>> result;
    // Rows come back in id order, which is the order to replay them in.
    Prepared found = execute(
        m_database,
        QStringLiteral("SELECT id, payload FROM held_records WHERE destination = ? ORDER BY id"),
        {text(destination)});
    if (!found.ok) {
        result.error = failure(found.query.lastError().text());
        return result;
    }
    while (found.query.next())
        result.value << std::pair{found.query.value(0).toLongLong(),
                                  found.query.value(1).toString()};
    return result;
}

Status HistoryStore::dropHeldRecord(qint64 id) {
    // Deleting an id that is already gone is not an error, since the affected row count is not
    // checked.
    return inTransaction([&]() -> QString {
        Prepared removal =
            execute(m_database, QStringLiteral("DELETE FROM held_records WHERE id = ?"), {id});
        return removal.ok ? QString() : removal.query.lastError().text();
    });
}

}  // namespace ambrel::history
