#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <cstdint>
#include <span>

#include "link/ReceiveChunker.h"

namespace ambrel {

// The serial component of the main window: device name and speed, open with the fixed line
// settings (8N1, no flow control in either direction, exclusive, DTR and RTS asserted where the
// device has modem lines), close, write, and one receive signal per chunk. Everything runs on the
// thread that owns it (the user-interface thread); it starts no thread of its own.
class SerialPort : public QObject {
    Q_OBJECT

public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // Stored for the next open, which opens the path the name names (devicePath, DeviceFiles.h).
    void setDeviceName(const QString& name);
    QString deviceName() const;

    // Applied to the line at once when the port is open, after the bytes already written have
    // left at the old speed; stored for the next open otherwise. The same value again does nothing.
    void setBaudRate(qint32 bitsPerSecond);
    qint32 baudRate() const;

    // Opens the named device with the line settings and discards anything pending on it. Returns an
    // empty text on success, else the failure's text ("Error opening serial port", "File handle is
    // not a comm handle "); the port is then closed. When the user may not open the device, the
    // first text is followed by ". " and what to do about it (PermissionHint.h).
    [[nodiscard]] QString open();
    // Stops receiving and releases the device. Chunks already finished are still delivered; bytes
    // of a chunk still being collected are dropped. Does nothing when closed.
    void close();
    // Close, then open with the same name, speed and settings: both directions start empty.
    [[nodiscard]] QString reopen();
    bool isOpen() const;
    // Whether the device went away while the port was open (the port has closed, or closes from
    // the next event); false again after the next successful open.
    bool deviceLost() const { return m_deviceLost; }
    // Why the device last failed, in the system's words ("Input/output error"); empty when it
    // has not failed since it was opened.
    QString errorText() const { return m_errorText; }

    // Queues the bytes and hands them to the device at once, at the speed now in force. False, and
    // nothing sent, when the port is not open (a hung-up device counts as closed), when the device
    // turns out to be gone while the bytes are handed to it, or there are no bytes. The end of the
    // transmission is not reported.
    bool write(std::span<const std::uint8_t> bytes);
    bool write(const QByteArray& bytes);
    // Drops every received byte not yet handed over, in the driver and in the chunk being
    // collected, so that what comes next answers the next request only.
    void discardReceived();

signals:
    // Every read off the line as it came, before it is cut into chunks: for callers that frame
    // responses themselves and need not wait for the line to fall silent.
    void bytesArrived(const QByteArray& bytes);
    // One received chunk (1 to 1024 bytes), on the owning thread, in arrival order.
    void chunkReceived(const QByteArray& chunk);
    // The device went away while open (unplugged, far end closed); the port has been closed.
    void hungUp();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void closeAfterHangUp();
    void pushToDevice();
    void drain();
    QString openFailureText(const QString& location) const;

    QSerialPort m_port;
    ReceiveChunker m_chunker;
    QString m_deviceName;
    qint32 m_baudRate = 9600;
    bool m_hungUp = false;
    bool m_deviceLost = false;
    QString m_errorText;
};

}  // namespace ambrel
