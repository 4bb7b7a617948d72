#include "PortList.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QHash>
#include <QSerialPortInfo>
#include <QStandardPaths>

namespace ambrel {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Anyone who may write to the folder could plant a port that the user is then offered first.
bool isPrivateFolder(const QString& folder) {
    struct stat info {};
    if (::lstat(nativePath(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool ownedByUser(const QString& path) {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0 && info.st_uid == ::geteuid();
}

// stat follows links: a link left behind by a stopped port leads nowhere and gives false.
bool characterDevice(const QString& path, dev_t* device = nullptr) {
    struct stat info {};
    if (::stat(nativePath(path).constData(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    if (device) *device = info.st_rdev;
    return true;
}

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
        if (ownedByUser(path) && characterDevice(path)) ports.append(path);
    }
    return ports;
}

// Device number to the first stable name (in name order) that leads to it.
QHash<dev_t, QString> stableNames(const QString& folder) {
    QHash<dev_t, QString> names;
    if (folder.isEmpty()) return names;
    const QDir links(folder);
    for (const QString& name : entriesOf(folder)) {
        const QString path = links.absoluteFilePath(name);
        dev_t device = 0;
        if (characterDevice(path, &device) && !names.contains(device)) names.insert(device, path);
    }
    return names;
}

}  // namespace

QString serialPortMapFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A relative XDG_RUNTIME_DIR is handed back as it is and would name a folder under whatever the
    // current folder happens to be.
    if (!runtime.startsWith(u'/')) return {};
    return QDir::cleanPath(runtime + u'/' + QLatin1String(kSerialPortMapFolderName));
}

PortListSources systemPortListSources() {
    PortListSources sources{serialPortMapFolder(), QString::fromLatin1(kStableNameFolder), {}};
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        sources.enumerated.append({info.portName(), info.systemLocation(), info.description()});
    return sources;
}

QStringList listPorts(const PortListSources& sources) {
    QStringList ports = mappedPorts(sources.mapFolder);
    const QHash<dev_t, QString> stable = stableNames(sources.stableNameFolder);
    // In place of the kernel name rather than next to it: one entry per adapter, and the name that
    // stays when the adapter is plugged in elsewhere or after another one.
    for (const EnumeratedPort& port : sources.enumerated) {
        dev_t device = 0;
        const auto found =
            characterDevice(port.device, &device) ? stable.constFind(device) : stable.constEnd();
        ports.append(found != stable.constEnd() ? *found : port.portName);
    }
    return ports;
}

QList<PortDescription> describePorts(const PortListSources& sources) {
    QList<PortDescription> ports;
    for (const QString& path : mappedPorts(sources.mapFolder))
        ports.append({path, QString(), QStringLiteral("virtual port")});
    const QHash<dev_t, QString> stable = stableNames(sources.stableNameFolder);
    for (const EnumeratedPort& port : sources.enumerated) {
        dev_t device = 0;
        const QString stableName =
            characterDevice(port.device, &device) ? stable.value(device) : QString();
        ports.append({port.device, stableName, port.description});
    }
    return ports;
}

QStringList availablePorts() { return listPorts(systemPortListSources()); }

QString deviceNameFor(const QString& portText, bool lookUpUnderDev) {
    if (!lookUpUnderDev || portText.isEmpty() || portText.startsWith(u'/')) return portText;
    return QStringLiteral("/dev/") + portText;
}

}  // namespace ambrel
