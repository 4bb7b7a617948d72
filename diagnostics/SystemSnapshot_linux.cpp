/*
 * Gathers the facts about one serial device, the running account, plugged-in adapters, brltty,
 * ModemManager and the processes holding the device, reading every system path below a root prefix
 * so a fixture tree stands in for "/". readSystem calls the readers in a fixed order: the device
 * first, since the adapter it finds decides which udev rules are searched and its resolved path is
 * what the process scan compares open files against. Each reader records what it could not open in
 * an `unread` list and carries on with defaults, so a partial snapshot still comes back.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>

#include "diagnostics/SystemSnapshot.h"
#include "diagnostics/UsbAdapters.h"

namespace ambrel {

namespace {

// Bounds followLinks so a link loop ends; after 16 hops the path reached so far is returned as it
// stands.
constexpr int kMaxLinkHops = 16;
// Searched in this order. A rule file that appears in more than one folder is reported once per
// folder.
constexpr std::array kRuleFolders = {"/usr/lib/udev/rules.d", "/lib/udev/rules.d",
                                     "/etc/udev/rules.d"};
// brltty counts as installed when any of these exists below the root, or when a rule file's name
// mentions it.
constexpr std::array kBrlttyPrograms = {"/usr/bin/brltty", "/usr/sbin/brltty", "/bin/brltty",
                                        "/sbin/brltty"};

// System paths ("/sys/class/tty") read below the root folder.
class Root {
public:
    // A root of "/" becomes an empty prefix so system paths pass through unchanged; "/tmp/fix/" is
    // cleaned to "/tmp/fix", and at("/sys/class/tty") then gives "/tmp/fix/sys/class/tty".
    explicit Root(const QString& root)
        : m_prefix(QDir::cleanPath(root) == QStringLiteral("/") ? QString()
                                                                : QDir::cleanPath(root)) {}

    QString at(const QString& systemPath) const { return m_prefix + systemPath; }
    // The system path of a real path below the root.
    QString systemPath(const QString& realPath) const {
        // Strips the prefix by its length, so realPath must start with the prefix:
        // "/tmp/fix/sys/bus/usb/devices/1-1" gives "/sys/bus/usb/devices/1-1".
        return m_prefix.isEmpty() ? realPath : realPath.mid(m_prefix.size());
    }

private:
    QString m_prefix;
};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The link's own text, unresolved; empty when it is no link.
QString linkText(const QString& path) {
    // readlink writes no terminator and reports the length, which is used directly. Keeping one
    // byte spare limits a target to 4095 bytes. A path that is no link, or is missing, returns -1
    // and so gives empty text.
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink(native(path).constData(), buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return QFile::decodeName(QByteArray(buffer.data(), static_cast<int>(length)));
}

std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // trimmed() drops the newline that sysfs and procfs files end with. Only a failed open gives
    // nullopt; an empty file gives an empty string.
    return QString::fromUtf8(file.readAll()).trimmed();
}

QStringList entriesOf(const QString& folder) {
    QStringList names;
    // A missing or unreadable folder gives an empty list, the same as an empty folder. The names
    // are sorted so that "first match" scans always run in the same order.
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QStringLiteral(".") && name != QStringLiteral("..")) names.append(name);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

// A system path with every link followed below the root, the way the system would follow it.
QString followLinks(const Root& root, QString path) {
    // Only the path itself is read as a link at each hop. A relative target is resolved against
    // the link's own folder: "/dev/serial/by-id/usb-X" pointing to "../../ttyUSB0" becomes
    // "/dev/ttyUSB0". Absolute targets are kept as system paths, so the next hop is read below the
    // root again.
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const QString target = linkText(root.at(path));
        if (target.isEmpty()) break;
        path = QDir::cleanPath(target.startsWith(u'/') ? target
                                                       : QFileInfo(path).path() + u'/' + target);
    }
    return path;
}

QString driverOf(const QString& realFolder) {
    // An unbound device has no driver link, so canonicalFilePath is empty and so is the result;
    // otherwise the last part of the link's target is the driver's name.
    const QString driver = QFileInfo(realFolder + QStringLiteral("/driver")).canonicalFilePath();
    return driver.isEmpty() ? QString() : QFileInfo(driver).fileName();
}

UsbDevice usbDeviceAt(const Root& root, const QString& realFolder, const QString& interfaceFolder) {
    // A missing attribute file reads as an empty string rather than failing the whole device.
    auto value = [&](const char* name) {
        return readText(realFolder + u'/' + QLatin1String(name)).value_or(QString());
    };
    return UsbDevice{value("idVendor"),
                     value("idProduct"),
                     value("manufacturer"),
                     value("product"),
                     interfaceFolder.isEmpty() ? QString() : driverOf(interfaceFolder),
                     root.systemPath(realFolder)};
}

void readKindAndDriver(const Root& root, DeviceFacts& device) {
    // Pseudo-terminals are recognised by name alone, before sysfs is consulted; they get no driver
    // or USB facts.
    if (device.kernelName.startsWith(QStringLiteral("pts/"))) {
        device.kind = DeviceKind::PseudoTerminal;
        return;
    }
    const QString ttyFolder = root.at(QStringLiteral("/sys/class/tty/") + device.kernelName);
    // The tty's "device" link resolved to its real folder. It is empty when the tty has no device
    // link or its folder is missing.
    const QString port = QFileInfo(ttyFolder + QStringLiteral("/device")).canonicalFilePath();
    // Bluetooth links are classed by name, with no driver or USB lookup.
    if (device.kernelName.startsWith(QStringLiteral("rfcomm"))) {
        device.kind = DeviceKind::Bluetooth;
        return;
    }
    if (port.isEmpty()) {
        // A missing sysfs folder is reported only for a device that exists; an absent device adds
        // nothing to unread.
        if (device.exists && !QFileInfo::exists(ttyFolder))
            device.unread.append(QStringLiteral("/sys/class/tty/") + device.kernelName);
        return;
    }
    device.driver = driverOf(port);
    // The USB device is the nearest folder above the port that carries a vendor id; the folder
    // just below it on the way is the interface the driver serves.
    const QString sysFolder = root.at(QStringLiteral("/sys"));
    QString below = port;
    // Walks upward from the port and stops on leaving /sys below the root, with `below` one step
    // behind `folder`. For ".../1-1/1-1:1.0/ttyUSB0", the third step finds idVendor in "1-1", and
    // `below` is then "1-1:1.0", the interface. If the port folder itself has idVendor, below
    // equals folder and no interface is given.
    for (QString folder = port; folder.startsWith(sysFolder) && folder.size() > sysFolder.size();
         below = folder, folder = QFileInfo(folder).path()) {
        if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))) {
            device.usb = usbDeviceAt(root, folder, below == folder ? QString() : below);
            device.kind = DeviceKind::UsbAdapter;
            return;
        }
    }
    // A port with no USB device above it is taken as the computer's own UART. A "type" file
    // reading "0" marks it absent; a missing type file reads as nullopt and leaves the flag false.
    device.kind = DeviceKind::BuiltInUart;
    device.uartAbsent = readText(ttyFolder + QStringLiteral("/type")) == QStringLiteral("0");
}

DeviceFacts readDevice(const Root& root, const QString& asked) {
    DeviceFacts device;
    device.asked = asked;
    // A kernel name under /dev keeps its subfolder ("/dev/pts/3" gives "pts/3"); any other path
    // gives just its file name.
    device.path = followLinks(root, QDir::cleanPath(asked));
    device.kernelName = device.path.startsWith(QStringLiteral("/dev/"))
                            ? device.path.mid(5)
                            : QFileInfo(device.path).fileName();
    // stat follows links itself. ENOENT or ENOTDIR means the device is absent; any other error,
    // such as EACCES, counts it as existing but unread, so later checks still treat it as present.
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    struct stat info {};
    if (::stat(native(root.at(device.path)).constData(), &info) == 0) {
        device.exists = true;
        device.statRead = true;
        device.ownerId = info.st_uid;
        device.groupId = info.st_gid;
        device.mode = info.st_mode & 07777;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        device.exists = true;
        device.unread.append(device.path);
    }
    // Runs even for a device that does not exist, since sysfs may still describe it.
    readKindAndDriver(root, device);

    const QString stableFolder = QStringLiteral("/dev/serial/by-id");
    // The first link in sorted order that resolves to the same device path is the one reported.
    for (const QString& name : entriesOf(root.at(stableFolder))) {
        const QString link = stableFolder + u'/' + name;
        if (followLinks(root, link) == device.path) {
            device.stableName = link;
            break;
        }
    }
    return device;
}

// "Uid:\t1000\t1000\t1000\t1000" -> the numbers after the label.
QList<unsigned> numbersAfter(const QString& text, const QString& label) {
    QList<unsigned> numbers;
    for (const QString& line : text.split(u'\n')) {
        if (!line.startsWith(label)) continue;
        for (const QString& word : line.mid(label.size()).split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            const unsigned number = word.trimmed().toUInt(&ok);
            if (ok) numbers.append(number);
        }
    }
    return numbers;
}

AccountFacts readAccount(const Root& root) {
    AccountFacts account;
    const auto status = readText(root.at(QStringLiteral("/proc/self/status")));
    if (!status) {
        account.unread.append(QStringLiteral("/proc/self/status"));
        return account;
    }
    // The status file separates fields with tabs; numbersAfter splits on spaces.
    const QString text = QString(*status).replace(u'\t', u' ');
    const QList<unsigned> uids = numbersAfter(text, QStringLiteral("Uid:"));
    const QList<unsigned> gids = numbersAfter(text, QStringLiteral("Gid:"));
    // The Uid and Gid lines list the real, effective, saved and filesystem ids; at least two
    // numbers are needed to take the effective one.
    if (uids.size() < 2 || gids.size() < 2) {
        account.unread.append(QStringLiteral("/proc/self/status"));
        return account;
    }
    account.read = true;
    account.userId = uids[1];  // effective ids decide what the process may open
    account.sessionGroups = numbersAfter(text, QStringLiteral("Groups:"));
    // The effective gid goes first, followed by the supplementary groups; a duplicate of it is not
    // removed.
    account.sessionGroups.prepend(gids[1]);

    QString userName;
    // The first passwd line with the effective uid gives the user's name and primary group. Every
    // line's name is recorded, and a later line with the same uid replaces the earlier name.
    if (const auto passwd = readText(root.at(QStringLiteral("/etc/passwd")))) {
        for (const QString& line : passwd->split(u'\n')) {
            const QStringList fields = line.split(u':');
            if (fields.size() < 4) continue;
            const unsigned uid = fields[2].toUInt();
            account.userNames.insert(uid, fields[0]);
            if (uid == account.userId && userName.isEmpty()) {
                userName = fields[0];
                account.accountGroups.append(fields[3].toUInt());
            }
        }
    } else {
        account.unread.append(QStringLiteral("/etc/passwd"));
    }
    if (const auto groups = readText(root.at(QStringLiteral("/etc/group")))) {
        for (const QString& line : groups->split(u'\n')) {
            const QStringList fields = line.split(u':');
            if (fields.size() < 4) continue;
            const unsigned gid = fields[2].toUInt();
            account.groupNames.insert(gid, fields[0]);
            // A group is added when its member list names the user and it is not already there, so
            // the primary group is not added twice. Without a user name from passwd, no groups are
            // added from this file.
            if (!userName.isEmpty() && fields[3].split(u',').contains(userName) &&
                !account.accountGroups.contains(gid))
                account.accountGroups.append(gid);
        }
    } else {
        account.unread.append(QStringLiteral("/etc/group"));
    }
    return account;
}

// Whether a udev rule line names the USB id: by its attributes or by the PRODUCT variable, which
// writes the ids in hex without leading zeros ("1a86/7523/264").
bool ruleNamesId(const QString& line, const UsbDevice& usb) {
    // The match is by substring and ignores case, so ATTR and ATTRS forms both match a line such
    // as ATTRS{idVendor}=="0403".
    const auto has = [&](const QString& part) { return line.contains(part, Qt::CaseInsensitive); };
    if (has(QStringLiteral("idVendor}==\"%1\"").arg(usb.vendorId)) &&
        has(QStringLiteral("idProduct}==\"%1\"").arg(usb.productId)))
        return true;
    bool ok = false;
    // The ids are reparsed as hex to drop leading zeros: vendor "0403" with product "6001" gives
    // PRODUCT}=="403/6001/. An id that is not hex parses as 0.
    const QString vendor = QString::number(usb.vendorId.toUInt(&ok, 16), 16);
    const QString product = QString::number(usb.productId.toUInt(&ok, 16), 16);
    return has(QStringLiteral("PRODUCT}==\"%1/%2/").arg(vendor, product));
}

// Rule files (system paths) with a line that names the USB id and, when given, the word.
QStringList rulesNaming(const Root& root, const UsbDevice& usb, const QString& fileWord,
                        const QString& lineWord) {
    QStringList files;
    // Each file counts at most once, at its first matching line. Comment lines are skipped.
    // fileWord filters file names ignoring case; lineWord is matched case-sensitively.
    for (const char* folder : kRuleFolders) {
        const QString systemFolder = QLatin1String(folder);
        for (const QString& name : entriesOf(root.at(systemFolder))) {
            if (!name.endsWith(QStringLiteral(".rules")) ||
                (!fileWord.isEmpty() && !name.contains(fileWord, Qt::CaseInsensitive)))
                continue;
            const auto text = readText(root.at(systemFolder + u'/' + name));
            if (!text) continue;
            for (const QString& line : text->split(u'\n')) {
                if (line.trimmed().startsWith(u'#')) continue;
                if ((lineWord.isEmpty() || line.contains(lineWord)) && ruleNamesId(line, usb)) {
                    files.append(systemFolder + u'/' + name);
                    break;
                }
            }
        }
    }
    return files;
}

// Any rule file whose name mentions brltty counts, whatever it contains.
bool brlttyRulesPresent(const Root& root) {
    for (const char* folder : kRuleFolders)
        for (const QString& name : entriesOf(root.at(QLatin1String(folder))))
            if (name.contains(QStringLiteral("brltty"), Qt::CaseInsensitive)) return true;
    return false;
}

bool isPseudoTerminalMaster(const QString& target) {
    return target == QStringLiteral("/dev/ptmx") || target == QStringLiteral("/dev/pts/ptmx");
}

// Whether the master end described by an fdinfo file belongs to the pseudo-terminal "pts/N".
// Where the system does not say which terminal a master serves, it may be this one's.
bool mastersTerminal(const QString& fdInfo, const QString& kernelName) {
    // "pts/3" gives "3".
    const QString number = kernelName.section(u'/', 1);
    const QString info = readText(fdInfo).value_or(QString());
    for (QStringView line : QStringView(info).split(u'\n')) {
        if (!line.startsWith(u"tty-index:")) continue;
        // "tty-index:" is 10 characters long. The first such line decides the answer.
        return line.mid(10).trimmed() == number;
    }
    // With no tty-index line, or an unreadable fdinfo, the master is assumed to serve this
    // terminal.
    return true;
}

void readProcesses(const Root& root, SystemSnapshot& system) {
    // /proc/self is a link whose text is this process's pid, for example "4321". Text that is not
    // a number gives 0.
    system.ownPid = linkText(root.at(QStringLiteral("/proc/self"))).toUInt();
    const QString proc = root.at(QStringLiteral("/proc"));
    const QStringList entries = entriesOf(proc);
    // An empty listing of /proc is the only sign that it could not be read.
    if (entries.isEmpty()) system.unread.append(QStringLiteral("/proc"));
    const DeviceFacts& device = system.device;
    for (const QString& entry : entries) {
        bool numeric = false;
        const unsigned pid = entry.toUInt(&numeric);
        if (!numeric) continue;
        const QString folder = proc + u'/' + entry;
        const QString name = readText(folder + QStringLiteral("/comm")).value_or(QString());
        // Process names are checked for every process, even one whose open files cannot be read,
        // and even when the device is missing.
        if (name == QStringLiteral("brltty")) system.brlttyRunning = true;
        if (name == QStringLiteral("ModemManager")) system.modemManagerRunning = true;
        // This process is skipped so that its own open of the device does not count. When the
        // device is missing there is nothing to hold.
        if (pid == system.ownPid || !device.exists) continue;
        const QString fds = folder + QStringLiteral("/fd");
        // A process whose fd folder cannot be listed is counted rather than guessed about.
        if (::access(native(fds).constData(), R_OK | X_OK) != 0) {
            ++system.processesNotLookedAt;
            continue;
        }
        bool holds = false;
        bool otherEnd = false;
        for (const QString& fd : entriesOf(fds)) {
            const QString target = linkText(fds + u'/' + fd);
            // Open files are compared with both the resolved path and the path as asked, so a file
            // opened through a link still matches.
            if (target == device.path || target == device.asked)
                holds = true;
            else if (isPseudoTerminalMaster(target))
                otherEnd = otherEnd || mastersTerminal(folder + QStringLiteral("/fdinfo/") + fd,
                                                       device.kernelName);
        }
        // otherEnd is kept only for processes that also hold the device itself.
        if (holds) system.holders.append({pid, name, otherEnd});
    }
    // The /proc names were sorted as text, so "10" came before "9"; this sort puts the holders in
    // numeric pid order.
    std::sort(system.holders.begin(), system.holders.end(),
              [](const ProcessFacts& a, const ProcessFacts& b) { return a.pid < b.pid; });
}

QList<UsbDevice> adaptersWithoutPort(const Root& root) {
    QList<UsbDevice> adapters;
    const QString devices = root.at(QStringLiteral("/sys/bus/usb/devices"));
    const QStringList entries = entriesOf(devices);
    for (const QString& entry : entries) {
        // Names with a colon are interfaces ("1-1:1.0"); only whole devices are examined.
        if (entry.contains(u':')) continue;
        const QString folder = QFileInfo(devices + u'/' + entry).canonicalFilePath();
        if (folder.isEmpty()) continue;
        const UsbDevice found = usbDeviceAt(root, folder, {});
        if (!knownUsbAdapter(found.vendorId, found.productId)) continue;
        // Only the first interface of configuration 1 is checked for a port.
        const QString interface = folder + u'/' + entry + QStringLiteral(":1.0");
        const QStringList inside = entriesOf(interface);
        // A child whose name starts with "tty" means a driver has created a port for the
        // interface.
        const bool hasPort = std::any_of(inside.cbegin(), inside.cend(), [](const QString& name) {
            return name.startsWith(QStringLiteral("tty"));
        });
        // The device is read again with its interface folder, to record the driver bound to it,
        // such as "usbfs".
        if (!hasPort) adapters.append(usbDeviceAt(root, folder, interface));
    }
    return adapters;
}

}  // namespace

SystemSnapshot readSystem(const QString& rootFolder, const QString& devicePath) {
    const Root root(rootFolder);
    SystemSnapshot system;
    system.device = readDevice(root, devicePath);
    system.account = readAccount(root);
    system.adaptersWithoutPort = adaptersWithoutPort(root);
    system.brlttyInstalled =
        brlttyRulesPresent(root) ||
        std::any_of(kBrlttyPrograms.begin(), kBrlttyPrograms.end(), [&](const char* program) {
            return QFileInfo::exists(root.at(QLatin1String(program)));
        });
    // A missing device's adapter is the one plugged in without a port, if there is one.
    std::optional<UsbDevice> adapter = system.device.usb;
    if (!adapter && !system.device.exists && !system.adaptersWithoutPort.isEmpty())
        adapter = system.adaptersWithoutPort.front();
    if (adapter) {
        system.brlttyRulesClaiming = rulesNaming(root, *adapter, QStringLiteral("brltty"), {});
        system.modemManagerTold =
            !rulesNaming(root, *adapter, {}, QStringLiteral("ID_MM_DEVICE_IGNORE")).isEmpty();
    }
    // Runs last because it compares open files with device.path and device.asked, and skips the
    // holder scan when the device does not exist.
    readProcesses(root, system);
    return system;
}

}  // namespace ambrel
