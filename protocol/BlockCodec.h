#pragma once

// Encoding of the pages into the four parameter blocks and decoding of the blocks the controller
// sends, driven by the parameter map.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "protocol/Bytes.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

// The wheel list's position of "700C": it goes out as its own code, whatever text the list shows.
inline constexpr int kWheel700CPosition = 12;

// Why an encoding stopped at a field. Nothing of the block is sent.
struct FieldError {
    enum class Kind {
        NotAnInteger,  // "'%s' is not a valid integer value": the application's error box
        OutOfRange,    // the value does not fit its wire field: prompt box, page in front, field
                       // focused
        NoSelection,   // a list with nothing selected: prompt box, page in front, field focused
    };
    Kind kind;
    const ParameterField* field;  // the field that stopped the encoding
    std::string message;
    int highest = 0;  // the most the wire field carries (0 upwards); NoSelection: unused
};

struct EncodeResult {
    Bytes payload;                    // blockLength(page) bytes when there is no error
    std::optional<FieldError> error;  // set when the encoding stopped
    bool ok() const { return !error; }
};

// Reads the page's values in wire order and builds its block. The first field, in byte order,
// that cannot be sent stops the encoding (fields sharing the speed-meter byte: model, then
// signals), and the payload is left empty:
//  - NotAnInteger: an entry's text (the low-battery text, the wheel text off "700C") is not a
//    signed 32-bit decimal;
//  - OutOfRange: the number does not fit its wire field (byte 0 to 255, word 0 to 65535,
//    signal count 0 to 63, wheel 0 to 127 inches); nothing is wrapped;
//  - NoSelection: a list has no selected item (position -1, or none of its items). The wheel
//    list falls back to its text, and the low-battery list's value is its text anyway.
// Messages of the last two name the field by its trimmed label (and column):
//   "Limited Current(A): 300 is out of range; accepted 0 to 255."
//   "Pedal Type: nothing is selected; choose one of its items."
EncodeResult encodeBlock(Page page, const ParameterSet& values);
// Every field of the page that would stop encodeBlock, in wire order (fields sharing the
// speed-meter byte each on its own).
std::vector<FieldError> encodeErrors(Page page, const ParameterSet& values);

// The values a received block writes into its page, in wire order.
using FieldUpdates = std::vector<std::pair<const ParameterField*, FieldValue>>;
// Entries get the decimal text of their byte or word (position -1); the low-battery list gets
// its number as text with position -1, whatever items it holds at the moment. Other lists get
// a position and that item's text, or position -1 and an empty text when the byte has no item.
// Bytes missing from a short payload read 0.
FieldUpdates decodeBlock(Page page, std::span<const std::uint8_t> payload);

// A list's value at a position: the item's text, or position -1 and an empty text when the list
// has no such item.
FieldValue listValue(const ParameterField& field, int position);

// Conversion of a signed 32-bit decimal: an optional sign and digits, nothing else (no blanks,
// no hexadecimal). nullopt for empty text, any other character, or a value out of range.
std::optional<int> toInt32(std::string_view text);
// "'%s' is not a valid integer value" with the text in place of %s.
std::string notAnIntegerMessage(std::string_view text);

}  // namespace ambrel
