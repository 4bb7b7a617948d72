#pragma once

namespace ambrel::cli {

// Standard input is a terminal (a person can press Enter). StandardInput_posix.cpp;
// StandardInput_generic.cpp answers false.
bool standardInputIsTerminal();
// Waits for a line on standard input (Enter); false when a stop signal came or the input ended
// first.
bool waitForEnter();

}  // namespace ambrel::cli
