#pragma once

// The baud scan's steps without a port or a clock: which candidate speed comes next and what a
// position of the "Bandrate:" list stands for. Each step sends the baud-switch request after
// kBaudSwitchPauseMs, waits kBaudSwitchPauseMs again, moves the line to the switch speed and
// listens for the profile's scan interval before the next step.

#include "protocol/BuildProfile.h"

namespace ambrel {

// The position the scan tries after `current` (-1: nothing selected): the next one, and after
// the last the first; the same position again when the profile's scan does not advance.
int nextScanPosition(const BuildProfile& profile, int current);
// Speed of a "Bandrate:" position in bit/s, 0 when there is no such position.
int speedAtPosition(const BuildProfile& profile, int position);

}  // namespace ambrel
