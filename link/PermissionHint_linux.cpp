/*
 * Fills DeviceAccess from the owner group that stat reports for the device. It checks the
 * account's membership through the group database and the running process's membership through its
 * own group list.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <vector>

#include "link/PermissionHint.h"

namespace ambrel {

namespace {

bool accountHasGroup(gid_t group) {
    const passwd* user = ::getpwuid(::geteuid());
    if (!user) return false;
    // Starts with room for 64 groups. When getgrouplist reports more, count holds the needed size
    // and the call is repeated once.
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool sessionHasGroup(gid_t group) {
    // The effective group counts as well as the supplementary ones; getgroups(0, nullptr) asks
    // only for their count.
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 &&
           std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

}  // namespace

DeviceAccess deviceAccessOf(const QString& devicePath) {
    DeviceAccess access;
    access.device = devicePath;
    struct stat info {};
    // When stat fails, the result names the device alone, so the hint falls back to the plain
    // no-permission text.
    if (::stat(QFile::encodeName(devicePath).constData(), &info) != 0) return access;
    const group* entry = ::getgrgid(info.st_gid);
    access.group = entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(info.st_gid);
    // Advising to join root's group would hand out far more than a serial port.
    access.groupMayReadWrite =
        info.st_gid != 0 && (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP);
    access.accountInGroup = accountHasGroup(info.st_gid);
    access.sessionInGroup = sessionHasGroup(info.st_gid);
    return access;
}

}  // namespace ambrel
