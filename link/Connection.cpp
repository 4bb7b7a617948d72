/*
 * Runs Connect, the baud scan and Close on one SerialPort, passing itself to the protocol's
 * runBaudSwitch and runScanTick as their link and reporting outcomes through signals.
 * connectToController opens the port at position 0's speed and sends the first baud-switch
 * request. After that, m_scanTimer drives onScanTick at the current list position until stopScan
 * or closeConnection stops it. The position is read from the window's list once setSpeedList lends
 * it, and from m_ownSpeedPosition before that. A refused send in either step emits scanEnded and
 * then plainBox.
 */
#include "link/Connection.h"

#include <QThread>
#include <utility>

#include "link/LinkTexts.h"
#include "link/PortList.h"
#include "protocol/Frames.h"
#include "protocol/ScanSteps.h"
#include "protocol/SendOperations.h"

namespace ambrel {

Connection::Connection(const BuildProfile& profile, QObject* parent)
    : QObject(parent), m_profile(profile), m_pause([](int ms) { QThread::msleep(ms); }) {
    m_scanTimer.setInterval(m_profile.scanIntervalMs);
    m_scanTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_scanTimer, &QTimer::timeout, this, &Connection::onScanTick);
    // A hang-up counts only while the port Connect opened is still open, so a hang-up after Close
    // raises nothing.
    connect(&m_port, &SerialPort::hungUp, this, [this] {
        if (m_portOpen) emit portGone();
    });
}

void Connection::setSpeedList(SpeedPositionGetter position, SpeedPositionSetter select) {
    m_getSpeedPosition = std::move(position);
    m_setSpeedPosition = std::move(select);
}

int Connection::speedPosition() const {
    // Before setSpeedList, selectSpeedPosition(3) makes this return 3; the own position starts at
    // -1.
    return m_getSpeedPosition ? m_getSpeedPosition() : m_ownSpeedPosition;
}

void Connection::selectSpeedPosition(int position) {
    if (m_setSpeedPosition)
        m_setSpeedPosition(position);
    else
        m_ownSpeedPosition = position;
}

void Connection::setPauseFunction(PauseFunction pause) { m_pause = std::move(pause); }

qint32 Connection::speedAt(int position) const { return speedAtPosition(m_profile, position); }

void Connection::connectToController(const QString& portText) {
    // A second Connect closes the previous port before giving it the new device name.
    if (m_portOpen) m_port.close();
    m_port.setDeviceName(deviceNameFor(portText, m_profile.prefixDeviceName));
    // Every Connect restarts the scan at position 0 and that position's speed.
    selectSpeedPosition(0);
    m_port.setBaudRate(speedAt(0));
    if (const QString error = m_port.open(); !error.isEmpty()) {
        emit scanEnded();
        emit errorBox(error);
        return;
    }
    m_portOpen = true;
    // Stops a timer left over from an earlier scan; the baud switch starts it again.
    m_scanTimer.stop();
    emit closeButtonEnabled(true);
    sendBaudSwitch();
}

void Connection::sendBaudSwitch() {
    if (!runBaudSwitch(m_profile, *this)) {
        emit scanEnded();
        emit plainBox(QString::fromLatin1(kErrorSending));
    }
}

void Connection::onScanTick() {
    if (!runScanTick(m_profile, speedPosition(), *this)) {
        emit scanEnded();
        emit plainBox(QString::fromLatin1(kErrorSending));
    }
}

void Connection::scanPause(int milliseconds) { m_pause(milliseconds); }

bool Connection::sendScanRequest(std::span<const std::uint8_t> request, int candidateSpeed) {
    if (!m_port.write(request)) return false;
    emit scanRequestSent(candidateSpeed);
    return true;
}

// setBaudRate lets a request written before leave at the candidate speed before it switches.
void Connection::setScanLineSpeed(int speed) { m_port.setBaudRate(speed); }

void Connection::startScanTimer(int milliseconds) {
    m_scanTimer.setInterval(milliseconds);
    m_scanTimer.start();
}

void Connection::closeConnection() {
    m_scanTimer.stop();
    m_port.close();
    m_portOpen = false;
    emit linkClosed();
}

void Connection::stopScan() {
    // The timer is read before it is stopped, so scanAnswered fires only for a scan that was
    // running, and a second call emits nothing.
    const bool scanning = m_scanTimer.isActive();
    m_scanTimer.stop();
    if (scanning) emit scanAnswered();
}

bool Connection::send(std::span<const std::uint8_t> bytes) {
    const bool sent = m_port.write(bytes);
    if (sent)
        emit requestSent();
    else
        emit requestRefused();
    return sent;
}

void Connection::pause(int milliseconds) { m_pause(milliseconds); }

std::string Connection::reopenPort() { return m_port.reopen().toStdString(); }

}  // namespace ambrel
