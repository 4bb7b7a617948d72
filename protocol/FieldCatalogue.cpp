/*
 * Builds the help and search texts for parameter fields and read-only displays. Range and choice
 * sentences come from each field's FieldRange, its items and the nominal-voltage table. Numeric
 * runs of items are shortened, units are appended only to numbers, and every sentence goes through
 * protocolText and filledText so it can be translated. Search reduces query and texts alike to
 * lowercase letters, digits and non-ASCII bytes, and also tries the labels with their known
 * misspellings respelled. A field ranks by whether the query equals its key, occurs in its names
 * and labels, or occurs only in its description, and matchingFields returns hits grouped by that
 * rank.
 */
#include "protocol/FieldCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

#include "protocol/BlockCodec.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/Texts.h"

namespace ambrel {

namespace {

std::string withSymbol(const ParameterField& field, int number) {
    // The number goes through valueWithUnit, so the unit symbol follows after a blank.
    return valueWithUnit(field, std::to_string(number));
}

// The item as a number and the text that follows it: "15Km/H" is 15 and "Km/H"; none when the
// item does not begin with a digit.
struct NumberedItem {
    int number;
    std::string_view suffix;
};

std::optional<NumberedItem> numberedItem(std::string_view item) {
    std::size_t digits = 0;
    while (digits < item.size() && std::isdigit(static_cast<unsigned char>(item[digits]))) ++digits;
    // At most nine digits are accepted, so std::stoi cannot overflow an int. An item with ten or
    // more leading digits counts as unnumbered and never joins a run.
    if (digits == 0 || digits > 9) return std::nullopt;
    // "700C" splits into 700 and "C"; "Km/H" alone has no leading digit and yields none.
    return NumberedItem{std::stoi(std::string(item.substr(0, digits))), item.substr(digits)};
}

// The words that the window's labels (and the names made from them) spell otherwise than a
// person types them, beside their plain spelling. The search takes both; nothing shown changes.
struct PlainSpelling {
    std::string_view shown;
    std::string_view plain;
};
// plainlyNormalized replaces each shown spelling with its plain one. Both sides are normalized
// first, so case and punctuation in this table do not matter.
constexpr PlainSpelling kPlainSpellings[] = {
    {"Assit", "Assist"},        {"Diameler", "Diameter"},      {"Disignated", "Designated"},
    {"Dgree", "Degree"},        {"StarDegree", "StartDegree"}, {"CurDecy", "CurDecay"},
    {"TqVoltate", "TqVoltage"}, {"Harware", "Hardware"},
};

bool containsNormalized(std::string_view text, const std::string& normalizedQuery) {
    return normalizedForSearch(text).find(normalizedQuery) != std::string::npos;
}

bool anyContains(std::initializer_list<std::string_view> texts, const std::string& query) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](std::string_view text) { return containsNormalized(text, query); });
}

// Whether the query occurs in any of the texts spelt plainly.
bool anyContainsPlainly(std::initializer_list<std::string_view> texts, const std::string& query) {
    return std::any_of(texts.begin(), texts.end(), [&](std::string_view text) {
        return plainlyNormalized(text).find(query) != std::string::npos;
    });
}

// How well a field matches: lower is better; none for no match.
std::optional<int> matchRank(const ParameterField& field, const std::string& query) {
    // An empty query, such as one of only blanks or punctuation once normalized, matches no field.
    if (query.empty()) return std::nullopt;
    // Rank 0 needs the whole normalized key to equal the query, so "lc" puts the Basic page's
    // Limited Current row ahead of rows that merely contain "lc".
    if (normalizedForSearch(field.key) == query) return 0;
    // Rank 1: a substring of the key, label, column label or name. The respelled forms are tried
    // only for the label and name.
    if (anyContains({field.key, field.label, field.columnLabel, field.name}, query) ||
        anyContainsPlainly({field.label, field.name}, query))
        return 1;
    // The description is searched last, and only as spelt.
    if (containsNormalized(field.description, query)) return 2;
    return std::nullopt;
}

