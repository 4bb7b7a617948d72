/*
 * Builds the connection check's report lines from a SystemSnapshot and from what the probe learns.
 * Each function returns one CheckLine with a status, a message and, where there is something to
 * do, a fix. Each system check first returns a Warning when the platform is not supported. After
 * that it branches on whether the device exists, on its kind and on the account's facts, and it
 * reads nothing but the snapshot. The open, not-tried, held-port and controller lines take their
 * facts as arguments. systemChecks fixes the order of the six system lines, and ConnectionCheck
 * relies on that order to find the device line at index 0.
 */
#include "diagnostics/ConnectionChecks.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "diagnostics/UsbAdapters.h"

namespace ambrel {

namespace {

using Status = CheckStatus;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Joins the vendor and product ids with a colon, the form in which every message here quotes a USB
// id.
QString usbId(const UsbDevice& usb) {
    return QStringLiteral("%1:%2").arg(usb.vendorId, usb.productId);
}

// "FTDI FT232R (USB id 0403:6001)", "a USB CDC-ACM device (USB id 2341:0043)".
QString adapterName(const UsbDevice& usb, const QString& driver) {
    // A known chip is named by its maker and chip. Failing that, the CDC-ACM driver marks a
    // generic USB serial device, and anything else is called a kind not known here. driverCheck
    // passes an empty driver, so in its lines an unknown chip is never called CDC-ACM.
    if (const auto chip = knownUsbAdapter(usb.vendorId, usb.productId))
        return QStringLiteral("%1 %2 (USB id %3)")
            .arg(QLatin1String(chip->maker), QLatin1String(chip->chip), usbId(usb));
    if (driver == QLatin1String(kCdcAcmDriver))
        return QStringLiteral("a USB CDC-ACM device (USB id %1)").arg(usbId(usb));
    return QStringLiteral("an adapter of a kind not known here (USB id %1)").arg(usbId(usb));
}

// Gives an empty string when everything was read, so callers can always append the result.
// Otherwise the note starts with a space so that it follows a finished sentence.
QString unreadNote(const QStringList& unread) {
    return unread.isEmpty() ? QString()
                            : QStringLiteral(" Could not read %1.").arg(unread.join(u", "));
}

// This and noDevice are Warnings, not Problems, so such a line on its own never makes outcomeOf
// give PortProblem.
CheckLine unsupported(const char* check) {
    return {QLatin1String(check),
            Status::Warning,
            QStringLiteral("This check is not available on this platform."),
            {}};
}

CheckLine noDevice(const char* check) {
    return {QLatin1String(check),
            Status::Warning,
            QStringLiteral("Not checked: the device does not exist."),
            {}};
}

// The adapter a check is about: the device's own, or for a missing device the one plugged in
// without a port.
std::optional<UsbDevice> adapterConcerned(const SystemSnapshot& system) {
    // A device that exists but has no USB facts gives no adapter, even when adapters without a
    // port are plugged in. Only the first adapter without a port is ever considered.
    if (system.device.usb) return system.device.usb;
    if (!system.device.exists && !system.adaptersWithoutPort.isEmpty())
        return system.adaptersWithoutPort.front();
    return std::nullopt;
}

// Turns the nine permission bits into the rwxrwxrwx form: the shifts 6, 3 and 0 pick the owner,
// group and other triplets. For example, mode 0660 gives rw-rw----. Bits above these nine are
// ignored.
QString modeText(unsigned mode) {
    QString text;
    for (int shift = 6; shift >= 0; shift -= 3) {
        text += (mode >> shift) & 4 ? u'r' : u'-';
        text += (mode >> shift) & 2 ? u'w' : u'-';
        text += (mode >> shift) & 1 ? u'x' : u'-';
    }
    return text;
}

}  // namespace

CheckLine deviceCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kDevice);
    const DeviceFacts& device = system.device;
    // When the asked name and the resolved path differ, both are shown as "asked (path)".
    // Otherwise the path is shown alone.
    const QString name = device.asked == device.path
                             ? device.path
                             : QStringLiteral("%1 (%2)").arg(device.asked, device.path);
    // A missing device is a Problem. Its fix points at the driver line only when an adapter is
    // plugged in without a port, which is the case driverCheck explains.
    if (!device.exists)
        return {QLatin1String(checks::kDevice), Status::Problem,
                QStringLiteral("%1 does not exist.").arg(name),
                system.adaptersWithoutPort.isEmpty()
                    ? QStringLiteral("Plug the adapter in, or choose a port that exists.")
                    : QStringLiteral("See the driver line: an adapter is plugged in without its "
                                     "serial port.")};
    CheckLine line{QLatin1String(checks::kDevice), Status::Ok, {}, {}};
    switch (device.kind) {
        case DeviceKind::UsbAdapter: {
            // For the UsbAdapter kind, device.usb is taken to be set.
            const UsbDevice& usb = *device.usb;
            line.message = QStringLiteral("%1 is a USB serial adapter: %2")
                               .arg(name, adapterName(usb, device.driver));
            // Manufacturer and product are joined with a space and then trimmed. One empty value
            // leaves no stray space, and both empty add nothing.
            const QString own = QStringList{usb.manufacturer, usb.product}.join(u' ').trimmed();
            if (!own.isEmpty()) line.message += QStringLiteral(", calling itself \"%1\"").arg(own);
            line.message += u'.';
            break;
        }
        case DeviceKind::BuiltInUart:
            line.message = QStringLiteral(
                               "%1 is a serial port of the computer itself (a built-in "
                               "UART).")
                               .arg(name);
            // Among the existing kinds, only a built-in UART with no UART behind it turns this
            // line into a Warning. Every other kind stays Ok.
            if (device.uartAbsent) {
                line.status = Status::Warning;
                line.message += QStringLiteral(
                    " The system lists no UART behind it: most computers name such ports without "
                    "having them.");
                line.fix = QStringLiteral(
                    "Choose the port of the adapter the controller is "
                    "connected to.");
            }
            break;
        case DeviceKind::PseudoTerminal:
            line.message = QStringLiteral(
                               "%1 is a pseudo-terminal: a virtual port, such as the "
                               "virtual controller's.")
                               .arg(name);
            break;
        case DeviceKind::Bluetooth:
            line.message = QStringLiteral("%1 is a Bluetooth serial link (rfcomm).").arg(name);
            break;
        case DeviceKind::Unknown:
            line.message =
                QStringLiteral("%1 exists; the system describes it no further.").arg(name);
            break;
    }
    // The stable name and the unread note are appended after the kind's own sentence, whatever the
    // kind.
    if (!device.stableName.isEmpty())
        line.message += QStringLiteral(" Its stable name: %1.").arg(device.stableName);
    line.message += unreadNote(device.unread);
    return line;
}

