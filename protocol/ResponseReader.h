#pragma once

// Framing of the response to one request, for a caller that sends a request and then waits for
// its answer (the command-line tool). Unlike the window's receive handler, which takes each burst
// of the line as one frame, a response here ends as soon as its length is complete: the layout
// and the length the caller expects say where. Bytes are handed over as they come off the line,
// in any pieces.

#include <cstdint>
#include <span>
#include <string>

#include "protocol/Bytes.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

enum class ResponseLayout {
    Read,             // code, n, n payload bytes, Checksum8 over all before it
    Acknowledgement,  // code, status, Checksum8 over both
};

// What the response to one request must look like.
struct ExpectedResponse {
    std::uint8_t code;
    ResponseLayout layout;
    int payloadLength;  // Read: the n it must carry; Acknowledgement: the block's length, which is
                        // the status of an accepted block

    std::size_t frameLength() const;
};

ExpectedResponse identityResponse();            // 0x51, 16 payload bytes
ExpectedResponse blockResponse(Page page);      // 0x52 to 0x55 with the block
ExpectedResponse monitorResponse();             // 0x56, 9 payload bytes
ExpectedResponse acknowledgementOf(Page page);  // 0x52 to 0x55, status and checksum

// One response, collected from the bytes the caller hands over.
class ResponseReader {
public:
    enum class State {
        Empty,     // nothing received yet
        Partial,   // a correct beginning, not complete yet
        Complete,  // every byte of the frame is in and it holds
        Damaged,   // the bytes cannot be this response; damage() says why
    };
    enum class Damage {
        None,
        WrongCode,    // the first byte is not the expected block code
        WrongLength,  // the length byte of a read response is not the expected one
        BadChecksum,  // the checksum does not hold (only when checksums are verified)
        BadStatus,    // an acknowledgement's status lies beyond the block
        Incomplete,   // the time-out came before the length was complete
    };

    // Without verifyChecksum the checksum byte is still awaited but never compared.
    ResponseReader(ExpectedResponse expected, bool verifyChecksum);

    // Bytes as they came off the line. Bytes after the end of the frame, or after damage, are not
    // part of the response and are dropped.
    State append(std::span<const std::uint8_t> bytes);
    // The wait for the response has ended: a partial response is damaged; an empty one stays
    // empty (nothing came), a complete one complete.
    State expire();

    State state() const { return m_state; }
    Damage damage() const { return m_damage; }
    // Why the response is damaged, in words ("Read The Basic Info CheckSum Error" for a bad
    // checksum, as the window says it); empty unless damaged.
    std::string damageText() const;

    const ExpectedResponse& expected() const { return m_expected; }
    // The bytes kept so far; the whole frame once complete.
    const Bytes& frame() const { return m_frame; }
    // Read layout, complete: the n payload bytes.
    std::span<const std::uint8_t> payload() const;
    // Acknowledgement, complete: the status byte (the block's length when accepted, else the
    // position of the refused payload byte).
    int status() const;

private:
    void check();

    ExpectedResponse m_expected;
    bool m_verifyChecksum;
    State m_state = State::Empty;
    Damage m_damage = Damage::None;
    Bytes m_frame;
};

}  // namespace ambrel
