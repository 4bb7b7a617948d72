#pragma once

// The fields that `write --only` names: file keys ("LC") or labels and plain names ("Limited
// Current", "Limited Current(A):"), in any case, with or without blanks and punctuation, and in
// the plain spelling beside the shown one ("Wheel Diameter" for "Wheel Diameler"), as
// fieldIsNamed (protocol/FieldCatalogue.h) takes them; and the pages' names that `--page` takes.

#include <string>
#include <string_view>
#include <vector>

#include "protocol/ParameterMap.h"

namespace ambrel::cli {

struct FieldSelection {
    std::vector<const ParameterField*> fields;  // in parameter-map order, each once
    std::string error;                          // empty when every name was found

    bool ok() const { return error.empty(); }
};

// Looks each name up among the fields of the pages: a name that is no field, a field of a page
// outside them, or a name that fits fields of two pages (the same key on "Pedal Assist" and
// "Throttle Handle") is refused with a message that says which. Each name may be a list
// separated by commas.
FieldSelection selectFields(const std::vector<std::string>& names, const std::vector<Page>& pages);

// The pages that hold the fields, in page order, each once.
std::vector<Page> pagesOf(const std::vector<const ParameterField*>& fields);

// "pedal-assist" for Page::PedalAssist: the names --page takes.
std::string pageOptionName(Page page);
// The name --page takes for a page's name as a person may type it: in any case, with blanks or
// hyphens ("Pedal Assist", "PEDAL-ASSIST" and "pedal-assist" alike).
std::string pageOptionName(std::string_view name);

}  // namespace ambrel::cli
