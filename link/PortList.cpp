#include "PortList.h"

#include <QSerialPortInfo>

namespace ambrel {

QStringList Searchcomm() {
    QStringList ports;
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) ports.append(info.portName());
    return ports;
}

QString deviceNameFor(const QString& portText, bool lookUpUnderDev) {
    if (!lookUpUnderDev || portText.isEmpty() || portText.startsWith(u'/')) return portText;
    return QStringLiteral("/dev/") + portText;
}

}  // namespace ambrel