CheckLine driverCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kDriver);
    const DeviceFacts& device = system.device;
    CheckLine line{QLatin1String(checks::kDriver), Status::Ok, {}, {}};
    // For a missing device, the line explains the first adapter plugged in without a port, by its
    // interface driver: none bound, usbfs, or some other driver. Any of these is a Problem. With
    // no such adapter, the line is only a Warning.
    if (!device.exists) {
        if (system.adaptersWithoutPort.isEmpty()) {
            line.status = Status::Warning;
            line.message = QStringLiteral(
                "No USB serial adapter of a known kind is plugged in without its serial port.");
            return line;
        }
        const UsbDevice& usb = system.adaptersWithoutPort.front();
        const auto chip = knownUsbAdapter(usb.vendorId, usb.productId);
        // An empty driver is passed, so the adapter is named either as its known chip or in the
        // unknown-kind form.
        const QString name = adapterName(usb, {});
        line.status = Status::Problem;
        if (usb.interfaceDriver.isEmpty()) {
            line.message = QStringLiteral(
                               "%1 is plugged in, but no driver is bound to it, so it "
                               "has no serial port.")
                               .arg(name);
            line.fix = QStringLiteral("sudo modprobe %1").arg(QLatin1String(chip->driver));
        } else if (usb.interfaceDriver == QStringLiteral("usbfs")) {
            line.message = QStringLiteral(
                               "%1 is plugged in, but a program has taken it over through usbfs "
                               "(brltty does this to such adapters), so it has no serial port.")
                               .arg(name);
            line.fix = QStringLiteral(
                "See the brltty line, then unplug the adapter and plug it "
                "in again.");
        } else {
            line.message = QStringLiteral(
                               "%1 is plugged in, but bound to the driver %2, which "
                               "made no serial port of it.")
                               .arg(name, usb.interfaceDriver);
        }
        return line;
    }
    switch (device.kind) {
        case DeviceKind::PseudoTerminal:
            // Pseudo-terminals and Bluetooth links return Ok here, before the driver name is
            // looked at.
            line.message = QStringLiteral("No adapter driver is involved in a pseudo-terminal.");
            return line;
        case DeviceKind::Bluetooth:
            line.message = QStringLiteral("The Bluetooth rfcomm layer serves it.");
            return line;
        default:
            break;
    }
    if (device.driver.isEmpty()) {
        // A missing driver name is a Warning only for a USB adapter. For a built-in UART or an
        // unknown device it stays Ok.
        line.status = device.kind == DeviceKind::UsbAdapter ? Status::Warning : Status::Ok;
        line.message = QStringLiteral("The system names no driver for it.");
        return line;
    }
    line.message = QStringLiteral("The driver %1 serves it.").arg(device.driver);
    // Only a known chip can bring this warning. For an unknown chip, whatever driver is bound is
    // accepted.
    if (device.usb)
        if (const auto chip = knownUsbAdapter(device.usb->vendorId, device.usb->productId);
            chip && device.driver != QLatin1String(chip->driver)) {
            line.status = Status::Warning;
            line.message += QStringLiteral(" The usual driver of this chip is %1.")
                                .arg(QLatin1String(chip->driver));
        }
    return line;
}

