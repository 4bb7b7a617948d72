#pragma once

// The entry checks that run before a write: a few entries must lie within bounds that are
// narrower than their wire field. Each write command has its own list of checks, run in a fixed
// order; the first failure stops the write before anything is stored or sent.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

// The lists of checks, one per write command.
enum class EntryCheckList {
    Basic,
    PedalAssist,
    ThrottleHandle,
    Torque,
    WriteFlash,  // Basic, Pedal Assist and Throttle Handle entries; nothing of the Torque page
};

struct EntryCheckFailure {
    enum class Kind {
        NotAnInteger,  // "'%s' is not a valid integer value": the application's error box
        OutOfRange,    // "The ... is out of range,Please input again.": the prompt box
    };
    Kind kind;
    std::string message;
    const ParameterField* field;  // the entry that failed
    std::optional<int> lowest;    // the accepted range, inclusive; none: no lower bound
    int highest;
};

// The checks of a list over the values as they stand. An entry's text must be a signed 32-bit
// decimal within the bounds of its row's FieldRange; the Limited Current's upper bound is the
// connected controller's maximum current (0 before the first identity). Nothing when every check
// passes.
std::optional<EntryCheckFailure> checkEntries(EntryCheckList list, const ParameterSet& values,
                                              int maxCurrent);

// Every check of the list that fails, in the list's order: for a tool that names them all.
std::vector<EntryCheckFailure> entryCheckFailures(EntryCheckList list, const ParameterSet& values,
                                                  int maxCurrent);

// Whether a write would refuse a field's text for its range, judged as it is typed: a number
// outside the bounds its entry check holds it to (for a field without a check, the bounds of its
// wire field), or a text that is no number at all (more digits than a 32-bit number holds). Only
// fields whose value is their text are judged; an empty text is still being typed and is not.
// maxCurrent none: the controller has not identified itself, and the Limited Current has no upper
// bound yet.
bool refusedForRange(const ParameterField& field, std::string_view text,
                     std::optional<int> maxCurrent);

}  // namespace ambrel
