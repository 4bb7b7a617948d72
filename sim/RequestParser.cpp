/*
 * Cuts a byte stream into requests by their lead byte: a read lead followed by the info code is a
 * five-byte baud switch, other reads are two bytes, and a write's third byte gives its payload
 * length. feed() collects bytes in m_pending until frontLength() is known and reached, then
 * makeRequest() fills the Request and checks its checksum.
 */
#include "sim/RequestParser.h"

#include "protocol/Frames.h"

namespace ambrel::sim {

namespace {

constexpr std::size_t kBaudSwitchLength = 5;
constexpr std::size_t kReadLength = 2;
constexpr std::size_t kWriteOverhead = 4;

Request makeRequest(Bytes frame) {
    Request request;
    request.code = frame[1];
    if (frame[0] == WriteLead) {
        request.kind = Request::Kind::Write;
        request.payload.assign(frame.begin() + 3, frame.end() - 1);
        // The checksum covers code, length and payload, that is every byte but the lead and the
        // last.
        request.checksumOk =
            Checksum8(std::span(frame).subspan(1, frame.size() - 2)) == frame.back();
    } else if (frame.size() == kBaudSwitchLength) {
        request.kind = Request::Kind::BaudSwitch;
        request.payload.assign(frame.begin() + 2, frame.begin() + 4);
        request.checksumOk = Checksum8(std::span(frame).subspan(1, 3)) == frame[4];
    }
    request.frame = std::move(frame);
    return request;
}

}  // namespace

int Request::requestedSpeed() const {
    if (payload.size() < 2) return 0;
    return payload[0] * 256 + payload[1];
}

std::optional<std::size_t> RequestParser::frontLength() const {
    if (m_pending.size() < 2) return std::nullopt;
    if (m_pending[0] == ReadLead)
        return m_pending[1] == BlockInfo ? kBaudSwitchLength : kReadLength;
    if (m_pending.size() < 3) return std::nullopt;
    // A write is its payload plus lead, code, length and checksum, so a third byte of 11 gives 15.
    return m_pending[2] + kWriteOverhead;
}

std::vector<Request> RequestParser::feed(std::span<const std::uint8_t> bytes) {
    std::vector<Request> requests;
    for (std::uint8_t byte : bytes) {
        // Bytes before a lead byte are skipped, so noise between requests is discarded.
        if (m_pending.empty() && byte != ReadLead && byte != WriteLead) continue;
        m_pending.push_back(byte);
        const auto length = frontLength();
        if (length && m_pending.size() == *length) {
            requests.push_back(makeRequest(std::move(m_pending)));
            m_pending.clear();
        }
    }
    return requests;
}

}  // namespace ambrel::sim
