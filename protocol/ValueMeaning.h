#pragma once

// What a field's value means to the controller, so that two values can be compared the way the
// codec would see them: "0020" in an entry equals "20", a list compares by its item, the wheel
// list by its size or "700C". Used to mark fields that differ from what the controller reported
// and to compare the pages with a parameter file.

#include <span>
#include <string>
#include <vector>

#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

// Whether a and b put the same value into the field's wire bits. Text that the codec would refuse
// (no integer, or a list with nothing selected) means only itself: two such values are equal
// exactly when their texts and positions are.
bool sameMeaning(const ParameterField& field, const FieldValue& a, const FieldValue& b);

// One field whose value differs between two sets, such as the controller's and a file's.
struct FieldDifference {
    const ParameterField* field;
    FieldValue left;
    FieldValue right;
    bool rightMissing = false;  // the right side (a file) lacks the field: `right` means nothing
};

// The fields of the given pages, in the pages' order and the parameter map's order within each,
// whose values differ in meaning. A field in `missingOnRight` differs whatever the left holds.
// The one comparison behind the window's Compare and the command line's diff.
std::vector<FieldDifference> differences(
    const ParameterSet& left, const ParameterSet& right, std::span<const Page> pages,
    std::span<const ParameterField* const> missingOnRight = {});

}  // namespace ambrel
