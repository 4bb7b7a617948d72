/*
 * Checks frame building and the 8-bit checksum against worked byte sequences: a read is two bytes,
 * while write and baud-switch frames end in the low eight bits of the sum of every byte after the
 * lead.
 */
#include <gtest/gtest.h>

#include "protocol/Frames.h"

namespace ambrel::test {
namespace {

// Frames and checksums of the protocol's worked examples, byte for byte.
TEST(Frames, readRequestIsLeadAndCode) { EXPECT_EQ(ReadRequest(BlockPedal), (Bytes{0x11, 0x53})); }

TEST(Frames, writeRequestChecksumLeavesOutTheLead) {
    // Four bytes wrap the 24-byte payload: lead, block code, length 0x18 and checksum.
    const Bytes frame = WriteRequest(BlockBasic, Bytes(24, 0));
    ASSERT_EQ(frame.size(), 28u);
    EXPECT_EQ(frame[0], 0x16);
    EXPECT_EQ(frame[1], 0x52);
    EXPECT_EQ(frame[2], 0x18);
    // 0x52 + 0x18 = 0x6A; the zero payload adds nothing and the lead 0x11 is not counted.
    EXPECT_EQ(frame.back(), 0x6A);
}

TEST(Frames, throttleHandleWriteKeepsLowEightBitsOfTheSum) {
    const Bytes payload{0x0A, 0x28, 0x00, 0xFF, 0xFF, 0x32};
    // 0x54 + 0x06 + 0x0A + 0x28 + 0xFF + 0xFF + 0x32 = 700, and 700 mod 256 = 0xBC.
    EXPECT_EQ(WriteRequest(BlockThrottle, payload),
              (Bytes{0x16, 0x54, 0x06, 0x0A, 0x28, 0x00, 0xFF, 0xFF, 0x32, 0xBC}));
}

TEST(Frames, baudSwitchRequests) {
    // The speed goes high byte first: 9600 is 0x2580, so 0x51 + 0x25 + 0x80 = 0xF6. For 1200
    // (0x04B0) the sum is 261, which keeps 0x05.
    EXPECT_EQ(BaudSwitchRequest(9600), (Bytes{0x11, 0x51, 0x25, 0x80, 0xF6}));
    EXPECT_EQ(BaudSwitchRequest(1200), (Bytes{0x11, 0x51, 0x04, 0xB0, 0x05}));
}

struct ChecksumCase {
    const char* name;
    Bytes covered;  // every byte before the checksum
    std::uint8_t checksum;
};

class ResponseChecksum : public testing::TestWithParam<ChecksumCase> {};

TEST_P(ResponseChecksum, matchesTheControllersByte) {
    // Response checksums use the same sum with no lead byte; an empty input gives 0.
    EXPECT_EQ(Checksum8(GetParam().covered), GetParam().checksum);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ResponseChecksum,
    testing::Values(ChecksumCase{"basicAccepted", {0x52, 0x18}, 0x6A},
                    ChecksumCase{"pedalAssistAccepted", {0x53, 0x0B}, 0x5E},
                    ChecksumCase{"monitorSample",
                                 {0x56, 0x09, 0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC},
                                 0x9B},
                    ChecksumCase{"identity",
                                 {0x51, 0x10, 'A', 'B', 'C', 'D', 'M', '0', '0', '1', 0x31, 0x32,
                                  0x31, 0x30, 0x30, 0x33, 0x02, 0x19},
                                 0x8B},
                    ChecksumCase{"empty", {}, 0x00}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
