#pragma once

// Page values that encode without error: every list has a selection, the low-battery text is a
// number, entries keep their "0".

#include "protocol/ParameterSet.h"

namespace ambrel::test {

inline ParameterSet sendableParameters() {
    ParameterSet values;
    for (const ParameterField& field : parameterMap()) {
        FieldValue& value = values[field];
        if (field.valueIsText)
            value.text = "20";
        else if (field.kind != FieldKind::Entry && value.position < 0)
            value = FieldValue{std::string(field.items.front()), 0};
    }
    return values;
}

}  // namespace ambrel::test
