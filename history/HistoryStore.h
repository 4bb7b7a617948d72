#pragma once

// The service history on a database: one interface over Qt SQL's SQLite driver (a file on this
// computer) and its PostgreSQL driver (a shop's server), with the same schema and the same
// statements. Every value from a person or a controller reaches SQL as a bound value. Writing is
// idempotent: a visit is known by its uid and an event by its visit and sequence, so what is sent
// twice is stored once. A store of a newer schema than this program knows opens read-only.
// A store is used from the thread that opened it.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "history/HistoryRecords.h"
#include "history/StoreLocation.h"

namespace ambrel::history {

struct Status {
    QString error;  // empty on success; otherwise names the store
    bool ok() const { return error.isEmpty(); }
};

template <typename T>
struct Result {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};

class HistoryStore {
public:
    struct Opened {
        std::unique_ptr<HistoryStore> store;  // null when the store cannot be used
        QString error;
    };

    // Opens the store, creating an SQLite file (and its folder) or the schema on an empty server
    // database, and migrates it to the current version. A PostgreSQL server that does not answer
    // is given up after timeoutSeconds.
    static Opened open(const StoreLocation& location, int timeoutSeconds = 5);
    // Opens at the given schema version without migrating further (for tests of migration).
    static Opened openAtVersion(const StoreLocation& location, int version);

    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const StoreLocation& location() const { return m_location; }
    int schemaVersion() const { return m_version; }
    bool readOnly() const { return !m_readOnlyReason.isEmpty(); }
    // Why the store is read-only: the message a person sees.
    const QString& readOnlyReason() const { return m_readOnlyReason; }

    Status startVisit(const VisitStart& visit);
    Status addEvent(const QString& visitUid, const Event& event);
    Status endVisit(const QString& visitUid, const QDateTime& end);
    // Gives a visit kept under the identity alone its bike's reference.
    Status setReference(const QString& visitUid, const QString& reference);

    // Bikes with their last visit, newest first. search matches a part of the reference or the
    // model, or the start of the visit's date ("2026-12"); since keeps bikes with a visit on or
    // after that day (UTC). Visits without a reference are one row per manufacturer and model.
    Result<QList<BikeSummary>> bikes(const QString& search = {}, const QDate& since = {});
    // The bike of exactly this reference with its last visit, through the reference's index;
    // none when the history has no such bike.
    Result<std::optional<BikeSummary>> bike(const QString& reference);
    // A bike's visits, oldest first.
    Result<QList<VisitSummary>> visits(const QString& reference, const QDate& since = {});
    // Every visit, oldest first.
    Result<QList<VisitSummary>> allVisits(const QDate& since = {});
    Result<QList<VisitSummary>> visitsOfModel(const QString& manufacturer, const QString& model);
    // The visit with its events; none when there is no such visit.
    Result<std::optional<VisitDetail>> visit(qint64 id);
    Result<std::optional<VisitDetail>> visit(const QString& uid);
    // The references of the latest visits, newest first, each once.
    Result<QStringList> recentReferences(int count);
    // A bike's values as last seen (reference empty: the visits of that model without a
    // reference); none when no visit read or wrote any.
    Result<std::optional<LastValues>> lastValues(const QString& reference,
                                                 const QString& manufacturer = {},
                                                 const QString& model = {});
    // The references of the bikes of a model, each once.
    Result<QStringList> referencesOfModel(const QString& manufacturer, const QString& model);

    // The records held for another store, in order (payload as written), and their removal.
    Status holdRecord(const QString& destination, const QString& payload);
    Result<QList<std::pair<qint64, QString>>> heldRecords(const QString& destination);
    Status dropHeldRecord(qint64 id);

    // The underlying connection, for tests that look at the rows themselves.
    QSqlDatabase& database() { return m_database; }

private:
    HistoryStore(StoreLocation location, QSqlDatabase database, QString connection);
    static Opened openConnection(const StoreLocation& location, int timeoutSeconds,
                                 std::optional<int> version);

    QString failure(const QString& what) const;
    Status writable() const;
    Status inTransaction(const std::function<QString()>& work);
    Result<QList<VisitSummary>> visitList(const QString& where, const QVariantList& values,
                                          const QString& order);
    Result<std::optional<VisitDetail>> detailOf(Result<QList<VisitSummary>> found);

    StoreLocation m_location;
    QSqlDatabase m_database;
    QString m_connection;
    int m_version = 0;
    QString m_readOnlyReason;
};

}  // namespace ambrel::history
