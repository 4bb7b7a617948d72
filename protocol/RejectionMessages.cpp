/*
 * Turns a write acknowledgement's status byte into the message naming the refused field and the
 * entry to focus, and supplies the checksum and success texts. For Basic, Pedal Assist and
 * Throttle Handle the status indexes a table row whose key is resolved through findField. For
 * Torque the message is composed from tag tables by byte position, and the entry is found by wire
 * offset. rejectionFor drops any status outside 0 to blockLength-1 first, so an accepted write,
 * whose status equals the block length, yields no rejection.
 */
#include "protocol/RejectionMessages.h"

#include <array>
#include <span>

namespace ambrel {

namespace {

// The row at index n answers status n, so each table must follow the page's payload byte order.
struct Row {
    std::string_view message;
    std::string_view key;  // the refused field's key on the page
};

// Reordering or removing a row shifts every later status onto the wrong message and field.
constexpr Row kBasicRows[] = {
    {"The Limit Volt setting error,Please reset.", "LBP"},
    {"The Limited Current setting error,Please reset.", "LC"},
    {"The Limit Current0 setting error,Please reset.", "ALC0"},
    {"The Limit Current1 setting error,Please reset.", "ALC1"},
    {"The Limit Current2 setting error,Please reset",
     "ALC2"},  // the one Basic message without a full stop
    {"The Limit Current3 setting error,Please reset.", "ALC3"},
    {"The Limit Current4 setting error,Please reset.", "ALC4"},
    {"The Limit Current5 setting error,Please reset.", "ALC5"},
    {"The Limit Current6 setting error,Please reset.", "ALC6"},
    {"The Limit Current7 setting error,Please reset.", "ALC7"},
    {"The Limit Current8 setting error,Please reset.", "ALC8"},
    {"The Limit Current9 setting error,Please reset.", "ALC9"},
    {"The Limit SPD0 setting error,Please reset.", "ALBP0"},
    {"The Limit SPD1 setting error,Please reset.", "ALBP1"},
    {"The Limit SPDt2 setting error,Please reset.", "ALBP2"},
    {"The Limit SPD3 setting error,Please reset.", "ALBP3"},
    {"The Limit SPD4 setting error,Please reset.", "ALBP4"},
    {"The Limit SPD5 setting error,Please reset.", "ALBP5"},
    {"The Limit SPD6 setting error,Please reset.", "ALBP6"},
    {"The Limit SPD7 setting error,Please reset.", "ALBP7"},
    {"The Limit SPD8 setting error,Please reset.", "ALBP8"},
    {"The Limit SPD9 setting error,Please reset.", "ALBP9"},
    {"The SpdMT setting error,Please reset.", "WD"},
    // The byte carries the model and the signal count; the entry is where a person mends it.
    {"The SpdMeter Signal setting error,Please reset.", "SMS"},
};

constexpr Row kPedalAssistRows[] = {
    {"The Pedal Type setting error,Please reset.", "PT"},
    {"The Disignated Assist setting error,Please reset.", "DA"},
    {"The Speed Limited setting error,Please reset.", "SL"},
    {"The Start Current setting error,Please reset.", "SC"},
    {"The Slow-Start Mode setting error,Please reset.", "SSM"},
    {"The Startup Dgree setting error,Please reset.", "SDN"},
    {"The Work Mode setting error,Please reset.", "WM"},
    {"The Time of stop setting error,Please reset.", "TS"},
    {"The Current Decay setting error,Please reset.", "CD"},
    {"The Stop Decay setting error,Please reset.", "SD"},
    {"The Keep Current setting error,Please reset.", "KC"},
};

constexpr Row kThrottleHandleRows[] = {
    {"The Start Voltage setting error,Please reset.", "SV"},
    {"The End Voltage setting error,Please reset.", "EV"},
    {"The Mode setting error,Please reset.", "MODE"},
    {"The Designated Assist setting error,Please reset.", "DA"},
    {"The Speed Limited setting error,Please reset.", "SL"},
    {"The Start Current setting error,Please reset.", "SC"},
};

// Torque: one tag per byte of the eleven voltage words (high byte, then low byte). A delta tag
// names the upper end of its load range.
constexpr std::array<std::string_view, 22> kTorqueVoltageTags{
    "BaseVH",      "BaseVL",      "ErrorVlowH",  "ErrorVlowL",  "ErrorVhighH", "ErrorVhighL",
    "DeltaV5KgH",  "DeltaV5KgL",  "DeltaV10KgH", "DeltaV10KgL", "DeltaV15KgH", "DeltaV15KgL",
    "DeltaV20KgH", "DeltaV20KgL", "DeltaV30KgH", "DeltaV30KgL", "DeltaV40KgH", "DeltaV40KgL",
    "DeltaV50KgH", "DeltaV50KgL", "DeltaV60KgH", "DeltaV60KgL",
};
// Torque payload layout as the messages see it: bytes 0 to 21 are the voltage words, byte 22 the
// boost time, and from byte 23 a grid stored column by column, eight rows per column.
constexpr int kTorqueBoostTimeByte = 22;
constexpr int kTorqueGridFirstByte = 23;
constexpr int kTorqueGridRows = 8;
constexpr std::array<std::string_view, kTorqueGridRows> kTorqueGridRowTags{
    "StartKg", "FullKg", "ReturnKg", "minCur", "maxCur", "KeepCur", "CurDecay", "StartDegree"};
// The messages number the columns 0 to 25 in steps of 5, while the page heads them Spd0 to Spd100.
constexpr std::array<int, 6> kTorqueGridColumnNumbers{0, 5, 10, 15, 20, 25};
// Grid messages that carry two blanks before "setting".
constexpr std::array<int, 3> kTorqueDoubleBlankStatuses{31, 35, 59};

// Starts with a blank so it can follow a tag directly.
constexpr std::string_view kSettingError = " setting error,Please reset.";

// The entry that shows payload byte `offset`: the field that starts there, or the word that
// ends there.
const ParameterField* fieldAtWireByte(Page page, int offset) {
    // A Number16 field covers its own offset and the next byte, so a status naming either byte of
    // the word focuses the same entry; the first matching field in page order wins, nullptr when
    // none does.
    for (const ParameterField& field : pageFields(page)) {
        if (field.wireOffset == offset) return &field;
        if (field.rule == WireRule::Number16 && field.wireOffset + 1 == offset) return &field;
    }
    return nullptr;
}

// Voltage example: status 7 picks "DeltaV5KgL", giving "The DeltaV5KgL Voltage setting
// error,Please reset."
std::optional<Rejection> torqueRejection(int status) {
    std::string message = "The ";
    if (status < kTorqueBoostTimeByte) {
        message += kTorqueVoltageTags[static_cast<std::size_t>(status)];
        message += " Voltage";
        message += kSettingError;
    } else if (status == kTorqueBoostTimeByte) {
        message += "0BootTime";
        message += kSettingError;
    } else {
        // Grid example: status 42 is cell 19, so row 19 % 8 = 3 ("minCur") and column 19 / 8 = 2
        // (number 10), giving "The minCurS10 setting error,Please reset."
        const int cell = status - kTorqueGridFirstByte;
        message += kTorqueGridRowTags[static_cast<std::size_t>(cell % kTorqueGridRows)];
        message += 'S';
        message += std::to_string(
            kTorqueGridColumnNumbers[static_cast<std::size_t>(cell / kTorqueGridRows)]);
        for (int doubled : kTorqueDoubleBlankStatuses)
            if (status == doubled) message += ' ';
        message += kSettingError;
    }
    return Rejection{std::move(message), fieldAtWireByte(Page::Torque, status)};
}

// Torque has no table because its messages are composed; it and any other page give an empty span.
std::span<const Row> rowsOf(Page page) {
    switch (page) {
        case Page::Basic:
            return kBasicRows;
        case Page::PedalAssist:
            return kPedalAssistRows;
        case Page::ThrottleHandle:
            return kThrottleHandleRows;
        case Page::Torque:
            break;
    }
    return {};
}

}  // namespace

std::optional<Rejection> rejectionFor(Page page, int status) {
    // A negative status or one at the block length or beyond names no payload byte.
    if (status < 0 || status >= blockLength(page)) return std::nullopt;
    if (page == Page::Torque) return torqueRejection(status);
    // Indexing by status assumes the page's table has a row for every payload byte below
    // blockLength.
    const Row& row = rowsOf(page)[static_cast<std::size_t>(status)];
    return Rejection{std::string(row.message), findField(page, row.key)};
}

std::string_view readChecksumMessage(std::uint8_t code) {
    static constexpr std::array<std::string_view, 6> kMessages{
        "Read The Controller Info CheckSum Error",   "Read The Basic Info CheckSum Error",
        "Read The Pedal Assist Info CheckSum Error", "Read The Throttle Handle Info CheckSum Error",
        "Read The Torque Info CheckSum Error",       "Read The Tq Info CheckSum Error"};
    // The six texts follow the codes in order: 0x53, for example, gives index 2, the Pedal Assist
    // text; any other code returns an empty view.
    if (code < 0x51 || code > 0x56) return {};
    return kMessages[static_cast<std::size_t>(code - 0x51)];
}

std::string_view writeChecksumMessage(Page page) {
    static constexpr std::array<std::string_view, kPageCount> kMessages{
        "Write The Basic Info CheckSum Error", "Write The Pedal Assist Info CheckSum Error",
        "Write The Throttle Handle Info CheckSum Error", "Write The Torque Info CheckSum Error"};
    // Indexed by the page's enum value, so the texts must stay in Page order.
    return kMessages[static_cast<std::size_t>(page)];
}

std::string setSuccessfullyMessage(Page page) {
    return std::string(pageTitle(page)) + " Set successfully.";
}

}  // namespace ambrel
