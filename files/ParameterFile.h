#pragma once

// Parameter files (*.el): the pages of a build stored in an INI file, one section per page and
// one integer key per field, in parameter-map order. Driven by the parameter map and the
// build's profile; the pages a profile does not have are neither written nor read.

#include <QString>
#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"
#include "protocol/ParameterText.h"

namespace ambrel {

// Converts every value of the profile's pages first (a number field's text, for the Low Battery
// Protect list its text; a list's position, -1 for none) and stops at the first text that is no
// integer without touching the file. Then stores all keys and replaces the file in one step:
// other sections, comments and lines stay, a missing file is created, and a failure leaves the
// old file unchanged.
[[nodiscard]] ParameterFileResult writeParameterFile(const QString& path,
                                                     const ParameterSet& values,
                                                     const BuildProfile& profile);

// The values of the profile's pages, in file order. A missing file, section or key, and a value
// that is no integer, read as the profile's default (0, or the field's legacyDefault). Numbers
// come back as decimal text (Low Battery Protect as the list's text, whatever the list holds);
// a list position outside the list gives no selection and an empty text.
FieldUpdates readParameterFile(const QString& path, const BuildProfile& profile);
// The same, written into values; the fields of other pages are left alone.
void readParameterFile(const QString& path, const BuildProfile& profile, ParameterSet& values);

// The values of "system.el" beside the executable, in file order: read once, whole, and released
// at once. A missing, unreadable or partial file is no error: every missing value takes its
// default.
FieldUpdates readStartupFile(const BuildProfile& profile);

// What a file lacks of the profile's pages: the reader gives these the default, so a file that
// lacks any of them is no complete record of a controller's settings.
struct ParameterFileGaps {
    std::vector<Page> missingSections;  // the pages whose section the file has not, in page order
    // Every field the file holds no key for, those of missing sections included, in map order.
    std::vector<const ParameterField*> missingKeys;

    bool complete() const { return missingKeys.empty(); }
    bool lacksSection(Page page) const;
    // The missing keys of one page, in map order.
    std::vector<const ParameterField*> missingKeysOf(Page page) const;
};
ParameterFileGaps parameterFileGaps(const QString& path, const BuildProfile& profile);

}  // namespace ambrel
