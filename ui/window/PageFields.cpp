/*
 * Finds the page widgets once by objectName and converts between them and FieldValue records. The
 * constructor fills m_controls by fieldIndex, with nullptr wherever a field's widget is missing.
 * Buttons and monitor readings go into maps holding only those found, so later lookups never
 * search the widget tree. read and show serve the binding; values and apply act on the widgets
 * directly, and apply's write lets writtenValue choose what a list ends up holding.
 */
#include "ui/window/PageFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "protocol/FieldWrites.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// The monitor readings looked up by the constructor; any reading the root lacks is left out of
// m_readings.
constexpr TorqueReading kReadings[] = {
    TorqueReading::SpeedSignalAcc, TorqueReading::SpeedSignalLevel, TorqueReading::LevelHighTime,
    TorqueReading::LevelLowTime, TorqueReading::TorqueVoltage};

std::vector<std::string> itemsOf(const QComboBox& list) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) items.push_back(toStdString(list.itemText(i)));
    return items;
}

// Comparing the count first means a list of another length is judged different before any text is
// compared.
bool sameItems(const QComboBox& list, const std::vector<std::string>& items) {
    if (static_cast<std::size_t>(list.count()) != items.size()) return false;
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i) != toQString(items[static_cast<std::size_t>(i)])) return false;
    return true;
}

}  // namespace

PageFields::PageFields(QWidget* root) : m_controls(kParameterCount, nullptr) {
    for (const ParameterField& field : parameterMap())
        m_controls[fieldIndex(field)] = root->findChild<QWidget*>(objectName(field));
    for (Command command : kAllCommands)
        if (auto* button = root->findChild<QPushButton*>(objectName(command)))
            m_buttons.emplace(command, button);
    for (TorqueReading reading : kReadings)
        if (auto* edit = root->findChild<QLineEdit*>(objectName(reading)))
            m_readings.emplace(reading, edit);
}

QWidget* PageFields::widget(Page page, std::string_view key) const {
    const ParameterField* field = findField(page, key);
    return field ? widget(*field) : nullptr;
}

QWidget* PageFields::widget(const ParameterField& field) const {
    return m_controls[fieldIndex(field)];
}

QPushButton* PageFields::button(Command command) const {
    const auto found = m_buttons.find(command);
    return found == m_buttons.end() ? nullptr : found->second;
}

QLineEdit* PageFields::reading(TorqueReading reading) const {
    const auto found = m_readings.find(reading);
    return found == m_readings.end() ? nullptr : found->second;
}

FieldValue PageFields::read(const ParameterField& field) const {
    QWidget* widget = m_controls[fieldIndex(field)];
    // A field without a widget yields its start-up text and position and is not counted as a
    // widget read.
    if (!widget) return FieldValue{std::string(field.initialText), field.initialPosition};
    ++m_widgetReads;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return FieldValue{toStdString(edit->text()), -1};
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return FieldValue{toStdString(list->currentText()), list->currentIndex()};
    // A widget that is neither an entry nor a list yields a default-constructed FieldValue.
    return {};
}

void PageFields::show(const ParameterField& field, const FieldValue& value,
                      const std::vector<std::string>& items) {
    QWidget* widget = m_controls[fieldIndex(field)];
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The text is set only when it differs, so an equal value leaves the entry and its cursor
        // alone.
        if (const QString text = toQString(value.text); edit->text() != text) edit->setText(text);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list) return;
    // The items are rebuilt only when their count or any text differs from the given items.
    if (!sameItems(*list, items)) {
        list->clear();
        for (const std::string& item : items) list->addItem(toQString(item));
    }
    // The index is set after the items are rebuilt, so it counts within the new items.
    if (list->currentIndex() != value.position) list->setCurrentIndex(value.position);
    // An editable list's text need not be one of its items.
    if (const QString text = toQString(value.text);
        list->isEditable() && list->currentText() != text)
        list->setEditText(text);
}

ParameterSet PageFields::values() const {
    ParameterSet values;
    for (const ParameterField& field : parameterMap())
        if (m_controls[fieldIndex(field)]) values[field] = read(field);
    return values;
}

void PageFields::write(const ParameterField& field, const FieldValue& value) {
    QWidget* widget = m_controls[fieldIndex(field)];
    if (!widget) return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(toQString(value.text));
        return;
    }
    auto* list = qobject_cast<QComboBox*>(widget);
    if (!list) return;
    // writtenValue gets the list's current item texts and returns the position, and where needed
    // the text, that the list should hold.
    const FieldValue held = writtenValue(field, value, itemsOf(*list));
    list->setCurrentIndex(held.position);
    // The list's text is the value; it need not be one of the offered items.
    if (field.valueIsText) {
        list->setEditText(toQString(held.text));
        return;
    }
    // A position outside the list leaves it without a selection and without text.
    if (held.position < 0 && list->isEditable()) list->setEditText(QString());
}

void PageFields::apply(const FieldUpdates& updates) {
    // An update with a null field is skipped.
    for (const auto& [field, value] : updates)
        if (field) write(*field, value);
}

}  // namespace ambrel
