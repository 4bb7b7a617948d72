#pragma once

// The parameter file's rules on its text: the pages of a build stored in INI text, one section
// per page and one integer key per field, in parameter-map order. files/ParameterFile puts the
// text on disk; the browser edition hands it to a download and takes it from a file picker.

#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/IniText.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

struct ParameterFileResult {
    // Empty when the file was written; otherwise the text for the application's error box:
    // "'<text>' is not a valid integer value" or "Unable to write to <path>".
    std::string error;
    // The field whose text is no integer; nullptr for every other outcome.
    const ParameterField* field = nullptr;

    bool ok() const { return error.empty(); }
};

// Converts every value of the profile's pages first (a number field's text, for the Low Battery
// Protect list its text; a list's position, -1 for none) and stops at the first text that is no
// integer without touching the text. Then stores all keys into it.
[[nodiscard]] ParameterFileResult writeParameterText(IniText& text, const ParameterSet& values,
                                                     const BuildProfile& profile);

// The values of the profile's pages, in file order. A missing section or key, and a value that
// is no integer, read as the profile's default (0, or the field's legacyDefault). Numbers come
// back as decimal text (Low Battery Protect as the list's text, whatever the list holds); a list
// position outside the list gives no selection and an empty text.
FieldUpdates readParameterText(const IniText& text, const BuildProfile& profile);

// The profile's pages whose section the text lacks, in page order.
std::vector<Page> missingSections(const IniText& text, const BuildProfile& profile);

}  // namespace ambrel
