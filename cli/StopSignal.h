#pragma once

// SIGINT and SIGTERM as a request to stop: the command that runs ends at its next wait, and the
// port is closed on the way out instead of the process dying with it open.

namespace ambrel::cli {

void installStopHandlers();
bool stopRequested();

}  // namespace ambrel::cli
