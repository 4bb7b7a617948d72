#pragma once

// ambrel-cli report: the service report of the controller (or of a parameter file) as a PDF or
// an HTML file.

#include "CommandLine.h"
#include "ExitCode.h"
#include "Messages.h"

namespace ambrel::cli {

ExitCode runReport(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
