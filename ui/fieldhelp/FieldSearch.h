#pragma once

// Finding fields by what a person remembers of them.

#include <QString>
#include <vector>

#include "BuildProfile.h"
#include "ParameterMap.h"

namespace ambrel {

// The fields of the profile's pages whose label, column heading, key or description hold the
// text, case, blanks and punctuation aside: those whose key or label matches first, in page
// order, then those matched by their description.
std::vector<const ParameterField*> matchingFields(const QString& text, const BuildProfile& profile);

}  // namespace ambrel
