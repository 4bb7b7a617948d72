/*
 * Describes what each response must look like and judges incoming bytes against that description
 * as they arrive. The factory functions build an ExpectedResponse from a block's code and length.
 * The reader keeps at most frameLength bytes, and check tests the code, the length byte, the
 * checksum and the status in that order, each as soon as its byte is in. The reader ends in
 * Complete or Damaged. damageText, payload and status read the result once it has settled.
 */
#include "protocol/ResponseReader.h"

#include <algorithm>
#include <cstdio>

#include "protocol/Frames.h"
#include "protocol/RejectionMessages.h"

namespace ambrel {

namespace {

constexpr int kIdentityLength = 16;
constexpr int kMonitorLength = 9;

std::string hexByte(int value) {
    char text[8];
    // Masking to one byte keeps the text at two hex digits, for example 0x52.
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

}  // namespace

std::size_t ExpectedResponse::frameLength() const {
    // Read: code, length byte, payload, checksum, so 16 payload bytes make 19. An acknowledgement
    // is 3 bytes whatever the block's length.
    return layout == ResponseLayout::Read ? static_cast<std::size_t>(payloadLength) + 3 : 3;
}

ExpectedResponse identityResponse() { return {BlockInfo, ResponseLayout::Read, kIdentityLength}; }

ExpectedResponse blockResponse(Page page) {
    return {static_cast<std::uint8_t>(blockCode(page)), ResponseLayout::Read, blockLength(page)};
}

ExpectedResponse monitorResponse() {
    return {BlockTorqueMonitor, ResponseLayout::Read, kMonitorLength};
}

ExpectedResponse acknowledgementOf(Page page) {
    return {static_cast<std::uint8_t>(blockCode(page)), ResponseLayout::Acknowledgement,
            blockLength(page)};
}

ResponseReader::ResponseReader(ExpectedResponse expected, bool verifyChecksum)
    : m_expected(expected), m_verifyChecksum(verifyChecksum) {
    m_frame.reserve(m_expected.frameLength());
}

ResponseReader::State ResponseReader::append(std::span<const std::uint8_t> bytes) {
    // A settled response takes no more bytes, so anything trailing cannot change the verdict.
    if (m_state == State::Complete || m_state == State::Damaged) return m_state;
    // The frame never grows past frameLength, so this never underflows. With 19 expected, 15 held
    // and 10 arriving, 4 are taken and 6 are dropped.
    const std::size_t wanted = m_expected.frameLength() - m_frame.size();
    const auto taken = bytes.first(std::min(wanted, bytes.size()));
    m_frame.insert(m_frame.end(), taken.begin(), taken.end());
    // An empty chunk leaves the state Empty, so that expire can still report silence.
    if (!m_frame.empty()) m_state = State::Partial;
    check();
    return m_state;
}

ResponseReader::State ResponseReader::expire() {
    if (m_state == State::Partial) {
        m_state = State::Damaged;
        m_damage = Damage::Incomplete;
    }
    return m_state;
}

void ResponseReader::check() {
    // Each byte is judged as soon as it is in, so that a wrong beginning does not wait for the
    // time-out.
    auto fail = [this](Damage damage) {
        m_state = State::Damaged;
        m_damage = damage;
    };
    if (m_frame.empty()) return;
    // A wrong first byte fails at once, without waiting for the rest of the frame.
    if (m_frame[0] != m_expected.code) return fail(Damage::WrongCode);
    if (m_frame.size() < 2) return;
    // An acknowledgement's second byte is its status, not a length, so it is not compared here.
    if (m_expected.layout == ResponseLayout::Read && m_frame[1] != m_expected.payloadLength)
        return fail(Damage::WrongLength);
    // The checksum covers every byte before the last one, so it can only be tested once the whole
    // frame is in.
    if (m_frame.size() < m_expected.frameLength()) return;
    if (m_verifyChecksum &&
        Checksum8(std::span(m_frame).first(m_frame.size() - 1)) != m_frame.back())
        return fail(Damage::BadChecksum);
    // The status of an accepted block equals the block's length, and a smaller status names a
    // payload position. A larger status fits neither, so it is tested after the checksum.
    if (m_expected.layout == ResponseLayout::Acknowledgement &&
        m_frame[1] > m_expected.payloadLength)
        return fail(Damage::BadStatus);
    m_state = State::Complete;
}

std::string ResponseReader::damageText() const {
    const std::size_t length = m_expected.frameLength();
    switch (m_damage) {
        case Damage::None:
            return {};
        case Damage::WrongCode:
            return "the response begins with " + hexByte(m_frame[0]) + " instead of " +
                   hexByte(m_expected.code);
        case Damage::WrongLength:
            return "the response carries " + std::to_string(m_frame[1]) +
                   " payload bytes instead of " + std::to_string(m_expected.payloadLength);
        case Damage::BadChecksum: {
            // A block code turns into its Page by its offset from BlockBasic; codes outside that
            // range get no page-specific message.
            const bool isBlock = m_expected.code >= BlockBasic && m_expected.code <= BlockTorque;
            if (m_expected.layout == ResponseLayout::Acknowledgement && isBlock)
                return std::string(
                    writeChecksumMessage(static_cast<Page>(m_expected.code - BlockBasic)));
            if (m_expected.layout == ResponseLayout::Read &&
                !readChecksumMessage(m_expected.code).empty())
                return std::string(readChecksumMessage(m_expected.code));
            return "the response's checksum does not hold";
        }
        case Damage::BadStatus:
            return "the acknowledgement's status " + std::to_string(m_frame[1]) +
                   " lies beyond the block of " + std::to_string(m_expected.payloadLength) +
                   " bytes";
        case Damage::Incomplete:
            return "only " + std::to_string(m_frame.size()) + " of " + std::to_string(length) +
                   " bytes of the response came before the time-out";
    }
    return {};
}

std::span<const std::uint8_t> ResponseReader::payload() const {
    if (m_state != State::Complete || m_expected.layout != ResponseLayout::Read) return {};
    // The payload starts after the code and length bytes.
    return std::span(m_frame).subspan(2, static_cast<std::size_t>(m_expected.payloadLength));
}

int ResponseReader::status() const {
    if (m_state != State::Complete || m_expected.layout != ResponseLayout::Acknowledgement)
        return -1;
    return m_frame[1];
}

}  // namespace ambrel
