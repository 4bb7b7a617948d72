#include "ui/window/PageFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "protocol/FieldWrites.h"
#include "ui/common/QtText.h"

namespace ambrel {

PageFields::PageFields(QWidget* root) : m_root(root), m_controls(kParameterCount, nullptr) {
    for (const ParameterField& field : parameterMap())
        m_controls[fieldIndex(field)] = m_root->findChild<QWidget*>(objectName(field));
}

QWidget* PageFields::widget(Page page, std::string_view key) const {
    const ParameterField* field = findField(page, key);
    return field ? widget(*field) : nullptr;
}

QWidget* PageFields::widget(const ParameterField& field) const {
    return m_controls[fieldIndex(field)];
}

QPushButton* PageFields::button(Command command) const {
    return m_root->findChild<QPushButton*>(objectName(command));
}

QLineEdit* PageFields::reading(TorqueReading reading) const {
    return m_root->findChild<QLineEdit*>(objectName(reading));
}

ParameterSet PageFields::values() const {
    ParameterSet values;
    for (const ParameterField& field : parameterMap()) {
        QWidget* widget = m_controls[fieldIndex(field)];
        if (!widget) continue;
        ++m_widgetReads;
        FieldValue& value = values[field];
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            value.text = toStdString(edit->text());
            value.position = -1;
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            value.text = toStdString(list->currentText());
            value.position = list->currentIndex();
        }
    }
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
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(toStdString(list->itemText(i)));
    const FieldValue held = writtenValue(field, value, items);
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
    for (const auto& [field, value] : updates)
        if (field) write(*field, value);
}

void PageFields::apply(const ParameterSet& values) {
    for (const ParameterField& field : parameterMap()) write(field, values[field]);
}

}  // namespace ambrel
