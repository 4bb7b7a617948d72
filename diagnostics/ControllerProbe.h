#pragma once

#include <QObject>
#include <QString>

#include "diagnostics/CheckLine.h"
#include "link/Connection.h"
#include "protocol/BuildProfile.h"
#include "protocol/ResponseReader.h"

namespace ambrel {

// The controller check: the window's own Connect and baud scan (link/Connection, with its pauses
// and timer) on a port of its own, listening for the identity. It reports two lines, the open and
// the controller, then finishes. The scan gives up the way the status bar gives its advice: once
// the first request of a third cycle has gone out without an answer. Lives on the thread that
// runs it; that thread blocks in the scan's pauses as the window's does.
class ControllerProbe : public QObject {
    Q_OBJECT

public:
    explicit ControllerProbe(const BuildProfile& profile, QObject* parent = nullptr);

    // Connect on the port text, as the "Connect" button does it.
    void start(const QString& portText);
    // Closes the port; no further line comes.
    void cancel();

signals:
    void lineReady(const ambrel::CheckLine& line);
    void finished();

private:
    void onRequestSent(qint32 speed);
    void onBytes(const QByteArray& bytes);
    void finish(const CheckLine& controllerLine);

    const BuildProfile& m_profile;
    Connection m_connection;
    ResponseReader m_identity;
    qint32 m_requestSpeed = 0;
    int m_requests = 0;
    bool m_done = false;
    bool m_cancelled = false;
};

}  // namespace ambrel
