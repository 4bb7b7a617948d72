#pragma once

// What the field help reads from the window and writes into it, given as functions so that the
// help knows no window class: the pages' widgets and values, what the controller last reported
// and what a comparison found in a file, and the pages' notebook.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

class QWidget;

namespace ambrel {

struct FieldHelpSources {
    using FieldWidget = std::function<QWidget*(const ParameterField&)>;
    using KnownValue = std::function<std::optional<FieldValue>(const ParameterField&)>;

    const BuildProfile* profile = nullptr;
    // The field's widget; nullptr when the program lacks its page.
    FieldWidget widgetOf;
    // What the pages show, and writing values into them (as a read or Load would).
    std::function<ParameterSet()> values;
    std::function<void(const FieldUpdates&)> apply;
    // The value the controller last reported, and the file value a comparison found different;
    // nullopt when there is none.
    KnownValue controllerValue;
    KnownValue fileValue;
    // The page in front, and bringing a page to the front from code.
    std::function<Page()> currentPage;
    std::function<void(Page)> showPage;
    // The controller's maximum current, 0 before it identified itself.
    std::function<int()> maxCurrent;
    // Why a write would refuse the field's value for its range ("Out of range: accepted 1 to
    // 100 %."); empty while it would not.
    std::function<QString(const ParameterField&)> rangeProblem;
    // The read-only displays, top to bottom: the torque monitor's readings (none without the
    // monitor) and the controller's identity labels.
    std::vector<QWidget*> torqueReadings;
    std::vector<QWidget*> identityLabels;
};

}  // namespace ambrel
