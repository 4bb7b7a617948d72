#pragma once

// What ambrel-cli says on standard error: progress while a person watches (standard error is a
// terminal and --quiet is not given), and the messages of failures always.

#include <string>

namespace ambrel::cli {

class Messages {
public:
    Messages(bool quiet, bool errorIsTerminal);

    // A step under way ("Reading Pedal Assist"); shown only to a person watching.
    void progress(const std::string& text) const;
    // The end of a command that went wrong, prefixed with the program's name.
    void error(const std::string& text) const;
    // A fault that the command goes on after; always shown.
    void warning(const std::string& text) const;
    // A remark that does not end the command.
    void note(const std::string& text) const;

private:
    bool m_showProgress;
};

}  // namespace ambrel::cli
