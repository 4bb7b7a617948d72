/*
 * Looks a page up in the profile's tab-ordered page list; its index is its tab, and -1 means the
 * page is absent.
 */
#include "protocol/BuildProfile.h"

#include <algorithm>

namespace ambrel {

bool BuildProfile::hasPage(Page page) const { return tabOf(page) >= 0; }

int BuildProfile::tabOf(Page page) const {
    const auto found = std::find(pages.begin(), pages.end(), page);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

}  // namespace ambrel
