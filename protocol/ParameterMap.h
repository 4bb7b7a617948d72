#pragma once

// The parameter map: one row per field of the four pages (102 in all). The codec, the parameter
// file, the virtual controller and the page layout all loop over this table. The rows stand in
// parameter-file order (section by section, key by key); wire order is given by wireOffset.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ambrel {

enum class Page : int { Basic = 0, PedalAssist = 1, ThrottleHandle = 2, Torque = 3 };
inline constexpr int kPageCount = 4;

// Read from the page's row (PageTable.h).
// Tab caption and parameter-file section of a page: "Basic", "Pedal Assist", "Throttle Handle",
// "Torque".
std::string_view pageTitle(Page page);
// Payload length of the page's block: 24, 11, 6, 71.
int blockLength(Page page);
// Block code of the page's block: 0x52 to 0x55.
int blockCode(Page page);

// Page layout. Each page is a grid laid out from its rows alone: row numbers count the page's
// field rows from 0 (top) without gaps, column counts the fields of one row from 0 (left). A
// row's label is shown once, before its first field; fields that share a label carry a
// columnLabel, which the page shows as a heading above that column ("Limit Current(%)",
// "Spd40") or, for a single row, in front of the field ("Min", "Max"). Headings that belong to
// no field (the Torque page's "Delta Voltage:") are the page's own. A unit follows its field.
//   Basic:           LBP, LC, ten "Assit" rows of two columns, WD, SMM, SMS (rows 0 to 14)
//   Pedal Assist:    one field per row, rows 0 to 10 in page order (which is wire order)
//   Throttle Handle: one field per row, rows 0 to 5
//   Torque:          BV; EV0 and EV1 on one row; four rows of two delta voltages (DV0..DV3 left,
//                    DV4..DV7 right); SBT; eight grid rows of six columns (rows 0 to 14)

enum class FieldKind {
    Entry,         // one-line text field, digits only
    EditableList,  // drop-down list whose text can also be typed
    FixedList,     // drop-down list that only allows picking an item
};

// How a field's value becomes wire bits, and back.
enum class WireRule {
    Number8,            // entry text (or the list's text) as one byte
    Number16,           // entry text as a word, high byte first
    ListOffset,         // byte = position + listOffset; position = byte - listOffset
    ListByDisplay,      // position 0 <-> 0xFF; otherwise as ListOffset
    WheelCode,          // half inches, "700C" is 55
    SpeedMeterModel,    // bits 7 and 6 of the speed-meter byte; position 2 goes out as model 3
    SpeedMeterSignals,  // bits 5 to 0 of the speed-meter byte
};

// What a field accepts: the entry checks' bounds, the wire field's width, or a list's items.
enum class RangeKind {
    Checked,   // the entry checks refuse a value outside the range before a write
    WireOnly,  // nothing checks it: the range is what the wire field carries; other numbers wrap
    Choices,   // a list: its items are the choices, sent by position
};

struct FieldRange {
    RangeKind kind = RangeKind::Choices;
    std::optional<int> lowest{};       // none: no lower bound; none for Choices
    int highest = 0;                   // not for Choices, nor when boundedByMaxCurrent
    bool boundedByMaxCurrent = false;  // the upper bound is the connected controller's maximum
                                       // current (Limited Current)
};

// One field. The defaults describe a plain one-byte entry, so a row names only what differs.
struct ParameterField {
    Page page = Page::Basic;
    std::string_view key{};  // parameter-file key within the page's section ("LBP", "SDS100")
    FieldKind kind = FieldKind::Entry;
    std::string_view label{};  // the page's label text exactly as shown; the row label where one
                               // label serves several controls ("Assit0:", "Start(Kg):")
    std::string_view
        columnLabel{};  // the column label for such rows ("Limit Current(%)", "Spd40"), else empty
    std::string_view unit{};  // text shown after the field ("mV", "×10mS"), else empty
    int row = 0;              // place on the page: rows top to bottom ...
    int column = 0;           // ... and the field's column within its row, from 0
                              // (see "Page layout" above)
    int wireOffset = 0;       // payload byte (the first of a word)
    WireRule rule = WireRule::Number8;
    int listOffset = 0;                         // ListOffset / ListByDisplay
    std::span<const std::string_view> items{};  // list items at start-up; empty for entries
    int initialPosition = -1;                   // list position at start-up, -1 for none
    std::string_view initialText{};  // text at start-up: "0" for entries, a list's shown text
    bool valueIsText = false;        // the list's text, not its position, is the value ("LBP")
    bool itemsFollowNominalVoltage = false;  // the identity replaces the items ("LBP")
    int legacyDefault = 0;  // value the earlier build's file reader falls back to (10 or 0)

    // The field catalogue: what a technician needs to know of the field. FieldCatalogue.h has
    // the texts made from it and the search over it.
    std::string_view name{};  // plain name from the page's words: "Limited Current",
                              // "Assit0 Limit Current", "Delta Voltage 0 - 5 Kg", "CurDecy Spd80"
    std::string_view unitWords{};  // "amperes", "percent of the limited current", "units of 10 ms";
                                   // empty only for lists of named choices
    std::string_view unitSymbol{};  // after a number in messages: "A", "%", "× 10 ms"; empty: none
    FieldRange range{};
    std::string_view description{};  // one or two plain sentences: what the value sets
};

inline constexpr std::size_t kParameterCount = 102;

std::span<const ParameterField> parameterMap();
// The fields of one page, in file order (a contiguous part of the map).
std::span<const ParameterField> pageFields(Page page);
// Index of a row within parameterMap().
std::size_t fieldIndex(const ParameterField& field);
// nullptr when there is no such field.
const ParameterField* findField(Page page, std::string_view key);

// "Assit0: Limit Current(%)", "Limited Current(A):": the label without surrounding blanks, and the
// column label after a blank where the label serves several controls.
std::string accessibleName(const ParameterField& field);

}  // namespace ambrel
