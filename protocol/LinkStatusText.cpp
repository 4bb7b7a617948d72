/*
 * Turns a LinkStatus, a plain record of the link's state, into the status bar's one line, and
 * builds the two notices that go with commands: a command that replaced an unanswered one, and an
 * entry refused before anything was sent. linkStatusText chooses by phase. Once connected it tries
 * the poll first, then a wait past kNoAnswerAfterMs, then a running wait, and only then the
 * identity line. Each text is looked up with protocolText, and filledText fills its %1-style
 * placeholders. The waiting names of page commands come from the PageTable rows, so a page's name
 * is kept in one place.
 */
#include "protocol/LinkStatusText.h"

#include "protocol/PageTable.h"
#include "protocol/Texts.h"

namespace ambrel {

namespace {

// Tenths of a second, rounded down, so that the count never runs ahead of the wait.
std::string seconds(int milliseconds) {
    // A negative wait counts as zero. Example: 1290 ms gives 12 tenths, shown as "1.2 s"; 1299 ms
    // also gives "1.2 s".
    const int tenths = milliseconds < 0 ? 0 : milliseconds / 100;
    return filledText(protocolText("LinkStatus", "%1.%2 s"),
                      {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

}  // namespace

bool scanAdviceDue(const LinkStatus& status) {
    // A count of zero or less would make the threshold zero, so one request per cycle is assumed
    // instead. Example: with 4 speeds per cycle the advice starts at the 9th unanswered request,
    // since 9 > 2 × 4.
    const int perCycle = status.requestsPerCycle > 0 ? status.requestsPerCycle : 1;
    // The cycles are over once the first request of the next one has gone out.
    return status.phase == LinkStatus::Phase::Scanning &&
           status.scanRequests > kUnansweredCyclesBeforeAdvice * perCycle;
}

std::string linkStatusText(const LinkStatus& status) {
    using Phase = LinkStatus::Phase;
    switch (status.phase) {
        case Phase::NotConnected:
            return protocolText("LinkStatus", "Not connected");
        case Phase::Scanning: {
            const std::string speed = std::to_string(status.candidateSpeed);
            if (!scanAdviceDue(status))
                return filledText(protocolText("LinkStatus", "Scanning: trying %1 bit/s"), {speed});
            return filledText(
                protocolText("LinkStatus",
                             "Scanning: trying %1 bit/s - no answer yet: check that the "
                             "controller is powered, that transmit and receive are crossed in "
                             "the wiring, that this is the controller's port, and that no other "
                             "program holds the port"),
                {speed});
        }
        case Phase::PortGone:
            return protocolText("LinkStatus",
                                "The port's device is gone (unplugged or switched off): press "
                                "Close, then Connect when it is back");
        case Phase::Connected:
            break;
    }
    // The order of these three checks decides which line wins when several fields are set: the
    // poll first, then an expired wait, then a running one.
    if (status.polling)
        return filledText(protocolText("LinkStatus", "Reading the torque sensor every %1 ms"),
                          {std::to_string(status.pollIntervalMs)});
    // kNoAnswerAfterMs / 1000 gives the whole seconds shown, 3 for 3000 ms.
    if (!status.waitingFor.empty() && status.waitedMs >= kNoAnswerAfterMs)
        return filledText(
            protocolText("LinkStatus",
                         "No answer to %1 for %2 s: press a command to try again, or Close"),
            {status.waitingFor, std::to_string(kNoAnswerAfterMs / 1000)});
    if (!status.waitingFor.empty())
        return filledText(protocolText("LinkStatus", "Waiting for the controller: %1 (%2)"),
                          {status.waitingFor, seconds(status.waitedMs)});
    std::string identity = status.manufacturer;
    // The blank goes in only between two parts: a manufacturer "ABCD" and a model "M001" give
    // "ABCD M001", while a model alone gives "M001".
    if (!status.model.empty()) identity += (identity.empty() ? "" : " ") + status.model;
    const std::string speed = std::to_string(status.lineSpeed);
    if (identity.empty())
        return filledText(protocolText("LinkStatus", "Connected at %1 bit/s"), {speed});
    return filledText(protocolText("LinkStatus", "Connected to %1 at %2 bit/s"), {identity, speed});
}

std::string_view waitingName(Command command) {
    // One row serves both buttons of a page, so the command is compared with the row's read button
    // to choose between the two names.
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
    return filledText(protocolText("LinkStatus", "%1 replaced %2, which had no answer"),
                      {command, replaced});
}

std::string entryRefusedText(const std::string& page, const std::string& field,
                             const std::optional<EntryRange>& range) {
    // The field and the page arrive as catalogue keys. A trailing colon in the field's text is
    // dropped so that it reads well before ": ", e.g. "Start Current(%):" becomes "Start
    // Current(%)".
    std::string name = protocolText("Catalogue", field.c_str());
    if (!name.empty() && name.back() == ':') name.pop_back();
    const std::string title = protocolText("Catalogue", page.c_str());
    // Translates the accepted-values pattern and fills it, then wraps it in the page-and-field
    // line.
    auto text = [&](const char* pattern, std::initializer_list<std::string_view> bounds = {}) {
        std::string accepted = filledText(protocolText("LinkStatus", pattern), bounds);
        return filledText(protocolText("LinkStatus", "%1 page, %2: %3"), {title, name, accepted});
    };
    if (!range) return text(AMBREL_TEXT("LinkStatus", "choose one of its items"));
    if (!range->lowest && range->highest)
        return text(AMBREL_TEXT("LinkStatus", "accepts at most %1"),
                    {std::to_string(*range->highest)});
    if (range->lowest && !range->highest)
        return text(AMBREL_TEXT("LinkStatus", "accepts at least %1"),
                    {std::to_string(*range->lowest)});
    // At this point both bounds are absent, since a lone highest was caught above.
    if (!range->lowest) return text(AMBREL_TEXT("LinkStatus", "accepts whole numbers"));
    return text(AMBREL_TEXT("LinkStatus", "accepts %1 to %2"),
                {std::to_string(*range->lowest), std::to_string(*range->highest)});
}

}  // namespace ambrel
