#include "link/PortList.h"

#include <QDir>
#include <QHash>
#include <QSerialPortInfo>
#include <QStandardPaths>

#include "link/DeviceFiles.h"

namespace ambrel {

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QStringList mappedPorts(const QString& folder) {
    QStringList ports;
    if (folder.isEmpty() || !isPrivateFolder(folder)) return ports;
    const QDir map(folder);
    for (const QString& name : entriesOf(folder)) {
        const QString path = map.absoluteFilePath(name);
        if (ownedByUser(path) && characterDeviceNumber(path)) ports.append(path);
    }
    return ports;
}

// Device number to the first stable name (in name order) that leads to it.
QHash<std::uint64_t, QString> stableNames(const QString& folder) {
    QHash<std::uint64_t, QString> names;
    if (folder.isEmpty()) return names;
    const QDir links(folder);
    for (const QString& name : entriesOf(folder)) {
        const QString path = links.absoluteFilePath(name);
        const auto device = characterDeviceNumber(path);
        if (device && !names.contains(*device)) names.insert(*device, path);
    }
    return names;
}

}  // namespace

QString serialPortMapFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A relative XDG_RUNTIME_DIR is handed back as it is and would name a folder under whatever the
    // current folder happens to be.
    if (!QDir::isAbsolutePath(runtime)) return {};
    return QDir::cleanPath(runtime + u'/' + QLatin1String(kSerialPortMapFolderName));
}

PortListSources systemPortListSources() {
    PortListSources sources{serialPortMapFolder(), stableNameFolder(), {}};
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        sources.enumerated.append({info.portName(), info.systemLocation(), info.description()});
    return sources;
}

QStringList listPorts(const PortListSources& sources) {
    QStringList ports = mappedPorts(sources.mapFolder);
    const QHash<std::uint64_t, QString> stable = stableNames(sources.stableNameFolder);
    // In place of the kernel name rather than next to it: one entry per adapter, and the name that
    // stays when the adapter is plugged in elsewhere or after another one.
    for (const EnumeratedPort& port : sources.enumerated) {
        const auto device = characterDeviceNumber(port.device);
        const auto found = device ? stable.constFind(*device) : stable.constEnd();
        ports.append(found != stable.constEnd() ? *found : port.portName);
    }
    return ports;
}

QList<PortDescription> describePorts(const PortListSources& sources) {
    QList<PortDescription> ports;
    for (const QString& path : mappedPorts(sources.mapFolder))
        ports.append({path, QString(), QStringLiteral("virtual port")});
    const QHash<std::uint64_t, QString> stable = stableNames(sources.stableNameFolder);
    for (const EnumeratedPort& port : sources.enumerated) {
        const auto device = characterDeviceNumber(port.device);
        const QString stableName = device ? stable.value(*device) : QString();
        ports.append({port.device, stableName, port.description});
    }
    return ports;
}

QStringList availablePorts() { return listPorts(systemPortListSources()); }

QString deviceNameFor(const QString& portText, bool lookUpDevice) {
    return lookUpDevice ? devicePath(portText) : portText;
}

}  // namespace ambrel
