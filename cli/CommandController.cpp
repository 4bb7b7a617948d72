/*
 * Finds, opens and reads the controller for a command. chooseDevice picks the port.
 * Controller::connect opens it through the session and takes the identity into m_info. readPages
 * needs that identity, because the low-battery items it passes to every decoded page come from it.
 */
#include "cli/CommandController.h"

#include "cli/CliText.h"
#include "diagnostics/ConnectionChecks.h"
#include "diagnostics/SystemSnapshot.h"
#include "link/PortList.h"
#include "protocol/BlockCodec.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/FieldWrites.h"
#include "protocol/Profiles.h"

namespace ambrel::cli {

std::optional<Failure> chooseDevice(const CommandLine& line, const BuildProfile& profile,
                                    QString& device) {
    QString text = QString::fromStdString(line.port);
    // Without --port, the system's list decides: no port is PortUnusable, several are a usage
    // error that names them all, and exactly one is taken.
    if (text.isEmpty()) {
        const QStringList ports = listPorts(systemPortListSources());
        if (ports.isEmpty())
            return Failure{ExitCode::PortUnusable,
                           cliText("ambrel-cli", "no serial port found; name one with --port")};
        if (ports.size() > 1)
            return Failure{
                ExitCode::UsageError,
                filledText(
                    cliText("ambrel-cli", "more than one serial port; choose one with --port: %1"),
                    {ports.join(QStringLiteral(", ")).toStdString()})};
        text = ports.front();
    }
    device = deviceNameFor(text, profile.prefixDeviceName);
    return std::nullopt;
}

// m_line is a reference to the given line, so that line must outlive the controller. The session
// gets the same profile and the line's timeout.
Controller::Controller(const CommandLine& line, const Messages& messages)
    : m_line(line),
      m_profile(line.legacy ? legacyProfile() : ambrelProfile()),
      m_session(m_profile, line.timeoutMs, messages) {}

std::optional<Failure> Controller::connect() {
    if (auto failure = chooseDevice(m_line, m_profile, m_device)) return failure;
    if (auto failure = m_session.open(m_device, m_line.baud)) {
        // A port that another program holds does not open: say which program that is.
        const QString holders =
            holdersText(readSystem(QStringLiteral("/"), m_device).holders, false);
        // Holders are looked up only after the open has failed; when none are found, the session's
        // own message is returned unchanged.
        if (!holders.isEmpty())
            failure->message = filledText(cliText("ambrel-cli", "%1; the port is held by %2"),
                                          {failure->message, holders.toStdString()});
        return failure;
    }
    return m_session.connect(m_line.baud, m_info);
}

std::optional<Failure> Controller::readPages(const std::vector<Page>& pages, ParameterSet& values) {
    // Pages are read in the order given, and the first failure stops the loop. Values decoded from
    // earlier pages stay in values.
    const std::vector<std::string> lowBatteryItems = controllerInfoLabels(m_info).lowBatteryItems;
    for (Page page : pages) {
        Bytes payload;
        if (auto failure = m_session.readPage(page, payload)) return failure;
        writeValues(values, decodeBlock(page, payload), lowBatteryItems);
    }
    return std::nullopt;
}

}  // namespace ambrel::cli
