// fuzz_dispatcher: receive events of any content and length, under every PendingOperation, in both
// programs, with page commands, edits and link failures in between (layout: DispatcherScript.h).
// Besides the window's own checks (FuzzWindow), every step must keep PendingOperation a known
// value, leave unrequested and foreign frames without any effect, and show exactly the checksum
// message, and nothing else, for a frame whose checksum fails.

#include <algorithm>
#include <array>
#include <vector>

#include "fuzz/ByteReader.h"
#include "fuzz/DispatcherScript.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzWindow.h"
#include "protocol/Frames.h"
#include "protocol/PageCommands.h"
#include "protocol/ParameterMap.h"
#include "protocol/Profiles.h"
#include "protocol/ResponseDispatcher.h"

namespace ambrel::fuzz {

namespace {

// Relies on the known operations forming one contiguous range from Idle to FlashWrite.
bool isKnownOp(PendingOperation op) {
    return op >= PendingOperation::Idle && op <= PendingOperation::FlashWrite;
}

class DispatcherRun {
public:
    // Bits of the first input byte choose the program's profile, the starting failure switches,
    // sendable page values, monitor polling and the starting PendingOperation.
    DispatcherRun(std::uint8_t setup, Faults& faults)
        : m_profile((setup & kLegacyBit) ? legacyProfile() : ambrelProfile()),
          m_faults(faults),
          m_window(m_profile, faults),
          m_dispatcher(m_window, m_window, m_profile),
          m_commands(m_window, m_window, m_dispatcher, m_profile) {
        m_window.reopenFails = (setup & kReopenFailsBit) != 0;
        m_window.sendFails = (setup & kSendFailsBit) != 0;
        if (setup & kSendablePagesBit) m_window.values = sendablePages();
        // Polling is switched on only when the profile has a torque monitor, whatever the bit
        // says.
        m_window.monitorOn = (setup & kMonitorPollsBit) && m_profile.hasTorqueMonitor;
        m_dispatcher.setPendingOperation(kStartOps[(setup & kOpMask) >> kOpShift]);
    }

    void play(ByteReader& in) {
        while (!in.atEnd()) {
            const std::uint8_t tag = in.byte();
            if (tag <= kLastShortChunk) {
                // A short chunk's size is its tag plus one, so it is never empty.
                receive(in, std::size_t{tag} + 1);
            } else if (tag <= kLastLongChunk) {
                // The tag's low two bits and the next byte give 1 to 1024 bytes; for example, low
                // bits 2 and a next byte of 16 give (2 << 8 | 16) + 1 = 529.
                const std::size_t size = ((std::size_t{tag} & 3) << 8 | in.byte()) + 1;
                receive(in, size);
            } else if (tag <= kLastCommand) {
                // The modulo maps every command tag onto one of the kCommandCount cases of
                // command().
                command((tag - kFirstCommand) % kCommandCount);
            } else if (tag == kToggleReopenFailure) {
                m_window.reopenFails = !m_window.reopenFails;
            } else if (tag == kToggleSendFailure) {
                m_window.sendFails = !m_window.sendFails;
            } else if (tag == kStorePendingOp) {
                // Sign-extending the byte gives -128 to 127, so values outside the enum's range
                // can be stored deliberately; checkOp then tolerates them only while they stay
                // unchanged.
                m_dispatcher.setPendingOperation(
                    static_cast<PendingOperation>(static_cast<std::int8_t>(in.byte())));
            } else if (tag == kEditField) {
                const ParameterField& field = pickField(in.byte());
                // The text is 0 to 11 bytes, or fewer when the input ends first.
                const auto text = in.bytes(in.byte() % 12);
                m_window.values[field].text.assign(text.begin(), text.end());
            } else if (tag == kPickListPosition) {
                const ParameterField& field = pickField(in.byte());
                // A negative or out-of-range position is kept as given, with empty text, to mimic
                // a list with no selection.
                const int position = static_cast<std::int8_t>(in.byte());
                FieldValue& value = m_window.values[field];
                value.position = position;
                const bool listed =
                    position >= 0 && static_cast<std::size_t>(position) < field.items.size();
                value.text = listed ? std::string(field.items[static_cast<std::size_t>(position)])
                                    : std::string();
            }
        }
    }

private:
    static const ParameterField& pickField(std::uint8_t index) {
        return parameterMap()[index % parameterMap().size()];
    }

