#pragma once

// The controller of a command that talks to one: the port chosen and opened, the identity in,
// and the pages read the way Read Flash fills the window's pages.

#include <QString>
#include <optional>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ControllerSession.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel::cli {

// The device for --port, or the only serial port there is.
std::optional<Failure> chooseDevice(const CommandLine& line, const BuildProfile& profile,
                                    QString& device);

class Controller {
public:
    Controller(const CommandLine& line, const Messages& messages);

    std::optional<Failure> connect();
    // Every page given read into values.
    std::optional<Failure> readPages(const std::vector<Page>& pages, ParameterSet& values);

    const BuildProfile& profile() const { return m_profile; }
    const ControllerInfo& info() const { return m_info; }
    // The device opened; empty before connect.
    const QString& device() const { return m_device; }
    ControllerSession& session() { return m_session; }

private:
    const CommandLine& m_line;
    const BuildProfile& m_profile;
    ControllerSession m_session;
    ControllerInfo m_info;
    QString m_device;
};

}  // namespace ambrel::cli
