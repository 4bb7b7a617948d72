#include "BuildProfile.h"

#include <algorithm>

namespace ambrel {

bool BuildProfile::hasPage(Page page) const {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

}  // namespace ambrel
