/*
 * Standard error counts as a terminal only when isatty says so.
 */
#include <unistd.h>

#include "cli/StandardError.h"

namespace ambrel::cli {

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace ambrel::cli
