/*
 * Checks the status-line text that linkStatusText picks for each LinkStatus, along with the two
 * command notes. Helper builders layer one state on another: waiting extends connected, and
 * polling, the closed phase and a gone port extend waiting. This shows which state wins when
 * several hold at once. The expected texts fix that order: a closed or gone link beats a pending
 * wait, polling beats waiting, and a wait of 3000 ms or more turns into a no-answer line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "protocol/LinkStatusText.h"

namespace ambrel::test {
namespace {

using Phase = LinkStatus::Phase;

// requestsPerCycle is the number of speeds tried per cycle, so requests divided by it counts the
// cycles.
LinkStatus scanning(int speed, int requests, int perCycle) {
    LinkStatus s;
    s.phase = Phase::Scanning;
    s.candidateSpeed = speed;
    s.scanRequests = requests;
    s.requestsPerCycle = perCycle;
    return s;
}

// A link with an identity and a line speed; other builders start from it.
LinkStatus connected() {
    LinkStatus s;
    s.phase = Phase::Connected;
    s.manufacturer = "ABCD";
    s.model = "M001";
    s.lineSpeed = 9600;
    return s;
}

struct TextCase {
    const char* name;
    LinkStatus status;
    std::string text;
    // Prints only the case name, so a failure is reported without dumping the whole status.
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

// Keeps the connected identity, so the case shows a pending command beating the "Connected" text.
LinkStatus waiting(const char* command, int ms) {
    LinkStatus s = connected();
    s.waitingFor = command;
    s.waitedMs = ms;
    return s;
}

LinkStatus polling() {
    // Polling on top of a wait: the expected text shows polling wins.
    LinkStatus s = waiting("Get", 80);
    s.polling = true;
    s.pollIntervalMs = 500;
    return s;
}

LinkStatus closedWhileWaiting() {
    // The leftover wait must not show once the phase is NotConnected.
    LinkStatus s = waiting("Read Basic", 300);
    s.phase = Phase::NotConnected;
    return s;
}

LinkStatus portGone() {
    LinkStatus s = waiting("Read Basic", 300);
    s.phase = Phase::PortGone;
    return s;
}

LinkStatus anonymous() {
    // With empty identity strings, the text drops the names but keeps the speed.
    LinkStatus s = connected();
    s.manufacturer.clear();
    s.model.clear();
    return s;
}

class LinkStatusTexts : public testing::TestWithParam<TextCase> {};

TEST_P(LinkStatusTexts, sayWhatTheLinkDoes) {
    EXPECT_EQ(linkStatusText(GetParam().status), GetParam().text);
}

// Appended to the scanning text once two full cycles pass without an answer.
constexpr char kAdvice[] =
    " - no answer yet: check that the controller is powered, that transmit and receive are "
    "crossed in the wiring, that this is the controller's port, and that no other program holds "
    "the port";

// Scanning traces: 10 requests at 5 per cycle is exactly two cycles, so no advice; 11 adds it, and
// so do 3 requests at 1 per cycle. Wait times are cut, not rounded: 1299 ms shows 1.2 s and 2999
// ms shows 2.9 s.
INSTANTIATE_TEST_SUITE_P(
    States, LinkStatusTexts,
    testing::Values(TextCase{"notConnected", LinkStatus{}, "Not connected"},
                    TextCase{"closedWhileWaiting", closedWhileWaiting(), "Not connected"},
                    TextCase{"firstRequest", scanning(1200, 1, 5), "Scanning: trying 1200 bit/s"},
                    TextCase{"lastOfSecondCycle", scanning(115200, 10, 5),
                             "Scanning: trying 115200 bit/s"},
                    TextCase{"afterTwoCycles", scanning(1200, 11, 5),
                             std::string("Scanning: trying 1200 bit/s") + kAdvice},
                    TextCase{"oneSpeedAfterTwoRequests", scanning(1200, 3, 1),
                             std::string("Scanning: trying 1200 bit/s") + kAdvice},
                    TextCase{"connected", connected(), "Connected to ABCD M001 at 9600 bit/s"},
                    TextCase{"connectedNoIdentity", anonymous(), "Connected at 9600 bit/s"},
                    TextCase{"waitingTenths", waiting("Read Basic", 1299),
                             "Waiting for the controller: Read Basic (1.2 s)"},
                    TextCase{"waitingJustStarted", waiting("Write Flash", 0),
                             "Waiting for the controller: Write Flash (0.0 s)"},
                    TextCase{"waitingJustUnderTheLimit", waiting("Read Flash", 2999),
                             "Waiting for the controller: Read Flash (2.9 s)"},
                    TextCase{"noAnswerAfterThreeSeconds", waiting("Read Flash", 3000),
                             "No answer to Read Flash for 3 s: press a command to try again, "
                             "or Close"},
                    TextCase{"portGone", portGone(),
                             "The port's device is gone (unplugged or switched off): press "
                             "Close, then Connect when it is back"},
                    TextCase{"pollingWins", polling(), "Reading the torque sensor every 500 ms"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandNotes, nameTheReplacedCommandAndTheEntryRange) {
    // Names the new command first, then the command whose answer never came.
    EXPECT_EQ(replacedCommandText("Write Flash", "Read Flash"),
              "Write Flash replaced Read Flash, which had no answer");
    const struct {
        // With both bounds it says "1 to 100"; with only a top it says "at most"; with no range
        // the field is a list and the note asks for an item.
        std::optional<EntryRange> range;
        std::string text;
    } rows[] = {
        {EntryRange{1, 100}, "Pedal Assist page, Start Current(%): accepts 1 to 100"},
        {EntryRange{std::nullopt, 25}, "Pedal Assist page, Start Current(%): accepts at most 25"},
        {std::nullopt, "Pedal Assist page, Start Current(%): choose one of its items"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(entryRefusedText("Pedal Assist", "Start Current(%)", row.range), row.text);
}

}  // namespace
}  // namespace ambrel::test
