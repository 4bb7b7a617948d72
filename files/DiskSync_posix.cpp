#include <unistd.h>

#include "DiskSync.h"

namespace ambrel {

bool syncToDisk(QFileDevice& file) { return file.flush() && ::fsync(file.handle()) == 0; }

}  // namespace ambrel
