#pragma once

// The window's history recorder on a thread of its own, so that a shop server that is slow or
// gone never holds up the window: the window hands records over and goes on; the worker says
// what became of them in one status line.

#include <QObject>
#include <QStringList>
#include <memory>

#include "history/HistoryRecorder.h"
#include "protocol/BuildProfile.h"

namespace ambrel {

class HistoryWorker final : public QObject {
    Q_OBJECT

public:
    explicit HistoryWorker(const BuildProfile& profile) : m_profile(profile) {}
    ~HistoryWorker() override;

    // Run on the worker's thread (queued calls).
    void open(const history::StoreLocation& location, const QString& localFile,
              const QString& program, const QString& backupsFolder);
    void startVisit(const history::VisitStart& visit);
    void addEvent(const QString& visitUid, const history::Event& event);
    void endVisit(const QString& visitUid, const QDateTime& end);
    void setReference(const QString& visitUid, const QString& reference);
    // Sends what waits for the shop server; called from time to time.
    void retry();
    // Ends the thread's use of the stores; the last call before the thread ends.
    void close();

signals:
    // Empty while every record reaches the store; otherwise the line for the status bar.
    void statusChanged(const QString& line);
    // The references of the latest visits, newest first.
    void referencesChanged(const QStringList& references);

private:
    void report(const history::Status& status);
    void loadReferences();

    const BuildProfile& m_profile;
    std::unique_ptr<history::HistoryRecorder> m_recorder;
    QString m_status;
};

}  // namespace ambrel
