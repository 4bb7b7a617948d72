/*
 * Reduces a field value to what the codec would read from it (a number, a list item or raw text)
 * and compares values by that reduction. differences applies the comparison to every field of the
 * given pages. Entries and text-valued fields become numbers when their text parses. Lists become
 * an item position, or -1 for none. The wheel list mixes the two.
 */
#include "protocol/ValueMeaning.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "protocol/BlockCodec.h"

namespace ambrel {

namespace {

struct Number {
    int value;
    bool operator==(const Number&) const = default;
};
struct Item {
    int position;
    bool operator==(const Item&) const = default;
};
// A value the codec refuses means only its raw text and position.
struct Raw {
    std::string text;
    int position;
    bool operator==(const Raw&) const = default;
};
using Meaning = std::variant<Number, Item, Raw>;

Meaning numberOrRaw(const FieldValue& value) {
    // Text that parses, such as "0020", gives Number 20 and so equals "20"; any other text must
    // match in both text and position.
    if (const std::optional<int> number = toInt32(value.text)) return Number{*number};
    return Raw{value.text, value.position};
}

Meaning meaningOf(const ParameterField& field, const FieldValue& value) {
    if (field.kind == FieldKind::Entry || field.valueIsText) return numberOrRaw(value);
    switch (field.rule) {
        case WireRule::WheelCode:
            // Off "700C" the codec reads the list's text, typed or selected.
            if (value.position == kWheel700CPosition) return Item{kWheel700CPosition};
            return numberOrRaw(value);
        case WireRule::ListOffset:
        case WireRule::ListByDisplay:
        case WireRule::SpeedMeterModel:
            // A list without a selected item means none, whatever text it shows.
            if (value.position >= 0 &&
                static_cast<std::size_t>(value.position) < field.items.size())
                return Item{value.position};
            return Item{-1};
        case WireRule::Number8:
        case WireRule::Number16:
        case WireRule::SpeedMeterSignals:
            // Plain numbers and speed-meter signals fall through to the numeric reading below.
            break;
    }
    return numberOrRaw(value);
}

}  // namespace

bool sameMeaning(const ParameterField& field, const FieldValue& a, const FieldValue& b) {
    // Variant equality needs the same alternative as well as equal members, so a Number never
    // equals a Raw or an Item.
    return meaningOf(field, a) == meaningOf(field, b);
}

std::vector<FieldDifference> differences(const ParameterSet& left, const ParameterSet& right,
                                         std::span<const Page> pages,
                                         std::span<const ParameterField* const> missingOnRight) {
    std::vector<FieldDifference> result;
    for (Page page : pages)
        for (const ParameterField& field : pageFields(page)) {
            // A field listed as missing is reported with rightMissing set, without its values
            // being compared.
            const bool missing = std::find(missingOnRight.begin(), missingOnRight.end(), &field) !=
                                 missingOnRight.end();
            if (missing || !sameMeaning(field, left[field], right[field]))
                result.push_back(FieldDifference{&field, left[field], right[field], missing});
        }
    return result;
}

}  // namespace ambrel
