/*
 * Sends each visit record either straight to a file store or, for a PostgreSQL server, through a
 * queue held in a local store whenever the server does not answer. The public record calls wrap
 * their data in a JSON payload with record, visit and body. record() delivers it or holds it, and
 * apply() unpacks it into the matching HistoryStore call. primary() reopens the server at most
 * once per retry interval, m_held caches the queue's length, and every path ends in updateStatus()
 * so that statusLine() shows the last outcome.
 */
#include "history/HistoryRecorder.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSqlQuery>

#include "history/RecordJson.h"

namespace ambrel::history {

namespace {

QString tr(const char* source, int n = -1) {
    return QCoreApplication::translate("ambrel::history::HistoryRecorder", source, nullptr, n);
}

}  // namespace

HistoryRecorder::HistoryRecorder(StoreLocation store, QString localFile, int retrySeconds)
    : m_location(std::move(store)),
      m_localFile(std::move(localFile)),
      m_retrySeconds(retrySeconds) {}

HistoryRecorder::~HistoryRecorder() = default;

HistoryStore* HistoryRecorder::store() { return primary(); }

HistoryStore* HistoryRecorder::primary() {
    if (m_primary) return m_primary.get();
    // After a failed open or a lost server, no new open is tried until retrySeconds have passed.
    // With 15, calls within 15000 ms return null without touching the network.
    if (m_sinceAttempt.isValid() && m_sinceAttempt.elapsed() < m_retrySeconds * 1000LL)
        return nullptr;
    m_sinceAttempt.start();
    HistoryStore::Opened opened = HistoryStore::open(m_location);
    m_primary = std::move(opened.store);
    m_lastError = opened.error;
    // A store that opened read-only is kept, but its reason becomes the status line.
    if (m_primary && m_primary->readOnly()) m_lastError = m_primary->readOnlyReason();
    updateStatus();
    return m_primary.get();
}

HistoryStore* HistoryRecorder::local() {
    if (!m_local) {
        StoreLocation location;
        location.file = m_localFile;
        HistoryStore::Opened opened = HistoryStore::open(location);
        m_local = std::move(opened.store);
        // m_local stays null after a failed open, so the open is tried again on the next call.
        if (!m_local) m_lastError = opened.error;
    }
    return m_local.get();
}

bool HistoryRecorder::connectionAlive() {
    // Tells a refused statement, where the connection still answers, from a lost server. Only a
    // lost server drops m_primary.
    if (!m_primary) return false;
    QSqlQuery query(m_primary->database());
    return query.exec(QStringLiteral("SELECT 1"));
}

void HistoryRecorder::lostServer(const QString& why) {
    // Restarting the timer makes primary() wait a full retry interval before it reconnects.
    m_primary.reset();
    m_lastError = why;
    m_sinceAttempt.start();
}

int HistoryRecorder::heldCount() {
    if (!serverStore()) return 0;
    // -1 means not yet counted. The query runs once, and later changes adjust m_held directly.
    if (m_held < 0) {
        HistoryStore* store = local();
        m_held =
            store ? static_cast<int>(store->heldRecords(m_location.describe()).value.size()) : 0;
    }
    return m_held;
}

void HistoryRecorder::updateStatus() {
    const int held = serverStore() ? heldCount() : 0;
    // Held records take precedence over an error message in the status line.
    if (held > 0)
        m_statusLine = held == 1
                           ? tr("History: %n record held on this computer until the shop server "
                                "answers.",
                                held)
                           : tr("History: %n records held on this computer until the shop server "
                                "answers.",
                                held);
    else if (!m_lastError.isEmpty())
        m_statusLine = tr("History not recorded: %1").arg(m_lastError);
    else
        m_statusLine.clear();
}

Status HistoryRecorder::apply(HistoryStore& store, const QJsonObject& payload) {
    const QString kind = payload.value(QStringLiteral("record")).toString();
    const QString uid = payload.value(QStringLiteral("visit")).toString();
    const QJsonObject body = payload.value(QStringLiteral("body")).toObject();
    // A start takes its uid from the body, while the other kinds take it from the payload's visit
    // field.
    if (kind == QLatin1String("start")) return store.startVisit(visitStartFromJson(body));
    if (kind == QLatin1String("event")) return store.addEvent(uid, eventFromJson(body));
    if (kind == QLatin1String("end"))
        return store.endVisit(
            uid,
            QDateTime::fromString(body.value(QStringLiteral("end")).toString(), Qt::ISODateWithMs));
    if (kind == QLatin1String("reference"))
        return store.setReference(uid, body.value(QStringLiteral("reference")).toString());
    // An unknown kind returns an error, so sendHeld stops at that record rather than dropping it.
    return {tr("A held record of an unknown kind (%1) is skipped.").arg(kind)};
}

bool HistoryRecorder::sendHeld() {
    // Only a server store ever holds records, so a file store has nothing pending.
    if (!serverStore()) return true;
    if (heldCount() == 0) return true;
    HistoryStore* server = primary();
    HistoryStore* holder = local();
    // If either store is missing, for instance the server is inside its retry wait or the local
    // file cannot be opened, the queue is left as it is.
    if (!server || !holder) return false;
    const QString destination = m_location.describe();
    const auto held = holder->heldRecords(destination);
    if (!held.ok()) {
        m_lastError = held.error;
        updateStatus();
        return false;
    }
    // Records are applied in the order heldRecords returns them. The first failure stops the loop,
    // so every later record stays behind the one that failed.
    for (const auto& [id, payload] : held.value) {
        const Status sent = apply(*server, QJsonDocument::fromJson(payload.toUtf8()).object());
        if (!sent.ok()) {
            if (!connectionAlive())
                lostServer(sent.error);
            else
                m_lastError = sent.error;
            updateStatus();
            return false;
        }
        // Sent, then dropped: stopped in between, the record is sent again and stored once.
        holder->dropHeldRecord(id);
        // m_held is decremented alongside the drop, so heldCount stays right without querying
        // again.
        --m_held;
    }
    m_lastError.clear();
    updateStatus();
    return m_held == 0;
}

Status HistoryRecorder::record(const QJsonObject& payload) {
    // A file store is written directly, and its errors are returned without anything being held.
    if (!serverStore()) {
        HistoryStore* store = primary();
        if (!store) return {m_lastError};
        Status status = apply(*store, payload);
        m_lastError = status.error;
        updateStatus();
        return status;
    }
    // While anything is held, later records wait behind it, so that they arrive in order.
    if (sendHeld()) {
        // primary() may return null during the retry wait, which falls through to holding the
        // record.
        if (HistoryStore* server = primary()) {
            const Status sent = apply(*server, payload);
            if (sent.ok()) {
                m_lastError.clear();
                updateStatus();
                return sent;
            }
            if (connectionAlive()) {
                m_lastError = sent.error;
                updateStatus();
                return sent;
            }
            // Once the server is lost, this payload falls through and is held locally.
            lostServer(sent.error);
        }
    }
    HistoryStore* holder = local();
    if (!holder) {
        updateStatus();
        return {m_lastError};
    }
    const Status held = holder->holdRecord(
        m_location.describe(),
        QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    if (!held.ok()) {
        m_lastError = held.error;
        updateStatus();
        return held;
    }
    // The count is adjusted only when it is already known. If it is unknown, the next heldCount
    // query includes this record.
    if (m_held >= 0) ++m_held;
    updateStatus();
    return {};
}

Status HistoryRecorder::startVisit(const VisitStart& visit) {
    return record({{QStringLiteral("record"), QStringLiteral("start")},
                   {QStringLiteral("visit"), visit.uid},
                   {QStringLiteral("body"), toJson(visit)}});
}

Status HistoryRecorder::addEvent(const QString& visitUid, const Event& event) {
    return record({{QStringLiteral("record"), QStringLiteral("event")},
                   {QStringLiteral("visit"), visitUid},
                   {QStringLiteral("body"), toJson(event)}});
}

Status HistoryRecorder::endVisit(const QString& visitUid, const QDateTime& end) {
    // The time is fixed to its current offset from UTC before formatting, so the text carries that
    // offset.
    return record(
        {{QStringLiteral("record"), QStringLiteral("end")},
         {QStringLiteral("visit"), visitUid},
         {QStringLiteral("body"),
          QJsonObject{{QStringLiteral("end"),
                       end.toOffsetFromUtc(end.offsetFromUtc()).toString(Qt::ISODateWithMs)}}}});
}

Status HistoryRecorder::setReference(const QString& visitUid, const QString& reference) {
    return record(
        {{QStringLiteral("record"), QStringLiteral("reference")},
         {QStringLiteral("visit"), visitUid},
         {QStringLiteral("body"), QJsonObject{{QStringLiteral("reference"), reference}}}});
}

}  // namespace ambrel::history
