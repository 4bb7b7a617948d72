#include <csignal>

#include "cli/StopSignal.h"

namespace ambrel::cli {

namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void onStopSignal(int) { g_stop = 1; }

}  // namespace

// Standard C signals: Ctrl+C arrives as SIGINT on Windows too. A wait the signal interrupts may
// run on to its end, so stopping can take up to one wait's time.
void installStopHandlers() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

bool stopRequested() { return g_stop != 0; }

}  // namespace ambrel::cli
