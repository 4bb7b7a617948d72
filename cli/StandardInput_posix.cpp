#include <poll.h>
#include <unistd.h>

#include "cli/StandardInput.h"
#include "cli/StopSignal.h"

namespace ambrel::cli {

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

bool waitForEnter() {
    // Polled in short waits, so that SIGINT ends the wait instead of the read restarting.
    while (!stopRequested()) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 100) <= 0) continue;
        char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count <= 0) return false;
        if (byte == '\n') return true;
    }
    return false;
}

}  // namespace ambrel::cli
