#include "link/PermissionHint.h"

namespace ambrel {

// Without POSIX groups there is no group to join: the hint says only that permission is missing.
DeviceAccess deviceAccessOf(const QString& devicePath) {
    DeviceAccess access;
    access.device = devicePath;
    return access;
}

}  // namespace ambrel
