#pragma once

namespace ambrel::cli {

// Standard error goes to a terminal (a person reads it) rather than to a file or a pipe.
// StandardError_posix.cpp; StandardError_generic.cpp answers false.
bool standardErrorIsTerminal();

}  // namespace ambrel::cli
