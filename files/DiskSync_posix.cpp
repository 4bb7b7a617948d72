/*
 * Flushes Qt's buffer, then fsyncs the descriptor; fsync runs only after a successful flush.
 */
#include <unistd.h>

#include "files/DiskSync.h"

namespace ambrel {

bool syncToDisk(QFileDevice& file) { return file.flush() && ::fsync(file.handle()) == 0; }

}  // namespace ambrel
