#include "PortList.h"

#include <sys/stat.h>

#include <QDir>
#include <QSerialPortInfo>

namespace ambrel {

namespace {

QStringList mappedPorts() {
    QStringList ports;
    const QDir map(QString::fromLatin1(kSerialPortMapFolder));
    for (const QString& name : map.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = map.absoluteFilePath(name);
        struct stat target {};
        // stat follows the link: a link left behind by a stopped port leads nowhere and is skipped.
        if (::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISCHR(target.st_mode))
            ports.append(path);
    }
    return ports;
}

}  // namespace

QStringList Searchcomm() {
    QStringList ports = mappedPorts();
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) ports.append(info.portName());
    return ports;
}

QString deviceNameFor(const QString& portText, bool lookUpUnderDev) {
    if (!lookUpUnderDev || portText.isEmpty() || portText.startsWith(u'/')) return portText;
    return QStringLiteral("/dev/") + portText;
}

}  // namespace ambrel
