#include "diagnostics/SystemSnapshot.h"

namespace ambrel {

// No reader of this platform's devices, accounts and processes yet: every system check says so.
SystemSnapshot readSystem(const QString&, const QString& devicePath) {
    SystemSnapshot system;
    system.platformSupported = false;
    system.device.asked = devicePath;
    system.device.path = devicePath;
    return system;
}

}  // namespace ambrel
