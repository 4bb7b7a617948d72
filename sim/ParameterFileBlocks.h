#pragma once

#include <QString>
#include <string>

#include "sim/VirtualController.h"

namespace ambrel::sim {

// Fills the controller's four parameter blocks from a parameter file (*.el) of the current
// program: the pages' values are encoded as the tool would send them and stored without the
// controller's range checks (they are its memory, not a write). Empty on success, else why not;
// the controller is then unchanged.
std::string loadParameterFile(VirtualController& controller, const QString& path);

}  // namespace ambrel::sim
