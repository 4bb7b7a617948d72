/*
 * Turns a value being written into a page field into what that field then holds. An entry keeps
 * its text, the text-valued list looks that text up among the given items, and any other list maps
 * its position to an item. writeValues applies a batch of updates this way into a ParameterSet.
 */
#include "protocol/FieldWrites.h"

#include <algorithm>

namespace ambrel {

namespace {

std::vector<std::string> startupItems(const ParameterField& field) {
    return {field.items.begin(), field.items.end()};
}

}  // namespace

FieldValue writtenValue(const ParameterField& field, const FieldValue& value,
                        const std::vector<std::string>& items) {
    if (field.kind == FieldKind::Entry) return FieldValue{value.text, -1};
    if (field.valueIsText) {
        const auto found = std::find(items.begin(), items.end(), value.text);
        return FieldValue{value.text,
                          found == items.end() ? -1 : static_cast<int>(found - items.begin())};
    }
    // Position 1 of items {"16", "17"} gives {"17", 1}, and position 2 gives {"", -1}.
    if (value.position < 0 || static_cast<std::size_t>(value.position) >= items.size())
        return FieldValue{"", -1};
    return FieldValue{items[static_cast<std::size_t>(value.position)], value.position};
}

FieldValue writtenValue(const ParameterField& field, const FieldValue& value) {
    return writtenValue(field, value, startupItems(field));
}

void writeValues(ParameterSet& values, const FieldUpdates& updates,
                 const std::vector<std::string>& lowBatteryItems) {
    for (const auto& [field, value] : updates) {
        // Updates without a field are skipped.
        if (!field) continue;
        values[*field] = field->valueIsText ? writtenValue(*field, value, lowBatteryItems)
                                            : writtenValue(*field, value);
    }
}

}  // namespace ambrel
