/*
 * Writes each message to standard error, prefixed with "ambrel-cli: " and flushed at once.
 * Progress and notes appear only when m_showProgress is set, while errors and warnings always
 * appear.
 */
#include "cli/Messages.h"

#include <cstdio>

namespace ambrel::cli {

namespace {

void say(const std::string& text) {
    std::fputs(("ambrel-cli: " + text + "\n").c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

Messages::Messages(bool quiet, bool errorIsTerminal) : m_showProgress(!quiet && errorIsTerminal) {}

void Messages::progress(const std::string& text) const {
    if (m_showProgress) say(text);
}

void Messages::error(const std::string& text) const { say(text); }

void Messages::warning(const std::string& text) const { say(text); }

void Messages::note(const std::string& text) const {
    if (m_showProgress) say(text);
}

}  // namespace ambrel::cli
