/*
 * Runs the history recorder on the worker's thread and turns what happens to it into two signals:
 * one status line and the list of recent visit references. open builds the recorder, imports the
 * backups once when its store can be written, then reports the status and loads the references.
 * The visit calls pass straight to the recorder and report afterwards; endVisit also reloads the
 * references. After close drops the recorder, every call returns at its null check.
 */
#include "ui/history/HistoryWorker.h"

#include "history/BackupImport.h"

namespace ambrel {

HistoryWorker::~HistoryWorker() = default;

void HistoryWorker::open(const history::StoreLocation& location, const QString& localFile,
                         const QString& program, const QString& backupsFolder) {
    // A second open replaces the earlier recorder; a missing or read-only store skips the import.
    m_recorder = std::make_unique<history::HistoryRecorder>(location, localFile);
    history::HistoryStore* store = m_recorder->store();
    if (store && !store->readOnly()) {
        const history::ImportResult imported =
            history::importBackupsOnce(*store, program, backupsFolder, m_profile);
        // The import message bypasses m_status, so the report that follows replaces it only when
        // the recorder's line differs from the last line reported.
        if (!imported.error.isEmpty())
            emit statusChanged(
                tr("History: the backups were not all imported: %1").arg(imported.error));
    }
    report({});
    loadReferences();
}

void HistoryWorker::report(const history::Status& status) {
    (void)status;
    const QString line = m_recorder ? m_recorder->statusLine() : QString();
    // A repeated line, such as the empty one while all goes well, emits nothing.
    if (line == m_status) return;
    m_status = line;
    emit statusChanged(line);
}

void HistoryWorker::loadReferences() {
    history::HistoryStore* store = m_recorder ? m_recorder->store() : nullptr;
    if (!store) return;
    // The 30 most recent references; on failure nothing is emitted and the window keeps its last
    // list.
    const auto references = store->recentReferences(30);
    if (references.ok()) emit referencesChanged(references.value);
}

void HistoryWorker::startVisit(const history::VisitStart& visit) {
    if (m_recorder) report(m_recorder->startVisit(visit));
}

void HistoryWorker::addEvent(const QString& visitUid, const history::Event& event) {
    if (m_recorder) report(m_recorder->addEvent(visitUid, event));
}

void HistoryWorker::endVisit(const QString& visitUid, const QDateTime& end) {
    if (!m_recorder) return;
    report(m_recorder->endVisit(visitUid, end));
    loadReferences();
}

void HistoryWorker::setReference(const QString& visitUid, const QString& reference) {
    if (m_recorder) report(m_recorder->setReference(visitUid, reference));
}

void HistoryWorker::retry() {
    // With nothing held there is nothing to send and no status change to report.
    if (!m_recorder || m_recorder->heldCount() == 0) return;
    m_recorder->sendHeld();
    report({});
}

void HistoryWorker::close() { m_recorder.reset(); }

}  // namespace ambrel
