/*
 * Keeps the values the pages show for every field, the last values the controller reported, and
 * any parameter-file values that differ from what is shown, and tells listeners which fields
 * changed. Each changing call (setShown, write, show, setItems, controllerReported,
 * markFileDifferences) gathers its changed fields once each, in order of first change, then calls
 * notify once. A field is marked when it differs from a reported controller value or carries a
 * file difference. Storing a new shown value, or a controller report, drops the field's file
 * difference. A Subscription ties a callback to the model for its own lifetime.
 */
#include "protocol/ParameterModel.h"

#include <algorithm>
#include <utility>

#include "protocol/FieldWrites.h"
#include "protocol/ValueMeaning.h"

namespace ambrel {

namespace {

// Each field once, in the order of its first change.
void addOnce(std::vector<const ParameterField*>& fields, const ParameterField& field) {
    // Rows are compared by address, so each map row counts once.
    if (std::find(fields.begin(), fields.end(), &field) == fields.end()) fields.push_back(&field);
}

}  // namespace

// Each field starts with its own copy of the map's start-up items, which setItems can later
// replace.
ParameterModel::ParameterModel(const BuildProfile& profile) : m_profile(profile) {
    for (const ParameterField& field : parameterMap())
        m_items[fieldIndex(field)].assign(field.items.begin(), field.items.end());
}

const ParameterSet& ParameterModel::shown() const {
    ++m_setReads;
    return m_shown;
}

// Returns whether the shown value changed; an equal value keeps any file difference and notifies
// no one.
bool ParameterModel::store(const ParameterField& field, const FieldValue& value) {
    FieldValue& held = m_shown[field];
    if (held == value) return false;
    held = value;
    // What was compared with the file is no longer what the field shows.
    m_fileDifference[fieldIndex(field)].reset();
    return true;
}

void ParameterModel::setShown(const ParameterField& field, const FieldValue& value) {
    // A field the model does not hold, or an unchanged value, produces no notification.
    if (!holds(field) || !store(field, value)) return;
    const ParameterField* changed = &field;
    notify(std::span(&changed, 1));
}

void ParameterModel::write(const FieldUpdates& updates) {
    std::vector<const ParameterField*> changed;
    for (const auto& [field, value] : updates) {
        if (!field || !holds(*field)) continue;
        // Unlike show, which stores values as given, the update first goes through writtenValue
        // with the field's current items.
        if (store(*field, writtenValue(*field, value, m_items[fieldIndex(*field)])))
            addOnce(changed, *field);
    }
    notify(changed);
}

void ParameterModel::show(const FieldUpdates& values) {
    std::vector<const ParameterField*> changed;
    for (const auto& [field, value] : values)
        if (field && holds(*field) && store(*field, value)) addOnce(changed, *field);
    notify(changed);
}

void ParameterModel::setItems(const ParameterField& field, std::vector<std::string> items) {
    std::vector<std::string>& held = m_items[fieldIndex(field)];
    // The items are replaced even for a field not held, but then no one is told.
    const bool itemsChanged = held != items;
    held = std::move(items);
    if (!holds(field)) return;
    // The text stays; the position is that of the item equal to it, exactly.
    FieldValue value = m_shown[field];
    const auto found = std::find(held.begin(), held.end(), value.text);
    // Example: items {"24","36","48"} and text "36" give position 1; text "36.0" gives -1 and
    // stays shown as "36.0".
    value.position = found == held.end() ? -1 : static_cast<int>(found - held.begin());
    const bool valueChanged = store(field, value);
    if (!itemsChanged && !valueChanged) return;
    const ParameterField* changed = &field;
    notify(std::span(&changed, 1));
}

void ParameterModel::controllerReported(const FieldUpdates& values) {
    std::vector<const ParameterField*> changed;
    for (const auto& [field, value] : values) {
        // A report is stored whatever holds says, and every reported field is notified even when
        // its value is unchanged.
        if (!field) continue;
        const std::size_t index = fieldIndex(*field);
        m_controller[*field] = value;
        m_reported.set(index);
        m_fileDifference[index].reset();
        addOnce(changed, *field);
    }
    notify(changed);
}

std::optional<FieldValue> ParameterModel::controllerValue(const ParameterField& field) const {
    if (!m_reported.test(fieldIndex(field))) return std::nullopt;
    return m_controller[field];
}

ParameterSet ParameterModel::controllerValues() const {
    // Fields the controller has not reported fall back to the shown value.
    ParameterSet values = m_shown;
    for (const ParameterField& field : parameterMap())
        if (m_reported.test(fieldIndex(field))) values[field] = m_controller[field];
    return values;
}

void ParameterModel::markFileDifferences(const FieldUpdates& fileValues) {
    std::vector<const ParameterField*> changed;
    // All earlier differences are cleared first and their fields notified; a field cleared and
    // marked again appears once.
    for (const ParameterField& field : parameterMap()) {
        auto& difference = m_fileDifference[fieldIndex(field)];
        if (!difference) continue;
        difference.reset();
        addOnce(changed, field);
    }
    for (const auto& [field, value] : fileValues) {
        // Only a file value whose meaning differs from the shown value is kept.
        if (!field || !holds(*field) || sameMeaning(*field, m_shown[*field], value)) continue;
        m_fileDifference[fieldIndex(*field)] = value;
        addOnce(changed, *field);
    }
    notify(changed);
}

std::optional<FieldValue> ParameterModel::fileValue(const ParameterField& field) const {
    return m_fileDifference[fieldIndex(field)];
}

bool ParameterModel::differsFromController(const ParameterField& field) const {
    // A field without a report never differs, whatever m_controller holds for it.
    return m_reported.test(fieldIndex(field)) &&
           !sameMeaning(field, m_shown[field], m_controller[field]);
}

bool ParameterModel::isMarked(const ParameterField& field) const {
    return differsFromController(field) || m_fileDifference[fieldIndex(field)].has_value();
}

bool ParameterModel::pageMarked(Page page) const {
    const auto fields = pageFields(page);
    return std::any_of(fields.begin(), fields.end(),
                       [this](const ParameterField& field) { return isMarked(field); });
}

// Being const, a const model can be subscribed to; m_listeners is changed through it.
void ParameterModel::addListener(Listener& listener) const { m_listeners.push_back(&listener); }

void ParameterModel::removeListener(Listener& listener) const {
    std::erase(m_listeners, &listener);
}

ParameterModel::Subscription::Subscription(const ParameterModel& model, Changed changed)
    : m_model(model), m_changed(std::move(changed)) {
    // The model is used again in the destructor, so it must outlive the subscription.
    m_model.addListener(*this);
}

ParameterModel::Subscription::~Subscription() { m_model.removeListener(*this); }

void ParameterModel::Subscription::fieldsChanged(std::span<const ParameterField* const> fields) {
    if (m_changed) m_changed(fields);
}

void ParameterModel::notify(std::span<const ParameterField* const> fields) {
    if (fields.empty()) return;
    // A listener may add or remove listeners while it is told.
    const std::vector<Listener*> listeners = m_listeners;
    for (Listener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->fieldsChanged(fields);
}

}  // namespace ambrel
