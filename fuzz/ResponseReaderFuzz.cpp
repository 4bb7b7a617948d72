// The response reader and its exchange (time-out, one retry) over any bytes in any pieces, with
// time passing between them. A model caller sends the request whenever the exchange asks for it.
//
// Input: a set-up byte (bits 0-3: which response is expected, bit 7: checksums not verified),
// a time-out byte (x 10 ms), then records:
//   0x00-0x7F  a piece of (tag + 1) bytes off the line, taken from the input
//   0x80-0xFF  (tag - 0x80) x 5 ms pass

#include <algorithm>
#include <array>
#include <cstdint>

#include "fuzz/ByteReader.h"
#include "fuzz/FuzzEntries.h"
#include "protocol/Frames.h"
#include "protocol/ResponseExchange.h"

namespace ambrel::fuzz {

namespace {

constexpr std::array<ExpectedResponse (*)(), 2> kFixed{identityResponse, monitorResponse};

ExpectedResponse expectedFor(std::uint8_t index) {
    index %= 10;
    if (index < 2) return kFixed[index]();
    if (index < 6) return blockResponse(static_cast<Page>(index - 2));
    return acknowledgementOf(static_cast<Page>(index - 6));
}

void checkAnswer(const ResponseReader& reader, bool verify, const Bytes& heard, Faults& faults) {
    const ExpectedResponse& expected = reader.expected();
    const Bytes& frame = reader.frame();
    if (frame.size() != expected.frameLength()) faults.push_back("answer of the wrong length");
    if (frame.empty()) return;
    if (frame[0] != expected.code) faults.push_back("answer with the wrong code");
    // The response is the beginning of what the line delivered for this attempt.
    if (heard.size() < frame.size() || !std::equal(frame.begin(), frame.end(), heard.begin()))
        faults.push_back("answer that is not what the line delivered");
    if (frame.size() < 3) return;
    if (expected.layout == ResponseLayout::Read) {
        if (frame[1] != expected.payloadLength) faults.push_back("answer with the wrong length");
        if (reader.payload().size() != static_cast<std::size_t>(expected.payloadLength))
            faults.push_back("payload of the wrong size");
    } else if (reader.status() < 0 || reader.status() > expected.payloadLength) {
        faults.push_back("acknowledgement status beyond the block");
    }
    if (verify && Checksum8(std::span(frame).first(frame.size() - 1)) != frame.back())
        faults.push_back("answer whose checksum does not hold");
}

}  // namespace

Faults fuzzResponseReader(std::span<const std::uint8_t> data) {
    Faults faults;
    ByteReader input(data);
    const std::uint8_t setup = input.byte();
    const bool verify = (setup & 0x80) == 0;
    const ExpectedResponse expected = expectedFor(setup & 0x0F);
    const int timeoutMs = input.byte() * 10;

    ResponseExchange exchange(expected, verify, timeoutMs);
    std::int64_t now = 0;
    Bytes heard;  // what the line delivered since the request last went out
    int sent = 0;
    using Phase = ResponseExchange::Phase;

    auto sendIfAsked = [&] {
        if (exchange.phase() != Phase::SendRequest) return;
        exchange.requestSent(now);
        heard.clear();
        ++sent;
    };
    sendIfAsked();
    while (!input.atEnd()) {
        const Phase before = exchange.phase();
        const std::uint8_t tag = input.byte();
        if (tag < 0x80) {
            const auto piece = input.bytes(static_cast<std::size_t>(tag) + 1);
            exchange.bytesReceived(piece);
            if (before == Phase::AwaitResponse)
                heard.insert(heard.end(), piece.begin(), piece.end());
        } else {
            now += (tag - 0x80) * 5;
            exchange.timePassed(now);
        }
        const Phase after = exchange.phase();
        if (before != Phase::AwaitResponse && before != Phase::SendRequest && after != before)
            faults.push_back("a finished exchange changed its outcome");
        if (after == Phase::Silent && (now < exchange.deadline() ||
                                       exchange.response().state() != ResponseReader::State::Empty))
            faults.push_back("silence reported early or with bytes received");
        if (after == Phase::Answered && before == Phase::AwaitResponse)
            checkAnswer(exchange.response(), verify, heard, faults);
        if (after == Phase::Damaged) {
            if (exchange.attempts() != ResponseExchange::kAttempts)
                faults.push_back("damage reported before the retry");
            if (exchange.response().damageText().empty())
                faults.push_back("damage without a reason");
        }
        // A retry follows damage, never silence.
        if (after == Phase::SendRequest &&
            exchange.response().state() != ResponseReader::State::Damaged)
            faults.push_back("request asked for again without damage");
        sendIfAsked();
        if (!faults.empty()) break;
    }
    if (sent > ResponseExchange::kAttempts || exchange.attempts() != sent)
        faults.push_back("more requests than attempts");
    return faults;
}

}  // namespace ambrel::fuzz
