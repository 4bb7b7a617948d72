#pragma once

// The ordered lists of buttons that change their enabled state together. Each list is filtered
// by the program's description: buttons of a page the program lacks, and the monitor's buttons
// when it has no torque monitor, are left out.

#include <span>
#include <vector>

#include "protocol/BuildProfile.h"
#include "protocol/Command.h"

namespace ambrel {

// Enabled, in this order, by a good identity response.
std::vector<Command> identityEnableOrder(const BuildProfile& profile);
// Disabled, in this order, by "Close".
std::vector<Command> closeDisableOrder(const BuildProfile& profile);
// Disabled by the start-up, in four groups in this order (0 to 3); the start-up file's pages are
// filled between them: Basic after the first group, Pedal Assist after the second, Throttle
// Handle after the third. Unlike the lists above, not filtered: the window skips buttons it lacks.
std::span<const Command> startupDisableGroup(int group);
// Disabled when "Continuous Get" starts polling and enabled when it stops, in this order.
std::vector<Command> monitorToggleOrder(const BuildProfile& profile);

// Disabled while Write Selected sends and reads back, and enabled again after, in this order:
// every command button but "Close", which stays the way to end it.
std::vector<Command> selectedWriteOrder(const BuildProfile& profile);

}  // namespace ambrel
