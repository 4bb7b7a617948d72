#pragma once

#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Messages.h"

namespace ambrel::cli {

// sensor-check: reads the Torque page, then measures and judges each step with the torque
// monitor's samples; 0 when every step passed, 1 when one failed, 4 when a step got no samples.
ExitCode runSensorCheck(const CommandLine& line, const Messages& messages);

}  // namespace ambrel::cli
