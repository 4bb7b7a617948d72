#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <optional>

#include "protocol/Frames.h"
#include "tests/support/SimOnPty.h"
#include "tests/support/WindowHarness.h"

namespace ambrel::test {

using namespace std::chrono_literals;

// A shown window and the virtual controller on a pseudo-terminal, with the port field set to it.
class EndToEnd {
public:
    EndToEnd(const BuildProfile& profile, sim::SimOptions options)
        : sim(std::move(options)), h(profile) {}

    // Starts the controller; empty on success.
    std::string start() {
        std::string error = sim.start();
        if (error.empty()) h.portList()->setEditText(sim.devicePath());
        return error;
    }

    void click(Command command) { QTest::mouseClick(h.button(command), Qt::LeftButton); }

    // Presses "Connect" and waits for the identity to enable the command buttons.
    bool connect() {
        click(Command::Connect);
        return waitFor([&] { return h.button(Command::ReadFlash)->isEnabled(); }, 10s);
    }

    // Waits for the next box after the ones already recorded; its text, or nothing by the deadline.
    std::optional<QString> nextBox(std::chrono::milliseconds deadline = 10s) {
        const std::size_t seen = m_boxesSeen;
        if (!waitFor([&] { return h.boxes().count() > seen; }, deadline)) return std::nullopt;
        m_boxesSeen = seen + 1;
        return h.boxes().boxes()[seen].text;
    }

    // Replaces what an entry field holds, as a user would: select all, type.
    void type(Page page, std::string_view key, const QString& text) {
        QLineEdit* edit = h.edit(page, key);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Requests of one kind the controller understood, in order.
    std::vector<Bytes> framesHeard(std::uint8_t code) {
        std::vector<Bytes> frames;
        for (const auto& heard : sim->requests())
            if (heard.request.code == code) frames.push_back(heard.request.frame);
        return frames;
    }

    SimOnPty sim;
    WindowHarness h;

private:
    std::size_t m_boxesSeen = 0;
};

}  // namespace ambrel::test
