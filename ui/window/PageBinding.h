#pragma once

// Binds the pages' widgets to the ParameterModel both ways. A change in a widget (a keystroke, a
// choice in a list, a value set on it) reads that one widget and stores what it shows in the
// model; a change in the model makes the field's widget show it. What the binding itself puts into
// a widget does not come back as a change of the widget.

#include <QObject>
#include <span>

#include "protocol/ParameterModel.h"

namespace ambrel {

class PageFields;

class PageBinding final : public QObject, private ParameterModel::Listener {
    Q_OBJECT

public:
    // The model takes the values the freshly built pages show.
    PageBinding(ParameterModel& model, PageFields& fields, QObject* parent = nullptr);
    ~PageBinding() override;

private:
    void watch(const ParameterField& field);
    void widgetChanged(const ParameterField& field);
    void fieldsChanged(std::span<const ParameterField* const> fields) override;

    ParameterModel& m_model;
    PageFields& m_fields;
    // The field whose widget is being read into the model, or shown from it.
    const ParameterField* m_fromWidget = nullptr;
    bool m_showing = false;
};

}  // namespace ambrel
