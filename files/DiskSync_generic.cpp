/*
 * Treats a successful flush of Qt's buffer as reaching the disk; no system sync.
 */
#include "files/DiskSync.h"

namespace ambrel {

bool syncToDisk(QFileDevice& file) { return file.flush(); }

}  // namespace ambrel