constexpr DisplayEntry kTorqueReadings[] = {
    {"SpeedSignalACC:", "Speed signal count", "speed signals", "",
     "A count of the speed signals the controller has received, as it reports it; when the count "
     "starts and whether it wraps depends on the controller's firmware."},
    {"SpeedSigLevel:", "Speed signal level", "signal level", "",
     "The present level of the speed signal input as the controller reports it (a number without "
     "a stated unit)."},
    {"LevelHTime(ms):", "Speed signal high time", "milliseconds", "ms",
     "How long the speed signal was last high, in milliseconds."},
    {"LevelLTime(ms):", "Speed signal low time", "milliseconds", "ms",
     "How long the speed signal was last low, in milliseconds."},
    {"TqVoltate(mV):", "Torque sensor voltage", "millivolts", "mV",
     "The torque sensor's output voltage now, in millivolts; compare it with the Torque page's "
     "Base Voltage and Error Voltage to check the sensor."},
};

constexpr DisplayEntry kControllerInfo[] = {
    {"Manufacturer:", "Manufacturer", "text", "",
     "The maker's code the controller reports when it connects: four characters."},
    {"Model:", "Model", "text", "", "The controller's model as it reports it: four characters."},
    {"Harware Ver:", "Hardware version", "text", "",
     "The controller's hardware version as it reports it: major and minor."},
    {"Firmware Ver:", "Firmware version", "text", "",
     "The version of the controller's firmware as it reports it, four parts. What many settings "
     "do depends on this firmware."},
    {"Nominal Voltage:", "Nominal voltage", "volts", "V",
     "The battery voltage the controller is made for, as it reports it. It chooses the voltages "
     "the Low Battery Protect list offers."},
    {"Max.Current:", "Maximum current", "amperes", "A",
     "The highest current the controller reports it can take. The entry check refuses a Limited "
     "Current above it."},
};

// The items, runs of numbers shortened: "16 to 27, 700C, 28 to 30".
template <typename Item>
std::string shortenedRuns(std::span<const Item> items) {
    std::string text;
    for (std::size_t i = 0; i < items.size();) {
        // A run of items whose numbers rise by one with the same suffix, three or more long.
        std::size_t end = i + 1;
        // An item that does not start with a digit leaves end at i + 1 and stands alone.
        if (const auto first = numberedItem(items[i])) {
            while (end < items.size()) {
                const auto next = numberedItem(items[end]);
                // Each next number must equal the first plus its distance from i, with the same
                // suffix. "16", "17", "18", "700C" stops at "700C" and gives "16 to 18, 700C".
                if (!next || next->suffix != first->suffix ||
                    next->number != first->number + static_cast<int>(end - i))
                    break;
                ++end;
            }
        }
        if (!text.empty()) text += ", ";
        if (end - i >= 3) {
            text += std::string(items[i]) + " to " + std::string(items[end - 1]);
        } else {
            // A run of two is written item by item: end is reset, so the second item starts the
            // next pass and may begin its own run.
            end = i + 1;
            text += std::string(items[i]);
        }
        i = end;
    }
    return text;
}

// "18 to 22 at 24 V, 28 to 32 at 36 V, ...": the voltages offered for each nominal voltage.
std::string nominalVoltageChoices() {
    std::string text;
    // One clause per table row in table order: six clauses, the last "18 to 55 at 24-60 V".
    for (const NominalVoltage& voltage : nominalVoltages()) {
        if (!text.empty()) text += ", ";
        text += std::to_string(voltage.lowestProtect) + " to " +
                std::to_string(voltage.highestProtect) + " at " + std::string(voltage.volts);
    }
    return text;
}

}  // namespace

// A row without a lower bound is shown as starting at 0.
int lowestAccepted(const ParameterField& field) { return field.range.lowest.value_or(0); }

