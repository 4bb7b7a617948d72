/*
 * Standard error never counts as a terminal here, so no progress is printed.
 */
#include "cli/StandardError.h"

namespace ambrel::cli {

bool standardErrorIsTerminal() { return false; }

}  // namespace ambrel::cli
