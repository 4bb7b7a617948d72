// The system snapshot reader over a system tree built from the input: sysfs, /proc, /etc/passwd,
// /etc/group, udev rule files and /dev links, each file's bytes taken from the input.
//
// Input: the device path's choice (one byte), then records up to the end: a place (one byte,
// kPlaces below), then for a file a length (one byte) and that many bytes, for a link the choice
// of its target (one byte, kTargets). Link targets come from a fixed list that stays inside the
// tree (loops included), so that a run never reads the real system.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string_view>

#include "diagnostics/ConnectionChecks.h"
#include "diagnostics/SystemSnapshot.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzEntries.h"

namespace ambrel::fuzz {

namespace {

enum class Kind { File, Link };

struct Place {
    Kind kind;
    std::string_view path;
};

constexpr std::array kPlaces = {
    Place{Kind::File, "/sys/class/tty/ttyUSB0/type"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-1/idVendor"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-1/idProduct"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-1/manufacturer"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-1/product"},
    Place{Kind::File, "/proc/self/status"},
    Place{Kind::File, "/etc/passwd"},
    Place{Kind::File, "/etc/group"},
    Place{Kind::File, "/etc/udev/rules.d/85-brltty.rules"},
    Place{Kind::File, "/usr/lib/udev/rules.d/77-mm-usb-device-blacklist.rules"},
    Place{Kind::File, "/lib/udev/rules.d/90-brltty-device.rules"},
    Place{Kind::File, "/proc/4242/comm"},
    Place{Kind::File, "/proc/4242/fdinfo/3"},
    Place{Kind::File, "/proc/77/comm"},
    Place{Kind::File, "/dev/ttyUSB0"},
    Place{Kind::File, "/sys/class/tty/ttyS0/type"},
    Place{Kind::File, "/usr/bin/brltty"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-2/idVendor"},
    Place{Kind::File, "/sys/devices/pci0/usb1/1-2/idProduct"},
    Place{Kind::File, "/proc/self/status2"},
    Place{Kind::Link, "/sys/class/tty/ttyUSB0/device"},
    Place{Kind::Link, "/sys/devices/pci0/usb1/1-1/1-1:1.0/ttyUSB0/driver"},
    Place{Kind::Link, "/sys/devices/pci0/usb1/1-1/1-1:1.0/driver"},
    Place{Kind::Link, "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
    Place{Kind::Link, "/proc/self"},
    Place{Kind::Link, "/proc/4242/fd/3"},
    Place{Kind::Link, "/proc/77/fd/0"},
    Place{Kind::Link, "/sys/bus/usb/devices/1-1"},
    Place{Kind::Link, "/sys/bus/usb/devices/1-2"},
    Place{Kind::Link, "/dev/ttyACM0"},
    Place{Kind::Link, "/sys/class/tty/ttyS0/device"},
    Place{Kind::Link, "/dev/serial/by-id/loop"},
};

// What a link may point at: relative targets resolve inside the tree; absolute ones are only
// read as text (the descriptors under /proc) or resolved below the root (/dev links).
constexpr std::array<std::string_view, 16> kTargets = {
    "../../../devices/pci0/usb1/1-1/1-1:1.0/ttyUSB0",
    "../../../../../../bus/usb-serial/drivers/ftdi_sio",
    "../../../../../bus/usb/drivers/usbfs",
    "../../ttyUSB0",
    "4242",
    "/dev/ttyUSB0",
    "/dev/ptmx",
    "../../../devices/pci0/usb1/1-1",
    "ttyUSB0",
    "loop",
    "device",
    "../../../devices/pci0/usb1/1-2",
    "/dev/pts/3",
    "77",
    "../../../devices/platform/serial8250/tty/ttyS0",
    "/dev/serial/by-id/loop",
};

constexpr std::array<std::string_view, 10> kAsked = {
    "/dev/ttyUSB0",
    "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0",
    "/dev/ttyS0",
    "/dev/pts/3",
    "/dev/rfcomm0",
    "/dev/ttyACM0",
    "/dev/../dev/ttyUSB0",
    "",
    "ttyUSB0",
    "/dev/serial/by-id/loop",
};

QString inTree(const QString& root, std::string_view path) {
    return root + QString::fromLatin1(path.data(), qsizetype(path.size()));
}

void buildTree(const QString& root, ByteReader& in) {
    // The folders a system always has, so that the records only add to them.
    for (std::string_view folder :
         {"/sys/class/tty/ttyUSB0", "/sys/devices/pci0/usb1/1-1/1-1:1.0/ttyUSB0",
          "/sys/bus/usb-serial/drivers/ftdi_sio", "/sys/bus/usb/drivers/usbfs",
          "/sys/bus/usb/devices", "/sys/devices/platform/serial8250/tty/ttyS0", "/dev/serial/by-id",
          "/proc/4242/fd", "/proc/77/fd", "/etc"})
        QDir().mkpath(inTree(root, folder));
    while (!in.atEnd()) {
        const Place& place = kPlaces[in.byte() % kPlaces.size()];
        const QString path = inTree(root, place.path);
        QDir().mkpath(QFileInfo(path).path());
        if (place.kind == Kind::File) {
            const auto content = in.bytes(in.byte());
            if (QFileInfo(path).isSymLink()) QFile::remove(path);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(reinterpret_cast<const char*>(content.data()), qint64(content.size()));
        } else {
            const std::string_view target = kTargets[in.byte() % kTargets.size()];
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
            QFile::link(QString::fromLatin1(target.data(), qsizetype(target.size())), path);
        }
    }
}

// The snapshot as text, to compare two readings of the same tree.
QString described(const SystemSnapshot& s) {
    QStringList parts{s.device.path,
                      s.device.kernelName,
                      QString::number(int(s.device.kind)),
                      s.device.driver,
                      s.device.stableName,
                      s.device.unread.join(u','),
                      s.account.unread.join(u','),
                      s.brlttyRulesClaiming.join(u','),
                      QString::number(s.ownPid),
                      s.unread.join(u',')};
    for (const ProcessFacts& p : s.holders) parts << QString::number(p.pid) << p.name;
    for (const CheckLine& line : systemChecks(s)) parts << lineText(line);
    return parts.join(u'|');
}

}  // namespace

Faults fuzzSystemSnapshot(std::span<const std::uint8_t> data) {
    Faults faults;
    ByteReader in(data);
    const std::string_view askedText = kAsked[in.byte() % kAsked.size()];
    const QString asked = QString::fromLatin1(askedText.data(), qsizetype(askedText.size()));
    QTemporaryDir scratch;
    if (!scratch.isValid()) return {"no scratch folder"};
    // Deeper than any target climbs, so that no link leads out of the scratch folder.
    const QString root = scratch.path() + QStringLiteral("/a/b/c/d/e/f/g/system");
    QDir().mkpath(root);
    buildTree(root, in);

    const SystemSnapshot system = readSystem(root, asked);
    const auto fault = [&](const std::string& text) { faults.push_back(text); };
    if (!system.platformSupported) fault("the platform's reader is not the one built");
    if (system.device.asked != asked) fault("the asked path changed");
    if (system.device.usb.has_value() != (system.device.kind == DeviceKind::UsbAdapter))
        fault("a USB device without the USB kind, or the kind without the device");
    if (!system.device.exists && !system.holders.isEmpty())
        fault("holders of a device that does not exist");
    for (qsizetype i = 1; i < system.holders.size(); ++i)
        if (system.holders[i - 1].pid >= system.holders[i].pid)
            fault("holders not in rising order of their process ids, or one twice");
    for (const ProcessFacts& holder : system.holders)
        if (holder.pid == system.ownPid) fault("the own process among the holders");
    if (system.processesNotLookedAt < 0) fault("a negative count of processes not looked at");
    for (const QString& rule : system.brlttyRulesClaiming) {
        if (!rule.startsWith(u'/') || !rule.endsWith(QStringLiteral(".rules")) ||
            !QFileInfo::exists(root + rule))
            fault("a claiming rule file that is not a rule file of the tree: " +
                  rule.toStdString());
    }
    if (!system.device.stableName.isEmpty() &&
        !system.device.stableName.startsWith(QStringLiteral("/dev/serial/by-id/")))
        fault("a stable name outside /dev/serial/by-id");
    if (system.device.path.isEmpty() && !asked.isEmpty()) fault("a path that came to nothing");

    const QList<CheckLine> lines = systemChecks(system);
    for (const CheckLine& line : lines)
        if (line.check.isEmpty() || line.message.trimmed().isEmpty())
            fault("a check line without its check or message");
    // Reading is a function of the tree: a second reading says the same.
    if (described(readSystem(root, asked)) != described(system))
        fault("two readings of the same tree differ");
    return faults;
}

}  // namespace ambrel::fuzz
