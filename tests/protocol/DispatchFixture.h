#pragma once

// A session of the protocol layer as the window holds it: the dispatcher and the commands over a
// recording window that can run something while a prompt box is open (the boxes are modal, but
// events go on meanwhile).

#include <functional>
#include <initializer_list>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "protocol/BuildProfile.h"
#include "protocol/Frames.h"
#include "protocol/PageCommands.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/protocol/CodecFixtures.h"
#include "tests/protocol/RecordingWindow.h"

namespace ambrel {

// The register's value as a number, in failure messages.
inline std::ostream& operator<<(std::ostream& out, PendingOperation operation) {
    return out << static_cast<int>(operation);
}

}  // namespace ambrel

namespace ambrel::test {

class DispatchWindow : public RecordingWindow {
public:
    std::function<void(const std::string&)> whilePromptOpen;  // runs once, inside the next prompt

    void prompt(const std::string& text) override {
        RecordingWindow::prompt(text);
        if (auto inside = std::exchange(whilePromptOpen, nullptr)) inside(text);
    }

    // Logged as "fill <page title>": which fields a block fills is the codec's business.
    void fillFields(const FieldUpdates& updates) override {
        RecordingWindow::fillFields(updates);
        events.back() = "fill " + std::string(pageTitle(updates.front().first->page));
    }
};

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int value : values) out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// A read response: code, length, payload, checksum over all of them.
inline Bytes readResponse(std::uint8_t code, const Bytes& payload) {
    return ReadResponse(code, payload);
}

// A good read response of the page's block with every payload byte set to `fill`.
inline Bytes blockResponse(Page page, std::uint8_t fill = 0) {
    return readResponse(static_cast<std::uint8_t>(blockCode(page)),
                        Bytes(static_cast<std::size_t>(blockLength(page)), fill));
}

inline Bytes acknowledgement(std::uint8_t code, int status) {
    return bytes({code, status, (code + status) & 0xFF});
}

inline Bytes acceptance(Page page) {
    return acknowledgement(static_cast<std::uint8_t>(blockCode(page)), blockLength(page));
}

// The identity of the worked example: ABCD, M001, hardware 1.2, firmware 1.0.0.3, 48 V, 25 A.
inline Bytes identityResponse() {
    return bytes({0x51, 0x10, 'A', 'B', 'C', 'D', 'M', '0', '0', '1', 0x31, 0x32, 0x31, 0x30, 0x30,
                  0x33, 0x02, 0x19, 0x8B});
}

inline Bytes monitorResponse() {
    return bytes({0x56, 0x09, 0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC, 0x9B});
}

struct Session {
    explicit Session(const BuildProfile& profile)
        : profile(profile),
          dispatcher(window, window, profile),
          commands(window, window, dispatcher, profile) {
        window.values = sendableParameters();
        // Values every entry check accepts.
        set(Page::Basic, "SMS", "6");
        set(Page::PedalAssist, "SC", "50");
        set(Page::PedalAssist, "SDN", "5");
        set(Page::PedalAssist, "CD", "4");
        set(Page::PedalAssist, "KC", "30");
        set(Page::ThrottleHandle, "SC", "50");
    }

    void receive(const Bytes& chunk) { dispatcher.handleChunk(chunk); }
    PendingOperation op() const { return dispatcher.pendingOperation(); }
    void setOp(PendingOperation value) { dispatcher.setPendingOperation(value); }
    void set(Page page, std::string_view key, std::string text) {
        window.values.at(page, key).text = std::move(text);
    }
    // Forgets what happened so far; a test then looks only at what its own step does.
    void clear() {
        window.events.clear();
        window.sent.clear();
    }
    std::vector<std::string>& events() { return window.events; }

    // The lines of the log that are of one kind ("prompt", "send", ...).
    std::vector<std::string> lines(std::string_view kind) const {
        std::vector<std::string> out;
        for (const std::string& line : window.events)
            if (line.rfind(std::string(kind) + " ", 0) == 0 || line == kind) out.push_back(line);
        return out;
    }

    const BuildProfile& profile;
    DispatchWindow window;
    ResponseDispatcher dispatcher;
    PageCommands commands;
};

inline std::string sendLine(const Bytes& frame) { return "send " + RecordingWindow::hex(frame); }

}  // namespace ambrel::test
