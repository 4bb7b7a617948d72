/*
 * Returns empty text: no folder of stable device names is offered.
 */
#include "link/DeviceFiles.h"

namespace ambrel {

QString stableNameFolder() { return {}; }

}  // namespace ambrel
