#pragma once

#include <QFileDevice>

namespace ambrel {

// Puts what was written to the open file on the disk itself, past the system's cache, before a
// rename makes it the file the user sees. False when the disk refused it. DiskSync_posix.cpp on
// POSIX systems; DiskSync_generic.cpp elsewhere relies on the flush alone.
bool syncToDisk(QFileDevice& file);

}  // namespace ambrel
