/*
 * Never a terminal. waitForEnter reads characters until a newline and returns false at end of
 * input.
 */
#include <cstdio>

#include "cli/StandardInput.h"

namespace ambrel::cli {

bool standardInputIsTerminal() { return false; }

bool waitForEnter() {
    for (int c = std::getchar(); c != EOF; c = std::getchar())
        if (c == '\n') return true;
    return false;
}

}  // namespace ambrel::cli