CheckLine permissionCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kPermission);
    const DeviceFacts& device = system.device;
    const AccountFacts& account = system.account;
    if (!device.exists) return noDevice(checks::kPermission);
    CheckLine line{QLatin1String(checks::kPermission), Status::Warning, {}, {}};
    // Without the device's stat or the account's facts, ownership cannot be judged. The line stays
    // a Warning and names what could not be read.
    if (!device.statRead || !account.read) {
        line.message = QStringLiteral("Not checked.") +
                       unreadNote(device.unread + account.unread + QStringList{});
        return line;
    }
    // A group id or owner id with no name in the account's tables is shown as its number.
    const QString group = account.groupNames.value(device.groupId, QString::number(device.groupId));
    line.message =
        QStringLiteral("%1: owner %2, group %3, mode %4.")
            .arg(device.path,
                 account.userNames.value(device.ownerId, QString::number(device.ownerId)), group,
                 modeText(device.mode));
    // says sets the status, appends the verdict and sets the fix, then returns a copy of the line.
    // This lets each test below end the check with a single return.
    const auto says = [&](Status status, const QString& text, const QString& fix = {}) {
        line.status = status;
        line.message += u' ' + text;
        line.fix = fix;
        return line;
    };
    // The tests run from the broadest right down, and the first that holds decides: root, then
    // owner with read and write (0600), then read and write for others (06), then the group route.
    // For example, mode 0660 with group dialout and a user who is not the owner falls through to
    // the group tests.
    if (account.userId == 0) return says(Status::Ok, QStringLiteral("You run as root."));
    if (device.ownerId == account.userId && (device.mode & 0600) == 0600)
        return says(Status::Ok, QStringLiteral("You own it."));
    if ((device.mode & 06) == 06) return says(Status::Ok, QStringLiteral("Anyone may open it."));
    // The group route needs both read and write for the group (060). A device in group 0 is
    // treated as open to its owner only and gets a udev fix.
    if ((device.mode & 060) != 060 || device.groupId == 0)
        return says(Status::Problem, QStringLiteral("Only its owner may open it."),
                    QStringLiteral("Have a udev rule give the device a group such as dialout, "
                                   "then join that group."));
    // sessionGroups are the groups this login holds, and accountGroups are those the account is
    // listed in. A group found only in the second was added after the login began.
    if (account.sessionGroups.contains(device.groupId))
        return says(Status::Ok, QStringLiteral("This login is in the group %1.").arg(group));
    if (account.accountGroups.contains(device.groupId))
        return says(Status::Problem,
                    QStringLiteral("You were added to the group %1 after this login began, so "
                                   "this login does not have it yet.")
                        .arg(group),
                    QStringLiteral("Log out and in again."));
    return says(Status::Problem, QStringLiteral("You are not in the group %1.").arg(group),
                QStringLiteral("sudo usermod -aG %1 $USER  then log out and in again").arg(group));
}

CheckLine brlttyCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kBrltty);
    CheckLine line{QLatin1String(checks::kBrltty), Status::Ok, {}, {}};
    const auto adapter = adapterConcerned(system);
    // Without a USB adapter brltty cannot matter, so the line is Ok. The same holds when brltty is
    // not installed, or when none of its rules name this id.
    if (!adapter) {
        line.message = QStringLiteral("Not concerned: brltty takes over USB adapters only.");
        return line;
    }
    if (!system.brlttyInstalled) {
        line.message = QStringLiteral("brltty (the braille display service) is not installed.");
        return line;
    }
    if (system.brlttyRulesClaiming.isEmpty()) {
        line.message = QStringLiteral(
                           "brltty is installed, but none of its udev rules names the "
                           "USB id %1.")
                           .arg(usbId(*adapter));
        return line;
    }
    // When the device exists brltty has not taken it, so the line is only a Warning. When the
    // device is missing, brltty may be the cause, so it is a Problem.
    line.status = system.device.exists ? Status::Warning : Status::Problem;
    line.message = QStringLiteral(
                       "brltty (the braille display service) is installed and its udev "
                       "rules (%1) name the USB id %2: when the adapter is plugged in, "
                       "brltty may take it over and its serial port disappears.")
                       .arg(system.brlttyRulesClaiming.join(u", "), usbId(*adapter));
    if (system.brlttyRunning) line.message += QStringLiteral(" brltty is running now.");
    line.fix = QStringLiteral(
        "If you use no braille display: sudo apt remove brltty  Otherwise: sudo systemctl mask "
        "brltty-udev.service  Then unplug the adapter and plug it in again.");
    return line;
}

