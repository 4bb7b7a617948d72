/*
 * Runs the simulator program as a child process and gathers its standard output into whole lines
 * whenever the event loop delivers readyRead. start() clears earlier output, adds --print-path and
 * takes the first line as the device path. waitForLine() scans the lines gathered so far. stop()
 * asks the process to end, then kills it if it lingers.
 */
#include "tests/support/SimProcess.h"

namespace ambrel::test {

namespace {

constexpr int kStopWaitMs = 3000;

}  // namespace

SimProcess::SimProcess(QStringList arguments) : m_arguments(std::move(arguments)) {
    // Standard error goes straight to the test's own, so only standard output is split into lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { collectOutput(); });
}

SimProcess::~SimProcess() { stop(); }

QString SimProcess::programPath() { return QStringLiteral(AMBREL_SIM_PROGRAM); }

bool SimProcess::start(std::chrono::milliseconds deadline) {
    m_lines.clear();
    m_partialLine.clear();
    m_devicePath.clear();
    m_process.start(programPath(), m_arguments + QStringList{QStringLiteral("--print-path")});
    if (!m_process.waitForStarted(static_cast<int>(deadline.count()))) return false;
    if (!waitFor([this] { return !m_lines.isEmpty() || m_process.state() != QProcess::Running; },
                 deadline))
        return false;
    // The wait also ends when the program exits; an exit before any line means there is no device
    // path.
    if (m_lines.isEmpty()) return false;
    m_devicePath = m_lines.first();
    return true;
}

void SimProcess::stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    // The kill runs only when the program has not ended within 3 s of SIGTERM.
    if (!m_process.waitForFinished(kStopWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kStopWaitMs);
    }
}

void SimProcess::command(const QString& line) {
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(kStopWaitMs);
}

bool SimProcess::waitForLine(const QString& text, std::chrono::milliseconds deadline) {
    return waitFor(
        [&] {
            for (const QString& line : std::as_const(m_lines))
                if (line.contains(text)) return true;
            return false;
        },
        deadline);
}

void SimProcess::collectOutput() {
    m_partialLine += m_process.readAllStandardOutput();
    // A trailing piece with no newline stays in m_partialLine until a later chunk completes it.
    for (qsizetype end; (end = m_partialLine.indexOf('\n')) >= 0;) {
        m_lines.append(QString::fromUtf8(m_partialLine.left(end)));
        m_partialLine.remove(0, end + 1);
    }
}

}  // namespace ambrel::test
