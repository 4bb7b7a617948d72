/*
 * Speaks to one controller over one serial port. It opens the port, tries candidate speeds with a
 * speed-switch request until an identity response arrives, then exchanges page and torque reads
 * and page writes. Every wait runs a local QEventLoop that quits when bytes arrive, the port hangs
 * up, or a single-shot timer fires. That timer is never longer than kWakeIntervalMs, so the stop
 * signal is looked at regularly. Arriving bytes pile up in m_received until waitForBytes hands
 * them over and empties it. m_hungUp, set by the port's hang-up, makes portLost fail every later
 * step. ResponseExchange decides when to send, resend and give up, while this class feeds it bytes
 * and times.
 */
#include "cli/ControllerSession.h"

#include <QThread>
#include <algorithm>

#include "cli/CliText.h"
#include "cli/StopSignal.h"
#include "link/LinkTexts.h"
#include "protocol/Frames.h"
#include "protocol/ResponseExchange.h"
#include "protocol/SendOperations.h"

namespace ambrel::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Without --baud every candidate speed is tried this many times in turn.
constexpr int kScanCycles = 2;
// The longest wait without a look at the stop signal.
constexpr int kWakeIntervalMs = 50;

Bytes toBytes(const QByteArray& bytes) {
    return Bytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 reinterpret_cast<const std::uint8_t*>(bytes.constData()) + bytes.size());
}

// Returns an optional so callers can return it directly as their failure.
std::optional<Failure> interrupted() {
    return Failure{ExitCode::Interrupted, cliText("ambrel-cli", "stopped by a signal")};
}

}  // namespace

ControllerSession::ControllerSession(const BuildProfile& profile, int timeoutMs,
                                     const Messages& messages)
    : m_profile(profile), m_timeoutMs(timeoutMs), m_messages(messages) {
    // Each wake source quits m_wait, which waitForBytes runs. Bytes are appended, not replaced, so
    // several arrivals before the loop looks at them are all kept.
    m_wake.setSingleShot(true);
    QObject::connect(&m_wake, &QTimer::timeout, &m_wait, &QEventLoop::quit);
    QObject::connect(&m_port, &SerialPort::bytesArrived, &m_wait, [this](const QByteArray& bytes) {
        m_received += bytes;
        m_wait.quit();
    });
    QObject::connect(&m_port, &SerialPort::hungUp, &m_wait, [this] {
        m_hungUp = true;
        m_wait.quit();
    });
}

ControllerSession::~ControllerSession() { close(); }

void ControllerSession::close() { m_port.close(); }

std::optional<Failure> ControllerSession::open(const QString& device, std::optional<int> baud) {
    m_port.setDeviceName(device);
    // Without a given speed, the port opens at the first of the profile's speed items.
    m_port.setBaudRate(baud.value_or(QString::fromLatin1(m_profile.speedItems.front()).toInt()));
    m_messages.progress(filledText(cliText("ambrel-cli", "opening %1"), {device.toStdString()}));
    if (const QString error = m_port.open(); !error.isEmpty())
        return Failure{ExitCode::PortUnusable, device.toStdString() + ": " + error.toStdString()};
    return std::nullopt;
}

std::optional<Failure> ControllerSession::sendSpeedSwitch() {
    pause(kBaudSwitchPauseMs);
    // Anything already received belongs to an earlier attempt and would corrupt the identity
    // response, so it is discarded first.
    m_port.discardReceived();
    m_received.clear();
    if (!m_port.write(BaudSwitchRequest(m_profile.switchSpeed))) return sendFailed();
    pause(kBaudSwitchPauseMs);
    // setBaudRate lets the request leave at the candidate speed before it switches.
    m_port.setBaudRate(m_profile.switchSpeed);
    return std::nullopt;
}

