#include "cli/DoctorCommand.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "cli/OutputFormat.h"
#include "cli/StopSignal.h"
#include "diagnostics/ConnectionCheck.h"
#include "link/PortList.h"
#include "protocol/Profiles.h"

namespace ambrel::cli {

namespace {

constexpr int kStopLookMs = 50;

void print(const QString& text) {
    std::fputs(text.toStdString().c_str(), stdout);
    std::fflush(stdout);
}

// One port's report; false when a stop signal ended it.
bool checkPort(const BuildProfile& profile, const QString& port, bool json,
               QList<CheckLine>& lines) {
    ConnectionCheck check(profile);
    QEventLoop loop;
    QObject::connect(&check, &ConnectionCheck::lineReady, &loop, [json](const CheckLine& line) {
        if (!json) print(lineText(line) + u'\n');
    });
    QObject::connect(&check, &ConnectionCheck::finished, &loop, &QEventLoop::quit);
    QTimer stopLook;
    QObject::connect(&stopLook, &QTimer::timeout, &loop, [&] {
        if (!stopRequested()) return;
        check.cancel();
        loop.quit();
    });
    stopLook.start(kStopLookMs);
    check.run(port);
    if (!check.isFinished()) loop.exec();
    lines += check.lines();
    return !stopRequested();
}

// One port's report: the port as it was checked, and its lines.
struct PortReport {
    QString port;  // empty: there was no port to check
    QList<CheckLine> lines;
};

// An array of {port, check, status, message, fix}; port is null where there was no port.
std::string reportJson(const QList<PortReport>& reports) {
    std::string out = "[";
    for (const PortReport& report : reports)
        for (const CheckLine& line : report.lines)
            out += std::string(out.size() > 1 ? "," : "") + "{\"port\":" +
                   (report.port.isEmpty() ? std::string("null")
                                          : jsonString(report.port.toStdString())) +
                   ",\"check\":" + jsonString(line.check.toStdString()) +
                   ",\"status\":" + jsonString(statusName(line.status).toStdString()) +
                   ",\"message\":" + jsonString(line.message.toStdString()) +
                   ",\"fix\":" + jsonString(line.fix.toStdString()) + "}";
    return out + "]\n";
}

}  // namespace

ExitCode runDoctor(const CommandLine& line, const Messages& messages) {
    const BuildProfile& profile = line.legacy ? legacyProfile() : ambrelProfile();
    QStringList ports;
    if (!line.port.empty())
        ports.append(QString::fromStdString(line.port));
    else
        // By their devices, as the ports command lists them.
        for (const PortDescription& port : describePorts(systemPortListSources()))
            ports.append(port.device);
    // With no port at all, the report still says what it can: an adapter without its port.
    if (ports.isEmpty()) ports.append(QString());

    QList<PortReport> all;
    QList<CheckOutcome> outcomes;
    for (const QString& port : ports) {
        if (!line.json && ports.size() > 1) print(QStringLiteral("%1:\n").arg(port));
        messages.progress("checking " + port.toStdString());
        QList<CheckLine> lines;
        if (!checkPort(profile, port, line.json, lines)) return ExitCode::Interrupted;
        outcomes.append(outcomeOf(lines));
        all.append({port, lines});
    }
    if (line.json) print(QString::fromStdString(reportJson(all)));
    const auto any = [&](CheckOutcome outcome) { return outcomes.contains(outcome); };
    if (any(CheckOutcome::ControllerAnswered)) return ExitCode::Success;
    return any(CheckOutcome::NoAnswer) ? ExitCode::NoAnswer : ExitCode::PortUnusable;
}

}  // namespace ambrel::cli
