#pragma once

// The ordered lists of buttons that change their enabled state together. Each list is filtered
// by the program's description: buttons of a page the program lacks, and the monitor's buttons
// when it has no torque monitor, are left out.

#include <string_view>
#include <vector>

#include "BuildProfile.h"

namespace ambrel {

// Enabled, in this order, by a good identity response.
std::vector<std::string_view> identityEnableOrder(const BuildProfile& profile);
// Disabled, in this order, by "Close".
std::vector<std::string_view> closeDisableOrder(const BuildProfile& profile);
// Disabled when "Continuous Get" starts polling and enabled when it stops, in this order.
std::vector<std::string_view> monitorToggleOrder(const BuildProfile& profile);

}  // namespace ambrel
