#pragma once

// The receive handler: every receive event is one response frame that starts at the event's
// first byte. It is routed by that byte and by PendingOp; read responses fill their page, write
// acknowledgements report acceptance or the refused field, and the two flash chains move on
// from here. Everything reaches the window and the link through ControllerWindow.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "BuildProfile.h"
#include "ControllerWindow.h"
#include "PendingOp.h"

namespace ambrel {

class ResponseDispatcher {
public:
    // Holds any length byte's checksum position (2 + 255 + 1 bytes). Bytes of an event beyond it
    // are never stored or examined.
    static constexpr std::size_t kBufferSize = 258;

    ResponseDispatcher(ControllerWindow& window, const BuildProfile& profile);

    // One receive event of the serial link, 1 to 1024 bytes.
    void Comm1ReceiveData(std::span<const std::uint8_t> chunk);

    PendingOp pendingOp() const { return m_pendingOp; }
    void setPendingOp(PendingOp op) { m_pendingOp = op; }
    // From the latest good identity response; 0 before the first.
    int maxCurrent() const { return m_maxCurrent; }

private:
    using Frame = std::array<std::uint8_t, kBufferSize>;

    void handleIdentity(const Frame& frame);
    void handleBlockRead(Page page, const Frame& frame);
    void handleMonitor(const Frame& frame);
    void handleAcknowledgement(Page page, const Frame& frame);
    // false when the port did not reopen: the handler stops there.
    bool continueWriteFlash(Page accepted);

    bool readChecksumHolds(const Frame& frame);
    bool acknowledgementChecksumHolds(Page page, const Frame& frame);
    bool reopenPort();
    bool hasPage(Page page) const;
    bool isLastChainPage(Page page) const;
    Page nextChainPage(Page page) const;

    ControllerWindow& m_window;
    const BuildProfile& m_profile;
    PendingOp m_pendingOp = OpIdle;
    int m_maxCurrent = 0;
};

}  // namespace ambrel
