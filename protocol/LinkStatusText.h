#pragma once

// The one line that tells what the link is doing: built from a plain description of the link's
// state, so that the window's status bar only gathers that state and shows the text.

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Command.h"
#include "protocol/PendingOperation.h"

namespace ambrel {

struct LinkStatus {
    enum class Phase {
        NotConnected,  // no port open, or the scan gave up
        Scanning,      // baud-switch requests go out at the candidate speeds in turn
        Connected,     // the controller answered the scan
        PortGone,      // the port's device went away while it was open; Close has not run yet
    };
    Phase phase = Phase::NotConnected;

    // Scanning: the speed the latest request left at, how many requests have gone unanswered
    // since Connect, and how many make one pass over the candidate speeds.
    int candidateSpeed = 0;
    int scanRequests = 0;
    int requestsPerCycle = 1;

    // Connected: the identity (empty parts are left out) and the line speed.
    std::string manufacturer;
    std::string model;
    int lineSpeed = 0;

    // A command waits for its answer: its name ("Read Basic") and for how long it has waited.
    std::string waitingFor;
    int waitedMs = 0;

    // The torque sensor is polled; the poll takes precedence over a single command's wait.
    bool polling = false;
    int pollIntervalMs = 0;
};

// Full scan cycles without an answer after which the line adds what to check.
inline constexpr int kUnansweredCyclesBeforeAdvice = 2;
// A wait this long (ms) is no longer counted: the line says what the technician can do instead.
inline constexpr int kNoAnswerAfterMs = 3000;

// Whether the scan has gone its cycles unanswered, so that the line gives its advice.
bool scanAdviceDue(const LinkStatus& status);

// "Not connected"; "Scanning: trying 19200 bit/s" (with the advice once two full cycles went
// unanswered); "Reading the torque sensor every 500 ms"; "Waiting for the controller: Read Basic
// (1.2 s)", after 3 s "No answer to Read Basic for 3 s: press a command to try again, or Close";
// "Connected to ABCD M001 at 9600 bit/s"; the port gone and what to do.
std::string linkStatusText(const LinkStatus& status);

// The name under which the status bar shows a command while it waits for its answer ("Read
// Basic"); empty for the commands that wait for nothing.
std::string_view waitingName(Command command);
// A flash chain keeps one name for the whole chain, whatever command came before; empty for the
// other operations.
std::string_view chainWaitingName(PendingOperation operation);

// A command sent while another one's request had no answer yet: "Write Flash replaced Read
// Flash, which had no answer".
std::string replacedCommandText(const std::string& command, const std::string& replaced);

// After an entry was refused before anything went out, what the entry accepts: "Pedal Assist
// page, Start Current(%): accepts 1 to 100". No lower bound: "accepts at most 25"; nothing
// picked in a list: "choose one of its items".
struct EntryRange {
    std::optional<int> lowest;
    std::optional<int> highest;
};
std::string entryRefusedText(const std::string& page, const std::string& field,
                             const std::optional<EntryRange>& range);

}  // namespace ambrel
