#pragma once

#include <QString>

namespace ambrel {

// What keeps the user from a device and how to mend it, for the open-failure text: the device's
// group and the command that adds the user to it. Serial adapters usually belong to a group
// (dialout on Debian) that a new account is not in.
struct DeviceAccess {
    QString device;
    QString group;                   // the device's group by name, by number when it has no name
    bool groupMayReadWrite = false;  // joining the group would let the user open the device
    bool accountInGroup = false;     // the user's account is a member in the group database
    bool sessionInGroup = false;     // the running program already has the group
};

// Empty unless the failure is the user's missing permission (EACCES or EPERM).
QString permissionHint(int errorNumber, const QString& devicePath);

// The hint for a device the user may not open; no full stop at the end (the error box adds it).
QString permissionHintText(const DeviceAccess& access);

// The device's owner group and the user's standing in it, from the system
// (PermissionHint_linux.cpp); elsewhere the device alone, with no group to join
// (PermissionHint_generic.cpp).
DeviceAccess deviceAccessOf(const QString& devicePath);

}  // namespace ambrel
