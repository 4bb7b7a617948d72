/*
 * Reverts fields to the controller's values through the model and keeps a stack of undo steps.
 * revert writes the controller values of the changed fields in one write and pushes what they
 * showed before as one step. undo pops the newest step and shows it again, so reverts are taken
 * back last first.
 */
#include "ui/fieldhelp/FieldReverts.h"

namespace ambrel {

FieldReverts::FieldReverts(ParameterModel& model) : m_model(model) {}

bool FieldReverts::canRevert(const ParameterField& field) const {
    return m_model.holds(field) && m_model.differsFromController(field);
}

std::vector<const ParameterField*> FieldReverts::changed(
    std::span<const ParameterField* const> fields) const {
    std::vector<const ParameterField*> result;
    for (const ParameterField* field : fields)
        if (canRevert(*field)) result.push_back(field);
    return result;
}

int FieldReverts::revert(std::span<const ParameterField* const> fields) {
    const std::vector<const ParameterField*> reverted = changed(fields);
    // When nothing can be reverted no step is pushed, so canUndo tracks real reverts only.
    if (reverted.empty()) return 0;
    FieldUpdates before;
    FieldUpdates controller;
    for (const ParameterField* field : reverted) {
        before.emplace_back(field, m_model.shown(*field));
        controller.emplace_back(field, *m_model.controllerValue(*field));
    }
    m_model.write(controller);
    m_steps.push_back(std::move(before));
    return static_cast<int>(reverted.size());
}

void FieldReverts::undo() {
    if (m_steps.empty()) return;
    const FieldUpdates before = std::move(m_steps.back());
    m_steps.pop_back();
    // Exactly as they were: a list's typed text that is none of its items included.
    m_model.show(before);
}

// Every field of the page is listed, whether held or not; changed filters them.
std::vector<const ParameterField*> FieldReverts::fieldsOf(Page page) {
    std::vector<const ParameterField*> fields;
    for (const ParameterField& field : pageFields(page)) fields.push_back(&field);
    return fields;
}

std::vector<const ParameterField*> FieldReverts::allFields() const {
    std::vector<const ParameterField*> fields;
    for (Page page : m_model.profile().pages)
        for (const ParameterField& field : pageFields(page)) fields.push_back(&field);
    return fields;
}

}  // namespace ambrel
