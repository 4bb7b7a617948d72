#include "link/DeviceFiles.h"

namespace ambrel {

// Kept by udev.
QString stableNameFolder() { return QStringLiteral("/dev/serial/by-id"); }

}  // namespace ambrel
