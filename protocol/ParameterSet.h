#pragma once

// The 102 values of the pages as a plain record, indexed like the parameter map.

#include <array>
#include <string>
#include <string_view>

#include "protocol/ParameterMap.h"

namespace ambrel {

struct FieldValue {
    std::string text;  // an entry's text; a list's shown (or typed) text
    int position =
        -1;  // a list's selected position, -1 when nothing is selected; unused for entries

    bool operator==(const FieldValue&) const = default;
};

class ParameterSet {
public:
    // Every field in its start-up state (initialText, initialPosition).
    ParameterSet();

    FieldValue& operator[](const ParameterField& field);
    const FieldValue& operator[](const ParameterField& field) const;
    // Throws std::out_of_range for an unknown key.
    FieldValue& at(Page page, std::string_view key);
    const FieldValue& at(Page page, std::string_view key) const;

    bool operator==(const ParameterSet&) const = default;

private:
    std::array<FieldValue, kParameterCount> m_values;
};

}  // namespace ambrel
