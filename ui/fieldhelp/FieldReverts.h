#pragma once

// Puts the controller's last reported values back into changed fields, and takes such a revert
// back. Nothing is sent: only the page values change, and with them the fields' marks.

#include <span>
#include <vector>

#include "protocol/ParameterModel.h"

namespace ambrel {

class FieldReverts {
public:
    explicit FieldReverts(ParameterModel& model);

    // Whether the controller has reported the field and the page shows another value (by meaning).
    bool canRevert(const ParameterField& field) const;
    // The fields among the given ones that can be reverted.
    std::vector<const ParameterField*> changed(std::span<const ParameterField* const> fields) const;
    // Reverts those of the given fields that can be; one step to undo when there were any. Returns
    // how many fields were reverted.
    int revert(std::span<const ParameterField* const> fields);

    bool canUndo() const { return !m_steps.empty(); }
    // Shows again exactly what the fields of the last revert showed before it.
    void undo();

    // The fields of a page, and those of every page the program has.
    static std::vector<const ParameterField*> fieldsOf(Page page);
    std::vector<const ParameterField*> allFields() const;

private:
    ParameterModel& m_model;
    std::vector<FieldUpdates> m_steps;
};

}  // namespace ambrel
