#pragma once

// The field catalogue: for every field of the parameter map its plain name, unit, accepted range
// or choices, file default and description (members of ParameterField), and the texts and search
// made from them. Tooltips, the field help, the field search and `ambrel-cli fields` read these;
// nothing here changes what a page, a check or the wire does. The read-only displays (the five
// torque readings and the six identity labels) have a small table of their own.
//
// Matching ignores letter case, blanks and punctuation: "spd 80" finds "Spd80", "lc" finds "LC".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/BuildProfile.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

// What a write accepts of a number: the entry check's bounds where there is one (the row's
// FieldRange), else what the wire field holds; a write refuses anything outside, either at the
// entry checks or when the page is encoded. The Limited Current's check has no lower bound, so
// its lowest is the byte's 0. Lists of choices (RangeKind::Choices) have neither.
int lowestAccepted(const ParameterField& field);
// none: bounded by the controller's maximum current, and maxCurrent is not known (none).
std::optional<int> highestAccepted(const ParameterField& field, std::optional<int> maxCurrent);

// The field's range in words, unit included, without a full stop: "1 to 100 %", "0 to 25 A",
// "0 to the controller's maximum current" (maxCurrent none: not known yet), "0 to 255 %"; for a
// list of choices its choices (choicesText).
std::string rangeText(const ParameterField& field, std::optional<int> maxCurrent);

// The sentence a tooltip or the field help shows:
//   "Accepted: 1 to 100 %."                        an entry check's range
//   "Accepted: 0 to 25 A."                         the Limited Current, maxCurrent 25
//   "Accepted: 0 to 255 %, the range of its byte; no entry check."
//   "Choices: None, DH-Sensor-12, BB-Sensor-32, DoubleSignal-24."
//   "Choices follow the controller's nominal voltage: 18 to 22 at 24 V, 28 to 32 at 36 V, ...;
//   or a number typed in. Accepted: 0 to 255 V, the range of its byte; no entry check."
//                                                  the "Low Battery Protect(V):" list, and with
//                                                  the voltages offered for the connected
//                                                  controller (offered, empty: none yet):
//   "Choices: 38 to 43, from the connected controller's nominal voltage, or a number typed in.
//   Accepted: ..."
std::string acceptedText(const ParameterField& field, std::optional<int> maxCurrent,
                         std::span<const std::string> offered = {});

// A list's items, runs of numbers shortened: "By Display's Command, 15Km/H to 40Km/H",
// "16 to 27, 700C, 28 to 30"; for a list whose items follow the controller's nominal voltage,
// those of each voltage: "18 to 22 at 24 V, ..., 18 to 55 at 24-60 V (by the controller's
// nominal voltage)". Empty for entries.
std::string choicesText(const ParameterField& field);

// A value as a message shows it: "21 A", "30 × 10 ms"; the value alone where the field has no
// unit symbol or the value is no number (a list's item text, an empty field).
std::string valueWithUnit(const ParameterField& field, std::string_view value);

// What the program's file reader puts into the field for a missing key or a value that is no
// integer: a number, or a list position.
int fileDefault(const ParameterField& field, const BuildProfile& profile);

// The text a person sees for a stored number: the decimal number for entries and the
// "Low Battery Protect(V):" list, the item for a list position ("26"), "" for a position outside
// the list.
std::string storedValueText(const ParameterField& field, int stored);

// Lower-case letters and digits only: "Spd 80!" becomes "spd80". Bytes beyond ASCII are kept.
std::string normalizedForSearch(std::string_view text);

// normalizedForSearch with the misspelt words of the window's labels put right: "Wheel
// Diameler(Inch):" gives "wheeldiameterinch", "Assit3:" gives "assist3". The shown texts keep
// their spelling; the search accepts either.
std::string plainlyNormalized(std::string_view text);

// Whether the normalized query occurs in the field's label, column heading, name, file key or
// description; label and name in their shown or their plain spelling. An empty query (after
// normalizing) matches nothing.
bool fieldMatches(const ParameterField& field, std::string_view query);

// Whether a name as a person types it is the field's file key ("lc"), its label ("Limited
// Current(A):", "Assit3: Limit Current(%)") or its plain name ("Limited Current", "Assit3 Limit
// Current"), whole, in any case, with or without blanks and punctuation, the label and name in
// their shown or their plain spelling ("Wheel Diameter", "Assist3 Limit Current").
bool fieldIsNamed(const ParameterField& field, std::string_view name);

// The fields of the given pages that match, best first: file key equal to the query, then key,
// label, column heading or name containing it, then description only; map order within each.
std::vector<const ParameterField*> matchingFields(std::string_view query,
                                                  std::span<const Page> pages);

// A read-only display of the window: one of the five torque readings of the "About Tq" group or
// one of the six labels of the "Controller Info" group.
struct DisplayEntry {
    std::string_view label;        // exactly as the window shows it: "TqVoltate(mV):",
                                   // "Max.Current:" (the identity labels gain their value after it)
    std::string_view name;         // plain name: "Torque sensor voltage", "Maximum current"
    std::string_view unitWords;    // "millivolts"; "text" for the identity's names and versions
    std::string_view unitSymbol;   // "mV", "ms", "A"; empty: none
    std::string_view description;  // one or two plain sentences
};

// The "About Tq" readings top to bottom, in the order of kTorqueSampleFields.
std::span<const DisplayEntry> torqueReadingEntries();
// The "Controller Info" labels top to bottom.
std::span<const DisplayEntry> controllerInfoEntries();

// As fieldMatches, over the display's label (shown or plain spelling), name and description.
bool displayMatches(const DisplayEntry& entry, std::string_view query);

}  // namespace ambrel
