#pragma once

// What the benchmarks take from the tests' support: the virtual controller on a pseudo-terminal,
// the boxes recorded instead of shown, and waiting with the event loop running.

#include "tests/support/RecordingBoxes.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WaitFor.h"
