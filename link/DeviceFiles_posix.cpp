/*
 * POSIX answers for the device-file questions, each one a direct stat, lstat, open or faccessat
 * call on the path in Qt's file-name encoding. The stat-based checks follow links, while
 * isPrivateFolder and ownedByUser use lstat so that a link is judged by itself.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "link/DeviceFiles.h"

namespace ambrel {

namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

}  // namespace

QString devicePath(const QString& portText) {
    if (portText.isEmpty() || portText.startsWith(u'/') || portText.startsWith(u"./") ||
        portText.startsWith(u"../"))
        return portText;
    return QStringLiteral("/dev/") + portText;
}

DeviceFileKind deviceFileKind(const QString& path) {
    struct stat info {};
    // Any stat failure, a dangling link included, is reported as Absent.
    if (::stat(nativePath(path).constData(), &info) != 0) return DeviceFileKind::Absent;
    return S_ISCHR(info.st_mode) ? DeviceFileKind::CharacterDevice : DeviceFileKind::OtherFile;
}

bool isDeviceWithoutTerminal(const QString& path) {
    if (deviceFileKind(path) != DeviceFileKind::CharacterDevice) return false;
    // O_NOCTTY keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps open
    // from waiting. A device that will not open is not counted as lacking a terminal.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios settings{};
    const bool terminal = ::tcgetattr(fd, &settings) == 0;
    ::close(fd);
    return !terminal;
}

std::optional<std::uint64_t> characterDeviceNumber(const QString& path) {
    struct stat info {};
    if (::stat(nativePath(path).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_rdev);
}

bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // Mode 0755 passes; 0775 and 0757 fail because the group or others may write.
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool ownedByUser(const QString& path) {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0 && info.st_uid == ::geteuid();
}

int accessFailure(const QString& path) {
    // The effective user decides, as it does for the open itself.
    if (::faccessat(AT_FDCWD, nativePath(path).constData(), R_OK | W_OK, AT_EACCESS) == 0) return 0;
    // The errno left by faccessat, for example EACCES when read or write is denied.
    return errno;
}

}  // namespace ambrel
