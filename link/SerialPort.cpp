#include "link/SerialPort.h"

#include <QFileInfo>
#include <cerrno>

#include "link/DeviceFiles.h"
#include "link/LinkTexts.h"
#include "link/PermissionHint.h"
#include "link/PortHandle.h"

namespace ambrel {

namespace {

// Bytes of one write are handed to the device in at most this many steps before the event loop
// takes over the rest (only a full driver buffer needs more than one).
constexpr int kMaxPushSteps = 8;
constexpr int kDrainWaitMs = 2000;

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

QString SerialPort::open() {
    close();
    if (m_deviceName.isEmpty()) return QString::fromLatin1(kErrorOpeningPort);
    const QString location = devicePath(m_deviceName);
    if (deviceFileKind(location) == DeviceFileKind::OtherFile)
        return QString::fromLatin1(kNotACommHandle);

    // A path, so that Qt SerialPort's own mapping of names cannot differ from ours; the device
    // itself, every link followed, because Qt SerialPort names its lock file after it: a relative
    // text ("./controller") or a link would take the lock of a device of the same name in
    // another folder, and two names of one device would not share one.
    const QString device = QFileInfo(location).canonicalFilePath();
    m_port.setPortName(device.isEmpty() ? location : device);
    m_port.setBaudRate(m_baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    // XON/XOFF stays off in both directions: 0x11 and 0x13 are data.
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_hungUp = false;
    m_errorText.clear();
    if (!m_port.open(QIODevice::ReadWrite)) return openFailureText(location);

    // A pseudo-terminal has no modem lines; the refusal is not an open failure.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    m_deviceLost = false;
    return {};
}

QString SerialPort::openFailureText(const QString& location) const {
    if (isDeviceWithoutTerminal(location)) return QString::fromLatin1(kNotACommHandle);
    QString text = QString::fromLatin1(kErrorOpeningPort);
    // The port's own error does not tell a refused permission from a busy device; asking the
    // system about access does, without opening the device again.
    if (const QString hint = permissionHint(accessFailure(location), location); !hint.isEmpty())
        text += QStringLiteral(". ") + hint;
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
    if (m_port.isOpen()) drainPortHandle(m_port.handle());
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
    if (error == QSerialPort::ReadError && !portHandleHungUp(m_port.handle())) return;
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
