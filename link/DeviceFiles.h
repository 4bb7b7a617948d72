#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ambrel {

// What the serial link asks of the system about device files and the folders that name them.
// DeviceFiles_posix.cpp answers on POSIX systems. DeviceFiles_generic.cpp, for the others, knows
// nothing of device files: it answers "not known" and the caller goes by what Qt SerialPort
// reports.

// The path a port text names, the one rule for every program and the command-line tool: a text
// that starts with "/" is that path, one that starts with "./" or "../" is relative to the working
// folder, and any other text names an entry of the device folder ("ttyUSB0" -> "/dev/ttyUSB0",
// "pts/3" -> "/dev/pts/3"). The empty text stays empty. Where the system has no device folder the
// text is handed over unchanged, for Qt SerialPort's own mapping.
QString devicePath(const QString& portText);

enum class DeviceFileKind {
    Absent,           // nothing there, or a link that leads nowhere
    CharacterDevice,  // what a serial port is
    OtherFile,        // a plain file, a folder, a pipe: never a serial port
    Unknown,          // the system cannot tell
};
// What the path is, following links.
DeviceFileKind deviceFileKind(const QString& path);

// A character device that opens but has no terminal settings (e.g. /dev/null): not a serial port.
bool isDeviceWithoutTerminal(const QString& path);

// The device number of a character device, following links; none for anything else. Two names of
// one device have the same number.
std::optional<std::uint64_t> characterDeviceNumber(const QString& path);

// A folder itself (not a link to one), owned by the user running the program, that no one else
// may write to.
bool isPrivateFolder(const QString& path);
// The entry itself (not what a link leads to) belongs to the user running the program.
bool ownedByUser(const QString& path);

// Why the user running the program may not read and write the device: the system's error number
// (EACCES, EPERM, ENOENT, ...); 0 when the user may, or when the system cannot tell.
int accessFailure(const QString& path);

// Where the system keeps stable names of serial devices: links named after the adapter (maker,
// model, serial number) that lead to the kernel's device, which may change from plug to plug.
// Empty where the system keeps none (StableNameFolder_linux.cpp, StableNameFolder_generic.cpp).
QString stableNameFolder();

}  // namespace ambrel
