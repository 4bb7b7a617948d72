/*
 * Drives one scan through a Connection of its own and turns that connection's signals into report
 * lines. The port opening gives the open line. Each scan request resets the identity reader, and
 * arriving bytes are fed to it until a complete or damaged identity, or too many unanswered
 * requests, ends the scan. m_done lets the first ending win. finish stops the scan at once, but it
 * closes the port and emits the controller line and finished from a queued call, which is skipped
 * if cancel came in between.
 */
#include "diagnostics/ControllerProbe.h"

#include "diagnostics/ConnectionChecks.h"
#include "protocol/ControllerResponses.h"
#include "protocol/LinkStatusText.h"

namespace ambrel {

ControllerProbe::ControllerProbe(const BuildProfile& profile, QObject* parent)
    : QObject(parent),
      m_profile(profile),
      m_connection(profile),
      m_identity(identityResponse(), profile.verifyChecksums) {
    // An enabled Close button is taken to mean the port opened. The open line quotes the scan's
    // first speed, speedAt(0).
    connect(&m_connection, &Connection::closeButtonEnabled, this, [this](bool enabled) {
        if (enabled) emit lineReady(openCheck({}, m_connection.speedAt(0)));
    });
    // A failed open ends the probe here directly. It emits the open line, a not-tried controller
    // line and finished, without going through finish or stopping a scan.
    connect(&m_connection, &Connection::errorBox, this, [this](const QString& text) {
        if (m_done) return;
        m_done = true;
        emit lineReady(openCheck(text, 0));
        emit lineReady(notTried(checks::kController, QStringLiteral("the port did not open.")));
        emit finished();
    });
    connect(&m_connection, &Connection::plainBox, this, [this](const QString& text) {
        finish({QLatin1String(checks::kController), CheckStatus::Problem,
                QStringLiteral("The speed-switch request could not be sent: %1").arg(text),
                QStringLiteral("Check that the adapter is still plugged in.")});
    });
    connect(&m_connection, &Connection::scanRequestSent, this, &ControllerProbe::onRequestSent);
    connect(&m_connection.port(), &SerialPort::bytesArrived, this, &ControllerProbe::onBytes);
    connect(&m_connection.port(), &SerialPort::hungUp, this, [this] {
        finish({QLatin1String(checks::kController), CheckStatus::Problem,
                QStringLiteral("The port went away during the scan."),
                QStringLiteral("Check the adapter's plug and cable.")});
    });
}

void ControllerProbe::start(const QString& portText) {
    m_done = false;
    m_cancelled = false;
    m_requests = 0;
    m_connection.connectToController(portText);
}

void ControllerProbe::cancel() {
    m_done = true;
    m_cancelled = true;
    m_connection.closeConnection();
}

void ControllerProbe::onRequestSent(qint32 speed) {
    if (m_done) return;
    // Each request gets a fresh reader, so bytes received after a request at another speed do not
    // mix with the answer to this one.
    m_identity = ResponseReader(identityResponse(), m_profile.verifyChecksums);
    m_requestSpeed = speed;
    const int perCycle = static_cast<int>(m_profile.speedItems.size());
    // For example, with 3 speed items and a cycle count of 2, requests 1 to 6 wait for an answer,
    // and the 7th ends the scan as silent.
    if (++m_requests <= kUnansweredCyclesBeforeAdvice * perCycle) return;
    finish(controllerSilent(m_profile));
}

void ControllerProbe::onBytes(const QByteArray& bytes) {
    // Bytes that arrive before the first request are ignored.
    if (m_done || m_requests == 0) return;
    const auto state = m_identity.append(std::span(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    if (state == ResponseReader::State::Complete) {
        finish(
            controllerFound(decodeControllerInfo(m_identity.payload()), m_requestSpeed, m_profile));
    } else if (state == ResponseReader::State::Damaged &&
               m_identity.damage() != ResponseReader::Damage::WrongCode) {
        finish({QLatin1String(checks::kController), CheckStatus::Problem,
                QStringLiteral("Something answered the speed-switch request sent at %1 bit/s, but "
                               "the identity came damaged: %2.")
                    .arg(m_requestSpeed)
                    .arg(QString::fromStdString(m_identity.damageText())),
                QStringLiteral("Check the wiring: a loose ground or a long unshielded cable "
                               "damages bytes.")});
    }
    // Bytes that are no identity at all are the line at a wrong speed: the scan goes on.
}

void ControllerProbe::finish(const CheckLine& controllerLine) {
    if (m_done) return;
    m_done = true;
    m_connection.stopScan();
    // The connection may be inside its send (which starts the scan timer once it returns) or the
    // port inside its read: the port is closed once they are done.
    QMetaObject::invokeMethod(
        this,
        [this, controllerLine] {
            // After cancel the connection is already closed, and no line or finished signal may
            // follow.
            if (m_cancelled) return;
            m_connection.closeConnection();
            emit lineReady(controllerLine);
            emit finished();
        },
        Qt::QueuedConnection);
}

}  // namespace ambrel
