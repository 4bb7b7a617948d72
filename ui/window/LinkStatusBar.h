#pragma once

// The window's status bar: one line that says what the link is doing (see LinkStatusText), fed
// by the events of the connection, the protocol and the monitor; a backup that could not be
// written shows there for a while. Nothing here polls a widget.

#include <QElapsedTimer>
#include <QStatusBar>
#include <QTimer>

#include "BuildProfile.h"
#include "LinkStatusText.h"

class QLabel;

namespace ambrel {

class Connection;

class LinkStatusBar final : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kMessageMs = 15000;

    // The profile gives the candidate speeds of one scan cycle and the line speed after the scan.
    explicit LinkStatusBar(const BuildProfile& profile, QWidget* parent = nullptr);

    // The link's line as it stands now.
    QString lineText() const;
    // The "Check Connection…" link, shown while the scan gives its advice.
    QLabel* connectionCheckLink() const { return m_checkLink; }

    // Takes the scan's events and the link's end from the connection.
    void follow(Connection& connection);

    // A baud-switch request went out at this speed.
    void scanRequestSent(int speed);
    // The controller answered the scan; its identity may follow.
    void scanAnswered();
    void identified(const QString& manufacturer, const QString& model);
    // The scan ended without an answer (the request could not be sent), or Close ran.
    void linkDown();

    // A command is about to wait for its answer; its name ("Read Basic") is shown while it waits.
    void commandStarted(const QString& name);
    // Whether a command waits for an answer; the name is the one given last to commandStarted,
    // or the name given here when not empty ("Read Flash" for a whole chain).
    void waitingChanged(bool waiting, const QString& name = {});
    // The torque sensor is read every intervalMs, or no longer.
    void pollingChanged(bool polling, int intervalMs);

    // Shown in place of the link's line for kMessageMs.
    void showProblem(const QString& text);

signals:
    // The link's line has a new text.
    void lineChanged(const QString& text);
    // The "Check Connection…" link was followed; it is offered while the scan gives its advice.
    void connectionCheckRequested();

private:
    void update();
    // A screen reader hears the bar's name: what it is and the text it shows, the line or a
    // message in its place.
    void updateAccessibleName();

    QLabel* m_line;
    QLabel* m_checkLink;
    LinkStatus m_status;
    QString m_command;
    bool m_waiting = false;
    bool m_clockStarted = false;  // by a command since the last change of the wait
    QElapsedTimer m_waited;
    QTimer m_tick;
};

}  // namespace ambrel
