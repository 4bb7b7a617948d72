#pragma once

// A fault on the line between the real window and the virtual controller: the window of one of
// the two programs, connected over a pseudo-terminal, with hooks that strike at a given request
// and checks of what the technician sees afterwards.

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/Command.h"
#include "protocol/PendingOperation.h"
#include "tests/robustness/ScenarioFigures.h"
#include "tests/support/EndToEnd.h"

namespace ambrel::test {

struct Program {
    const char* name;
    const BuildProfile& (*profile)();
    int controllerBaud;  // where the controller listens after power-up
};
// Ambrel's controller is found at the second candidate speed. At the first one, a scan step that
// falls due before the identity is handled would ask it again at 9600 bit/s, and that second
// identity would end whatever command the scenario had started meanwhile.
inline constexpr Program kAmbrel{"ambrel", &ambrelProfile, 9600};
inline constexpr Program kLegacy{"legacy", &legacyProfile, 1200};

enum class Chain { ReadFlash, WriteFlash };

// The codes of a chain's requests, in the order they go out.
std::vector<std::uint8_t> chainCodes(const BuildProfile& profile, Chain chain);
Command chainButton(Chain chain);
QString chainSuccess(Chain chain);
PendingOperation chainOp(Chain chain);
// The checksum message of the chain's answer with this code.
QString checksumMessage(Chain chain, std::uint8_t code);

// "prompt: text", "plain: text", "error: text." for each recorded box.
QStringList describe(const std::vector<RecordingBoxes::Box>& boxes);

class LineScenario {
public:
    explicit LineScenario(const Program& program, sim::SimOptions options = {});

    // Starts the controller and connects; empty on success.
    std::string connect();

    // Runs the action during the blocking pause before the n-th request sent from now on
    // (0: the next one), and with `everyOneAfter` before each later request too; the request
    // leaves after it.
    void beforeRequest(int n, std::function<void()> action, bool everyOneAfter = false);
    // Requests sent since the last beforeRequest().
    int requestsSent() const { return m_requestsSent; }

    // Hangs the controller up as soon as the window has read every byte of the answers to the
    // transmissions from the one at `from` to the one at `last`, from the window's own
    // handling of those bytes: before its chunk can end, whatever the machine's load.
    void hangUpOnceAnswerRead(std::size_t from, std::size_t last);

    // Boxes recorded after the first `from` ones.
    QStringList boxesFrom(std::size_t from);
    ParameterSet pages() { return e.h.probe().fields().values(); }
    // The page shows exactly what the block decodes to / exactly these values.
    ::testing::AssertionResult pageShows(Page page, const FieldUpdates& decoded);
    ::testing::AssertionResult pageHolds(Page page, const ParameterSet& values);
    FieldUpdates decodedControllerBlock(Page page);

    // A complete Read Flash, so that the pages hold the controller's blocks.
    ::testing::AssertionResult readFlash();

    const BuildProfile& profile;
    EndToEnd e;

private:
    int m_requestsSent = 0;
    int m_strikeAt = -1;
    bool m_strikeOnwards = false;
    std::function<void()> m_action;
    QMetaObject::Connection m_readWatch;
};

}  // namespace ambrel::test
