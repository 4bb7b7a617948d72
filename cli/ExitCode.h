#pragma once

// The exit codes of ambrel-cli, as its help text documents them.

#include <string>

namespace ambrel::cli {

enum class ExitCode : int {
    Success = 0,        // for diff and a dry-run write: no difference
    Differences = 1,    // diff found differences, a dry-run write would change fields, or a
                        // sensor-check step failed
    UsageError = 2,     // the command line is wrong
    PortUnusable = 3,   // the port cannot be opened, or failed while in use
    NoAnswer = 4,       // no controller answered
    Refused = 5,        // a field refused, a response damaged, or --verify found a difference
    FileOrCheck = 6,    // a file not read or written, or an entry check failed before sending
    Interrupted = 130,  // SIGINT or SIGTERM, except for monitor
};

// A command that could not be carried out: the exit code and the message for standard error.
struct Failure {
    ExitCode code;
    std::string message;
};

}  // namespace ambrel::cli
