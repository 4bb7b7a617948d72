#pragma once

// ambrel-cli on the serial port: opens it, finds the controller with the window's scan, and
// carries out one request at a time, waiting for each response in turn. Blocking: a command is
// a sequence of calls, each of which returns once its answer is in, the time-out has passed, or
// a stop signal came. The pauses that the controller expects are kept; a response ends when its
// length is complete.

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "cli/ExitCode.h"
#include "cli/Messages.h"
#include "link/SerialPort.h"
#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ResponseReader.h"

namespace ambrel::cli {

class ControllerSession {
public:
    ControllerSession(const BuildProfile& profile, int timeoutMs, const Messages& messages);
    ~ControllerSession();

    // Opens the device at the first speed the scan will try.
    std::optional<Failure> open(const QString& device, std::optional<int> baud);
    // The scan: the speed-switch request at each candidate speed in turn (all of the program's
    // speeds for two full cycles, or the one given, repeated until the time-out), listening at
    // the switch speed after each, until the identity answers.
    std::optional<Failure> connect(std::optional<int> baud, ControllerInfo& info);

    // Reads a page's block, the torque monitor, or writes a block; the response as it came.
    std::optional<Failure> readPage(Page page, Bytes& payload);
    std::optional<Failure> readMonitor(Bytes& payload);
    // The acknowledgement's status: the block's length when accepted.
    std::optional<Failure> writePage(Page page, const Bytes& payload, int& status);

    void close();

private:
    std::optional<Failure> exchange(const Bytes& request, const ExpectedResponse& expected,
                                    const std::string& what, ResponseReader& response);
    // Sends the speed-switch request at the current speed and moves the line to the switch speed.
    std::optional<Failure> sendSpeedSwitch();
    // Waits for received bytes until the deadline, a stop signal or the loss of the port.
    QByteArray waitForBytes(std::chrono::steady_clock::time_point deadline);
    void pause(int milliseconds);
    std::optional<Failure> portLost() const;
    // A write the port refused: the device and the system's reason.
    Failure sendFailed() const;
    Failure portFailure(const std::string& what) const;
    std::int64_t nowMs() const;

    const BuildProfile& m_profile;
    int m_timeoutMs;
    const Messages& m_messages;
    SerialPort m_port;
    QEventLoop m_wait;
    QTimer m_wake;
    QByteArray m_received;
    bool m_hungUp = false;
};

}  // namespace ambrel::cli
