#include "ResponseDispatcher.h"

#include <algorithm>
#include <string>

#include "CommandButtons.h"
#include "Frames.h"
#include "RejectionMessages.h"
#include "SendOperations.h"

namespace ambrel {

namespace {

constexpr int kPayloadStart = 2;
constexpr int kControllerInfoLength = 16;
constexpr int kTqSampleLength = 9;
constexpr int kSwitchedSpeedPosition = 1;  // "9600" in the speed list

std::span<const std::uint8_t> payload(
    const std::array<std::uint8_t, ResponseDispatcher::kBufferSize>& frame, int length) {
    return std::span(frame).subspan(kPayloadStart, static_cast<std::size_t>(length));
}

// How an acknowledgement of the page's block closes a single write. The order relative to the
// (modal) success box matters: events run while it is open.
enum class SingleWriteClosing {
    BoxThenIdleAndReopen,  // the box; then, whatever the status, PendingOp reset and reopen
    IdleReopenThenBox,     // whatever the status, PendingOp reset and reopen; then the box
    ReopenBoxThenIdle,     // on acceptance only: the port reopened, the box, then PendingOp reset
};

SingleWriteClosing singleWriteClosing(Page page) {
    switch (page) {
        case Page::Basic:
            return SingleWriteClosing::BoxThenIdleAndReopen;
        case Page::PedalAssist:
            return SingleWriteClosing::IdleReopenThenBox;
        case Page::ThrottleHandle:
        case Page::Torque:
            break;
    }
    return SingleWriteClosing::ReopenBoxThenIdle;
}

}  // namespace

ResponseDispatcher::ResponseDispatcher(ControllerWindow& window, const BuildProfile& profile)
    : m_window(window), m_profile(profile) {}

void ResponseDispatcher::Comm1ReceiveData(std::span<const std::uint8_t> chunk) {
    // Fresh for every event and local, so that an event handled while a box of this one is open
    // cannot change what this one reads.
    Frame frame{};
    std::copy_n(chunk.begin(), std::min(chunk.size(), frame.size()), frame.begin());

    const std::uint8_t code = frame[0];
    const bool reading = m_pendingOp == OpRead || m_pendingOp == OpFlashRead;
    const bool writing = m_pendingOp == OpWrite || m_pendingOp == OpFlashWrite;

    if (code == BlockInfo) {
        handleIdentity(frame);
    } else if (code >= BlockBasic && code <= BlockTorque) {
        const Page page = static_cast<Page>(code - BlockBasic);
        if (!hasPage(page)) return;
        if (reading)
            handleBlockRead(page, frame);
        else if (writing)
            handleAcknowledgement(page, frame);
    } else if (code == BlockTqMonitor) {
        if (m_profile.hasTorqueMonitor && reading) handleMonitor(frame);
    }
}

void ResponseDispatcher::handleIdentity(const Frame& frame) {
    // A damaged identity also ends the scan: the controller has answered at this speed.
    m_window.stopScanTimer();
    if (!readChecksumHolds(frame)) return;
    const ControllerInfo info = decodeControllerInfo(payload(frame, kControllerInfoLength));
    m_window.showControllerInfo(info);
    m_maxCurrent = info.maxCurrent;
    // A program whose speed list has no such position keeps the list as it is.
    if (static_cast<int>(m_profile.speedItems.size()) > kSwitchedSpeedPosition)
        m_window.selectSpeedPosition(kSwitchedSpeedPosition);
    const auto buttons = identityEnableOrder(m_profile);
    m_window.setButtonsEnabled(buttons, true);
    m_pendingOp = OpIdle;
    reopenPort();
}

void ResponseDispatcher::handleBlockRead(Page page, const Frame& frame) {
    if (!readChecksumHolds(frame)) return;
    m_window.fillFields(decodeBlock(page, payload(frame, blockLength(page))));
    if (!reopenPort()) return;
    if (m_pendingOp != OpFlashRead) {
        m_pendingOp = OpIdle;
        return;
    }
    if (!isLastChainPage(page)) {
        SendReadRequest(m_window, static_cast<std::uint8_t>(blockCode(nextChainPage(page))));
        return;
    }
    // With a monitor, its reading is the chain's last step and ends it.
    if (m_profile.hasTorqueMonitor) {
        SendReadRequest(m_window, BlockTqMonitor);
        return;
    }
    m_window.prompt(std::string(kReadFlashSuccessfully));
    m_pendingOp = OpIdle;
}

void ResponseDispatcher::handleMonitor(const Frame& frame) {
    if (!readChecksumHolds(frame)) return;
    m_window.showTqSample(decodeTqSample(payload(frame, kTqSampleLength)));
    if (m_pendingOp == OpFlashRead) {
        if (!reopenPort()) return;
        m_window.prompt(std::string(kReadFlashSuccessfully));
    }
    // The continuous poll reopens nothing: the next tick follows in 500 ms.
    m_pendingOp = OpIdle;
}

void ResponseDispatcher::handleAcknowledgement(Page page, const Frame& frame) {
    if (!acknowledgementChecksumHolds(page, frame)) return;
    const int status = frame[1];
    const bool accepted = status == blockLength(page);

    if (auto rejection = rejectionFor(page, status)) {
        m_window.prompt(rejection->message);
        m_window.showPageAndFocus(page, rejection->field->control);
    }

    // PendingOp is read again after every box: a command pressed meanwhile takes over.
    switch (singleWriteClosing(page)) {
        case SingleWriteClosing::BoxThenIdleAndReopen:
            if (accepted && m_pendingOp == OpFlashWrite && !continueWriteFlash(page)) return;
            if (accepted && m_pendingOp == OpWrite) m_window.prompt(setSuccessfullyMessage(page));
            if (m_pendingOp == OpWrite) {
                m_pendingOp = OpIdle;
                reopenPort();
            }
            return;
        case SingleWriteClosing::IdleReopenThenBox:
            if (accepted && m_pendingOp == OpFlashWrite && !continueWriteFlash(page)) return;
            if (m_pendingOp == OpWrite) {
                m_pendingOp = OpIdle;
                if (!reopenPort()) return;
                if (accepted) m_window.prompt(setSuccessfullyMessage(page));
            }
            return;
        case SingleWriteClosing::ReopenBoxThenIdle:
            if (!accepted) return;
            if (m_pendingOp == OpWrite) {
                if (!reopenPort()) return;
                m_window.prompt(setSuccessfullyMessage(page));
                m_pendingOp = OpIdle;
            } else if (m_pendingOp == OpFlashWrite) {
                continueWriteFlash(page);
            }
            return;
    }
}

bool ResponseDispatcher::continueWriteFlash(Page accepted) {
    if (!reopenPort()) return false;
    if (isLastChainPage(accepted)) {
        m_window.prompt(std::string(kWriteFlashSuccessfully));
        m_pendingOp = OpIdle;
        return true;
    }
    // The page is encoded now, so an entry changed while the chain runs goes out as it stands.
    if (auto error = SendBlock(m_window, nextChainPage(accepted))) showFieldError(m_window, *error);
    return true;
}

bool ResponseDispatcher::readChecksumHolds(const Frame& frame) {
    if (!m_profile.verifyChecksums) return true;
    // The length byte moves only the checksum position; the payload stays at its fixed place.
    const std::size_t length = frame[1];
    const std::size_t checksumAt = kPayloadStart + length;
    if (Checksum8(std::span(frame).first(checksumAt)) == frame[checksumAt]) return true;
    m_window.prompt(std::string(readChecksumMessage(frame[0])));
    return false;
}

bool ResponseDispatcher::acknowledgementChecksumHolds(Page page, const Frame& frame) {
    if (!m_profile.verifyChecksums) return true;
    if (Checksum8(std::span(frame).first(2)) == frame[2]) return true;
    m_window.prompt(std::string(writeChecksumMessage(page)));
    return false;
}

bool ResponseDispatcher::reopenPort() {
    const std::string error = m_window.reopenPort();
    if (error.empty()) return true;
    m_window.errorBox(error);
    return false;
}

bool ResponseDispatcher::hasPage(Page page) const {
    return std::find(m_profile.pages.begin(), m_profile.pages.end(), page) != m_profile.pages.end();
}

bool ResponseDispatcher::isLastChainPage(Page page) const {
    if (page == m_profile.lastChainPage) return true;
    auto it = std::find(m_profile.pages.begin(), m_profile.pages.end(), page);
    return it == m_profile.pages.end() || std::next(it) == m_profile.pages.end();
}

Page ResponseDispatcher::nextChainPage(Page page) const {
    auto it = std::find(m_profile.pages.begin(), m_profile.pages.end(), page);
    return *std::next(it);
}

}  // namespace ambrel
