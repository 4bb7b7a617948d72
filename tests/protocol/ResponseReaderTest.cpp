/*
 * These tests cover a reader that assembles one expected response from bytes arriving in pieces,
 * and an exchange that sends a request, waits and asks again after damage. ResponseReader is built
 * from an ExpectedResponse and a checksum flag; append feeds it bytes and expire marks the
 * time-out. Its state, damage, frame, payload and status then report the outcome. ResponseExchange
 * drives a reader with a time-out, and its phase after requestSent, bytesReceived and timePassed
 * tells the caller whether to send again, keep waiting or stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/ResponseExchange.h"
#include "protocol/ResponseReader.h"

namespace ambrel::test {
namespace {

using State = ResponseReader::State;
using Damage = ResponseReader::Damage;

// A torque-monitor response with the readings 300, 1, 20, 25 and 1500.
const Bytes kMonitor{0x56, 0x09, 0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC, 0x9B};
// The acknowledgement of an accepted Basic block.
const Bytes kBasicAccepted{0x52, 0x18, 0x6A};

// This returns a copy with one byte replaced; at() throws std::out_of_range if the index is past
// the end.
Bytes changed(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

struct ReaderCase {
    const char* name;
    ExpectedResponse expected;
    // When false, the checksum byte is accepted whatever it holds, as in badChecksumUnverified.
    bool verifyChecksum;
    Bytes bytes;
    bool expire;  // the time-out comes after the bytes
    State state;
    Damage damage;
};

class ResponseReaderCases : public testing::TestWithParam<ReaderCase> {};

// Whatever the pieces the line delivers, the outcome is the same.
TEST_P(ResponseReaderCases, outcomeDoesNotDependOnHowTheBytesArePieced) {
    const ReaderCase& c = GetParam();
    // Each case is fed one byte at a time, two at a time, and in one piece longer than the input,
    // and must end in the same state and damage each time.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, c.bytes.size() + 1}) {
        ResponseReader reader(c.expected, c.verifyChecksum);
        for (std::size_t at = 0; at < c.bytes.size(); at += piece)
            reader.append(std::span(c.bytes).subspan(at, std::min(piece, c.bytes.size() - at)));
        if (c.expire) reader.expire();
        EXPECT_EQ(reader.state(), c.state) << "pieces of " << piece;
        EXPECT_EQ(reader.damage(), c.damage) << "pieces of " << piece;
        // The kept frame never exceeds the expected length, so trailing bytes such as
        // withTrailer's are not stored.
        EXPECT_LE(reader.frame().size(), c.expected.frameLength());
    }
}

// The three appended bytes look like the start of another monitor frame.
Bytes withTrailer(Bytes bytes) {
    bytes.insert(bytes.end(), {0x56, 0x09, 0xFF});
    return bytes;
}

// Acknowledgement sums: 0x52+0x18 = 0x6A and 0x52+0x03 = 0x55 both match. Status 0x19 is BadStatus
// even though 0x52+0x19 = 0x6B matches, so the status check is separate from the checksum. A
// length byte of 0x0A fails as soon as it arrives, without waiting for more bytes.
INSTANTIATE_TEST_SUITE_P(
    Frames, ResponseReaderCases,
    testing::Values(ReaderCase{"monitor", monitorResponse(), true, kMonitor, false, State::Complete,
                               Damage::None},
                    ReaderCase{"bytesAfterTheEndAreNotPartOfIt", monitorResponse(), true,
                               withTrailer(kMonitor), false, State::Complete, Damage::None},
                    ReaderCase{"badChecksum", monitorResponse(), true, changed(kMonitor, 11, 0x9C),
                               false, State::Damaged, Damage::BadChecksum},
                    ReaderCase{"badChecksumUnverified", monitorResponse(), false,
                               changed(kMonitor, 11, 0x9C), false, State::Complete, Damage::None},
                    ReaderCase{"wrongCode", monitorResponse(), true, changed(kMonitor, 0, 0x55),
                               false, State::Damaged, Damage::WrongCode},
                    ReaderCase{"wrongLengthIsNotWaitedFor", monitorResponse(), true,
                               Bytes{0x56, 0x0A}, false, State::Damaged, Damage::WrongLength},
                    ReaderCase{"shortAtTheTimeOut", monitorResponse(), true,
                               Bytes{0x56, 0x09, 0x01}, true, State::Damaged, Damage::Incomplete},
                    ReaderCase{"nothingAtTheTimeOut", monitorResponse(), true, Bytes{}, true,
                               State::Empty, Damage::None},
                    ReaderCase{"acceptedBlock", acknowledgementOf(Page::Basic), true,
                               kBasicAccepted, false, State::Complete, Damage::None},
                    ReaderCase{"refusedByte", acknowledgementOf(Page::Basic), true,
                               Bytes{0x52, 0x03, 0x55}, false, State::Complete, Damage::None},
                    ReaderCase{"statusBeyondTheBlock", acknowledgementOf(Page::Basic), true,
                               Bytes{0x52, 0x19, 0x6B}, false, State::Damaged, Damage::BadStatus},
                    ReaderCase{"acknowledgementChecksum", acknowledgementOf(Page::Basic), true,
                               Bytes{0x52, 0x18, 0x6B}, false, State::Damaged,
                               Damage::BadChecksum}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResponseReader, completeResponseGivesPayloadOrStatus) {
    ResponseReader monitor(monitorResponse(), true);
    monitor.append(kMonitor);
    // The payload is the frame without its two header bytes and its trailing checksum.
    EXPECT_EQ(Bytes(monitor.payload().begin(), monitor.payload().end()),
              Bytes(kMonitor.begin() + 2, kMonitor.end() - 1));
    ResponseReader acknowledgement(acknowledgementOf(Page::Basic), true);
    acknowledgement.append(Bytes{0x52, 0x03, 0x55});
    // Status is the middle byte of the three-byte acknowledgement, here 3.
    EXPECT_EQ(acknowledgement.status(), 3);
}

TEST(ResponseReader, badChecksumIsNamedAsTheWindowNamesIt) {
    ResponseReader read(blockResponse(Page::PedalAssist), true);
    Bytes frame{0x53, 0x0B};
    frame.resize(13, 0);
    // For the read, 0x53+0x0B is 0x5E against a checksum of 0. For the torque acknowledgement,
    // 0x55+0x47 is 0x9C against 0, and the text names Write rather than Read.
    frame.push_back(0x00);  // the sum is 0x5E
    read.append(frame);
    EXPECT_EQ(read.damageText(), "Read The Pedal Assist Info CheckSum Error");
    ResponseReader acknowledgement(acknowledgementOf(Page::Torque), true);
    acknowledgement.append(Bytes{0x55, 0x47, 0x00});
    EXPECT_EQ(acknowledgement.damageText(), "Write The Torque Info CheckSum Error");
}

using Phase = ResponseExchange::Phase;

// A damaged first answer sends the phase back to SendRequest. The stray 0x56 before the second
// requestSent is dropped, so the next full kMonitor reads cleanly and attempts is 2.
TEST(ResponseExchange, damagedResponseIsAskedForOnceMore) {
    ResponseExchange exchange(monitorResponse(), true, 100);
    ASSERT_EQ(exchange.phase(), Phase::SendRequest);
    exchange.requestSent(0);
    exchange.bytesReceived(changed(kMonitor, 11, 0x00));
    ASSERT_EQ(exchange.phase(), Phase::SendRequest);
    // The rest of a damaged burst, before the request went out again, belongs to nothing.
    exchange.bytesReceived(Bytes{0x56});
    exchange.requestSent(60);
    exchange.bytesReceived(kMonitor);
    EXPECT_EQ(exchange.phase(), Phase::Answered);
    EXPECT_EQ(exchange.attempts(), 2);
    EXPECT_EQ(exchange.response().frame(), kMonitor);
}

// A partial frame still waiting at the deadline (0 + 100) is asked for again. The second attempt's
// wrong code ends in Damaged, and a further requestSent leaves attempts at 2.
TEST(ResponseExchange, secondDamageIsReportedWithItsResponse) {
    ResponseExchange exchange(monitorResponse(), true, 100);
    exchange.requestSent(0);
    exchange.bytesReceived(Bytes{0x56, 0x09});
    exchange.timePassed(100);
    ASSERT_EQ(exchange.phase(), Phase::SendRequest);
    exchange.requestSent(150);
    exchange.bytesReceived(changed(kMonitor, 0, 0x11));
    EXPECT_EQ(exchange.phase(), Phase::Damaged);
    EXPECT_EQ(exchange.response().damage(), Damage::WrongCode);
    exchange.requestSent(300);
    EXPECT_EQ(exchange.attempts(), 2);
}

// The deadline is the requestSent time plus 250: at 1249 the exchange still waits, and at 1250 it
// is Silent. With no bytes received there is no retry, so attempts stays 1.
TEST(ResponseExchange, silenceEndsAtTheDeadlineWithoutRetry) {
    ResponseExchange exchange(identityResponse(), true, 250);
    exchange.requestSent(1000);
    exchange.timePassed(1249);
    EXPECT_EQ(exchange.phase(), Phase::AwaitResponse);
    exchange.timePassed(1250);
    EXPECT_EQ(exchange.phase(), Phase::Silent);
    EXPECT_EQ(exchange.attempts(), 1);
}

}  // namespace
}  // namespace ambrel::test
