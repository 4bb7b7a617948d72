/*
 * Runs the range checks that guard a write. Each write command names a fixed list of checks, each
 * check names a page and a parameter key, and the bounds come from that field's row in the
 * parameter map. runCheck resolves the field, reads its current text from the parameter set,
 * parses it as a 32-bit integer and compares it with the bounds. A row marked boundedByMaxCurrent
 * takes the controller's reported value in place of its own upper bound. checkEntries stops at the
 * first failure, entryCheckFailures collects every one, and refusedForRange applies the same
 * bounds to one text while it is typed.
 */
#include "protocol/EntryChecks.h"

#include <span>
#include <string_view>

#include "protocol/BlockCodec.h"

namespace ambrel {

namespace {

// The entry's text as a signed 32-bit integer within the inclusive bounds of its row in the
// parameter map (its FieldRange). The upper bound is compared first; both failures show the same
// message.
struct EntryCheck {
    // The page is needed beside the key because "SC" names a field on both the Pedal Assist and
    // the Throttle Handle pages.
    Page page;
    std::string_view key;
    // Shown only for an out-of-range value; a text that is no integer gets notAnIntegerMessage
    // instead.
    std::string_view message;
};

constexpr EntryCheck kLimitedCurrent{Page::Basic, "LC",
                                     "The Limited Current is out of range,Please input again."};
constexpr EntryCheck kSpdMeterSignal{Page::Basic, "SMS",
                                     "The SpdMeter Signal is out of range,Please input again."};
constexpr EntryCheck kPedalStartCurrent{Page::PedalAssist, "SC",
                                        "The Start Current is out of range,Please input again."};
constexpr EntryCheck kStartupDegree{Page::PedalAssist, "SDN",
                                    "The Startup Dgree is out of range,Please input again."};
constexpr EntryCheck kTimeOfStop{Page::PedalAssist, "TS",
                                 "The Time of stop is out of range,Please input again."};
constexpr EntryCheck kCurrentDecay{Page::PedalAssist, "CD",
                                   "The Current Decay is out of range,Please input again."};
constexpr EntryCheck kStopDecay{Page::PedalAssist, "SD",
                                "The Stop Decay is out of range,Please input again."};
constexpr EntryCheck kKeepCurrent{Page::PedalAssist, "KC",
                                  "The Keep Current is out of range,Please input again."};
constexpr EntryCheck kStartVoltage{Page::ThrottleHandle, "SV",
                                   "The Start Voltage is out of range,Please input again."};
constexpr EntryCheck kEndVoltage{Page::ThrottleHandle, "EV",
                                 "The End Voltage is out of range,Please input again."};
constexpr EntryCheck kThrottleStartCurrent{Page::ThrottleHandle, "SC",
                                           "The Start Current is out of range,Please input again."};
constexpr EntryCheck kBaseVoltage{Page::Torque, "BV",
                                  "The BaseVoltage of  is out of range,Please input again."};
constexpr EntryCheck kErrorVoltageMin{
    Page::Torque, "EV0", "The ErrorVoltage of Min is out of range,Please input again."};

constexpr EntryCheck kBasicChecks[] = {kLimitedCurrent, kSpdMeterSignal};
constexpr EntryCheck kPedalAssistChecks[] = {kPedalStartCurrent, kStartupDegree, kTimeOfStop,
                                             kCurrentDecay,      kStopDecay,     kKeepCurrent};
constexpr EntryCheck kThrottleHandleChecks[] = {kStartVoltage, kEndVoltage, kThrottleStartCurrent};
constexpr EntryCheck kTorqueChecks[] = {kBaseVoltage, kErrorVoltageMin};
// Nothing on the Torque page, and Keep Current after the Throttle Handle checks.
constexpr EntryCheck kWriteFlashChecks[] = {
    kLimitedCurrent, kSpdMeterSignal,       kPedalStartCurrent, kStartupDegree,
    kTimeOfStop,     kCurrentDecay,         kStopDecay,         kStartVoltage,
    kEndVoltage,     kThrottleStartCurrent, kKeepCurrent};

// WriteFlash, and any value outside the listed enumerators, falls through to the Write Flash list.
std::span<const EntryCheck> checksOf(EntryCheckList list) {
    switch (list) {
        case EntryCheckList::Basic:
            return kBasicChecks;
        case EntryCheckList::PedalAssist:
            return kPedalAssistChecks;
        case EntryCheckList::ThrottleHandle:
            return kThrottleHandleChecks;
        case EntryCheckList::Torque:
            return kTorqueChecks;
        case EntryCheckList::WriteFlash:
            break;
    }
    return kWriteFlashChecks;
}

// The inclusive bounds a field's row holds its value to; none: no bound on that side (the
// Limited Current has no lower one, and no upper one while the maximum current is not known).
struct Bounds {
    std::optional<int> lowest;
    std::optional<int> highest;
};

Bounds boundsOf(const ParameterField& field, std::optional<int> maxCurrent) {
    const FieldRange& range = field.range;
    // A row marked boundedByMaxCurrent swaps its own upper bound for maxCurrent; when that is
    // none, the upper side is unbounded.
    return {range.lowest, range.boundedByMaxCurrent ? maxCurrent : range.highest};
}

bool outside(int value, const Bounds& bounds) {
    // Both sides are inclusive and the upper one is tested first: with bounds 1 to 25, the value
    // 25 passes and 26 fails.
    return (bounds.highest && value > *bounds.highest) || (bounds.lowest && value < *bounds.lowest);
}

std::optional<EntryCheckFailure> runCheck(const EntryCheck& check, const ParameterSet& values,
                                          int maxCurrent) {
    const ParameterField* field = findField(check.page, check.key);
    // maxCurrent arrives here as an int, so it always becomes a set optional. Before the first
    // identity it is 0, and a Limited Current of 1 is already above it.
    const Bounds bounds = boundsOf(*field, maxCurrent);
    const std::optional<int> lowest = bounds.lowest;
    const int highest = *bounds.highest;
    const std::string& text = values[*field].text;
    const std::optional<int> value = toInt32(text);
    // A failed parse is reported before any bound is looked at, with the typed text quoted in its
    // message.
    if (!value)
        return EntryCheckFailure{EntryCheckFailure::Kind::NotAnInteger, notAnIntegerMessage(text),
                                 field, lowest, highest};
    if (outside(*value, bounds))
        return EntryCheckFailure{EntryCheckFailure::Kind::OutOfRange, std::string(check.message),
                                 field, lowest, highest};
    return std::nullopt;
}

}  // namespace

std::optional<EntryCheckFailure> checkEntries(EntryCheckList list, const ParameterSet& values,
                                              int maxCurrent) {
    // The first failing check wins, so the list's order decides which field the person is sent
    // back to.
    for (const EntryCheck& check : checksOf(list))
        if (auto failure = runCheck(check, values, maxCurrent)) return failure;
    return std::nullopt;
}

std::vector<EntryCheckFailure> entryCheckFailures(EntryCheckList list, const ParameterSet& values,
                                                  int maxCurrent) {
    std::vector<EntryCheckFailure> failures;
    // Unlike checkEntries, this keeps going past a failure and returns them in list order; an
    // empty vector means every check passed.
    for (const EntryCheck& check : checksOf(list))
        if (auto failure = runCheck(check, values, maxCurrent)) failures.push_back(*failure);
    return failures;
}

bool refusedForRange(const ParameterField& field, std::string_view text,
                     std::optional<int> maxCurrent) {
    const bool valueIsText = field.kind == FieldKind::Entry || field.valueIsText;
    // Choice fields are picked from a list, and an empty text is still being typed, so neither is
    // refused. A field that is neither an entry nor text-valued holds an index and is never
    // judged.
    if (!valueIsText || field.range.kind == RangeKind::Choices || text.empty()) return false;
    const std::optional<int> value = toInt32(text);
    // Here maxCurrent stays optional: none leaves the Limited Current without an upper bound.
    return !value || outside(*value, boundsOf(field, maxCurrent));
}

}  // namespace ambrel
