#pragma once

#include <QWidget>
#include <array>

#include "protocol/BuildProfile.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace ambrel {

class ClickableLabel;

// The window's right-hand panel: maker and version, the web-address label, the "Network" group
// with the port and speed fields and "Connect"/"Close", the "Controller Info" labels and the
// "Read Flash"/"Write Flash" buttons.
class RightPanel final : public QWidget {
public:
    RightPanel(const BuildProfile& profile, const QString& webAddressText,
               QWidget* parent = nullptr);

    ClickableLabel* webLabel() const { return m_webLabel; }
    QComboBox* portList() const { return m_portList; }
    QComboBox* speedList() const { return m_speedList; }
    // "Bike:": the reference the service history keeps the visit under.
    QComboBox* bikeList() const { return m_bikeList; }
    QPushButton* connectButton() const { return m_connect; }
    QPushButton* closeButton() const { return m_close; }

    // The "Controller Info" labels, top to bottom, and their captions before any identity.
    enum InfoLine {
        Manufacturer,
        Model,
        HardwareVersion,
        FirmwareVersion,
        NominalVoltage,
        MaxCurrent,
        kInfoLines
    };
    QLabel* infoLabel(InfoLine line) const { return m_info[line]; }
    static QString infoCaption(InfoLine line);

private:
    ClickableLabel* m_webLabel;
    QComboBox* m_portList;
    QComboBox* m_speedList;
    QComboBox* m_bikeList;
    QPushButton* m_connect;
    QPushButton* m_close;
    QPushButton* m_readFlash;
    QPushButton* m_writeFlash;
    std::array<QLabel*, kInfoLines> m_info{};
};

}  // namespace ambrel
