#pragma once

// The field catalogue as ambrel-cli prints it (`fields`) and as its manual page lists it (the
// FIELDS section, made when the program is built). Plain C++.

#include <span>
#include <string>

#include "protocol/BuildProfile.h"
#include "protocol/ParameterMap.h"

namespace ambrel::cli {

// One field a line, separated by tabs: page, key, label, unit in words ("-" for a list of named
// choices), accepted range or choices, description. With json an array of objects with the keys
// page, key, label, name, unit, unit_symbol, checked (the entry checks hold the range), min, max
// (numbers; null for a list of choices, max null where the controller's maximum current bounds
// it, which max_is_max_current then says), choices (an array, empty for entries), file_default
// (what the profile's file reader falls back to) and description.
std::string fieldsText(std::span<const Page> pages, const BuildProfile& profile, bool json);

// The FIELDS section's list in roff: a subsection per page, a tagged paragraph per field.
std::string fieldsManText();

}  // namespace ambrel::cli
