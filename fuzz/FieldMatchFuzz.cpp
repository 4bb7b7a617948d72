// The field name matcher of Find Field and of `--only`: any text against the fields of any pages.
//
// Input: the pages to search (one byte, a bit per page), then the text to the end (any bytes,
// commas separating the names of `--only`).

#include <algorithm>
#include <cctype>
#include <set>

#include "cli/FieldSelection.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzEntries.h"
#include "protocol/FieldCatalogue.h"

namespace ambrel::fuzz {

namespace {

constexpr Page kAllPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

std::string upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

Faults fuzzFieldMatch(std::span<const std::uint8_t> data) {
    Faults faults;
    ByteReader in(data);
    const std::uint8_t chosen = in.byte();
    std::vector<Page> pages;
    for (std::size_t i = 0; i < std::size(kAllPages); ++i)
        if (chosen & (1u << i)) pages.push_back(kAllPages[i]);
    const auto rest = in.rest();
    const std::string query(reinterpret_cast<const char*>(rest.data()), rest.size());

    const std::string normalized = normalizedForSearch(query);
    if (normalizedForSearch(normalized) != normalized)
        faults.push_back("normalizing twice differs");

    // Find Field: exactly the matching fields of the chosen pages, each once.
    const auto found = matchingFields(query, pages);
    const std::set<const ParameterField*> foundSet(found.begin(), found.end());
    if (foundSet.size() != found.size()) faults.push_back("a field found twice");
    for (const ParameterField& field : parameterMap()) {
        const bool onPages = std::find(pages.begin(), pages.end(), field.page) != pages.end();
        const bool matches = fieldMatches(field, query);
        if (foundSet.count(&field) != (onPages && matches))
            faults.push_back("found is not the matching fields of the pages: " +
                             std::string(field.key));
        if (fieldIsNamed(field, query) && !matches)
            faults.push_back("a field named by the text does not match it: " +
                             std::string(field.key));
        if (normalized.empty() && matches)
            faults.push_back("an empty text matches " + std::string(field.key));
    }
    if (matchingFields(upperAscii(query), pages) != found)
        faults.push_back("the letters' case changes what is found");
    for (const DisplayEntry& entry : torqueReadingEntries())
        if (normalized.empty() && displayMatches(entry, query))
            faults.push_back("an empty text matches a display");
    for (const DisplayEntry& entry : controllerInfoEntries())
        if (normalized.empty() && displayMatches(entry, query))
            faults.push_back("an empty text matches a display");

    // --only: the named fields in map order, each once, of the chosen pages only; or a message.
    const cli::FieldSelection selection = cli::selectFields({query}, pages);
    if (selection.ok()) {
        if (selection.fields.empty()) faults.push_back("--only took no field without a message");
        for (std::size_t i = 1; i < selection.fields.size(); ++i)
            if (fieldIndex(*selection.fields[i - 1]) >= fieldIndex(*selection.fields[i]))
                faults.push_back("--only's fields not in map order, or one twice");
        for (const ParameterField* field : selection.fields)
            if (std::find(pages.begin(), pages.end(), field->page) == pages.end())
                faults.push_back("--only took a field of a page not asked for: " +
                                 std::string(field->key));
    } else if (!selection.fields.empty()) {
        // Whatever it found before the refused name is not used; it need not be empty.
    }
    return faults;
}

}  // namespace ambrel::fuzz
