#pragma once

// The question before a write that would set a speed limit above the law for the shop's bikes.

#include <span>

#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ParameterSet.h"
#include "protocol/SpeedLimit.h"

namespace ambrel {

class MessageBoxes;

// The pages a command writes ("Write Flash": every page of the program); none for the others.
std::vector<Page> pagesWrittenBy(Command command, const BuildProfile& profile);

// With a class set, a write whose "Speed Limited: " values go out above the class's limit asks
// once, naming each page, field, value and limit, with No the default; true when the write may go
// on (nothing above the limit, or Yes). With no class set nothing is asked.
bool speedLimitsConfirmed(MessageBoxes& boxes, BikeClass bikeClass, const ParameterSet& values,
                          std::span<const Page> pages);

}  // namespace ambrel