std::optional<int> highestAccepted(const ParameterField& field, std::optional<int> maxCurrent) {
    // While the maximum current is unknown this returns none, whatever upper bound the row itself
    // holds.
    if (field.range.boundedByMaxCurrent) return maxCurrent;
    return field.range.highest;
}

std::string rangeText(const ParameterField& field, std::optional<int> maxCurrent) {
    // Choice fields list their items instead of a range.
    if (field.range.kind == RangeKind::Choices) return choicesText(field);
    const std::optional<int> highest = highestAccepted(field, maxCurrent);
    // For a field with unit symbol A and a maximum current of 25, this gives "0 to 25 A"; with no
    // maximum yet, it gives "0 to the controller's maximum current".
    return std::to_string(lowestAccepted(field)) + " to " +
           (highest ? withSymbol(field, *highest) : "the controller's maximum current");
}

namespace {

// The range as a sentence of the field help says it, in the program's language.
std::string acceptedRange(const ParameterField& field, std::optional<int> maxCurrent) {
    const std::optional<int> highest = highestAccepted(field, maxCurrent);
    const std::string lowest = std::to_string(lowestAccepted(field));
    // With no upper bound known, the sentence ends in the maximum current instead of a number.
    if (!highest)
        return filledText(protocolText("FieldCatalogue", "%1 to the controller's maximum current"),
                          {lowest});
    return filledText(protocolText("FieldCatalogue", "%1 to %2"),
                      {lowest, withSymbol(field, *highest)});
}

}  // namespace

std::string acceptedText(const ParameterField& field, std::optional<int> maxCurrent,
                         std::span<const std::string> offered) {
    switch (field.range.kind) {
        case RangeKind::Checked:
            return filledText(protocolText("FieldCatalogue", "Accepted: %1."),
                              {acceptedRange(field, maxCurrent)});
        case RangeKind::WireOnly: {
            // Number16 fields are described by their word, every other rule by its byte.
            const std::string accepted = filledText(
                field.rule == WireRule::Number16
                    ? protocolText("FieldCatalogue",
                                   "Accepted: %1, the range of its word; no entry check.")
                    : protocolText("FieldCatalogue",
                                   "Accepted: %1, the range of its byte; no entry check."),
                {acceptedRange(field, maxCurrent)});
            if (field.items.empty()) return accepted;
            // Fixed items are listed, with the typed-number range after them.
            if (!field.itemsFollowNominalVoltage)
                return filledText(
                    protocolText("FieldCatalogue", "Choices: %1, or a number typed in. %2"),
                    {choicesText(field), accepted});
            // No connected controller has offered items yet, so every nominal voltage's range is
            // listed.
            if (offered.empty())
                return filledText(protocolText("FieldCatalogue",
                                               "Choices follow the controller's nominal voltage: "
                                               "%1; or a number typed in. %2"),
                                  {nominalVoltageChoices(), accepted});
            // Items from the connected controller, shortened: "38" through "43" reads "38 to 43".
            return filledText(protocolText("FieldCatalogue",
                                           "Choices: %1, from the connected controller's nominal "
                                           "voltage, or a number typed in. %2"),
                              {shortenedRuns(offered), accepted});
        }
        case RangeKind::Choices:
            break;
    }
    // Reached by Choices and by any kind not listed above.
    return filledText(protocolText("FieldCatalogue", "Choices: %1."), {choicesText(field)});
}

std::string choicesText(const ParameterField& field) {
    // Fields whose items follow the nominal voltage list the voltage table instead of their own
    // items.
    if (!field.itemsFollowNominalVoltage) return shortenedRuns(field.items);
    return nominalVoltageChoices() + " (by the controller's nominal voltage)";
}

std::string valueWithUnit(const ParameterField& field, std::string_view value) {
    // A unit is added only to a value that parses as a 32-bit integer. "25" with symbol A gives
    // "25 A", while "" and "700C" pass through unchanged.
    if (field.unitSymbol.empty() || value.empty() || !toInt32(std::string(value)))
        return std::string(value);
    return std::string(value) + " " + std::string(field.unitSymbol);
}

