#include "SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "LinkTexts.h"
#include "PermissionHint.h"

namespace ambrel {

namespace {

// Bytes of one write are handed to the device in at most this many steps before the event loop
// takes over the rest (only a full driver buffer needs more than one).
constexpr int kMaxPushSteps = 8;
constexpr int kDrainWaitMs = 2000;

bool isCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool existsAsNonCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 && !S_ISCHR(info.st_mode);
}

// A character device that opens but has no terminal settings (e.g. /dev/null).
bool isCharacterDeviceButNoTerminal(const QString& path) {
    if (!isCharacterDevice(path)) return false;
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios settings{};
    const bool terminal = ::tcgetattr(fd, &settings) == 0;
    ::close(fd);
    return !terminal;
}

// A hung-up terminal keeps reporting readable with nothing to read; a passing read failure does not
// come with a hang-up or error condition on the descriptor.
bool descriptorHungUp(int fd) {
    if (fd < 0) return true;
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, 0) < 0) return false;
    return (poller.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
    connect(&m_chunker, &ReceiveChunker::chunkReady, this, &SerialPort::chunkReceived);
}

SerialPort::~SerialPort() { close(); }

void SerialPort::setDeviceName(const QString& name) { m_deviceName = name; }

QString SerialPort::deviceName() const { return m_deviceName; }

void SerialPort::setBaudRate(qint32 bitsPerSecond) {
    if (bitsPerSecond == m_baudRate) return;
    m_baudRate = bitsPerSecond;
    if (!m_port.isOpen()) return;
    // Bytes already written must leave at the speed in force when they were written.
    drain();
    m_port.setBaudRate(bitsPerSecond);
}

qint32 SerialPort::baudRate() const { return m_baudRate; }

void SerialPort::setXonXoff(bool input, bool output) {
    if (input == m_xonInput && output == m_xonOutput) return;
    m_xonInput = input;
    m_xonOutput = output;
    if (m_port.isOpen()) {
        drain();
        applyFlowControl();
    }
}

bool SerialPort::applyFlowControl() {
    // The line has one software flow control for both directions: either flag turns it on.
    return m_port.setFlowControl((m_xonInput || m_xonOutput) ? QSerialPort::SoftwareControl
                                                             : QSerialPort::NoFlowControl);
}

QString SerialPort::systemLocation() const {
    if (m_deviceName.startsWith(u'/') || m_deviceName.startsWith(QLatin1String("./")) ||
        m_deviceName.startsWith(QLatin1String("../")))
        return m_deviceName;
    return QStringLiteral("/dev/") + m_deviceName;
}

QString SerialPort::open() {
    close();
    if (m_deviceName.isEmpty()) return QString::fromLatin1(kErrorOpeningPort);
    const QString location = systemLocation();
    if (existsAsNonCharacterDevice(location)) return QString::fromLatin1(kNotACommHandle);

    m_port.setPortName(m_deviceName);
    m_port.setBaudRate(m_baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    applyFlowControl();
    m_hungUp = false;
    m_errorText.clear();
    if (!m_port.open(QIODevice::ReadWrite)) return openFailureText();

    // A pseudo-terminal has no modem lines; the refusal is not an open failure.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    m_deviceLost = false;
    return {};
}

QString SerialPort::openFailureText() const {
    const QString location = systemLocation();
    if (isCharacterDeviceButNoTerminal(location)) return QString::fromLatin1(kNotACommHandle);
    QString text = QString::fromLatin1(kErrorOpeningPort);
    // The port's own error does not tell a refused permission from a busy device; asking the
    // system about access does, without opening the device again.
    if (::faccessat(AT_FDCWD, location.toLocal8Bit().constData(), R_OK | W_OK, AT_EACCESS) != 0) {
        if (const QString hint = permissionHint(errno, location); !hint.isEmpty())
            text += QStringLiteral(". ") + hint;
    }
    return text;
}

void SerialPort::close() {
    m_chunker.discard();
    m_hungUp = false;
    if (m_port.isOpen()) m_port.close();
}

QString SerialPort::reopen() {
    close();
    return open();
}

bool SerialPort::isOpen() const { return m_port.isOpen() && !m_hungUp; }

bool SerialPort::write(std::span<const std::uint8_t> bytes) {
    if (!isOpen() || bytes.empty()) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (m_port.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        m_errorText = m_port.errorString();
        return false;
    }
    pushToDevice();
    // A device that went away since the last event is found out by this very write: the bytes
    // went nowhere, so the caller must hear of it now rather than never.
    return !m_hungUp;
}

bool SerialPort::write(const QByteArray& bytes) {
    return write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())));
}

void SerialPort::pushToDevice() {
    // QSerialPort only buffers on write() and hands bytes to the driver from the event loop; the
    // request must reach the line before the caller pauses or changes the speed.
    for (int step = 0; step < kMaxPushSteps && m_port.bytesToWrite() > 0; ++step)
        if (!m_port.flush()) break;
}

void SerialPort::drain() {
    pushToDevice();
    while (m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(kDrainWaitMs)) {
    }
    if (m_port.isOpen()) ::tcdrain(static_cast<int>(m_port.handle()));
}

void SerialPort::discardReceived() {
    m_chunker.discard();
    if (m_port.isOpen()) m_port.clear(QSerialPort::Input);
}

void SerialPort::onReadyRead() {
    const QByteArray bytes = m_port.readAll();
    emit bytesArrived(bytes);
    m_chunker.append(bytes);
}

void SerialPort::onError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::NoError) m_errorText = m_port.errorString();
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
    if (!m_port.isOpen() || m_hungUp) return;
    if (error == QSerialPort::ReadError && !descriptorHungUp(static_cast<int>(m_port.handle())))
        return;
    // The device is gone but QSerialPort keeps reporting read errors at full speed and claims to
    // be open. Keep what was received, refuse further writes, and close from a fresh event rather
    // than from inside QSerialPort's own notification.
    m_hungUp = true;
    m_deviceLost = true;
    m_chunker.append(m_port.readAll());
    m_chunker.finish();
    QMetaObject::invokeMethod(this, &SerialPort::closeAfterHangUp, Qt::QueuedConnection);
}

void SerialPort::closeAfterHangUp() {
    if (!m_hungUp) return;
    m_hungUp = false;
    if (m_port.isOpen()) m_port.close();
    emit hungUp();
}

}  // namespace ambrel
