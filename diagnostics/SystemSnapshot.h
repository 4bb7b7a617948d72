#pragma once

// What the connection check reads of the system about one serial device, gathered in one go from
// a root folder ("/" for the running system; a fixture tree in the tests) so that judging it needs
// no further access. Reading never fails as a whole: what could not be read is named in `unread`
// of the part concerned, and the rest is read on.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ambrel {

enum class DeviceKind {
    Unknown,         // a device the system describes no further
    UsbAdapter,      // a USB serial adapter (ttyUSB, ttyACM)
    BuiltInUart,     // a serial port of the computer itself (ttyS, ttyAMA)
    PseudoTerminal,  // a pseudo-terminal, such as the virtual controller's
    Bluetooth,       // a Bluetooth serial link (rfcomm)
};

struct UsbDevice {
    QString vendorId;      // "0403"
    QString productId;     // "6001"
    QString manufacturer;  // as the adapter names itself; may be empty
    QString product;
    QString interfaceDriver;  // the driver bound to its first interface; empty when none
    QString sysPath;          // its folder under /sys, for the report
};

struct DeviceFacts {
    QString asked;  // the path as given
    QString path;   // with every link followed: "/dev/ttyUSB0", "/dev/pts/3"
    bool exists = false;
    QString kernelName;  // "ttyUSB0", "pts/3"
    DeviceKind kind = DeviceKind::Unknown;
    std::optional<UsbDevice> usb;
    QString driver;  // the driver bound to the port ("ftdi_sio", "serial8250"); may be empty
    bool uartAbsent = false;  // a built-in port name with no UART behind it
    QString stableName;       // under /dev/serial/by-id; empty when it has none
    bool statRead = false;
    unsigned ownerId = 0;
    unsigned groupId = 0;
    unsigned mode = 0;   // permission bits, as in 0660
    QStringList unread;  // what could not be read
};

struct AccountFacts {
    bool read = false;  // the running process's identity was found
    unsigned userId = 0;
    QList<unsigned> sessionGroups;  // the groups this login's processes run with
    QList<unsigned> accountGroups;  // the primary group and those /etc/group lists the user in
    QHash<unsigned, QString> userNames;
    QHash<unsigned, QString> groupNames;
    QStringList unread;
};

struct ProcessFacts {
    unsigned pid = 0;
    QString name;
    // It also holds the master end of the pseudo-terminal that is the device: the program at its
    // other end, such as the virtual controller.
    bool otherEnd = false;
};

struct SystemSnapshot {
    bool platformSupported = true;
    DeviceFacts device;
    AccountFacts account;
    // Known USB serial adapters that are plugged in but have no serial device: with no driver, or
    // with their interface taken by a program (driver "usbfs").
    QList<UsbDevice> adaptersWithoutPort;

    bool brlttyInstalled = false;
    bool brlttyRunning = false;
    QStringList brlttyRulesClaiming;  // rule files (system paths) that name the adapter's USB id

    bool modemManagerRunning = false;
    bool modemManagerTold = false;  // a udev rule tells it to ignore the adapter's USB id

    unsigned ownPid = 0;
    QList<ProcessFacts> holders;   // other processes with the device open
    int processesNotLookedAt = 0;  // processes whose open files may not be read (other users')
    QStringList unread;            // what of the rest could not be read
};

// Reads the system below root about the device (a path as the user gives it: "/dev/ttyUSB0", a
// /dev/serial/by-id name, a link in the serial-port map folder). On a platform without an
// implementation, platformSupported is false and nothing else is filled in.
SystemSnapshot readSystem(const QString& root, const QString& devicePath);

}  // namespace ambrel
