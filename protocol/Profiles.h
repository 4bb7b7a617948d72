#pragma once

#include "protocol/BuildProfile.h"

namespace ambrel {

// The current four-page program.
const BuildProfile& ambrelProfile();
// The earlier three-page program: 1200 bit/s only, no response checksums, a start-up file.
const BuildProfile& legacyProfile();

}  // namespace ambrel