    void fault(std::string text) { m_faults.push_back(std::move(text)); }

    void receive(ByteReader& in, std::size_t size) {
        const auto given = in.bytes(size);
        // Bytes the input no longer has are zeros, so the chunk always has the size the tag asked
        // for.
        std::vector<std::uint8_t> chunk(size, 0);
        std::copy(given.begin(), given.end(), chunk.begin());
        receive(chunk);
    }

    void receive(std::span<const std::uint8_t> chunk) {
        const PendingOperation before = m_dispatcher.pendingOperation();
        // Calls are cleared before each event so that the checks see only what this chunk caused.
        m_window.clearCalls();
        m_dispatcher.handleChunk(chunk);
        const PendingOperation after = m_dispatcher.pendingOperation();
        checkOp(before, after, "a receive event");
        // The maximum current must stay within 0 to 255 after any event.
        if (m_dispatcher.maxCurrent() < 0 || m_dispatcher.maxCurrent() > 255)
            fault("MaxCurrent outside a byte: " + std::to_string(m_dispatcher.maxCurrent()));
        checkDispatch(chunk, before, after);
    }

    // The response buffer as the handler sees it: the event's first bytes, zeros after them.
    static std::array<std::uint8_t, ResponseDispatcher::kBufferSize> bufferOf(
        std::span<const std::uint8_t> chunk) {
        std::array<std::uint8_t, ResponseDispatcher::kBufferSize> buffer{};
        // A chunk longer than the buffer fills it only partially; the rest stays zero.
        std::copy_n(chunk.begin(), std::min(chunk.size(), buffer.size()), buffer.begin());
        return buffer;
    }

    void checkDispatch(std::span<const std::uint8_t> chunk, PendingOperation before,
                       PendingOperation after) {
        // Every chunk holds at least one byte, so this read is always in range.
        const std::uint8_t code = chunk[0];
        const bool reading =
            before == PendingOperation::Read || before == PendingOperation::FlashRead;
        const bool writing =
            before == PendingOperation::Write || before == PendingOperation::FlashWrite;
        // A page response code counts only for a page the profile has, offset from BlockBasic in
        // Page order.
        const bool pageCode = code >= BlockBasic && code <= BlockTorque &&
                              m_profile.hasPage(static_cast<Page>(code - BlockBasic));
        const bool monitorCode = code == BlockTorqueMonitor && m_profile.hasTorqueMonitor;

        // Identity frames are handled under any operation, page frames only during a read or
        // write, and monitor frames only during a read.
        const bool handled =
            code == BlockInfo || (pageCode && (reading || writing)) || (monitorCode && reading);
        if (!handled) {
            // An unhandled frame must neither call the window nor change PendingOperation.
            if (!m_window.calls.empty() || after != before)
                fault("a frame that is not awaited had an effect (first byte " +
                      std::to_string(code) + ", PendingOperation " +
                      std::to_string(static_cast<int>(before)) + ")");
            return;
        }

        const auto buffer = bufferOf(chunk);
        if (code == BlockInfo && (m_window.calls.empty() || m_window.calls.front() != "stop scan"))
            fault("an identity response that did not stop the scan first");

        // Without checksum verification, any handled frame is taken, so only an identity frame
        // needs checking.
        if (!m_profile.verifyChecksums) {
            if (code == BlockInfo) checkIdentityTaken(buffer, after);
            return;
        }
        bool good;
        if (pageCode && writing) {
            // A page write acknowledgement is checked as the 8-bit sum of its first two bytes,
            // compared with the third.
            good = static_cast<std::uint8_t>(buffer[0] + buffer[1]) == buffer[2];
        } else {
            // Otherwise byte 1 is the payload length, and Checksum8 covers the code, the length
            // and the payload, with the checksum stored right after.
            const std::size_t length = buffer[1];
            good = Checksum8(std::span(buffer).first(2 + length)) == buffer[2 + length];
        }
        if (good) {
            if (code == BlockInfo) checkIdentityTaken(buffer, after);
            return;
        }
        // A bad checksum must produce exactly the message prompt, after stopping the scan for an
        // identity frame, and leave the operation unchanged.
        std::vector<std::string_view> expected;
        if (code == BlockInfo) expected.push_back("stop scan");
        expected.push_back("prompt");
        if (m_window.calls != expected || after != before)
            fault("a frame with a bad checksum did more than show its message (first byte " +
                  std::to_string(code) + ", PendingOperation " +
                  std::to_string(static_cast<int>(before)) + ")");
    }

