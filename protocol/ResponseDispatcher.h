#pragma once

// The receive handler: every receive event is one response frame that starts at the event's
// first byte. It is routed by that byte and by PendingOperation; read responses fill their page,
// write acknowledgements report acceptance or the refused field, and the two flash chains move on
// from here. Everything reaches the window through ControllerView and the port through
// ControllerLink. The dispatcher owns the pending operation; commands store theirs here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "protocol/AnswerTaker.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"
#include "protocol/PendingOperation.h"

namespace ambrel {

class ResponseDispatcher {
public:
    // Holds any length byte's checksum position (2 + 255 + 1 bytes). Bytes of an event beyond it
    // are never stored or examined.
    static constexpr std::size_t kBufferSize = 258;

    ResponseDispatcher(ControllerView& view, ControllerLink& link, const BuildProfile& profile);

    // One receive event of the serial link, 1 to 1024 bytes.
    void handleChunk(std::span<const std::uint8_t> chunk);

    PendingOperation pendingOperation() const { return m_pendingOperation; }
    // Stored by a command before it sends, or put back when it sent nothing.
    void setPendingOperation(PendingOperation operation);
    // A page tab clicked: whatever was awaited, later responses are ignored. While a taker has
    // the answers (handAnswersTo), what it awaits stays pending: the tab only changes the page.
    void abandonPendingOperation() {
        if (!m_answerTaker) setPendingOperation(PendingOperation::Idle);
    }
    // Called with the new value whenever the pending operation changes, by a command or by a
    // response.
    using PendingOperationObserver = std::function<void(PendingOperation)>;
    void observePendingOperation(PendingOperationObserver observer);
    // Called when a received frame is taken as the answer to the pending operation (a read
    // response, a monitor sample or a write acknowledgement), before it is handled and before any
    // box it brings.
    void observeAnswers(std::function<void()> observer);
    // While a taker is set, the answers to parameter-block requests (read responses and write
    // acknowledgements, as the pending operation tells them apart) go to it instead of the view;
    // nullptr gives them back. Identity and monitor responses are handled as always.
    void handAnswersTo(AnswerTaker* taker) { m_answerTaker = taker; }
    // From the latest good identity response; 0 before the first.
    int maxCurrent() const { return m_maxCurrent; }

private:
    using Frame = std::array<std::uint8_t, kBufferSize>;

    void handleIdentity(const Frame& frame);
    void handleBlockRead(Page page, const Frame& frame);
    void handleMonitor(const Frame& frame);
    void handleAcknowledgement(Page page, const Frame& frame);
    void passAnswer(Page page, const Frame& frame, bool reading);
    // false when the port did not reopen: the handler stops there.
    bool continueWriteFlash(Page accepted);

    // An accepted write: the page's values, as the block that went out carries them, are the
    // controller's now.
    void reportWritten(Page page);

    // Whether the checksum holds, or the program checks none; the Holds variants show the
    // message when it does not.
    bool readChecksumGood(const Frame& frame) const;
    bool acknowledgementChecksumGood(const Frame& frame) const;
    bool readChecksumHolds(const Frame& frame);
    bool acknowledgementChecksumHolds(Page page, const Frame& frame);
    bool reopenPort();
    bool isLastChainPage(Page page) const;
    Page nextChainPage(Page page) const;

    ControllerView& m_view;
    ControllerLink& m_link;
    const BuildProfile& m_profile;
    PendingOperation m_pendingOperation = PendingOperation::Idle;
    PendingOperationObserver m_observer;
    std::function<void()> m_answerObserver;
    AnswerTaker* m_answerTaker = nullptr;
    int m_maxCurrent = 0;
};

}  // namespace ambrel
