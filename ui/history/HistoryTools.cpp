/*
 * Records each controller connection as a visit and keeps the history store on a background
 * thread. Window events go into m_log, which is built with this object and reports back through
 * the private VisitSink overrides. Each of those overrides queues the matching HistoryWorker call
 * on m_thread. The worker's status line and reference list come back as signals on this object's
 * thread. start() must run first: before it no visit is begun, the thread is not running and no
 * store is opened.
 */
#include "ui/history/HistoryTools.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSysInfo>

#include "files/BackupStore.h"
#include "history/StoreLocation.h"
#include "protocol/PageTable.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/ShowInFront.h"
#include "ui/history/HistoryDialog.h"
#include "ui/history/HistoryWorker.h"

namespace ambrel {

namespace {

// While started, the worker's retry is queued every 15 seconds.
constexpr int kRetryMs = 15000;

}  // namespace

HistoryTools::HistoryTools(QMainWindow& window, QMenu* fileMenu, HistorySources sources)
    : QObject(&window),
      m_window(window),
      m_sources(std::move(sources)),
      m_log(*this),
      m_program(toQString(m_sources.profile->programName)) {
    m_action = fileMenu->addAction(tr("His&tory…"), this, &HistoryTools::openHistory);
    m_action->setObjectName(ambrel::objectName(NamedWidget::HistoryAction));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    // The Bike field becomes an editable combo with a case-insensitive "contains" completer over
    // its own items; NoInsert keeps typed text from being added as a new item.
    if (QComboBox* bikes = m_sources.bikeList) {
        bikes->setEditable(true);
        bikes->setInsertPolicy(QComboBox::NoInsert);
        auto* completer = new QCompleter(bikes->model(), bikes);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        bikes->setCompleter(completer);
        bikes->lineEdit()->setPlaceholderText(tr("frame number or job"));
        bikes->setToolTip(
            tr("The bike's reference (frame number, job or customer reference) "
               "under which this visit is kept in the service history"));
        // A reference typed while connected names the visit under way.
        connect(bikes->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            // Only a visit under way with a non-empty reference is renamed.
            if (m_log.active() && !reference().isEmpty()) m_log.setReference(reference());
        });
    }

    // Created without a parent so it can be moved to the thread. deleteLater on finished deletes
    // it in that thread once the loop stops.
    m_worker = new HistoryWorker(*m_sources.profile);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // An empty line clears the stored status but is not shown as a note.
    connect(m_worker, &HistoryWorker::statusChanged, this, [this](const QString& line) {
        m_status = line;
        if (!line.isEmpty() && m_sources.showNote) m_sources.showNote(line);
        emit statusChanged(line);
    });
    connect(m_worker, &HistoryWorker::referencesChanged, this, &HistoryTools::referencesChanged);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        // Queued, so retry runs on the worker thread rather than on the timer's thread.
        QMetaObject::invokeMethod(m_worker, &HistoryWorker::retry, Qt::QueuedConnection);
    });
}

// With the thread running, the visit's end is handed over first and close is queued behind it,
// before quit and wait. Without a started thread the worker never moved and is deleted here.
HistoryTools::~HistoryTools() {
    if (m_thread.isRunning()) {
        m_log.end();
        QMetaObject::invokeMethod(m_worker, &HistoryWorker::close, Qt::QueuedConnection);
        m_thread.quit();
        m_thread.wait();
    } else {
        delete m_worker;
    }
}

void HistoryTools::start() {
    // Repeated calls do nothing.
    if (m_started) return;
    m_started = true;
    m_thread.setObjectName(QStringLiteral("history"));
    m_thread.start(QThread::LowPriority);
    openStore();
    m_retry.start();
}

// A location that fails to parse sets and shows the status and queues nothing. Otherwise each
// value is copied into a local so the lambda captures copies and runs on the worker thread without
// touching this object.
void HistoryTools::openStore() {
    const history::ParsedLocation location = history::configuredLocation(m_program);
    if (!location.ok()) {
        m_status = tr("History not recorded: %1").arg(location.error);
        if (m_sources.showNote) m_sources.showNote(m_status);
        emit statusChanged(m_status);
        return;
    }
    const history::StoreLocation where = location.location;
    const QString local = history::defaultHistoryFile();
    const QString program = m_program;
    const QString backups = BackupStore::defaultFolder();
    HistoryWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [worker, where, local, program, backups] { worker->open(where, local, program, backups); },
        Qt::QueuedConnection);
}

void HistoryTools::settingsChanged() {
    // Before start() nothing is reopened; start() reads the settings anyway.
    if (m_started) openStore();
}

// The empty call is queued behind every earlier call and blocks until the worker reaches it. It is
// skipped when the thread is not running, because such a call would never return.
void HistoryTools::flush() {
    if (!m_thread.isRunning()) return;
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}

QString HistoryTools::reference() const {
    return m_sources.bikeList ? m_sources.bikeList->currentText().trimmed() : QString();
}

