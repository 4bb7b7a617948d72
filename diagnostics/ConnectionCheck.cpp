/*
 * Runs one connection check for a port and gathers its lines. The system checks are read from one
 * snapshot and reported at once. The open and the scan are then either reported as not tried,
 * replaced by the main window's lines, or handed to a ControllerProbe whose lineReady and finished
 * signals feed report and finish. Once cancel or finish has set m_finished, report and finish do
 * nothing, so no line is kept or emitted after that. outcomeOf sums up a list of lines for a
 * caller.
 */
#include "diagnostics/ConnectionCheck.h"

#include <algorithm>

#include "diagnostics/ConnectionChecks.h"
#include "diagnostics/ControllerProbe.h"
#include "diagnostics/SystemSnapshot.h"
#include "link/PortList.h"

namespace ambrel {

ConnectionCheck::ConnectionCheck(const BuildProfile& profile, QObject* parent)
    : QObject(parent), m_profile(profile) {}

void ConnectionCheck::run(const QString& portText, bool heldHere, qint32 answeredAt) {
    // Clearing the lines and resetting m_finished lets the same object run again, and lets report
    // accept lines again.
    m_lines.clear();
    m_finished = false;
    const QString text = portText.trimmed();
    const SystemSnapshot system = readSystem(QStringLiteral("/"), deviceNameFor(text, true));
    // Every system check reads this one snapshot, so the six lines describe the same moment.
    QList<CheckLine> lines = systemChecks(system);
    if (text.isEmpty()) {
        // systemChecks puts the device line first, so index 0 is the device line that this
        // replaces.
        lines[0] = {QLatin1String(checks::kDevice), CheckStatus::Problem,
                    QStringLiteral("No serial port to check."),
                    QStringLiteral("Plug the adapter in; if it is plugged in, see the driver "
                                   "line.")};
    }
    // A device that does not exist is not opened: the ports that do are named instead.
    const bool missing = !text.isEmpty() && system.platformSupported && !system.device.exists;
    if (missing) lines[0].message += u' ' + existingPortsText(availablePorts());
    for (const CheckLine& line : lines) report(line);

    if (text.isEmpty() || missing) {
        const QString reason = text.isEmpty() ? QStringLiteral("there is no port.")
                                              : QStringLiteral("the device does not exist.");
        report(notTried(checks::kOpen, reason));
        report(notTried(checks::kController, reason));
        finish();
        return;
    }
    if (heldHere) {
        for (const CheckLine& line : heldPortLines(answeredAt)) report(line);
        finish();
        return;
    }
    // The probe is a child of this object and is deleted later once it has finished. m_probe is a
    // QPointer, so cancel sees null once the probe is gone.
    auto* probe = new ControllerProbe(m_profile, this);
    m_probe = probe;
    connect(probe, &ControllerProbe::lineReady, this, &ConnectionCheck::report);
    connect(probe, &ControllerProbe::finished, this, [this, probe] {
        probe->deleteLater();
        finish();
    });
    probe->start(text);
}

void ConnectionCheck::cancel() {
    if (m_probe) {
        m_probe->cancel();
        m_probe->deleteLater();
    }
    m_finished = true;
}

void ConnectionCheck::report(const CheckLine& line) {
    if (m_finished) return;
    m_lines.append(line);
    emit lineReady(line);
}

void ConnectionCheck::finish() {
    if (m_finished) return;
    m_finished = true;
    emit finished();
}

// An Ok controller line wins over any port problem. Otherwise one Problem among the port lines
// gives PortProblem, and anything else, an empty list included, gives NoAnswer.
CheckOutcome outcomeOf(const QList<CheckLine>& lines) {
    const bool answered = std::any_of(lines.begin(), lines.end(), [](const CheckLine& line) {
        return line.check == QLatin1String(checks::kController) && line.status == CheckStatus::Ok;
    });
    if (answered) return CheckOutcome::ControllerAnswered;
    const bool portProblem = std::any_of(lines.begin(), lines.end(), [](const CheckLine& line) {
        return isPortCheck(line) && line.status == CheckStatus::Problem;
    });
    return portProblem ? CheckOutcome::PortProblem : CheckOutcome::NoAnswer;
}

}  // namespace ambrel
