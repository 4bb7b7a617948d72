/*
 * Runs the command-line program as a child process and gathers its standard output and error. The
 * constructor connects QProcess's ready-read signals so that output is appended to m_out and m_err
 * as it arrives. Once the wait ends, waitForEnd also takes whatever is still buffered. runCli
 * chains start, waitForEnd and the readings into one CliResult.
 */
#include "tests/cli/CliProcess.h"

#include <signal.h>

namespace ambrel::test {

CliProcess::CliProcess(QProcessEnvironment environment) {
    m_process.setProcessEnvironment(environment);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_out += m_process.readAllStandardOutput(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_err += m_process.readAllStandardError(); });
}

CliProcess::~CliProcess() {
    // A finished child needs nothing. A running one is killed and given up to five seconds to
    // finish.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

void CliProcess::start(const QStringList& arguments) {
    m_process.start(programPath(), arguments);
    m_process.waitForStarted(5000);
}

bool CliProcess::waitForEnd(std::chrono::milliseconds deadline) {
    const bool ended =
        waitFor([this] { return m_process.state() == QProcess::NotRunning; }, deadline);
    // Picks up output still buffered that the signal handlers have not yet appended.
    m_out += m_process.readAllStandardOutput();
    m_err += m_process.readAllStandardError();
    return ended;
}

void CliProcess::signal(int number) {
    // processId is 0 when no child is running, so nothing is signalled then.
    if (m_process.processId() > 0) ::kill(static_cast<pid_t>(m_process.processId()), number);
}

QString CliProcess::programPath() { return QStringLiteral(AMBREL_CLI_PROGRAM); }

CliResult runCli(const QStringList& arguments, std::chrono::milliseconds deadline,
                 const QProcessEnvironment& environment) {
    CliProcess process(environment);
    process.start(arguments);
    CliResult result;
    result.ended = process.waitForEnd(deadline);
    result.crashed = process.crashed();
    result.exitCode = process.exitCode();
    result.out = process.out();
    result.err = process.err();
    return result;
}

}  // namespace ambrel::test
