/*
 * Turns a page's field values into its parameter block and turns a received block back into field
 * values, walking the page's fields in wire order taken from the parameter map. Each field's
 * WireRule decides how its value lands in the payload: a plain byte, a high-first word, a list
 * position shifted by an offset, a half-inch wheel code, or two fields sharing one byte. Encoding
 * writes into a zeroed buffer and stops at the first field that cannot be sent. encodeErrors runs
 * the same encoder over a scratch buffer to collect every failure. Decoding never fails: bytes
 * past a short payload read 0, and a byte with no matching item gives an empty list value.
 */
#include "protocol/BlockCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <variant>

#include "protocol/Texts.h"

namespace ambrel {

namespace {

constexpr int kWheel700CCode = 55;
constexpr int kByDisplayByte = 0xFF;
constexpr int kMotorPhasePosition = 2;
constexpr int kMotorPhaseModel = 3;
constexpr int kSignalMask = 0x3F;

// The page's fields in wire order; fields sharing a byte keep their file order (model, then
// signals).
const std::vector<const ParameterField*>& wireOrder(Page page) {
    // Built once on first use, as a function-local static that is initialized only once even
    // across threads; each page's list holds pointers to the fields that pageFields returns.
    static const auto orders = [] {
        std::array<std::vector<const ParameterField*>, kPageCount> result;
        for (int p = 0; p < kPageCount; ++p) {
            auto& order = result[static_cast<std::size_t>(p)];
            for (const ParameterField& field : pageFields(static_cast<Page>(p)))
                order.push_back(&field);
            // The sort is stable, so fields with equal wireOffset, which share a byte, keep their
            // file order; the speed-meter model is encoded and reported before the signals.
            std::stable_sort(order.begin(), order.end(),
                             [](const ParameterField* a, const ParameterField* b) {
                                 return a->wireOffset < b->wireOffset;
                             });
        }
        return result;
    }();
    return orders[static_cast<std::size_t>(page)];
}

// How a refusal names its field: the label without blanks, with the column where there is one,
// followed by a colon.
std::string fieldName(const ParameterField& field) {
    std::string name = protocolText("Catalogue", accessibleName(field).c_str());
    // Adds the colon only when the catalogue text lacks one, so a label that already ends in ':'
    // does not get a second one.
    if (name.empty() || name.back() != ':') name += ':';
    return name;
}

FieldError outOfRange(const ParameterField& field, int value, int highest) {
    return FieldError{
        FieldError::Kind::OutOfRange, &field,
        filledText(protocolText("Messages", "%1 %2 is out of range; accepted 0 to %3."),
                   {fieldName(field), std::to_string(value), std::to_string(highest)}),
        highest};
}

FieldError noSelection(const ParameterField& field) {
    return FieldError{
        FieldError::Kind::NoSelection, &field,
        filledText(protocolText("Messages", "%1 nothing is selected; choose one of its items."),
                   {fieldName(field)})};
}

FieldError notAnInteger(const ParameterField& field, const std::string& text, int highest) {
    return FieldError{FieldError::Kind::NotAnInteger, &field, notAnIntegerMessage(text), highest};
}

bool isListed(const ParameterField& field, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < field.items.size();
}

// Encodes one field into the payload; the two speed-meter fields add their bits to byte 23.
std::optional<FieldError> encodeField(const ParameterField& field, const FieldValue& value,
                                      Bytes& payload) {
    // A reference into the payload; Number16 also writes its low byte at the next position.
    auto& byte = payload[static_cast<std::size_t>(field.wireOffset)];

    // Shared by the numeric rules: parses the text as a signed 32-bit decimal, then checks it
    // against 0..highest. With highest 255, "300" gives OutOfRange naming 255, and "3a" gives
    // NotAnInteger.
    auto number = [&](int highest) -> std::variant<int, FieldError> {
        std::optional<int> n = toInt32(value.text);
        if (!n) return notAnInteger(field, value.text, highest);
        if (*n < 0 || *n > highest) return outOfRange(field, *n, highest);
        return *n;
    };

    switch (field.rule) {
        case WireRule::Number8: {
            auto n = number(0xFF);
            if (auto* error = std::get_if<FieldError>(&n)) return *error;
            byte = static_cast<std::uint8_t>(std::get<int>(n));
            return std::nullopt;
        }
        case WireRule::Number16: {
            auto n = number(0xFFFF);
            if (auto* error = std::get_if<FieldError>(&n)) return *error;
            const int word = std::get<int>(n);
            // High byte first: 300 (0x012C) goes out as 0x01, then 0x2C.
            byte = static_cast<std::uint8_t>(word >> 8);
            payload[static_cast<std::size_t>(field.wireOffset) + 1] =
                static_cast<std::uint8_t>(word & 0xFF);
            return std::nullopt;
        }
        case WireRule::ListOffset:
        case WireRule::ListByDisplay: {
            if (!isListed(field, value.position)) return noSelection(field);
            // Position 0 of a ListByDisplay list goes out as 0xFF. Every other position goes out
            // as position plus listOffset; position 3 with offset 1 gives 4.
            const bool byDisplay = field.rule == WireRule::ListByDisplay && value.position == 0;
            byte = static_cast<std::uint8_t>(byDisplay ? kByDisplayByte
                                                       : value.position + field.listOffset);
            return std::nullopt;
        }
        case WireRule::WheelCode: {
            // Only the 700C entry is matched by its position; every other entry, typed or picked,
            // is read from its text.
            if (value.position == kWheel700CPosition) {
                byte = kWheel700CCode;
                return std::nullopt;
            }
            // Off "700C" the text counts, typed or selected; the wire carries half inches.
            std::optional<int> inches = toInt32(value.text);
            if (!inches) return notAnInteger(field, value.text, 0xFF / 2);
            // The limit is 127 (0xFF / 2) so that the doubled value fits a byte: "26" goes out as
            // 52, and "128" is refused.
            if (*inches < 0 || *inches > 0xFF / 2) return outOfRange(field, *inches, 0xFF / 2);
            byte = static_cast<std::uint8_t>(*inches * 2);
            return std::nullopt;
        }
        case WireRule::SpeedMeterModel: {
            if (!isListed(field, value.position)) return noSelection(field);
            // Position 2 goes out as model 3; every other position is its own model number.
            const int model =
                value.position == kMotorPhasePosition ? kMotorPhaseModel : value.position;
            // The model goes into the top two bits and is ORed in, which relies on the zeroed
            // payload; position 2 sets 0xC0.
            byte = static_cast<std::uint8_t>(byte | model << 6);
            return std::nullopt;
        }
        case WireRule::SpeedMeterSignals: {
            // The signals fill the low six bits (0 to 63), so they cannot disturb the model bits
            // above them.
            auto n = number(kSignalMask);
            if (auto* error = std::get_if<FieldError>(&n)) return *error;
            byte = static_cast<std::uint8_t>(byte | std::get<int>(n));
            return std::nullopt;
        }
    }
    // Reached only for a rule value outside the listed cases; the field then adds nothing.
    return std::nullopt;
}

// Entries decode with position -1, so only their text carries the value.
FieldValue numberValue(int number) { return FieldValue{std::to_string(number), -1}; }

FieldValue decodeField(const ParameterField& field, std::span<const std::uint8_t> payload) {
    const auto offset = static_cast<std::size_t>(field.wireOffset);
    // byteAt reads 0 past the payload's end, so a short block decodes without any bounds check
    // here.
    const int byte = byteAt(payload, offset);
    switch (field.rule) {
        case WireRule::Number8:
            return numberValue(byte);
        case WireRule::Number16:
            return numberValue(wordAt(payload, offset));
        case WireRule::ListOffset:
            // A byte below listOffset or past the end of the list gives position -1 and empty text
            // through listValue.
            return listValue(field, byte - field.listOffset);
        case WireRule::ListByDisplay:
            // 0xFF reads back as position 0, which undoes the encoding.
            return listValue(field, byte == kByDisplayByte ? 0 : byte - field.listOffset);
        case WireRule::WheelCode: {
            // Undoes the doubling, rounding odd bytes up, then maps the result to list positions.
            // Byte 40 gives halfUp 20 and position 4; byte 55 is the 700C code and gives position
            // 12; byte 60 gives halfUp 30 and position 15.
            const int halfUp = (byte + 1) / 2;
            if (halfUp <= 27) return listValue(field, halfUp - 16);
            if (byte == kWheel700CCode) return listValue(field, kWheel700CPosition);
            return listValue(field, halfUp - 15);
        }
        case WireRule::SpeedMeterModel: {
            // Takes the top two bits; model 3 maps back to position 2.
            const int model = byte >> 6;
            return listValue(field, model == kMotorPhaseModel ? kMotorPhasePosition : model);
        }
        case WireRule::SpeedMeterSignals:
            // Only the low six bits carry the signals; the model bits are masked off.
            return numberValue(byte & kSignalMask);
    }
    return {};
}

}  // namespace

FieldValue listValue(const ParameterField& field, int position) {
    // Any position outside the list, including -1, yields empty text with position -1.
    if (!isListed(field, position)) return FieldValue{"", -1};
    return FieldValue{std::string(field.items[static_cast<std::size_t>(position)]), position};
}

std::optional<int> toInt32(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // Accepts at most one leading sign; a sign alone, like empty text, is rejected by the next
    // check.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // The negative limit is one larger, 2147483648, so "-2147483648" parses to INT_MIN while
    // "2147483648" is refused.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checking after each digit keeps the 64-bit accumulator from overflowing on long digit
        // strings.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string notAnIntegerMessage(std::string_view text) {
    return filledText(protocolText("Messages", "'%1' is not a valid integer value"), {text});
}

EncodeResult encodeBlock(Page page, const ParameterSet& values) {
    EncodeResult result;
    // Zeroed first, so the ORed speed-meter fields start from clear bits and unused bytes go out
    // as 0.
    result.payload.assign(static_cast<std::size_t>(blockLength(page)), 0);
    for (const ParameterField* field : wireOrder(page)) {
        if (auto error = encodeField(*field, values[*field], result.payload)) {
            // Any error empties the payload so that nothing partial is sent; the first failure in
            // wire order is the one reported.
            result.payload.clear();
            result.error = std::move(error);
            break;
        }
    }
    return result;
}

std::vector<FieldError> encodeErrors(Page page, const ParameterSet& values) {
    std::vector<FieldError> errors;
    // A throwaway buffer, since encodeField needs somewhere to write; the loop carries on past
    // each error to collect all of them.
    Bytes scratch(static_cast<std::size_t>(blockLength(page)), 0);
    for (const ParameterField* field : wireOrder(page))
        if (auto error = encodeField(*field, values[*field], scratch))
            errors.push_back(std::move(*error));
    return errors;
}

FieldUpdates decodeBlock(Page page, std::span<const std::uint8_t> payload) {
    FieldUpdates updates;
    // Each field yields exactly one update, in wire order, whatever the payload holds.
    for (const ParameterField* field : wireOrder(page))
        updates.emplace_back(field, decodeField(*field, payload));
    return updates;
}

}  // namespace ambrel
