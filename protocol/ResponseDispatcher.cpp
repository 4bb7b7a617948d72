#include "protocol/ResponseDispatcher.h"

#include <algorithm>
#include <string>

#include "protocol/CommandButtons.h"
#include "protocol/Frames.h"
#include "protocol/RejectionMessages.h"
#include "protocol/SendOperations.h"

namespace ambrel {

namespace {

constexpr int kPayloadStart = 2;
constexpr int kControllerInfoLength = 16;
constexpr int kTorqueSampleLength = 9;
constexpr int kSwitchedSpeedPosition = 1;  // "9600" in the speed list

std::span<const std::uint8_t> payload(
    const std::array<std::uint8_t, ResponseDispatcher::kBufferSize>& frame, int length) {
    return std::span(frame).subspan(kPayloadStart, static_cast<std::size_t>(length));
}

// How an acknowledgement of the page's block closes a single write. The order relative to the
// (modal) success box matters: events run while it is open.
enum class SingleWriteClosing {
    BoxThenIdleAndReopen,  // the box; then, whatever the status, Idle and reopen
    IdleReopenThenBox,     // whatever the status, Idle and reopen; then the box
    ReopenBoxThenIdle,     // on acceptance only: the port reopened, the box, then Idle
};

// Each page's write has always closed in its own order; it stays per page so that what can run
// while the box is open stays what it was.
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

ResponseDispatcher::ResponseDispatcher(ControllerView& view, ControllerLink& link,
                                       const BuildProfile& profile)
    : m_view(view), m_link(link), m_profile(profile) {}

void ResponseDispatcher::setPendingOperation(PendingOperation operation) {
    if (operation == m_pendingOperation) return;
    m_pendingOperation = operation;
    if (m_observer) m_observer(operation);
}

void ResponseDispatcher::observePendingOperation(PendingOperationObserver observer) {
    m_observer = std::move(observer);
}

void ResponseDispatcher::observeAnswers(std::function<void()> observer) {
    m_answerObserver = std::move(observer);
}

void ResponseDispatcher::handleChunk(std::span<const std::uint8_t> chunk) {
    // Fresh for every event and local, so that an event handled while a box of this one is open
    // cannot change what this one reads.
    Frame frame{};
    std::copy_n(chunk.begin(), std::min(chunk.size(), frame.size()), frame.begin());

    const std::uint8_t code = frame[0];
    const bool reading = m_pendingOperation == PendingOperation::Read ||
                         m_pendingOperation == PendingOperation::FlashRead;
    const bool writing = m_pendingOperation == PendingOperation::Write ||
                         m_pendingOperation == PendingOperation::FlashWrite;

    if (code == BlockInfo) {
        handleIdentity(frame);
    } else if (code >= BlockBasic && code <= BlockTorque) {
        const Page page = static_cast<Page>(code - BlockBasic);
        if (!m_profile.hasPage(page) || !(reading || writing)) return;
        if (m_answerObserver) m_answerObserver();
        if (m_answerTaker)
            passAnswer(page, frame, reading);
        else if (reading)
            handleBlockRead(page, frame);
        else
            handleAcknowledgement(page, frame);
    } else if (code == BlockTorqueMonitor) {
        if (!m_profile.hasTorqueMonitor || !reading) return;
        if (m_answerObserver) m_answerObserver();
        handleMonitor(frame);
    }
}

void ResponseDispatcher::handleIdentity(const Frame& frame) {
    // A damaged identity also ends the scan: the controller has answered at this speed.
    m_link.stopScan();
    if (!readChecksumHolds(frame)) return;
    const ControllerInfo info = decodeControllerInfo(payload(frame, kControllerInfoLength));
    m_view.showControllerInfo(info);
    m_maxCurrent = info.maxCurrent;
    // A program whose speed list has no such position keeps the list as it is.
    if (static_cast<int>(m_profile.speedItems.size()) > kSwitchedSpeedPosition)
        m_view.selectSpeedPosition(kSwitchedSpeedPosition);
    const auto commands = identityEnableOrder(m_profile);
    m_view.setCommandsEnabled(commands, true);
    setPendingOperation(PendingOperation::Idle);
    reopenPort();
}

void ResponseDispatcher::handleBlockRead(Page page, const Frame& frame) {
    if (!readChecksumHolds(frame)) return;
    const FieldUpdates values = decodeBlock(page, payload(frame, blockLength(page)));
    m_view.fillFields(values);
    m_view.controllerReported(values);
    if (!reopenPort()) return;
    if (m_pendingOperation != PendingOperation::FlashRead) {
        setPendingOperation(PendingOperation::Idle);
        return;
    }
    if (!isLastChainPage(page)) {
        sendReadRequest(m_view, m_link, static_cast<std::uint8_t>(blockCode(nextChainPage(page))));
        return;
    }
    // With a monitor, its reading is the chain's last step and ends it.
    if (m_profile.hasTorqueMonitor) {
        sendReadRequest(m_view, m_link, BlockTorqueMonitor);
        return;
    }
    m_view.readFlashCompleted();
    m_view.prompt(std::string(kReadFlashSuccessfully));
    setPendingOperation(PendingOperation::Idle);
}

void ResponseDispatcher::handleMonitor(const Frame& frame) {
    if (!readChecksumHolds(frame)) return;
    m_view.showTorqueSample(decodeTorqueSample(payload(frame, kTorqueSampleLength)));
    if (m_pendingOperation == PendingOperation::FlashRead) {
        if (!reopenPort()) return;
        m_view.readFlashCompleted();
        m_view.prompt(std::string(kReadFlashSuccessfully));
    }
    // The continuous poll reopens nothing: the next tick follows in 500 ms.
    setPendingOperation(PendingOperation::Idle);
}

void ResponseDispatcher::handleAcknowledgement(Page page, const Frame& frame) {
    if (!acknowledgementChecksumHolds(page, frame)) return;
    const int status = frame[1];
    const bool accepted = status == blockLength(page);
    if (accepted) reportWritten(page);

    if (auto rejection = rejectionFor(page, status)) {
        m_view.prompt(rejection->message);
        m_view.showPageAndFocus(page, rejection->field->key);
    }

    // PendingOperation is read again after every box: a command pressed meanwhile takes over.
    switch (singleWriteClosing(page)) {
        case SingleWriteClosing::BoxThenIdleAndReopen:
            if (accepted && m_pendingOperation == PendingOperation::FlashWrite &&
                !continueWriteFlash(page))
                return;
            if (accepted && m_pendingOperation == PendingOperation::Write)
                m_view.prompt(setSuccessfullyMessage(page));
            if (m_pendingOperation == PendingOperation::Write) {
                setPendingOperation(PendingOperation::Idle);
                reopenPort();
            }
            return;
        case SingleWriteClosing::IdleReopenThenBox:
            if (accepted && m_pendingOperation == PendingOperation::FlashWrite &&
                !continueWriteFlash(page))
                return;
            if (m_pendingOperation == PendingOperation::Write) {
                setPendingOperation(PendingOperation::Idle);
                if (!reopenPort()) return;
                if (accepted) m_view.prompt(setSuccessfullyMessage(page));
            }
            return;
        case SingleWriteClosing::ReopenBoxThenIdle:
            if (!accepted) return;
            if (m_pendingOperation == PendingOperation::Write) {
                if (!reopenPort()) return;
                m_view.prompt(setSuccessfullyMessage(page));
                setPendingOperation(PendingOperation::Idle);
            } else if (m_pendingOperation == PendingOperation::FlashWrite) {
                continueWriteFlash(page);
            }
            return;
    }
}

void ResponseDispatcher::passAnswer(Page page, const Frame& frame, bool reading) {
    AnswerTaker& taker = *m_answerTaker;
    if (reading ? !readChecksumGood(frame) : !acknowledgementChecksumGood(frame)) {
        taker.answerDamaged(page, std::string(reading ? readChecksumMessage(frame[0])
                                                      : writeChecksumMessage(page)));
        return;
    }
    if (const std::string error = m_link.reopenPort(); !error.empty()) {
        taker.portNotReopened(error);
        return;
    }
    setPendingOperation(PendingOperation::Idle);
    if (reading)
        taker.blockRead(page, decodeBlock(page, payload(frame, blockLength(page))));
    else
        taker.blockAcknowledged(page, frame[1]);
}

bool ResponseDispatcher::continueWriteFlash(Page accepted) {
    if (!reopenPort()) return false;
    if (isLastChainPage(accepted)) {
        m_view.prompt(std::string(kWriteFlashSuccessfully));
        setPendingOperation(PendingOperation::Idle);
        return true;
    }
    // The page is encoded now, so an entry changed while the chain runs goes out as it stands.
    if (auto error = sendBlock(m_view, m_link, nextChainPage(accepted)))
        showFieldError(m_view, *error);
    return true;
}

void ResponseDispatcher::reportWritten(Page page) {
    // The block was encoded from these values when it went out; a page changed since then would
    // encode differently or not at all, and only a clean encoding is reported.
    const EncodeResult encoded = encodeBlock(page, m_view.parameters());
    if (encoded.ok()) m_view.controllerReported(decodeBlock(page, encoded.payload));
}

bool ResponseDispatcher::readChecksumGood(const Frame& frame) const {
    if (!m_profile.verifyChecksums) return true;
    // The length byte moves only the checksum position; the payload stays at its fixed place.
    const std::size_t length = frame[1];
    const std::size_t checksumAt = kPayloadStart + length;
    return Checksum8(std::span(frame).first(checksumAt)) == frame[checksumAt];
}

bool ResponseDispatcher::acknowledgementChecksumGood(const Frame& frame) const {
    if (!m_profile.verifyChecksums) return true;
    return Checksum8(std::span(frame).first(2)) == frame[2];
}

bool ResponseDispatcher::readChecksumHolds(const Frame& frame) {
    if (readChecksumGood(frame)) return true;
    m_view.prompt(std::string(readChecksumMessage(frame[0])));
    return false;
}

bool ResponseDispatcher::acknowledgementChecksumHolds(Page page, const Frame& frame) {
    if (acknowledgementChecksumGood(frame)) return true;
    m_view.prompt(std::string(writeChecksumMessage(page)));
    return false;
}

bool ResponseDispatcher::reopenPort() {
    const std::string error = m_link.reopenPort();
    if (error.empty()) return true;
    m_view.errorBox(error);
    return false;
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
