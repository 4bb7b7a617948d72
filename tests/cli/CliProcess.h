#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <chrono>

#include "tests/support/WaitFor.h"

namespace ambrel::test {

using namespace std::chrono_literals;

// ambrel-cli as a child process: started with arguments, its output collected, stopped by its
// own process id when destroyed. Waits run the event loop, so that the test can watch the virtual
// controller meanwhile.
class CliProcess {
public:
    explicit CliProcess(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    void start(const QStringList& arguments);
    // False when the program has not ended by the deadline.
    bool waitForEnd(std::chrono::milliseconds deadline = 20s);
    void signal(int number);

    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }
    QByteArray out() const { return m_out; }
    QString err() const { return QString::fromUtf8(m_err); }

    static QString programPath();

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

// Runs the program to its end; the process for its exit code and output.
struct CliResult {
    bool ended = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray out;
    QString err;
};
CliResult runCli(const QStringList& arguments, std::chrono::milliseconds deadline = 20s,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace ambrel::test
