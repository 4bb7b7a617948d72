#pragma once

#include <string_view>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/Command.h"
#include "protocol/ParameterSet.h"
#include "ui/common/ObjectNames.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace ambrel {

// The page fields as the one store of the parameter values: reads them into a ParameterSet and
// writes values back. Fields of pages the program lacks keep their start-up values in what is
// read and are skipped when writing.
class PageFields {
public:
    // Finds every field of the map among root's descendants by its objectName.
    explicit PageFields(QWidget* root);

    ParameterSet values() const;
    // Writes the given values, in the order given.
    void apply(const FieldUpdates& updates);
    // Writes every field of the pages present.
    void apply(const ParameterSet& values);

    // The widget of a field; nullptr when the program lacks its page.
    QWidget* widget(Page page, std::string_view key) const;
    QWidget* widget(const ParameterField& field) const;
    // A command's button; nullptr when the program lacks it.
    QPushButton* button(Command command) const;
    // A read-only field of the torque monitor; nullptr when the program has no monitor.
    QLineEdit* reading(TorqueReading reading) const;

    // How many times a field's value has been read out of its widget, for the benchmark.
    long widgetReads() const { return m_widgetReads; }

private:
    void write(const ParameterField& field, const FieldValue& value);

    QWidget* m_root;
    std::vector<QWidget*> m_controls;  // by fieldIndex; nullptr for absent pages
    mutable long m_widgetReads = 0;
};

}  // namespace ambrel
