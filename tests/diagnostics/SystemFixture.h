#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ambrel::test {

// A system tree below a temporary root folder, as the connection check reads it: sysfs, /dev,
// /proc, /etc/passwd and /etc/group, udev rules. The running process is a user "tech"; device
// nodes belong to "root" and the group "dialout" with mode 0660 (plain files: the check reads
// their owner and mode, nothing more).
class SystemFixture {
public:
    SystemFixture();

    QString root() const { return m_root.path(); }

    void file(const QString& path, const QString& content);
    void link(const QString& path, const QString& target);

    struct UsbAdapter {
        QString vendorId;
        QString productId;
        QString driver;  // bound to the interface and the port; empty: none
        QString tty;     // "ttyUSB0", "ttyACM0"; empty: no serial port was made
        QString manufacturer;
        QString product;
        QString stableName;  // under /dev/serial/by-id; empty: none
    };
    void usbAdapter(const UsbAdapter& adapter);
    // A serial port of the board (ttyS*), with or without a UART behind it.
    void builtInUart(const QString& tty, bool present);
    void pseudoTerminal(const QString& name);  // "pts/3"
    void bluetooth(const QString& tty);        // "rfcomm0"

    // Whether "tech" is in the dialout group in /etc/group, and whether this login has it.
    void membership(bool listedInGroupFile, bool inThisLogin);
    void process(unsigned pid, const QString& name, const QStringList& openFiles = {});
    // A process at the other end of the pseudo-terminal "pts/N": it holds the master, whose
    // fdinfo names the terminal (withIndex false: an older system's fdinfo, which does not), and
    // the terminal itself.
    void pseudoTerminalServer(unsigned pid, const QString& name, const QString& terminal,
                              bool withIndex = true);
    // This process's own open files.
    void ownOpenFiles(const QStringList& openFiles);

    static constexpr unsigned kOwnPid = 777;

private:
    void writeAccount();
    void deviceNode(const QString& path);

    QTemporaryDir m_root;
    unsigned m_groupId = 0;
    unsigned m_ownerId = 0;
    bool m_listed = true;
    bool m_inLogin = true;
    int m_nextBus = 1;
};

}  // namespace ambrel::test
