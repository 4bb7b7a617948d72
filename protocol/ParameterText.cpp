#include "protocol/ParameterText.h"

#include <optional>
#include <utility>

#include "protocol/FieldWrites.h"

namespace ambrel {

namespace {

// Entries, and the Low Battery Protect list whose text is its value, are stored as numbers;
// the other lists as their position.
bool storesNumber(const ParameterField& field) {
    return field.kind == FieldKind::Entry || field.valueIsText;
}

}  // namespace

ParameterFileResult writeParameterText(IniText& text, const ParameterSet& values,
                                       const BuildProfile& profile) {
    // Everything is converted before the text is touched, so a bad entry leaves it as it was.
    std::vector<std::pair<const ParameterField*, int>> stored;
    for (const ParameterField& field : parameterMap()) {
        if (!profile.hasPage(field.page)) continue;
        const FieldValue& value = values[field];
        if (!storesNumber(field)) {
            stored.emplace_back(&field, value.position);
            continue;
        }
        const std::optional<int> number = toInt32(value.text);
        if (!number) return ParameterFileResult{notAnIntegerMessage(value.text), &field};
        stored.emplace_back(&field, *number);
    }
    for (const auto& [field, number] : stored)
        text.writeInteger(pageTitle(field->page), field->key, number);
    return ParameterFileResult{};
}

FieldUpdates readParameterText(const IniText& text, const BuildProfile& profile) {
    FieldUpdates updates;
    for (const ParameterField& field : parameterMap()) {
        if (!profile.hasPage(field.page)) continue;
        const int fallback = profile.useLegacyFileDefaults ? field.legacyDefault : 0;
        const int number = text.readInteger(pageTitle(field.page), field.key, fallback);
        updates.emplace_back(&field, storesNumber(field)
                                         ? FieldValue{std::to_string(number), -1}
                                         : writtenValue(field, FieldValue{"", number}));
    }
    return updates;
}

std::vector<Page> missingSections(const IniText& text, const BuildProfile& profile) {
    std::vector<Page> missing;
    for (Page page : profile.pages)
        if (!text.hasSection(pageTitle(page))) missing.push_back(page);
    return missing;
}

}  // namespace ambrel
