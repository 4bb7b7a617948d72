#pragma once

// What a field may hold after the protocol layer or the file reader has written it: an entry
// (and the Low Battery Protect list) the decimal text of a number, position -1; any other list
// either a listed position with that item's text, or no selection (-1) with an empty text.

#include <optional>
#include <string>
#include <string_view>

#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel::fuzz {

// The canonical decimal text of a signed 32-bit integer: "0", "12", "-7"; no sign on positives,
// no leading zeros, no "-0", no blanks.
bool isCanonicalDecimal(std::string_view text);

// nullopt when the value is one the field may hold; otherwise why not.
std::optional<std::string> fieldValueFault(const ParameterField& field, const FieldValue& value);

// Entries and the Low Battery Protect list, whose value is a number in the text.
bool holdsNumber(const ParameterField& field);

}  // namespace ambrel::fuzz
