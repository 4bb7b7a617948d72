/*
 * Builds a fake system tree inside a temporary folder, so the connection check can read sysfs,
 * /dev, /proc and the account files without touching the real ones. file and link are the base
 * steps: each puts the given absolute path under root() and makes the missing parent folders
 * first. The other methods combine them into USB adapters, board UARTs, terminals and processes.
 * They share the owner and group ids picked at construction, the two membership flags that
 * writeAccount turns into text, and a bus counter. The constructor already writes /proc/self, this
 * process's comm, and the account files.
 */
#include "tests/diagnostics/SystemFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace ambrel::test {

namespace {

// The device group: root may give any; anyone else can only give a group of its own.
constexpr unsigned kDialoutAsRoot = 20;

// Gives the path from the folder that holds link to target. Callers pass a folder plus 'x' or '/'
// so that path() returns that folder. Example: "/sys/bus/usb/devices/x" and
// "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1" give
// "../../../devices/pci0000:00/0000:00:14.0/usb1/1-1". Because the path is relative, the link
// resolves inside the temporary root.
QString relativeTarget(const QString& link, const QString& target) {
    return QDir(QFileInfo(link).path()).relativeFilePath(target);
}

}  // namespace

SystemFixture::SystemFixture() {
    if (!m_root.isValid()) throw std::runtime_error("no temporary folder");
    // Device nodes get this process's effective uid, so the chown in deviceNode does not need
    // extra rights.
    m_ownerId = ::geteuid();
    m_groupId = m_ownerId == 0 ? kDialoutAsRoot : ::getegid();
    // The target is just the number, so /proc/self resolves to /proc/777 inside the root.
    link(QStringLiteral("/proc/self"), QString::number(kOwnPid));
    file(QStringLiteral("/proc/%1/comm").arg(kOwnPid), QStringLiteral("Ambrel\n"));
    writeAccount();
}

void SystemFixture::file(const QString& path, const QString& content) {
    const QString real = root() + path;
    QDir().mkpath(QFileInfo(real).path());
    QFile out(real);
    // Truncate replaces an earlier content. Empty content writes zero bytes, which is not a
    // failure.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + real.toStdString());
}

void SystemFixture::link(const QString& path, const QString& target) {
    const QString real = root() + path;
    QDir().mkpath(QFileInfo(real).path());
    // symlink fails on an existing path, so a repeated call first removes the old entry and then
    // replaces it.
    QFile::remove(real);
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(real).constData()) != 0)
        throw std::runtime_error("cannot link " + real.toStdString());
}

void SystemFixture::deviceNode(const QString& path) {
    // A plain empty file is enough, because only its owner, group and mode are read.
    file(path, {});
    const QByteArray real = QFile::encodeName(root() + path);
    if (::chown(real.constData(), m_ownerId, m_groupId) != 0 ||
        ::chmod(real.constData(), 0660) != 0)
        throw std::runtime_error("cannot set the owner of " + real.toStdString());
}

void SystemFixture::writeAccount() {
    // Keeps tech's uid apart from the owner's. An owner of 1000 gives tech 2000.
    const unsigned userId = m_ownerId + 1000;
    file(QStringLiteral("/etc/passwd"),
         QStringLiteral(
             "root:x:%1:0:root:/root:/bin/sh\ntech:x:%2:%2:Technician:/home/tech:/bin/bash\n")
             .arg(m_ownerId)
             .arg(userId));
    // The dialout member list is empty when m_listed is false.
    file(QStringLiteral("/etc/group"), QStringLiteral("dialout:x:%1:%2\ntech:x:%3:\n")
                                           .arg(m_groupId)
                                           .arg(m_listed ? QStringLiteral("tech") : QString())
                                           .arg(userId));
    // The dialout gid appears in Groups only when m_inLogin is set.
    const QString groups =
        m_inLogin ? QStringLiteral("%1 %2").arg(m_groupId).arg(userId) : QString::number(userId);
    file(QStringLiteral("/proc/%1/status").arg(kOwnPid),
         QStringLiteral("Name:\tAmbrel\nUid:\t%1\t%1\t%1\t%1\nGid:\t%1\t%1\t%1\t%1\nGroups:\t%2 \n")
             .arg(userId)
             .arg(groups));
}

// Rewrites passwd, group and status together, so all three stay consistent with the two flags.
void SystemFixture::membership(bool listedInGroupFile, bool inThisLogin) {
    m_listed = listedInGroupFile;
    m_inLogin = inThisLogin;
    writeAccount();
}

