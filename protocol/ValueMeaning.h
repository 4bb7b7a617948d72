#pragma once

// What a field's value means to the controller, so that two values can be compared the way the
// codec would see them: "0020" in an entry equals "20", a list compares by its item, the wheel
// list by its size or "700C". Used to mark fields that differ from what the controller reported
// and to compare the pages with a parameter file.

#include <span>
#include <string>
#include <vector>

#include "ParameterMap.h"
#include "ParameterSet.h"

namespace ambrel {

// Whether a and b put the same value into the field's wire bits. Text that the codec would refuse
// (no integer, or a list with nothing selected) means only itself: two such values are equal
// exactly when their texts and positions are.
bool sameMeaning(const ParameterField& field, const FieldValue& a, const FieldValue& b);

struct FieldDifference {
    const ParameterField* field;
    FieldValue left;
    FieldValue right;
};

// The fields of the given pages, in parameter-map order, whose values differ in meaning.
std::vector<FieldDifference> differences(const ParameterSet& left, const ParameterSet& right,
                                         std::span<const Page> pages);

}  // namespace ambrel
