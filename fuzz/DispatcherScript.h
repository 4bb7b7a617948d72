#pragma once

// The layout of a fuzz_dispatcher input, shared by the fuzz entry and the seed files.
//
// Byte 0 sets the run up:
//   bit 0     the program: 0 Ambrel, 1 Ambrel-legacy
//   bits 1-3  PendingOperation at the start: an index into kStartOps (values outside 0..4 included,
//             since the register can hold any integer)
//   bit 4     ReopenPort fails
//   bit 5     the link refuses every frame
//   bit 6     the pages hold values that encode (otherwise the start-up values, which do not)
//   bit 7     the torque monitor polls (Ambrel only)
// Then records until the input ends, each starting with a tag byte:
//   0x00-0x7F  a receive event of tag + 1 bytes (1 to 128)
//   0x80-0x83  a receive event of ((tag & 3) << 8 | next byte) + 1 bytes (1 to 1024)
//   0x84-0x9F  a page command: kCommandCount commands, (tag - 0x84) % kCommandCount
//   0xA0       toggle the ReopenPort failure
//   0xA1       toggle the link's refusal
//   0xA2       PendingOperation := next byte as a signed value (what a command or tab click stores)
//   0xA3       an edit: next byte picks the field (% 102), the one after it the text length
//              (% 12), then the text's bytes
//   0xA4       a list pick: next byte picks the field (% 102), the one after it the position
//              (signed)
//   0xA5-0xFF  nothing
// A receive event that runs past the input's end is filled up to its size with zeros, so that
// short inputs reach the long events too.

#include <array>
#include <cstdint>

#include "protocol/PendingOperation.h"

namespace ambrel::fuzz {

inline constexpr std::array<PendingOperation, 8> kStartOps{
    PendingOperation::Idle,           PendingOperation::Read,
    PendingOperation::Write,          PendingOperation::FlashRead,
    PendingOperation::FlashWrite,     static_cast<PendingOperation>(-1),
    static_cast<PendingOperation>(5), static_cast<PendingOperation>(255)};

enum SetupBits : std::uint8_t {
    kLegacyBit = 0x01,
    kOpShift = 1,
    kOpMask = 0x0E,
    kReopenFailsBit = 0x10,
    kSendFailsBit = 0x20,
    kSendablePagesBit = 0x40,
    kMonitorPollsBit = 0x80,
};

enum RecordTag : std::uint8_t {
    kLastShortChunk = 0x7F,
    kFirstLongChunk = 0x80,
    kLastLongChunk = 0x83,
    kFirstCommand = 0x84,
    kLastCommand = 0x9F,
    kToggleReopenFailure = 0xA0,
    kToggleSendFailure = 0xA1,
    kStorePendingOp = 0xA2,
    kEditField = 0xA3,
    kPickListPosition = 0xA4,
};

inline constexpr int kCommandCount = 14;

}  // namespace ambrel::fuzz
