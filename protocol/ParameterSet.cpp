/*
 * Keeps one FieldValue per parameter-map field in a fixed array, seeded from each field's
 * initialText and initialPosition. Lookup goes by the field's index, or by page and key through
 * findField, which throws when the key is unknown.
 */
#include "protocol/ParameterSet.h"

#include <stdexcept>
#include <string>

namespace ambrel {

ParameterSet::ParameterSet() {
    for (const ParameterField& field : parameterMap())
        m_values[fieldIndex(field)] =
            FieldValue{std::string(field.initialText), field.initialPosition};
}

FieldValue& ParameterSet::operator[](const ParameterField& field) {
    // at() rather than [] makes an index past the array throw std::out_of_range instead of reading
    // outside it.
    return m_values.at(fieldIndex(field));
}

const FieldValue& ParameterSet::operator[](const ParameterField& field) const {
    return m_values.at(fieldIndex(field));
}

FieldValue& ParameterSet::at(Page page, std::string_view key) {
    const ParameterField* field = findField(page, key);
    if (!field)
        throw std::out_of_range("no parameter " + std::string(key) + " in " +
                                std::string(pageTitle(page)));
    return (*this)[*field];
}

const FieldValue& ParameterSet::at(Page page, std::string_view key) const {
    // The const overload reuses the non-const lookup through const_cast; that path only finds and
    // returns the element and never changes it.
    return const_cast<ParameterSet&>(*this).at(page, key);
}

}  // namespace ambrel