CheckLine modemManagerCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kModemManager);
    CheckLine line{QLatin1String(checks::kModemManager), Status::Ok, {}, {}};
    if (!system.modemManagerRunning) {
        line.message = QStringLiteral("ModemManager is not running.");
        return line;
    }
    // A pseudo-terminal is Ok whenever ModemManager runs, before any udev rule is considered.
    if (system.device.kind == DeviceKind::PseudoTerminal) {
        line.message = QStringLiteral("ModemManager is running; it leaves pseudo-terminals alone.");
        return line;
    }
    const auto adapter = adapterConcerned(system);
    // A rule telling ModemManager to leave the adapter alone only counts when there is a USB
    // adapter. Without one, the Warning stands.
    if (adapter && system.modemManagerTold) {
        line.message = QStringLiteral(
                           "ModemManager is running; a udev rule tells it to leave the "
                           "USB id %1 alone.")
                           .arg(usbId(*adapter));
        return line;
    }
    line.status = Status::Warning;
    line.message = QStringLiteral(
        "ModemManager is running: for several seconds after a serial port appears it probes it "
        "with modem commands and holds it open, so a Connect right after plugging in may fail or "
        "meet stray bytes.");
    // With a USB adapter, the fix writes a rule for that adapter's own vendor and product ids.
    // Otherwise it can only suggest waiting or stopping the service.
    line.fix = adapter ? QStringLiteral(
                             "echo 'ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", "
                             "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
                             "/etc/udev/rules.d/99-serial-adapter-no-modem.rules && sudo udevadm "
                             "control --reload  then unplug the adapter and plug it in again")
                             .arg(adapter->vendorId, adapter->productId)
                       : QStringLiteral(
                             "Wait a few seconds after the port appears, or stop it: "
                             "sudo systemctl stop ModemManager");
    return line;
}

QString holdersText(const QList<ProcessFacts>& processes, bool otherEnd) {
    QStringList named;
    for (const ProcessFacts& process : processes)
        if (process.otherEnd == otherEnd)
            named.append(QStringLiteral("%1 (%2)").arg(process.pid).arg(process.name));
    if (named.isEmpty()) return {};
    return (named.size() == 1 ? QStringLiteral("process %1") : QStringLiteral("processes %1"))
        .arg(named.join(QStringLiteral(", ")));
}

CheckLine inUseCheck(const SystemSnapshot& system) {
    if (!system.platformSupported) return unsupported(checks::kInUse);
    if (!system.device.exists) return noDevice(checks::kInUse);
    CheckLine line{QLatin1String(checks::kInUse), Status::Ok, {}, {}};
    // Holders of the port itself come first. Any of them make the line a Problem, with a kill
    // command for exactly those pids. Processes that hold only the other end are reported with the
    // line still Ok.
    const QString holders = holdersText(system.holders, false);
    if (!holders.isEmpty()) {
        QStringList pids;
        for (const ProcessFacts& process : system.holders)
            if (!process.otherEnd) pids.append(QString::number(process.pid));
        line.status = Status::Problem;
        line.message = QStringLiteral("Another program has the port open: %1.").arg(holders);
        line.fix =
            pids.size() == 1
                ? QStringLiteral("Close that program, or end it: kill %1").arg(pids.front())
                : QStringLiteral("Close those programs, or end them: kill %1").arg(pids.join(u' '));
        return line;
    }
    if (const QString ends = holdersText(system.holders, true); !ends.isEmpty()) {
        line.message = QStringLiteral(
                           "Open at its other end in %1, which holds the pseudo-terminal's "
                           "master: the program that serves the port.")
                           .arg(ends);
        return line;
    }
    line.message = QStringLiteral("No other program has the port open.");
    // Processes that could not be looked at do not change the status. The line stays Ok and only
    // says that their open files were not seen.
    if (system.processesNotLookedAt > 0)
        line.message += QStringLiteral(
            " The open files of other users' processes, such as system "
            "services, could not be looked at.");
    line.message += unreadNote(system.unread);
    return line;
}

