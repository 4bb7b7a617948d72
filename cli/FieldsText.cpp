/*
 * Renders the field catalogue in three forms: tab-separated lines and a JSON array for the
 * `fields` command, and roff for the manual page's FIELDS section. fieldsText walks the pages it
 * is given, while fieldsManText walks every page. Both take a field's unit and range from the same
 * helpers, unitColumn and rangeColumn, so the printed list and the manual agree. The JSON form
 * reads each file default from the profile it is given; the manual instead shows position 0 and
 * the field's legacy default.
 */
#include "cli/FieldsText.h"

#include "cli/JsonText.h"
#include "protocol/FieldCatalogue.h"

namespace ambrel::cli {

namespace {

std::string unitColumn(const ParameterField& field) {
    return field.unitWords.empty() ? "-" : std::string(field.unitWords);
}

// "1 to 100 %", "choices: Speed, Current", or both for a list whose typed number counts.
std::string rangeColumn(const ParameterField& field) {
    // A list whose typed number counts is a list that also has a numeric range: its choices come
    // first, then the range, joined by "; ".
    if (field.range.kind == RangeKind::Choices) return "choices: " + choicesText(field);
    std::string text = rangeText(field, std::nullopt);
    if (!field.items.empty()) text = "choices: " + choicesText(field) + "; " + text;
    return text;
}

std::string jsonText(std::string_view text) { return jsonString(std::string(text)); }

std::string jsonObject(const ParameterField& field, const BuildProfile& profile) {
    const bool numbers = field.range.kind != RangeKind::Choices;
    // highestAccepted may have no value, and then max is written as null. For a pure list of
    // choices both min and max are null.
    const std::optional<int> highest = highestAccepted(field, std::nullopt);
    std::string choices;
    for (std::string_view item : field.items)
        choices += (choices.empty() ? "" : ",") + jsonText(item);
    return "{\"page\":" + jsonText(pageTitle(field.page)) + ",\"key\":" + jsonText(field.key) +
           ",\"label\":" + jsonString(accessibleName(field)) + ",\"name\":" + jsonText(field.name) +
           ",\"unit\":" + jsonText(field.unitWords) +
           ",\"unit_symbol\":" + jsonText(field.unitSymbol) +
           ",\"checked\":" + (field.range.kind == RangeKind::Checked ? "true" : "false") +
           ",\"min\":" + (numbers ? std::to_string(lowestAccepted(field)) : "null") +
           ",\"max\":" + (numbers && highest ? std::to_string(*highest) : "null") +
           ",\"max_is_max_current\":" + (field.range.boundedByMaxCurrent ? "true" : "false") +
           ",\"choices\":[" + choices + "]" +
           ",\"file_default\":" + std::to_string(fileDefault(field, profile)) +
           ",\"description\":" + jsonText(field.description) + "}";
}

// Text that roff takes as it is: backslashes escaped, no control character at a line's start,
// the multiplication sign by its name.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            out += "\\e";
        } else if (text.substr(i).starts_with("×")) {
            out += "\\[mu]";
            i += std::string_view("×").size() - 1;
        } else if (text[i] == '-') {
            out += "\\-";
        } else {
            out += text[i];
        }
    }
    // Text starting with '.' or ''' would be read by roff as a request; a leading \& makes it
    // plain text.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// "16 (position 0)" for a list, the number for an entry.
std::string storedText(const ParameterField& field, int stored) {
    // Entries and fields whose value is text show the bare number. A list shows its item's text
    // and its position, as in "16 (position 0)".
    if (field.kind == FieldKind::Entry || field.valueIsText) return std::to_string(stored);
    return storedValueText(field, stored) + " (position " + std::to_string(stored) + ")";
}

std::string fileDefaultsText(const ParameterField& field) {
    // Position 0 is shown as the file default. The Torque page gets no --legacy default, matching
    // its subsection heading, which says it is not available with --legacy.
    const std::string text = "File default " + roff(storedText(field, 0));
    if (field.page == Page::Torque) return text + ".";
    return text + "; with \\-\\-legacy " + roff(storedText(field, field.legacyDefault)) + ".";
}

}  // namespace

std::string fieldsText(std::span<const Page> pages, const BuildProfile& profile, bool json) {
    std::string out = json ? "[" : "";
    bool first = true;
    for (Page page : pages) {
        for (const ParameterField& field : pageFields(page)) {
            if (json) {
                // first turns false after every field, so each object except the first gets a
                // leading comma, across page boundaries too.
                out += (first ? "" : ",") + jsonObject(field, profile);
            } else {
                out += std::string(pageTitle(page)) + "\t" + std::string(field.key) + "\t" +
                       accessibleName(field) + "\t" + unitColumn(field) + "\t" +
                       rangeColumn(field) + "\t" + std::string(field.description) + "\n";
            }
            first = false;
        }
    }
    return json ? out + "]\n" : out;
}

std::string fieldsManText() {
    std::string out;
    // Casting every number from 0 to kPageCount - 1 to Page relies on the pages being numbered
    // from 0 without gaps.
    for (int p = 0; p < kPageCount; ++p) {
        const Page page = static_cast<Page>(p);
        out += ".SS " + roff(pageTitle(page)) +
               (page == Page::Torque ? " (not with \\-\\-legacy)" : "") + "\n";
        for (const ParameterField& field : pageFields(page)) {
            out += ".TP\n.B " + roff(field.key) + "\n" + roff(accessibleName(field)) + " \\(em " +
                   roff(unitColumn(field) == "-" ? "a list" : unitColumn(field)) + "; " +
                   roff(rangeColumn(field)) + ".\n" + roff(field.description) + "\n" +
                   fileDefaultsText(field) + "\n";
        }
    }
    return out;
}

}  // namespace ambrel::cli
