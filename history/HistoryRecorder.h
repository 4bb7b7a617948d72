#pragma once

// Records a program's visits into its store. When the store is a shop's server that cannot be
// reached, or goes away during a visit, the records wait in this computer's SQLite store, in
// order, and are sent when the server answers again, each once, also by a later run of the
// program. A failure of the history never stops the work on the controller: the calls say what
// went wrong and statusLine() says it in one line.

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <memory>

#include "history/HistoryStore.h"

namespace ambrel::history {

class HistoryRecorder {
public:
    // retrySeconds: how long after a failed attempt the server is tried again.
    explicit HistoryRecorder(StoreLocation store, QString localFile = defaultHistoryFile(),
                             int retrySeconds = 15);
    ~HistoryRecorder();

    Status startVisit(const VisitStart& visit);
    Status addEvent(const QString& visitUid, const Event& event);
    Status endVisit(const QString& visitUid, const QDateTime& end);
    Status setReference(const QString& visitUid, const QString& reference);

    // Sends what is held for the server, oldest first; true when nothing is left.
    bool sendHeld();
    // The records waiting for the server.
    int heldCount();
    // Empty while everything reaches the store; otherwise the line for the status bar.
    QString statusLine() const { return m_statusLine; }
    // The store recorded into, once it could be opened (for the lists).
    HistoryStore* store();

private:
    bool serverStore() const { return m_location.kind == StoreLocation::Kind::PostgreSQL; }
    Status record(const QJsonObject& payload);
    Status apply(HistoryStore& store, const QJsonObject& payload);
    HistoryStore* primary();
    HistoryStore* local();
    bool connectionAlive();
    void lostServer(const QString& why);
    void updateStatus();

    StoreLocation m_location;
    QString m_localFile;
    int m_retrySeconds;
    std::unique_ptr<HistoryStore> m_primary;
    std::unique_ptr<HistoryStore> m_local;
    QElapsedTimer m_sinceAttempt;
    QString m_lastError;
    QString m_statusLine;
    int m_held = -1;  // unknown until counted
};

}  // namespace ambrel::history