QString existingPortsText(const QStringList& ports) {
    // One port gives the singular sentence and more give the plural, with the ports joined by
    // commas.
    if (ports.isEmpty()) return QStringLiteral("No serial port exists.");
    return (ports.size() == 1 ? QStringLiteral("The serial port there is: %1.")
                              : QStringLiteral("The serial ports there are: %1."))
        .arg(ports.join(QStringLiteral(", ")));
}

// The list's order is the report's order. ConnectionCheck::run replaces index 0 as the device
// line, so deviceCheck has to stay first.
QList<CheckLine> systemChecks(const SystemSnapshot& system) {
    return {deviceCheck(system), driverCheck(system),       permissionCheck(system),
            brlttyCheck(system), modemManagerCheck(system), inUseCheck(system)};
}

CheckLine openCheck(const QString& error, qint32 speed) {
    // Only the speed is filled in. The other line settings in the message are fixed text.
    if (error.isEmpty())
        return {QLatin1String(checks::kOpen),
                Status::Ok,
                QStringLiteral("The port opens with the program's line settings: %1 bit/s, 8 data "
                               "bits, no parity, 1 stop bit, no flow control.")
                    .arg(speed),
                {}};
    return {QLatin1String(checks::kOpen), Status::Problem,
            QStringLiteral("The port does not open: %1").arg(error),
            QStringLiteral("Mend what the lines above name; a port held by another program opens "
                           "once that program has closed it.")};
}

// A not-tried line is a Warning, so an open that was not tried never counts as a port problem in
// outcomeOf.
CheckLine notTried(const char* check, const QString& reason, const QString& fix) {
    return {QLatin1String(check), Status::Warning, QStringLiteral("Not tried: %1").arg(reason),
            fix};
}

QList<CheckLine> heldPortLines(qint32 answeredAt) {
    // A positive answeredAt means the controller answered the main window, so both lines are Ok.
    // Otherwise there are two not-tried Warnings, and only the open line carries the fix that
    // frees the port.
    if (answeredAt > 0)
        return {{QLatin1String(checks::kOpen),
                 Status::Ok,
                 QStringLiteral("The main window has the port open; the check leaves it to it."),
                 {}},
                {QLatin1String(checks::kController),
                 Status::Ok,
                 QStringLiteral("The controller answered the main window, whose link runs at %1 "
                                "bit/s.")
                     .arg(answeredAt),
                 {}}};
    const QString fix = QStringLiteral(
        "In the main window, press its \"Close\" button beside \"Connect\", then press \"Check "
        "Again\" here.");
    return {notTried(checks::kOpen, QStringLiteral("the main window has the port open."), fix),
            notTried(checks::kController,
                     QStringLiteral("no controller has answered the main window yet."))};
}

CheckLine controllerFound(const ControllerInfo& info, qint32 speed, const BuildProfile& profile) {
    // Two speeds are named. %1 is the speed the answered request was sent at, and %6 is the
    // profile's switchSpeed, which the message gives as the link's speed. The four identity
    // strings fill %2 to %5.
    return {QLatin1String(checks::kController),
            Status::Ok,
            QStringLiteral("The controller answered the speed-switch request sent at %1 bit/s: "
                           "manufacturer %2, model %3, hardware V%4, firmware V%5. The link runs "
                           "at %6 bit/s.")
                .arg(speed)
                .arg(fromStd(info.manufacturer), fromStd(info.model), fromStd(info.hardwareVersion),
                     fromStd(info.firmwareVersion))
                .arg(profile.switchSpeed),
            {}};
}

CheckLine controllerSilent(const BuildProfile& profile) {
    QStringList speeds;
    // Every entry of the profile's speedItems is listed, in the profile's order, as the speeds the
    // request was sent at.
    for (std::string_view item : profile.speedItems)
        speeds.append(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    return {QLatin1String(checks::kController), Status::Problem,
            QStringLiteral("No controller answered the speed-switch request at %1 bit/s, sent "
                           "in two full cycles.")
                .arg(speeds.join(QStringLiteral(", "))),
            QStringLiteral("Check that the controller is powered (switched on, battery "
                           "connected), that transmit and receive are crossed in the wiring (the "
                           "adapter's TX to the controller's RX, its RX to the controller's TX, "
                           "and ground to ground), and that this is the controller's port.")};
}

// Every line except the controller's counts as a port line, the open line included.
bool isPortCheck(const CheckLine& line) { return line.check != QLatin1String(checks::kController); }

}  // namespace ambrel
