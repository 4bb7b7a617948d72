#include "link/DeviceFiles.h"

namespace ambrel {

// A system without POSIX device files: Qt SerialPort maps the port text itself (on Windows "COM10"
// to "\\.\COM10") and reports every open failure; there is no private map folder to trust.

QString devicePath(const QString& portText) { return portText; }

DeviceFileKind deviceFileKind(const QString&) { return DeviceFileKind::Unknown; }

bool isDeviceWithoutTerminal(const QString&) { return false; }

std::optional<std::uint64_t> characterDeviceNumber(const QString&) { return std::nullopt; }

bool isPrivateFolder(const QString&) { return false; }

bool ownedByUser(const QString&) { return false; }

int accessFailure(const QString&) { return 0; }

}  // namespace ambrel