    void checkIdentityTaken(const std::array<std::uint8_t, ResponseDispatcher::kBufferSize>& buffer,
                            PendingOperation after) {
        if (after != PendingOperation::Idle)
            fault("PendingOperation " + std::to_string(static_cast<int>(after)) +
                  " after a taken identity response");
        // The dispatcher's maximum current must equal byte 17 of the taken identity frame.
        if (m_dispatcher.maxCurrent() != buffer[17])
            fault("MaxCurrent " + std::to_string(m_dispatcher.maxCurrent()) +
                  " is not the identity's byte 17");
    }

    void command(int index) {
        const PendingOperation before = m_dispatcher.pendingOperation();
        m_window.clearCalls();
        // The send count is compared after the command, since one command must send at most one
        // frame.
        const int framesBefore = m_window.framesSent;
        switch (index) {
            case 0:
                m_commands.readPage(Page::Basic);
                break;
            case 1:
                m_commands.writePage(Page::Basic);
                break;
            case 2:
                m_commands.readPage(Page::PedalAssist);
                break;
            case 3:
                m_commands.writePage(Page::PedalAssist);
                break;
            case 4:
                m_commands.readPage(Page::ThrottleHandle);
                break;
            case 5:
                m_commands.writePage(Page::ThrottleHandle);
                break;
            case 6:
                m_commands.readPage(Page::Torque);
                break;
            case 7:
                m_commands.writePage(Page::Torque);
                break;
            case 8:
                m_commands.readAllPages();
                break;
            case 9:
                m_commands.writeAllPages();
                break;
            case 10:
                m_commands.readTorqueOnce();
                break;
            case 11:
                m_commands.toggleTorquePolling();
                break;
            case 12:
                // The monitor timer ticks only while it runs.
                if (m_window.monitorOn) m_commands.onMonitorTick();
                break;
            default:
                // Every index from 13 up acts as the page-tab click, which must end any pending
                // operation.
                m_commands.abandonPendingOperation();
                break;
        }
        const PendingOperation after = m_dispatcher.pendingOperation();
        checkOp(before, after, "page command " + std::to_string(index));
        if (m_window.framesSent - framesBefore > 1)
            fault("page command " + std::to_string(index) + " sent more than one frame");
        // Only the last index is checked for Idle; any higher index reaching the default branch is
        // not.
        if (index == kCommandCount - 1 && after != PendingOperation::Idle)
            fault("PendingOperation " + std::to_string(static_cast<int>(after)) +
                  " after a page-tab click");
    }

    // A known value stays known; an unknown one (only a plain store puts it there) may stay.
    void checkOp(PendingOperation before, PendingOperation after, const std::string& step) {
        // For example, stored -5 staying -5 passes, but a known Idle turning into -5, or -5
        // turning into -6, is a fault.
        if (!isKnownOp(after) && (isKnownOp(before) || after != before))
            fault(step + " left PendingOperation at " + std::to_string(static_cast<int>(after)) +
                  " (was " + std::to_string(static_cast<int>(before)) + ")");
    }

    // Refers to the profile chosen in the constructor and is used by every check.
    const BuildProfile& m_profile;
    Faults& m_faults;
    FuzzWindow m_window;
    ResponseDispatcher m_dispatcher;
    PageCommands m_commands;
};

}  // namespace

Faults fuzzDispatcher(std::span<const std::uint8_t> data) {
    Faults faults;
    ByteReader in(data);
    // The first byte sets up the run and the remaining bytes drive it; an empty input gives setup
    // 0 and no steps.
    DispatcherRun run(in.byte(), faults);
    run.play(in);
    return faults;
}

}  // namespace ambrel::fuzz
