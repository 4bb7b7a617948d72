#include "protocol/LinkStatusText.h"

#include "protocol/PageTable.h"

namespace ambrel {

namespace {

constexpr char kScanAdvice[] =
    " - no answer yet: check that the controller is powered, that transmit and receive are "
    "crossed in the wiring, that this is the controller's port, and that no other program holds "
    "the port";

// Tenths of a second, rounded down, so that the count never runs ahead of the wait.
std::string seconds(int milliseconds) {
    const int tenths = milliseconds < 0 ? 0 : milliseconds / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

}  // namespace

bool scanAdviceDue(const LinkStatus& status) {
    const int perCycle = status.requestsPerCycle > 0 ? status.requestsPerCycle : 1;
    // The cycles are over once the first request of the next one has gone out.
    return status.phase == LinkStatus::Phase::Scanning &&
           status.scanRequests > kUnansweredCyclesBeforeAdvice * perCycle;
}

std::string linkStatusText(const LinkStatus& status) {
    using Phase = LinkStatus::Phase;
    switch (status.phase) {
        case Phase::NotConnected:
            return "Not connected";
        case Phase::Scanning: {
            std::string text =
                "Scanning: trying " + std::to_string(status.candidateSpeed) + " bit/s";
            if (scanAdviceDue(status)) text += kScanAdvice;
            return text;
        }
        case Phase::PortGone:
            return "The port's device is gone (unplugged or switched off): press Close, then "
                   "Connect when it is back";
        case Phase::Connected:
            break;
    }
    if (status.polling)
        return "Reading the torque sensor every " + std::to_string(status.pollIntervalMs) + " ms";
    if (!status.waitingFor.empty() && status.waitedMs >= kNoAnswerAfterMs)
        return "No answer to " + status.waitingFor + " for " +
               std::to_string(kNoAnswerAfterMs / 1000) +
               " s: press a command to try again, or Close";
    if (!status.waitingFor.empty())
        return "Waiting for the controller: " + status.waitingFor + " (" +
               seconds(status.waitedMs) + ")";
    std::string identity = status.manufacturer;
    if (!status.model.empty()) identity += (identity.empty() ? "" : " ") + status.model;
    return "Connected " + (identity.empty() ? std::string() : "to " + identity + " ") + "at " +
           std::to_string(status.lineSpeed) + " bit/s";
}

std::string_view waitingName(Command command) {
    if (const PageRow* row = pageRowOf(command))
        return command == row->read ? row->readWaiting : row->writeWaiting;
    switch (command) {
        case Command::ReadFlash:
            return "Read Flash";
        case Command::WriteFlash:
            return "Write Flash";
        case Command::GetTorque:
        case Command::ContinuousGet:
            return "Read the torque sensor";
        default:  // Connect and Close wait for no answer
            return {};
    }
}

std::string_view chainWaitingName(PendingOperation operation) {
    if (operation == PendingOperation::FlashRead) return waitingName(Command::ReadFlash);
    if (operation == PendingOperation::FlashWrite) return waitingName(Command::WriteFlash);
    return {};
}

std::string replacedCommandText(const std::string& command, const std::string& replaced) {
    return command + " replaced " + replaced + ", which had no answer";
}

std::string entryRefusedText(const std::string& page, const std::string& field,
                             const std::optional<EntryRange>& range) {
    std::string name = field;
    if (!name.empty() && name.back() == ':') name.pop_back();
    std::string text = page + " page, " + name + ": ";
    if (!range) return text + "choose one of its items";
    if (!range->lowest && range->highest)
        return text + "accepts at most " + std::to_string(*range->highest);
    if (range->lowest && !range->highest)
        return text + "accepts at least " + std::to_string(*range->lowest);
    if (!range->lowest) return text + "accepts whole numbers";
    return text + "accepts " + std::to_string(*range->lowest) + " to " +
           std::to_string(*range->highest);
}

}  // namespace ambrel
