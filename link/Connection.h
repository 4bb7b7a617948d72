#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "link/SerialPort.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerLink.h"
#include "protocol/ScanSteps.h"

namespace ambrel {

// Connect, the baud scan and Close, on one SerialPort, on the user-interface thread. It shows
// nothing itself: the window connects the signals to its boxes and buttons and lends it the
// "Bandrate:" list through setSpeedList(). What differs between the programs (device-name lookup,
// speed list, switch speed, scan interval, whether the scan advances) comes from the profile.
class Connection : public QObject, public ControllerLink, private ScanStepLink {
    Q_OBJECT

public:
    using PauseFunction = std::function<void(int milliseconds)>;
    using SpeedPositionGetter = std::function<int()>;  // -1 when nothing is selected
    using SpeedPositionSetter = std::function<void(int position)>;

    explicit Connection(const BuildProfile& profile, QObject* parent = nullptr);

    SerialPort& port() { return m_port; }
    const BuildProfile& profile() const { return m_profile; }

    // The "Bandrate:" list whose selected position is the scan cursor. Until set, the connection
    // keeps the position itself.
    void setSpeedList(SpeedPositionGetter position, SpeedPositionSetter select);
    int speedPosition() const;
    // The blocking pauses before and after the baud switch and before every request (a plain
    // sleep of the calling thread unless replaced).
    void setPauseFunction(PauseFunction pause);

    // Connect: open the port named by the port text at the first speed and start the scan. An open
    // failure raises errorBox and sends nothing.
    void connectToController(const QString& portText);
    // Sends the baud-switch request at the current speed, moves the line to the switch speed and
    // starts the scan timer. A refused write raises plainBox("Error sending!") and ends the scan.
    void sendBaudSwitch();
    // One tick of the scan timer: the next candidate speed (when the profile advances), then
    // sendBaudSwitch.
    void onScanTick();
    // Close: stop the scan, close the port, mark it closed, then linkClosed.
    void closeConnection();
    // End of scan: the receive handler calls this when a chunk begins with the identity code.
    void stopScan() override;

    // Whether Connect has opened the port and Close has not closed it since; a reopen after a
    // response leaves it as it is.
    bool isPortOpen() const { return m_portOpen; }
    bool scanRunning() const { return m_scanTimer.isActive(); }

    // The protocol's link.
    bool send(std::span<const std::uint8_t> bytes) override;
    void pause(int milliseconds) override;
    std::string reopenPort() override;  // empty on success, else the open error's text
    bool deviceGone() const override { return m_port.deviceLost(); }

    // Speed of a "Bandrate:" position, 0 when there is no such position.
    qint32 speedAt(int position) const;

signals:
    // Application's standard error box ("." appended unless the text ends in a blank).
    void errorBox(const QString& text);
    // Plain box with an OK button ("Error sending!").
    void plainBox(const QString& text);
    void closeButtonEnabled(bool enabled);
    // Close has run: the window disables the "Close" button and the command buttons.
    void linkClosed();
    // A baud-switch request has gone out at this candidate speed.
    void scanRequestSent(qint32 speed);
    // The scan was running and the receive handler ended it: the controller answered.
    void scanAnswered();
    // Connect or the scan stopped without an answer: the port did not open, or a request could
    // not be sent.
    void scanEnded();
    // A request of the protocol has gone out.
    void requestSent();
    // A request of the protocol could not go out: nothing was sent.
    void requestRefused();
    // The port's device went away while the port was open; Close, then Connect, once it is back.
    void portGone();

private:
    void selectSpeedPosition(int position);

    // ScanStepLink
    void scanPause(int milliseconds) override;
    bool sendScanRequest(std::span<const std::uint8_t> request, int candidateSpeed) override;
    int scanLineSpeed() const override { return m_port.baudRate(); }
    void setScanLineSpeed(int speed) override;
    void selectScanPosition(int position) override { selectSpeedPosition(position); }
    void startScanTimer(int milliseconds) override;
    void stopScanTimer() override { m_scanTimer.stop(); }

    const BuildProfile& m_profile;
    SerialPort m_port;
    QTimer m_scanTimer;
    PauseFunction m_pause;
    SpeedPositionGetter m_getSpeedPosition;
    SpeedPositionSetter m_setSpeedPosition;
    int m_ownSpeedPosition = -1;
    bool m_portOpen = false;
};

}  // namespace ambrel