void SystemFixture::usbAdapter(const UsbAdapter& adapter) {
    // Each call takes the next bus number. The first adapter becomes usb1/1-1 with interface
    // 1-1:1.0, the second usb2/2-1.
    const QString bus = QString::number(m_nextBus++);
    const QString device =
        QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb%1/%1-1").arg(bus);
    const QString interface = device + QStringLiteral("/%1-1:1.0").arg(bus);
    file(device + QStringLiteral("/idVendor"), adapter.vendorId + u'\n');
    file(device + QStringLiteral("/idProduct"), adapter.productId + u'\n');
    file(device + QStringLiteral("/manufacturer"), adapter.manufacturer + u'\n');
    file(device + QStringLiteral("/product"), adapter.product + u'\n');
    QDir().mkpath(root() + interface);
    const QString devices = QStringLiteral("/sys/bus/usb/devices/");
    link(devices + QStringLiteral("%1-1").arg(bus), relativeTarget(devices + u'x', device));
    link(devices + QStringLiteral("%1-1:1.0").arg(bus), relativeTarget(devices + u'x', interface));
    // An empty driver leaves the interface without a driver link.
    if (!adapter.driver.isEmpty()) {
        const QString driver = QStringLiteral("/sys/bus/usb/drivers/") + adapter.driver;
        QDir().mkpath(root() + driver);
        link(interface + QStringLiteral("/driver"), relativeTarget(interface + u'/', driver));
    }
    if (adapter.tty.isEmpty()) return;
    // A USB-serial port has a folder of its own below the interface; a CDC-ACM tty hangs off the
    // interface itself.
    QString port = interface;
    if (adapter.tty.startsWith(QStringLiteral("ttyUSB"))) {
        port = interface + u'/' + adapter.tty;
        const QString driver = QStringLiteral("/sys/bus/usb-serial/drivers/") + adapter.driver;
        QDir().mkpath(root() + driver);
        link(port + QStringLiteral("/driver"), relativeTarget(port + u'/', driver));
    }
    QDir().mkpath(root() + port + QStringLiteral("/tty/") + adapter.tty);
    const QString classFolder = QStringLiteral("/sys/class/tty/") + adapter.tty;
    link(classFolder + QStringLiteral("/device"), relativeTarget(classFolder + u'/', port));
    // The device node is only made when a tty is given, because the early return above skips it
    // otherwise.
    deviceNode(QStringLiteral("/dev/") + adapter.tty);
    if (!adapter.stableName.isEmpty())
        link(QStringLiteral("/dev/serial/by-id/") + adapter.stableName,
             QStringLiteral("../../") + adapter.tty);
}

void SystemFixture::builtInUart(const QString& tty, bool present) {
    const QString port = QStringLiteral("/sys/devices/platform/serial8250/") + tty;
    const QString driver = QStringLiteral("/sys/bus/platform/drivers/serial8250");
    QDir().mkpath(root() + driver);
    QDir().mkpath(root() + port);
    link(port + QStringLiteral("/driver"), relativeTarget(port + u'/', driver));
    const QString classFolder = QStringLiteral("/sys/class/tty/") + tty;
    link(classFolder + QStringLiteral("/device"), relativeTarget(classFolder + u'/', port));
    // The class folder's type file reads "4" when present is true and "0" otherwise.
    file(classFolder + QStringLiteral("/type"),
         present ? QStringLiteral("4\n") : QStringLiteral("0\n"));
    deviceNode(QStringLiteral("/dev/") + tty);
}

void SystemFixture::pseudoTerminal(const QString& name) {
    // A name such as "pts/3" gives /dev/pts/3; file creates the pts folder.
    deviceNode(QStringLiteral("/dev/") + name);
}

void SystemFixture::bluetooth(const QString& tty) {
    // Makes the class folder with no device link, so no bus or driver can be found behind it.
    QDir().mkpath(root() + QStringLiteral("/sys/class/tty/") + tty);
    deviceNode(QStringLiteral("/dev/") + tty);
}

void SystemFixture::process(unsigned pid, const QString& name, const QStringList& openFiles) {
    const QString folder = QStringLiteral("/proc/%1").arg(pid);
    file(folder + QStringLiteral("/comm"), name + u'\n');
    QDir().mkpath(root() + folder + QStringLiteral("/fd"));
    // Open files start at fd 3, after fd 0.
    link(folder + QStringLiteral("/fd/0"), QStringLiteral("/dev/null"));
    for (int i = 0; i < openFiles.size(); ++i)
        link(folder + QStringLiteral("/fd/%1").arg(i + 3), openFiles[i]);
}

void SystemFixture::pseudoTerminalServer(unsigned pid, const QString& name, const QString& terminal,
                                         bool withIndex) {
    process(pid, name, {QStringLiteral("/dev/ptmx"), QStringLiteral("/dev/") + terminal});
    // section(u'/', 1) takes the number after the slash: "pts/3" gives tty-index 3. fd 3 is
    // /dev/ptmx, the first entry passed to process.
    file(QStringLiteral("/proc/%1/fdinfo/3").arg(pid),
         QStringLiteral("pos:\t0\nflags:\t02100002\n") +
             (withIndex ? QStringLiteral("tty-index:\t%1\n").arg(terminal.section(u'/', 1))
                        : QString()));
}

void SystemFixture::ownOpenFiles(const QStringList& openFiles) {
    // Starts at fd 3, as process does. link creates the fd folder of kOwnPid, which the
    // constructor does not make.
    for (int i = 0; i < openFiles.size(); ++i)
        link(QStringLiteral("/proc/%1/fd/%2").arg(kOwnPid).arg(i + 3), openFiles[i]);
}

}  // namespace ambrel::test
