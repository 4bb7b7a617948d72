/*
 * Checks what a decoded or loaded field may hold. holdsNumber picks the rule: entries and
 * text-valued fields take decimal text at position -1, and other lists take a listed position with
 * that item's text, or -1 with no text. fieldValueFault applies the rule and returns a message
 * that names the page, key, text and position.
 */
#include "fuzz/FieldChecks.h"

#include "protocol/BlockCodec.h"

namespace ambrel::fuzz {

bool isCanonicalDecimal(std::string_view text) {
    const std::optional<int> number = toInt32(text);
    // Comparing with std::to_string's spelling turns away every other spelling of the same number;
    // for example, "007" read as 7 comes back as "7" and fails.
    return number && std::to_string(*number) == text;
}

bool holdsNumber(const ParameterField& field) {
    return field.kind == FieldKind::Entry || field.valueIsText;
}

std::optional<std::string> fieldValueFault(const ParameterField& field, const FieldValue& value) {
    const std::string shown = std::string(pageTitle(field.page)) + " " + std::string(field.key) +
                              " got text '" + value.text + "' at position " +
                              std::to_string(value.position);
    if (holdsNumber(field)) {
        if (!isCanonicalDecimal(value.text)) return shown + ": not the decimal text of a number";
        if (value.position != -1) return shown + ": a number field with a list position";
        return std::nullopt;
    }
    if (value.position == -1) {
        if (!value.text.empty()) return shown + ": no selection but a text";
        return std::nullopt;
    }
    if (value.position < 0 || static_cast<std::size_t>(value.position) >= field.items.size())
        return shown + ": position outside the list of " + std::to_string(field.items.size());
    if (value.text != field.items[static_cast<std::size_t>(value.position)])
        return shown + ": text is not the item at that position";
    return std::nullopt;
}

}  // namespace ambrel::fuzz
