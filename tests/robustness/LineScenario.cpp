/*
 * Test helpers for scenarios that put a fault on the line between the window and the simulated
 * controller. The free functions map a Chain to its request codes, button, success text, pending
 * operation and checksum message. LineScenario owns an EndToEnd harness built with the program's
 * profile and controller baud. After connect(), a pause function on the connection counts requests
 * and runs the action armed by beforeRequest() at the chosen one, so arming only takes effect once
 * connect() has succeeded. The remaining methods watch incoming bytes, compare the window's fields
 * with decoded or remembered values, and drive a complete Read Flash.
 */
#include "tests/robustness/LineScenario.h"

#include <QThread>
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "link/Connection.h"
#include "link/SerialPort.h"
#include "protocol/BlockCodec.h"
#include "protocol/ResponseDispatcher.h"
#include "protocol/SendOperations.h"

namespace ambrel::test {

using namespace std::chrono_literals;

namespace {

// The options are taken by value and their baud is overwritten, so any baud the caller set is
// ignored in favour of the program's.
sim::SimOptions withBaud(sim::SimOptions options, const Program& program) {
    options.baud = program.controllerBaud;
    return options;
}

}  // namespace

std::vector<std::uint8_t> chainCodes(const BuildProfile& profile, Chain chain) {
    std::vector<std::uint8_t> codes;
    // Pages go out in profile order up to and including lastChainPage; if that page is not listed,
    // every page is taken.
    for (Page page : profile.pages) {
        codes.push_back(static_cast<std::uint8_t>(blockCode(page)));
        if (page == profile.lastChainPage) break;
    }
    // Only Read Flash ends with the torque monitor request, and only for profiles that have one.
    if (chain == Chain::ReadFlash && profile.hasTorqueMonitor) codes.push_back(BlockTorqueMonitor);
    return codes;
}

Command chainButton(Chain chain) {
    return chain == Chain::ReadFlash ? Command::ReadFlash : Command::WriteFlash;
}

QString chainSuccess(Chain chain) {
    return chain == Chain::ReadFlash ? QStringLiteral("Read Flash successfully.")
                                     : QStringLiteral("Write Flash successfully.");
}

PendingOperation chainOp(Chain chain) {
    return chain == Chain::ReadFlash ? PendingOperation::FlashRead : PendingOperation::FlashWrite;
}

QString checksumMessage(Chain chain, std::uint8_t code) {
    static const std::array<const char*, 6> kBlocks = {"Controller",      "Basic",  "Pedal Assist",
                                                       "Throttle Handle", "Torque", "Tq"};
    // The table is indexed from BlockInfo, so code BlockInfo+4 gives "Torque"; any code outside
    // the six entries makes at() throw std::out_of_range.
    const QString block = QString::fromLatin1(kBlocks.at(code - BlockInfo));
    return chain == Chain::ReadFlash
               ? QStringLiteral("Read The %1 Info CheckSum Error").arg(block)
               : QStringLiteral("Write The %1 Info CheckSum Error").arg(block);
}

QStringList describe(const std::vector<RecordingBoxes::Box>& boxes) {
    QStringList lines;
    for (const auto& box : boxes) {
        switch (box.kind) {
            case RecordingBoxes::Kind::Prompt:
                lines << QStringLiteral("prompt: ") + box.text;
                break;
            case RecordingBoxes::Kind::Plain:
                lines << QStringLiteral("plain: ") + box.text;
                break;
            case RecordingBoxes::Kind::Error:
                lines << QStringLiteral("error: ") + box.text;
                break;
            case RecordingBoxes::Kind::Question:
                lines << QStringLiteral("question: ") + box.text;
                break;
        }
    }
    return lines;
}

LineScenario::LineScenario(const Program& program, sim::SimOptions options)
    : profile(program.profile()), e(program.profile(), withBaud(std::move(options), program)) {}

std::string LineScenario::connect() {
    if (std::string error = e.start(); !error.empty()) return error;
    if (!e.connect()) return "no identity";
    // Every request from here on passes this pause; the baud switch (80 ms) no longer runs.
    e.h.probe().connection().setPauseFunction([this](int ms) {
        // Only pauses of exactly kRequestPauseMs count as requests; any other pause just sleeps.
        if (ms == kRequestPauseMs) {
            // With m_strikeAt 2 and no onwards flag, requests 0 and 1 pass and the action runs
            // before the third; with the flag it runs before the third and every later one.
            const bool strikes =
                m_strikeOnwards ? m_requestsSent >= m_strikeAt : m_requestsSent == m_strikeAt;
            // The m_strikeAt check keeps -1 disarmed, since with the onwards flag the count would
            // otherwise always satisfy >= -1.
            if (strikes && m_strikeAt >= 0 && m_action) m_action();
            // The count rises after the action, so the action sees how many requests left before
            // this one.
            ++m_requestsSent;
        }
        // The sleep still runs after the action, so the action happens while the sending thread is
        // blocked and before the request's bytes go out.
        QThread::msleep(static_cast<unsigned long>(ms));
    });
    return {};
}

void LineScenario::beforeRequest(int n, std::function<void()> action, bool everyOneAfter) {
    // The count restarts here, so n counts requests from this call on; calling with -1 and an
    // empty action disarms.
    m_requestsSent = 0;
    m_strikeAt = n;
    m_strikeOnwards = everyOneAfter;
    m_action = std::move(action);
}

void LineScenario::hangUpOnceAnswerRead(std::size_t from, std::size_t last) {
    // The running total lives behind a shared pointer because the connection stores a copy of the
    // lambda and the total must persist across arrivals.
    auto read = std::make_shared<std::size_t>(0);
    m_readWatch = QObject::connect(&e.h.probe().connection().port(), &SerialPort::bytesArrived,
                                   [this, read, from, last](const QByteArray& bytes) {
                                       *read += static_cast<std::size_t>(bytes.size());
                                       const auto sent = e.sim->transmissions();
                                       // Nothing is decided until the transmission at `last`
                                       // exists.
                                       if (sent.size() <= last) return;
                                       std::size_t answered = 0;
                                       for (std::size_t i = from; i <= last; ++i)
                                           answered += sent[i].bytes.size();
                                       // The total counts every byte read since this call, not
                                       // only the answers from `from` on, so the watch must start
                                       // before earlier answers arrive.
                                       if (*read < answered) return;
                                       // Disconnecting before hanging up makes the hang-up happen
                                       // once, even if more bytes arrive.
                                       QObject::disconnect(m_readWatch);
                                       e.sim->hangUp();
                                   });
}

QStringList LineScenario::boxesFrom(std::size_t from) {
    const auto& all = e.h.boxes().boxes();
    if (from >= all.size()) return {};
    // The tail is copied into a new vector; a `from` past the end yields an empty list.
    return describe({all.begin() + static_cast<std::ptrdiff_t>(from), all.end()});
}

::testing::AssertionResult LineScenario::pageShows(Page page, const FieldUpdates& decoded) {
    const ParameterSet shown = pages();
    for (const auto& [field, value] : decoded) {
        const FieldValue& actual = shown[*field];
        // Entry fields and fields whose value is text are compared by text alone; other fields
        // must also match in position.
        const bool positionCounts = field->kind != FieldKind::Entry && !field->valueIsText;
        if (actual.text != value.text || (positionCounts && actual.position != value.position))
            return ::testing::AssertionFailure()
                   << pageTitle(page) << " " << field->key << " shows '" << actual.text << "' at "
                   << actual.position << ", the block gives '" << value.text << "' at "
                   << value.position;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LineScenario::pageHolds(Page page, const ParameterSet& values) {
    const ParameterSet shown = pages();
    // Only the page's own fields are compared, each as a whole value; the first mismatch is
    // reported.
    for (const ParameterField& field : pageFields(page)) {
        if (shown[field] != values[field])
            return ::testing::AssertionFailure()
                   << pageTitle(page) << " " << field.key << " shows '" << shown[field].text
                   << "' at " << shown[field].position << ", it held '" << values[field].text
                   << "' at " << values[field].position;
    }
    return ::testing::AssertionSuccess();
}

FieldUpdates LineScenario::decodedControllerBlock(Page page) {
    // Decodes the block the simulator holds now for this page's code, so it reflects any writes
    // made during the scenario.
    return decodeBlock(page, e.sim->block(static_cast<std::uint8_t>(blockCode(page))));
}

::testing::AssertionResult LineScenario::readFlash() {
    // Boxes are counted before the click so that only the ones this read shows are judged.
    const std::size_t before = e.h.boxes().count();
    e.click(Command::ReadFlash);
    if (!waitFor([&] { return e.h.boxes().count() > before; }, 10s))
        return ::testing::AssertionFailure() << "Read Flash ended with no box";
    const QStringList shown = boxesFrom(before);
    // Exactly one success prompt passes; an extra box of any kind fails.
    if (shown != QStringList{QStringLiteral("prompt: Read Flash successfully.")})
        return ::testing::AssertionFailure()
               << "Read Flash showed " << shown.join(" | ").toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace ambrel::test
