#include "ui/fieldhelp/FieldReverts.h"

#include <QComboBox>

#include "protocol/ValueMeaning.h"
#include "ui/common/QtText.h"

namespace ambrel {

FieldReverts::FieldReverts(const FieldHelpSources& sources) : m_sources(sources) {}

bool FieldReverts::canRevert(const ParameterField& field) const {
    if (!m_sources.widgetOf(field)) return false;
    const std::optional<FieldValue> controller = m_sources.controllerValue(field);
    return controller && !sameMeaning(field, m_sources.values()[field], *controller);
}

std::vector<const ParameterField*> FieldReverts::changed(
    std::span<const ParameterField* const> fields) const {
    const ParameterSet shown = m_sources.values();
    std::vector<const ParameterField*> result;
    for (const ParameterField* field : fields) {
        if (!m_sources.widgetOf(*field)) continue;
        const std::optional<FieldValue> controller = m_sources.controllerValue(*field);
        if (controller && !sameMeaning(*field, shown[*field], *controller)) result.push_back(field);
    }
    return result;
}

int FieldReverts::revert(std::span<const ParameterField* const> fields) {
    const std::vector<const ParameterField*> reverted = changed(fields);
    if (reverted.empty()) return 0;
    const ParameterSet shown = m_sources.values();
    FieldUpdates before;
    FieldUpdates controller;
    for (const ParameterField* field : reverted) {
        before.emplace_back(field, shown[*field]);
        controller.emplace_back(field, *m_sources.controllerValue(*field));
    }
    m_sources.apply(controller);
    m_steps.push_back(std::move(before));
    return static_cast<int>(reverted.size());
}

void FieldReverts::undo() {
    if (m_steps.empty()) return;
    const FieldUpdates before = std::move(m_steps.back());
    m_steps.pop_back();
    m_sources.apply(before);
    // Writing a list by its position drops a typed text that is none of its items; the field
    // shows again exactly what it showed.
    for (const auto& [field, value] : before)
        if (auto* list = qobject_cast<QComboBox*>(m_sources.widgetOf(*field));
            list && list->isEditable() && list->currentText() != toQString(value.text))
            list->setEditText(toQString(value.text));
}

std::vector<const ParameterField*> FieldReverts::fieldsOf(Page page) {
    std::vector<const ParameterField*> fields;
    for (const ParameterField& field : pageFields(page)) fields.push_back(&field);
    return fields;
}

std::vector<const ParameterField*> FieldReverts::allFields() const {
    std::vector<const ParameterField*> fields;
    for (Page page : m_sources.profile->pages)
        for (const ParameterField& field : pageFields(page)) fields.push_back(&field);
    return fields;
}

}  // namespace ambrel
