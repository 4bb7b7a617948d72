#pragma once

// The commands of ambrel-cli, each from its command line to its exit code: data on standard
// output, messages through Messages.

#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Messages.h"

namespace ambrel::cli {

ExitCode runCommand(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