// clear() also erases the typed text, so the list is refilled with no item current and the typed
// text is put back.
void HistoryTools::referencesChanged(const QStringList& references) {
    QComboBox* bikes = m_sources.bikeList;
    if (!bikes) return;
    const QString typed = bikes->currentText();
    bikes->clear();
    bikes->addItems(references);
    bikes->setCurrentIndex(-1);
    bikes->setEditText(typed);
}

void HistoryTools::controllerIdentified(const ControllerInfo& info, const QString& port,
                                        int speed) {
    // Before start() no visit is begun. The technician is read from the settings at each
    // connection.
    if (!m_started) return;
    history::VisitStart visit;
    visit.reference = reference();
    visit.identity = history::identityOf(info);
    visit.host = QSysInfo::machineHostName();
    visit.technician = history::loadHistorySettings(m_program).technician;
    visit.port = port;
    visit.speed = speed;
    visit.program = m_program;
    m_log.begin(visit);
}

void HistoryTools::controllerReported(const FieldUpdates& values, PendingOperation pending) {
    switch (pending) {
        case PendingOperation::Read:
            // Reads and flash reads differ only in the flag; both kinds of write count as
            // accepted, and any other pending state is ignored.
            m_log.pageRead(values, false);
            break;
        case PendingOperation::FlashRead:
            m_log.pageRead(values, true);
            break;
        case PendingOperation::Write:
        case PendingOperation::FlashWrite:
            m_log.writeAccepted(values);
            break;
        default:
            break;
    }
}

void HistoryTools::readFlashCompleted() { m_log.readFlashCompleted(); }

// WriteFlash logs every page of the profile, a page's write command logs that one page as a
// one-element span, and any other command marks pending writes as unanswered.
void HistoryTools::commandStarting(Command command) {
    if (!m_log.active()) return;
    if (command == Command::WriteFlash) {
        m_log.writeSent(m_sources.profile->pages, m_sources.shown());
        return;
    }
    if (const PageRow* row = pageRowOf(command); row && row->write == command) {
        const Page page = row->page;
        m_log.writeSent(std::span(&page, 1), m_sources.shown());
        return;
    }
    // Another command: a write still awaiting its answer got none.
    m_log.writesUnanswered();
}

void HistoryTools::entryRefused() { m_log.writeNotSent(); }

void HistoryTools::fieldShown(Page page, std::string_view key, PendingOperation pending) {
    if (pending != PendingOperation::Write && pending != PendingOperation::FlashWrite) return;
    // The field's display name, or the raw key when no field has it.
    const ParameterField* field = findField(page, key);
    m_log.writeRefused(page, field ? toQString(field->name) : toQString(key));
}

// Splits consecutive runs of the same page: updates for pages A, A, B give one write of two values
// and then one of one. The order A, B, A gives three writes.
void HistoryTools::reviewWriteAccepted(const FieldUpdates& values) {
    if (values.empty()) return;
    // A run of Write Selected writes page by page: each accepted page is one write.
    FieldUpdates page;
    for (const auto& update : values) {
        if (!page.empty() && page.front().first->page != update.first->page) {
            m_log.writeAccepted(page);
            page.clear();
        }
        page.push_back(update);
    }
    m_log.writeAccepted(page);
}

void HistoryTools::torqueRecorded(const QString& file, double spanSeconds, double minimum,
                                  double maximum, double mean) {
    m_log.torqueRecorded(file, spanSeconds, minimum, maximum, mean);
}

// The report is logged by file name only, with the SHA-256 hex of its content, or an empty hash
// when the file cannot be opened.
void HistoryTools::reportMade(const QString& file) {
    QFile read(file);
    QString sha;
    if (read.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&read);
        sha = QString::fromLatin1(hash.result().toHex());
    }
    m_log.reportMade(QFileInfo(file).fileName(), sha);
}

void HistoryTools::linkClosed() { m_log.end(); }

// Like the three overrides after it, this queues the call on the worker thread with its arguments
// captured by value, so they outlive the caller.
void HistoryTools::startVisit(const history::VisitStart& visit) {
    HistoryWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, visit] { worker->startVisit(visit); }, Qt::QueuedConnection);
}

void HistoryTools::addEvent(const QString& visitUid, const history::Event& event) {
    HistoryWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, visitUid, event] { worker->addEvent(visitUid, event); },
        Qt::QueuedConnection);
}

void HistoryTools::endVisit(const QString& visitUid, const QDateTime& end) {
    HistoryWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, visitUid, end] { worker->endVisit(visitUid, end); },
        Qt::QueuedConnection);
}

void HistoryTools::setReference(const QString& visitUid, const QString& reference) {
    HistoryWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, visitUid, reference] { worker->setReference(visitUid, reference); },
        Qt::QueuedConnection);
}

void HistoryTools::openHistory() {
    // The dialog is built once. Its location function reads the settings again at each refresh.
    if (!m_dialog) {
        m_dialog = keptSecondary(new HistoryDialog(
            *m_sources.profile,
            {.apply = m_sources.apply,
             .location = [this] { return history::configuredLocation(m_program); },
             .shown = m_sources.shown},
            &m_window));
    }
    // Waits for queued records first, so the dialog's own view of the store holds them.
    flush();
    m_dialog->refresh();
    showInFront(*m_dialog);
}

}  // namespace ambrel
