/*
 * Turns an open failure into advice about the device's group. Only EACCES and EPERM get a hint,
 * and the group-specific texts appear only when joining a group that may read and write would
 * help.
 */
#include "link/PermissionHint.h"

#include <QCoreApplication>
#include <cerrno>

namespace ambrel {

QString permissionHintText(const DeviceAccess& access) {
    // A group without read-write rights, a missing group, or a session that already has the group
    // means joining cannot help, so only the plain no-permission text remains.
    if (!access.groupMayReadWrite || access.group.isEmpty() || access.sessionInGroup)
        return QCoreApplication::translate("PermissionHint", "You have no permission to open %1")
            .arg(access.device);
    if (access.accountInGroup)
        return QStringLiteral(
                   "%1 belongs to the group %2, which you joined after logging in: "
                   "log out and in again")
            .arg(access.device, access.group);
    return QStringLiteral(
               "%1 belongs to the group %2, which you are not in: run  "
               "sudo usermod -aG %2 $USER  then log out and in again")
        .arg(access.device, access.group);
}

QString permissionHint(int errorNumber, const QString& devicePath) {
    if (errorNumber != EACCES && errorNumber != EPERM) return {};
    return permissionHintText(deviceAccessOf(devicePath));
}

}  // namespace ambrel
