/*
 * Resolves the names given to `write --only` into parameter-map fields, and turns page titles into
 * the spellings that --page takes. selectFields splits each argument at commas and looks up every
 * part among the chosen pages with fieldIsNamed. On a miss it searches all four pages, but only to
 * word its message, and the first bad name ends the selection. pagesOf and pageOptionName help
 * build those messages and are declared for use outside this file as well.
 */
#include "cli/FieldSelection.h"

#include <algorithm>
#include <cctype>

#include "protocol/FieldCatalogue.h"

namespace ambrel::cli {

namespace {

// Every page, searched only to tell a mistyped name apart from a field of a page that was left out
// of the write.
constexpr Page kAllPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

// The fields of the pages that the name fits, in map order.
std::vector<const ParameterField*> fieldsNamed(const std::string& name,
                                               std::span<const Page> pages) {
    // Searches page by page, then each page's fields in map order. A name that fits one field on
    // each of two pages yields two entries here, which selectFields then refuses.
    std::vector<const ParameterField*> found;
    for (Page page : pages)
        for (const ParameterField& field : pageFields(page))
            if (fieldIsNamed(field, name)) found.push_back(&field);
    return found;
}

// Pages joined by " and ", as in "pedal-assist and throttle-handle"; pagesOf sorts the pages and
// keeps each once before they are named.
std::string pageList(const std::vector<const ParameterField*>& fields) {
    std::string text;
    for (Page page : pagesOf(fields)) text += (text.empty() ? "" : " and ") + pageOptionName(page);
    return text;
}

std::string pageNames(std::span<const Page> pages) {
    std::string text;
    for (Page page : pages) text += (text.empty() ? "" : ", ") + pageOptionName(page);
    return text;
}

// "LC,Wheel Diameter" gives "LC" and "Wheel Diameter": the last find returns npos, and substr with
// a count of npos - start takes the rest. Empty parts are kept, so "LC," also yields an empty
// part.
std::vector<std::string> splitAtCommas(const std::vector<std::string>& names) {
    std::vector<std::string> parts;
    for (const std::string& name : names) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = name.find(',', start);
            parts.push_back(name.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return parts;
}

}  // namespace

FieldSelection selectFields(const std::vector<std::string>& names, const std::vector<Page>& pages) {
    FieldSelection selection;
    for (const std::string& name : splitAtCommas(names)) {
        // A part that leaves nothing to search on is refused by name. Any error ends the
        // selection; the fields gathered so far stay in the result, but ok() is false.
        if (normalizedForSearch(name).empty()) {
            selection.error = "--only needs field keys or labels, not '" + name + "'";
            return selection;
        }
        const auto found = fieldsNamed(name, pages);
        if (found.empty()) {
            const auto elsewhere = fieldsNamed(name, kAllPages);
            selection.error = elsewhere.empty()
                                  ? "--only: no field is called '" + name +
                                        "'; 'ambrel-cli fields' lists the keys and labels"
                                  : "--only: '" + name + "' is a field of " + pageList(elsewhere) +
                                        ", which is not among the pages to write (" +
                                        pageNames(pages) + ")";
            return selection;
        }
        // Only the chosen pages count here: with just one of the two pages chosen, a key shared by
        // both resolves to that page's field.
        if (pagesOf(found).size() > 1) {
            selection.error = "--only: '" + name + "' names a field of " + pageList(found) +
                              "; choose the page with --page";
            return selection;
        }
        // The same field named twice, for example once by key and once by label, is kept once.
        for (const ParameterField* field : found)
            if (std::find(selection.fields.begin(), selection.fields.end(), field) ==
                selection.fields.end())
                selection.fields.push_back(field);
    }
    // Sorting by fieldIndex gives map order, whatever order the names came in.
    std::sort(selection.fields.begin(), selection.fields.end(),
              [](const ParameterField* a, const ParameterField* b) {
                  return fieldIndex(*a) < fieldIndex(*b);
              });
    return selection;
}

std::vector<Page> pagesOf(const std::vector<const ParameterField*>& fields) {
    std::vector<Page> pages;
    for (const ParameterField* field : fields)
        if (std::find(pages.begin(), pages.end(), field->page) == pages.end())
            pages.push_back(field->page);
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Blanks at the ends are dropped, inner blanks become hyphens and letters go to lower case, so "
// Pedal Assist " gives "pedal-assist"; hyphens a person typed pass through unchanged.
std::string pageOptionName(std::string_view name) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string option(name);
    std::transform(option.begin(), option.end(), option.begin(), [](char c) {
        return c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return option;
}

std::string pageOptionName(Page page) { return pageOptionName(pageTitle(page)); }

}  // namespace ambrel::cli
