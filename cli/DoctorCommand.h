#pragma once

#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Messages.h"

namespace ambrel::cli {

// doctor: the connection check for --port, or for every serial port there is. The report goes to
// standard output, as text a line at a time or as one JSON array at the end. Exit 0 when a
// controller answered, 3 when no port is usable, 4 when a port is usable and nothing answered.
ExitCode runDoctor(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