std::optional<Failure> ControllerSession::connect(std::optional<int> baud, ControllerInfo& info) {
    // The candidates are the given speed alone, or every speed in the profile's list.
    std::vector<int> candidates;
    if (baud)
        candidates.push_back(*baud);
    else
        for (std::string_view item : m_profile.speedItems)
            candidates.push_back(QString::fromLatin1(item.data(), item.size()).toInt());

    const auto started = Clock::now();
    const auto scanEnd = started + std::chrono::milliseconds(m_timeoutMs);
    // Without --baud, for example, three speeds give six steps, tried as a, b, c, a, b, c. With
    // --baud the single speed is repeated until timeoutMs has passed since the start, and it is
    // always tried at least once.
    const std::size_t steps = kScanCycles * candidates.size();
    bool retried = false;
    bool again = false;  // the same speed once more, after a damaged identity
    // While again is set, step stays put, so the same speed is tried once more.
    for (std::size_t step = 0;; step += again ? 0 : 1) {
        if (!again && !baud && step >= steps) break;
        if (!again && baud && step > 0 && Clock::now() >= scanEnd) break;
        again = false;
        const int speed = candidates[step % candidates.size()];
        m_messages.progress(filledText(cliText("ambrel-cli", "speed-switch request at %1 bit/s"),
                                       {std::to_string(speed)}));
        m_port.setBaudRate(speed);
        if (auto failure = sendSpeedSwitch()) return failure;

        // Listen as long as the window's scan does; a response that has begun gets the time-out.
        ResponseReader identity(identityResponse(), m_profile.verifyChecksums);
        const auto sent = Clock::now();
        // The first wait lasts the scan interval. Once part of a response has come, it stretches
        // to timeoutMs after the request was sent.
        auto deadline = sent + std::chrono::milliseconds(m_profile.scanIntervalMs);
        for (;;) {
            const auto state = identity.state();
            if (state == ResponseReader::State::Complete || state == ResponseReader::State::Damaged)
                break;
            if (state == ResponseReader::State::Partial)
                deadline = std::max(deadline, sent + std::chrono::milliseconds(m_timeoutMs));
            const QByteArray bytes = waitForBytes(deadline);
            if (stopRequested()) return interrupted();
            if (auto failure = portLost()) return failure;
            if (!bytes.isEmpty()) {
                identity.append(toBytes(bytes));
            } else if (Clock::now() >= deadline) {
                identity.expire();
                break;
            }
        }
        if (identity.state() == ResponseReader::State::Complete) {
            info = decodeControllerInfo(identity.payload());
            return std::nullopt;
        }
        // Bytes that are no identity at all are the line at a wrong speed: the next candidate.
        if (identity.state() != ResponseReader::State::Damaged ||
            identity.damage() == ResponseReader::Damage::WrongCode)
            continue;
        if (retried)
            return Failure{ExitCode::Refused,
                           filledText(cliText("ambrel-cli", "damaged identity response: %1"),
                                      {identity.damageText()})};
        retried = true;
        again = true;
    }
    std::string tried;
    // The failure names every speed tried, joined with commas.
    for (int speed : candidates) tried += (tried.empty() ? "" : ", ") + std::to_string(speed);
    return Failure{
        ExitCode::NoAnswer,
        filledText(
            baud
                ? cliText("ambrel-cli", "no controller answered (speed-switch request at %1 bit/s)")
                : cliText("ambrel-cli",
                          "no controller answered (speed-switch request at %1 bit/s, two cycles)"),
            {tried})};
}

// Sends a read request with the page's block code and copies the response's payload out. The
// progress message uses the page's translated title.
std::optional<Failure> ControllerSession::readPage(Page page, Bytes& payload) {
    ResponseReader response(blockResponse(page), m_profile.verifyChecksums);
    const std::string title = protocolText("Catalogue", std::string(pageTitle(page)).c_str());
    const std::string what = filledText(cliText("ambrel-cli", "the %1 read"), {title});
    m_messages.progress(filledText(cliText("ambrel-cli", "reading %1"), {title}));
    if (auto failure = exchange(ReadRequest(static_cast<std::uint8_t>(blockCode(page))),
                                blockResponse(page), what, response))
        return failure;
    payload.assign(response.payload().begin(), response.payload().end());
    return std::nullopt;
}

// Reads the torque monitor block. Unlike readPage, it sends no progress message.
std::optional<Failure> ControllerSession::readMonitor(Bytes& payload) {
    ResponseReader response(monitorResponse(), m_profile.verifyChecksums);
    if (auto failure = exchange(ReadRequest(BlockTorqueMonitor), monitorResponse(),
                                cliText("ambrel-cli", "the torque read"), response))
        return failure;
    payload.assign(response.payload().begin(), response.payload().end());
    return std::nullopt;
}

