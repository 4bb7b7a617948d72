#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "history/VisitLog.h"
#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ControllerResponses.h"
#include "protocol/PendingOperation.h"

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;

namespace ambrel {

class HistoryDialog;
class HistoryWorker;

// What the history needs of the window, as functions, so that it knows no window class.
struct HistorySources {
    const BuildProfile* profile = nullptr;
    // The pages' values as shown, and as the controller last reported them.
    std::function<ParameterSet()> shown;
    // Puts values into the pages, as Compare's Apply Selected does: nothing is sent.
    std::function<void(const FieldUpdates&)> apply;
    // A line in the status bar.
    std::function<void(const QString&)> showNote;
    // The "Bike:" field beside the port.
    QComboBox* bikeList = nullptr;
};

// The service history in the window: each connection recorded as a visit from the identity to
// Close, through a VisitLog whose records a worker thread keeps (the store is opened only once
// the window is shown, and a store that cannot be reached costs a line in the status bar, never
// the work); the "Bike:" field; "File" > "History…" (Ctrl+H).
class HistoryTools final : public QObject, private history::VisitSink {
    Q_OBJECT

public:
    HistoryTools(QMainWindow& window, QMenu* fileMenu, HistorySources sources);
    ~HistoryTools() override;

    // Opens the store the settings name (AMBREL_HISTORY first), in the background.
    void start();
    // The settings may name another store or technician now.
    void settingsChanged();

    // What the window sees of the controller.
    void controllerIdentified(const ControllerInfo& info, const QString& port, int speed);
    void controllerReported(const FieldUpdates& values, PendingOperation pending);
    void readFlashCompleted();
    // A command button was pressed, with the pages' values as they will go out.
    void commandStarting(Command command);
    // An entry check stopped a command before anything went out.
    void entryRefused();
    // The program showed a field of a page; while a write awaits its answer, that is the field
    // the controller refused.
    void fieldShown(Page page, std::string_view key, PendingOperation pending);
    // Review Changes: the controller accepted these values.
    void reviewWriteAccepted(const FieldUpdates& values);
    void torqueRecorded(const QString& file, double spanSeconds, double minimum, double maximum,
                        double mean);
    void reportMade(const QString& file);
    // Close, or the port gone.
    void linkClosed();

    history::VisitLog& log() { return m_log; }
    QAction* historyAction() const { return m_action; }
    // Null until first opened.
    HistoryDialog* dialog() const { return m_dialog; }
    void openHistory();
    // The status line of the history: empty while every record reaches the store.
    const QString& statusLine() const { return m_status; }
    // Waits until the worker has handled every record handed over so far (for tests).
    void flush();

signals:
    void statusChanged(const QString& line);

private:
    void startVisit(const history::VisitStart& visit) override;
    void addEvent(const QString& visitUid, const history::Event& event) override;
    void endVisit(const QString& visitUid, const QDateTime& end) override;
    void setReference(const QString& visitUid, const QString& reference) override;
    void openStore();
    QString reference() const;
    void referencesChanged(const QStringList& references);

    QMainWindow& m_window;
    HistorySources m_sources;
    history::VisitLog m_log;
    QThread m_thread;
    HistoryWorker* m_worker = nullptr;
    QTimer m_retry;
    QAction* m_action = nullptr;
    HistoryDialog* m_dialog = nullptr;
    QString m_status;
    QString m_program;
    bool m_started = false;
};

}  // namespace ambrel