int fileDefault(const ParameterField& field, const BuildProfile& profile) {
    // Without the legacy defaults every field starts a file at 0.
    return profile.useLegacyFileDefaults ? field.legacyDefault : 0;
}

std::string storedValueText(const ParameterField& field, int stored) {
    // Entries and text-valued fields store the number itself. Other fields store an index into
    // their items, and an index outside them gives an empty text.
    if (field.kind == FieldKind::Entry || field.valueIsText) return std::to_string(stored);
    if (stored < 0 || static_cast<std::size_t>(stored) >= field.items.size()) return {};
    return std::string(field.items[static_cast<std::size_t>(stored)]);
}

std::string normalizedForSearch(std::string_view text) {
    std::string normalized;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes at or above 0x80 are kept as they are, so multi-byte UTF-8 characters survive.
        // Blanks and ASCII punctuation are dropped: "LevelHTime(ms):" becomes "levelhtimems".
        if (byte >= 0x80 || std::isdigit(byte))
            normalized += c;
        else if (std::isalpha(byte))
            normalized += static_cast<char>(std::tolower(byte));
    }
    return normalized;
}

std::string plainlyNormalized(std::string_view text) {
    std::string plain = normalizedForSearch(text);
    for (const PlainSpelling& spelling : kPlainSpellings) {
        const std::string shown = normalizedForSearch(spelling.shown);
        const std::string right = normalizedForSearch(spelling.plain);
        // The search resumes after the inserted plain spelling, so a replacement that contains the
        // shown spelling is not rewritten again.
        for (std::size_t at = plain.find(shown); at != std::string::npos;
             at = plain.find(shown, at + right.size()))
            plain.replace(at, shown.size(), right);
    }
    return plain;
}

bool fieldIsNamed(const ParameterField& field, std::string_view name) {
    const std::string wanted = normalizedForSearch(name);
    // A name that normalizes to nothing names no field.
    if (wanted.empty()) return false;
    // Whole-text equality, unlike the substring search: the key, accessible name or name, the last
    // two also in plain spelling.
    if (normalizedForSearch(field.key) == wanted) return true;
    const std::string label = accessibleName(field);
    for (std::string_view text : {std::string_view(label), field.name})
        if (normalizedForSearch(text) == wanted || plainlyNormalized(text) == wanted) return true;
    return false;
}

bool fieldMatches(const ParameterField& field, std::string_view query) {
    return matchRank(field, normalizedForSearch(query)).has_value();
}

std::vector<const ParameterField*> matchingFields(std::string_view query,
                                                  std::span<const Page> pages) {
    const std::string normalized = normalizedForSearch(query);
    // Indexed by the rank matchRank returns, 0 to 2. Within a rank, fields keep the parameter
    // map's order, and concatenating the ranks puts better matches first.
    std::array<std::vector<const ParameterField*>, 3> byRank;
    for (const ParameterField& field : parameterMap()) {
        // Fields on pages not in the list are skipped, even when they match.
        if (std::find(pages.begin(), pages.end(), field.page) == pages.end()) continue;
        if (const auto rank = matchRank(field, normalized))
            byRank[static_cast<std::size_t>(*rank)].push_back(&field);
    }
    std::vector<const ParameterField*> found;
    for (const auto& fields : byRank) found.insert(found.end(), fields.begin(), fields.end());
    return found;
}

std::span<const DisplayEntry> torqueReadingEntries() { return kTorqueReadings; }

std::span<const DisplayEntry> controllerInfoEntries() { return kControllerInfo; }

bool displayMatches(const DisplayEntry& entry, std::string_view query) {
    const std::string normalized = normalizedForSearch(query);
    // Display entries have no key, so they have no rank; the respelled form is tried only on the
    // label, and an empty query matches nothing.
    return !normalized.empty() &&
           (anyContains({entry.label, entry.name, entry.description}, normalized) ||
            anyContainsPlainly({entry.label}, normalized));
}

}  // namespace ambrel
