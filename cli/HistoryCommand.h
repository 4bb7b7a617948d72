#pragma once

// ambrel-cli history: the bikes with their last visit, a bike's visits, one visit in full, and
// every recorded field as CSV.

#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Messages.h"

namespace ambrel::cli {

ExitCode runHistory(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
