/*
 * Installs SIGINT and SIGTERM handlers with sigaction; they only set a flag, which waits check
 * through stopRequested.
 */
#include <csignal>

#include "cli/StopSignal.h"

namespace ambrel::cli {

namespace {

volatile std::sig_atomic_t g_stop = 0;

// Setting a sig_atomic_t flag is all the handler does.
extern "C" void onStopSignal(int) { g_stop = 1; }

}  // namespace

void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // waits return early rather than restart
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopRequested() { return g_stop != 0; }

}  // namespace ambrel::cli
