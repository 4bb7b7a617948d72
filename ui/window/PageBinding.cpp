/*
 * Keeps the ParameterModel and the page widgets in step both ways. The constructor first gives the
 * model what each bound widget shows and connects that widget's change signals. After that,
 * widgetChanged copies one widget into the model, and fieldsChanged, called by the model, pushes
 * model values back into widgets. m_fromWidget skips the widget a change came from, and m_showing
 * ignores the signals that the binding's own show calls set off.
 */
#include "ui/window/PageBinding.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/window/PageFields.h"

namespace ambrel {

PageBinding::PageBinding(ParameterModel& model, PageFields& fields, QObject* parent)
    : QObject(parent), m_model(model), m_fields(fields) {
    // The pages are built showing their start-up values: the model starts from what they show.
    FieldUpdates shown;
    for (const ParameterField& field : parameterMap()) {
        // Fields the model does not hold, or whose page has no widget, are neither seeded nor
        // watched.
        if (!m_model.holds(field) || !m_fields.widget(field)) continue;
        shown.emplace_back(&field, m_fields.read(field));
        watch(field);
    }
    // The seeded values go to the model in one call before this binding registers as a listener,
    // so seeding never comes back through fieldsChanged.
    m_model.show(shown);
    m_model.addListener(*this);
}

PageBinding::~PageBinding() { m_model.removeListener(*this); }

void PageBinding::watch(const ParameterField& field) {
    const ParameterField* f = &field;
    QWidget* widget = m_fields.widget(field);
    const auto changed = [this, f] { widgetChanged(*f); };
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::currentIndexChanged, this, changed);
        // An editable list signals both a new choice and typed text; either one rereads the whole
        // widget.
        connect(list, &QComboBox::editTextChanged, this, changed);
    }
}

void PageBinding::widgetChanged(const ParameterField& field) {
    if (m_showing) return;
    const ParameterField* outer = m_fromWidget;
    m_fromWidget = &field;
    m_model.setShown(field, m_fields.read(field));
    m_fromWidget = outer;
}

void PageBinding::fieldsChanged(std::span<const ParameterField* const> fields) {
    for (const ParameterField* field : fields) {
        // The widget shows it already: the change came from it.
        if (field == m_fromWidget || !m_fields.widget(*field)) continue;
        const bool outer = m_showing;
        m_showing = true;
        m_fields.show(*field, m_model.shown(*field), m_model.items(*field));
        m_showing = outer;
    }
}

}  // namespace ambrel
