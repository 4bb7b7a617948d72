#pragma once

// What a page field holds once a value is written into it, as the page's widget keeps it. The
// window's fields and every other holder of page values (the parameter-file reader, the
// command-line tool) go through these, so that a value read from the controller or a file ends
// up the same wherever it is held.

#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

// An entry keeps the text. The Low Battery Protect list, whose text is its value, keeps the text
// and selects the item equal to it (exactly, case-sensitive), none when there is no such item.
// Any other list selects the position with that item's text, or nothing and an empty text when
// the position lies outside the list. items: the list's items at that moment.
FieldValue writtenValue(const ParameterField& field, const FieldValue& value,
                        const std::vector<std::string>& items);
// The same with the items the list has at start-up.
FieldValue writtenValue(const ParameterField& field, const FieldValue& value);

// Writes the updates into values in the order given, each as writtenValue() keeps it (the lists
// with their start-up items, the Low Battery Protect list with lowBatteryItems).
void writeValues(ParameterSet& values, const FieldUpdates& updates,
                 const std::vector<std::string>& lowBatteryItems = {});

}  // namespace ambrel
