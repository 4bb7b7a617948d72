#include "LinkStatusText.h"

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
        case Phase::Connected:
            break;
    }
    if (status.polling)
        return "Reading the torque sensor every " + std::to_string(status.pollIntervalMs) + " ms";
    if (!status.waitingFor.empty())
        return "Waiting for the controller: " + status.waitingFor + " (" +
               seconds(status.waitedMs) + ")";
    std::string identity = status.manufacturer;
    if (!status.model.empty()) identity += (identity.empty() ? "" : " ") + status.model;
    return "Connected " + (identity.empty() ? std::string() : "to " + identity + " ") + "at " +
           std::to_string(status.lineSpeed) + " bit/s";
}

}  // namespace ambrel
