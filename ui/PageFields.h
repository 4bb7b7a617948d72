#pragma once

#include <string_view>
#include <vector>

#include "BlockCodec.h"
#include "ParameterSet.h"

class QWidget;

namespace ambrel {

// The page fields as the one store of the parameter values: reads them into a ParameterSet and
// writes values back. Fields of pages the program lacks keep their start-up values in what is
// read and are skipped when writing.
class PageFields {
public:
    // Finds every field of the map among root's descendants by its control name.
    explicit PageFields(QWidget* root);

    ParameterSet values() const;
    // Writes the given values, in the order given.
    void apply(const FieldUpdates& updates);
    // Writes every field of the pages present.
    void apply(const ParameterSet& values);

    // The widget of a field or of any other control of the window; nullptr when absent.
    QWidget* control(std::string_view name) const;

private:
    void write(const ParameterField& field, const FieldValue& value);

    QWidget* m_root;
    std::vector<QWidget*> m_controls;  // by fieldIndex; nullptr for absent pages
};

}  // namespace ambrel
