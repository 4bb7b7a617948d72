#pragma once

// ambrel-cli report: the service report of the controller (or of a parameter file) as a PDF or
// an HTML file.

#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Messages.h"

namespace ambrel::cli {

ExitCode runReport(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
