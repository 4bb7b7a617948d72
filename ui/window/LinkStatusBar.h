#pragma once

// The window's status bar: one line that says what the link is doing (see LinkStatusText), fed
// by the events of the connection, the protocol and the monitor. A note (a file loaded or saved, an
// entry refused, a command that replaced one without an answer, a problem) shows in its place for
// a while, and a running recording shows at the right. Texts too long for the window are cut
// short with the whole text in the tooltip; the bar never widens the window. Nothing here polls a
// widget.

#include <QElapsedTimer>
#include <QStatusBar>
#include <QTimer>

class QLabel;

#include "protocol/BuildProfile.h"
#include "protocol/LinkStatusText.h"
#include "protocol/PendingOperation.h"

namespace ambrel {

class Connection;
class ElidedLabel;

class LinkStatusBar final : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kMessageMs = 15000;

    // The profile gives the candidate speeds of one scan cycle and the line speed after the scan.
    explicit LinkStatusBar(const BuildProfile& profile, QWidget* parent = nullptr);

    // The link's line as it stands now, whatever note covers it.
    QString lineText() const;
    // What the bar shows: the note while one shows, else the link's line.
    QString shownText() const;
    ElidedLabel* shownLabel() const { return m_shown; }
    // The "Check Connection…" link, shown while the scan gives its advice.
    QLabel* connectionCheckLink() const { return m_checkLink; }
    // "Recording torque to ride.csv" while a recording runs, else empty.
    QString recordingText() const;

    // Takes the scan's events and the link's end from the connection.
    void follow(Connection& connection);

    // A baud-switch request went out at this speed.
    void scanRequestSent(int speed);
    // The controller answered the scan; its identity may follow.
    void scanAnswered();
    void identified(const QString& manufacturer, const QString& model);
    // The scan ended without an answer (the request could not be sent), or Close ran.
    void linkDown();
    // The port's device went away while the port was open.
    void portGone();

    // A command runs from commandStarted to commandFinished; a request that goes out meanwhile
    // is shown under its name ("Read Basic") while it waits.
    void commandStarted(const QString& name);
    void commandFinished();
    // A request went out: the line waits for its answer. Outside a command it keeps the name of
    // the running chain, else that of the request before.
    void requestSent();
    // A request could not go out: nothing waits.
    void requestRefused();
    // The answer to the request out has arrived and is being handled, whatever box follows.
    void answerHandled();
    // The pending operation changed; Idle (a page tab clicked, an operation ended) ends a wait.
    void pendingOperationChanged(PendingOperation operation);
    // The torque sensor is read every intervalMs, or no longer.
    void pollingChanged(bool polling, int intervalMs);
    // The recording of torque samples into a file runs, or no longer.
    void recordingChanged(bool recording, const QString& path);

    // Shown in place of the link's line for kMessageMs.
    void showProblem(const QString& text);
    void showNote(const QString& text);

signals:
    // The link's line has a new text.
    void lineChanged(const QString& text);
    // The "Check Connection…" link was followed; it is offered while the scan gives its advice.
    void connectionCheckRequested();

private:
    void update();
    void showCurrent();
    // A screen reader hears the bar's name: what it is and the text it shows, the line or a
    // note in its place.
    void updateAccessibleName();

    ElidedLabel* m_shown;
    ElidedLabel* m_recording;
    QLabel* m_checkLink;
    QString m_lineText;
    LinkStatus m_status;
    QString m_command;     // the command running now; empty outside one
    QString m_chain;       // "Read Flash" or "Write Flash" while a chain is pending
    QString m_waitingFor;  // the name of the request out
    bool m_waiting = false;
    QElapsedTimer m_waited;
    QTimer m_tick;
};

}  // namespace ambrel
