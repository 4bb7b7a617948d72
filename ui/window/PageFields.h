#pragma once

#include <map>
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

// The widgets of the pages, found once among a root's descendants by their objectNames: each
// field's control, each command's button and the torque monitor's readings. It reads one field
// out of its widget and shows a value in it; the values themselves are the ParameterModel's,
// which the PageBinding keeps in step with these widgets.
class PageFields {
public:
    explicit PageFields(QWidget* root);

    // What the field's widget shows now (one widget read); the start-up value for a field whose
    // page the program lacks.
    FieldValue read(const ParameterField& field) const;
    // Makes the field's widget show the value exactly: an entry its text, a list its items, its
    // position and (where it takes typing) its text. Touches only what differs.
    void show(const ParameterField& field, const FieldValue& value,
              const std::vector<std::string>& items);

    // Every field read out of its widget, and values written into the widgets as a read or a
    // file would write them; for tests that look at what the widgets themselves hold.
    ParameterSet values() const;
    void apply(const FieldUpdates& updates);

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

    std::vector<QWidget*> m_controls;  // by fieldIndex; nullptr for absent pages
    std::map<Command, QPushButton*> m_buttons;
    std::map<TorqueReading, QLineEdit*> m_readings;
    mutable long m_widgetReads = 0;
};

}  // namespace ambrel
