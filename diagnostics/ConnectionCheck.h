#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "diagnostics/CheckLine.h"
#include "protocol/BuildProfile.h"

namespace ambrel {

class ControllerProbe;

// One run of the connection check for one port: the system's checks, read at once, then opening
// the port and the scan, each line reported as it is known. Runs on the thread it lives on; the
// scan blocks that thread in its pauses as Connect does.
class ConnectionCheck : public QObject {
    Q_OBJECT

public:
    explicit ConnectionCheck(const BuildProfile& profile, QObject* parent = nullptr);

    // Checks the port named as in the port field. With heldHere the program's window has the
    // port open itself: the open and the scan are not tried, and answeredAt is the speed of the
    // window's link once the controller answered it (0: no controller has answered it).
    void run(const QString& portText, bool heldHere = false, qint32 answeredAt = 0);
    // Stops the scan and closes the port; no further line comes.
    void cancel();

    const QList<CheckLine>& lines() const { return m_lines; }
    bool isFinished() const { return m_finished; }

signals:
    void lineReady(const ambrel::CheckLine& line);
    void finished();

private:
    void report(const CheckLine& line);
    void finish();

    const BuildProfile& m_profile;
    QList<CheckLine> m_lines;
    QPointer<ControllerProbe> m_probe;
    bool m_finished = false;
};

// The outcome of one port's report for a caller that sums it up: the controller answered, the
// port is not usable (a PROBLEM about the port itself), or the port is fine and nothing answered.
enum class CheckOutcome { ControllerAnswered, PortProblem, NoAnswer };
CheckOutcome outcomeOf(const QList<CheckLine>& lines);

}  // namespace ambrel
