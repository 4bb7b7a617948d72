#pragma once

// The one owner of the 102 page values. For each field it holds what the page shows (an entry's
// text exactly as typed: "", "0020" and "21" stay what they are; a list's position and shown
// text), the value the controller last reported, and the value of a compared file that differs.
// The pages' widgets show and edit these values through a binding; the page commands, the files,
// the marks, the field help, the review and the report read and write them here and nowhere
// else. Every change tells the listeners which fields it touched.

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

class ParameterModel {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // The fields whose shown value, controller value or file value changed, each once, in
        // the order of the change.
        virtual void fieldsChanged(std::span<const ParameterField* const> fields) = 0;
    };

    // Every field in its start-up state; fields of pages the profile lacks keep it.
    explicit ParameterModel(const BuildProfile& profile);

    const BuildProfile& profile() const { return m_profile; }
    // Whether the program has the field's page.
    bool holds(const ParameterField& field) const { return m_profile.hasPage(field.page); }

    // What the pages show.
    const ParameterSet& shown() const;
    const FieldValue& shown(const ParameterField& field) const { return m_shown[field]; }
    // The field's widget shows this now (a keystroke, a choice in a list): kept exactly as it
    // is. A change drops the field's comparison with a file.
    void setShown(const ParameterField& field, const FieldValue& value);
    // Writes values into their fields in the order given, as a read response, a file or a revert
    // does: each as writtenValue keeps it with the list's items of the moment.
    void write(const FieldUpdates& updates);
    // Shows these values exactly as given (a typed list text that is none of its items included).
    void show(const FieldUpdates& values);
    // The items of a list that the controller's identity fills (Low Battery Protect). The list
    // keeps its text and selects the item equal to it (none when there is none), whether or not
    // the items are new; the listeners hear of the field when its items or its position change.
    void setItems(const ParameterField& field, std::vector<std::string> items);
    // A list's items of the moment (the map's at start-up); empty for entries.
    const std::vector<std::string>& items(const ParameterField& field) const {
        return m_items[fieldIndex(field)];
    }

    // The controller holds these values now (a read, or a write it accepted): they are
    // remembered, and the comparison marks of these fields go.
    void controllerReported(const FieldUpdates& values);
    // The value the controller last reported, nullopt before it did.
    std::optional<FieldValue> controllerValue(const ParameterField& field) const;
    // The controller's values, the shown ones where it reported none.
    ParameterSet controllerValues() const;

    // Keeps the file values that differ (by meaning) from what the pages show, until a read or an
    // accepted write covers the field or the field changes; an earlier comparison's go.
    void markFileDifferences(const FieldUpdates& fileValues);
    // The file value of a field the last comparison found different, nullopt for the others.
    std::optional<FieldValue> fileValue(const ParameterField& field) const;

    // The controller reported the field and the page shows another value (by meaning).
    bool differsFromController(const ParameterField& field) const;
    // Differs from the controller or from a compared file: the field carries a mark.
    bool isMarked(const ParameterField& field) const;
    bool pageMarked(Page page) const;

    // A listener is told of every change from now on; it is removed before it goes, and goes
    // before the model does. Listening changes no value: a reader of a const model listens too.
    void addListener(Listener& listener) const;
    void removeListener(Listener& listener) const;

    // A listener made of a function, listening while it lives (hold it as a member beside the
    // model's user).
    class Subscription final : public Listener {
    public:
        using Changed = std::function<void(std::span<const ParameterField* const> fields)>;
        Subscription(const ParameterModel& model, Changed changed);
        ~Subscription() override;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        void fieldsChanged(std::span<const ParameterField* const> fields) override;

    private:
        const ParameterModel& m_model;
        Changed m_changed;
    };

    // How many times the whole set of shown values has been read, for the benchmark.
    long setReads() const { return m_setReads; }

private:
    // Stores a shown value; true when it changed.
    bool store(const ParameterField& field, const FieldValue& value);
    void notify(std::span<const ParameterField* const> fields);

    const BuildProfile& m_profile;
    ParameterSet m_shown;
    ParameterSet m_controller;
    std::bitset<kParameterCount> m_reported;
    std::array<std::optional<FieldValue>, kParameterCount> m_fileDifference;
    std::array<std::vector<std::string>, kParameterCount> m_items;
    mutable std::vector<Listener*> m_listeners;
    mutable long m_setReads = 0;
};

}  // namespace ambrel
