#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>

#include "tests/support/WaitFor.h"

namespace ambrel::test {

// The ambrel-sim program as a child process on a pseudo-terminal of its own, for end-to-end tests
// of whole programs. Its output is collected line by line (the first line is the device path;
// with "--log" every byte heard and sent follows). Stopped by its own process id (SIGTERM, then
// SIGKILL) when destroyed.
class SimProcess {
public:
    // arguments: ambrel-sim options, e.g. {"--baud", "19200", "--log"}.
    explicit SimProcess(QStringList arguments = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts the program and waits for its device path. False when it did not come in time.
    bool start(std::chrono::milliseconds deadline = kDefaultDeadline);
    void stop();

    QString devicePath() const { return m_devicePath; }
    qint64 processId() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // A command on the program's standard input: "fault split", "hangup", "baud 19200".
    void command(const QString& line);
    // Lines printed so far, the device path first.
    QStringList lines() const { return m_lines; }
    // Waits (running the event loop) for a line that contains the text.
    bool waitForLine(const QString& text, std::chrono::milliseconds deadline = kDefaultDeadline);

    // Where the program is: the build's ambrel-sim.
    static QString programPath();

private:
    void collectOutput();

    QProcess m_process;
    QStringList m_arguments;
    QStringList m_lines;
    QByteArray m_partialLine;
    QString m_devicePath;
};

}  // namespace ambrel::test