// Sends the page's payload and hands back the acknowledgement's status without judging it. The
// caller decides whether that status is a rejection.
std::optional<Failure> ControllerSession::writePage(Page page, const Bytes& payload, int& status) {
    ResponseReader response(acknowledgementOf(page), m_profile.verifyChecksums);
    const std::string title = protocolText("Catalogue", std::string(pageTitle(page)).c_str());
    const std::string what = filledText(cliText("ambrel-cli", "the %1 write"), {title});
    m_messages.progress(filledText(cliText("ambrel-cli", "writing %1"), {title}));
    if (auto failure = exchange(WriteRequest(static_cast<std::uint8_t>(blockCode(page)), payload),
                                acknowledgementOf(page), what, response))
        return failure;
    status = response.status();
    return std::nullopt;
}

std::optional<Failure> ControllerSession::exchange(const Bytes& request,
                                                   const ExpectedResponse& expected,
                                                   const std::string& what,
                                                   ResponseReader& response) {
    ResponseExchange exchange(expected, m_profile.verifyChecksums, m_timeoutMs);
    // Each pass either sends the request, when the exchange asks for it, or waits for bytes until
    // the exchange's deadline and reports them along with the time that has passed.
    while (!exchange.finished()) {
        if (stopRequested()) return interrupted();
        if (auto failure = portLost()) return failure;
        if (exchange.phase() == ResponseExchange::Phase::SendRequest) {
            // A send after the first one is a repeat after a damaged response, and it is noted
            // with the damage.
            if (exchange.attempts() > 0)
                m_messages.note(
                    filledText(cliText("ambrel-cli", "damaged response to %1 (%2); asking again"),
                               {what, exchange.response().damageText()}));
            pause(kRequestPauseMs);
            // What is still on the line belongs to no request of this one.
            m_port.discardReceived();
            m_received.clear();
            if (!m_port.write(request)) return sendFailed();
            exchange.requestSent(nowMs());
            continue;
        }
        // The exchange's deadline counts milliseconds from the steady clock's epoch, the same base
        // nowMs uses, so the two agree.
        const auto deadline = Clock::time_point(std::chrono::milliseconds(exchange.deadline()));
        const QByteArray bytes = waitForBytes(deadline);
        if (!bytes.isEmpty()) exchange.bytesReceived(toBytes(bytes));
        exchange.timePassed(nowMs());
    }
    switch (exchange.phase()) {
        // Silence maps to NoAnswer and a response damaged on both tries to Refused. Any other
        // final phase leaves the finished response for the caller.
        case ResponseExchange::Phase::Silent:
            return Failure{ExitCode::NoAnswer,
                           filledText(cliText("ambrel-cli", "no answer to %1 within %2 ms"),
                                      {what, std::to_string(m_timeoutMs)})};
        case ResponseExchange::Phase::Damaged:
            return Failure{ExitCode::Refused,
                           filledText(cliText("ambrel-cli", "damaged response to %1, twice: %2"),
                                      {what, exchange.response().damageText()})};
        default:
            break;
    }
    response = exchange.response();
    return std::nullopt;
}

QByteArray ControllerSession::waitForBytes(Clock::time_point deadline) {
    // Returns at once when bytes are already waiting. Otherwise it wakes at least every 50 ms:
    // with 180 ms left the timer runs 50 ms, and with 30 ms left it runs 30. The result is empty
    // on a deadline, a hang-up or a stop signal.
    while (m_received.isEmpty() && !m_hungUp && !stopRequested()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        m_wake.start(static_cast<int>(std::min<long long>(left, kWakeIntervalMs)));
        m_wait.exec();
        m_wake.stop();
    }
    QByteArray bytes;
    bytes.swap(m_received);
    return bytes;
}

void ControllerSession::pause(int milliseconds) {
    // A blocking sleep as in the window: bytes that come meanwhile wait in the driver.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

std::optional<Failure> ControllerSession::portLost() const {
    if (!m_hungUp) return std::nullopt;
    return portFailure(cliText("ambrel-cli", "the port went away"));
}

Failure ControllerSession::sendFailed() const {
    // A device that is gone is found out by the failed write itself, before the hang-up arrives.
    if (m_hungUp || !m_port.isOpen())
        return portFailure(cliText("ambrel-cli", "the port went away"));
    return portFailure(protocolText("Messages", kErrorSending));
}

Failure ControllerSession::portFailure(const std::string& what) const {
    // Prefixes the device name and adds the port's own error text only when it has one.
    const QString reason = m_port.errorText();
    return Failure{ExitCode::PortUnusable,
                   m_port.deviceName().toStdString() + ": " + what +
                       (reason.isEmpty() ? "" : ": " + reason.toStdString())};
}

// Milliseconds on the steady clock, the base that exchange's deadline is converted back from.
std::int64_t ControllerSession::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

}  // namespace ambrel::cli
