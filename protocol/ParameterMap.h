#pragma once

// The parameter map: one row per field of the four pages (102 in all). The codec, the parameter
// file, the virtual controller and the page layout all loop over this table. The rows stand in
// parameter-file order (section by section, key by key); wire order is given by wireOffset.

#include <cstddef>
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

struct ParameterField {
    Page page;
    std::string_view key;  // parameter-file key within the page's section ("LBP", "SDS100")
    FieldKind kind;
    std::string_view label;  // the page's label text exactly as shown; the row label where one
                             // label serves several controls ("Assit0:", "Start(Kg):")
    std::string_view
        columnLabel;  // the column label for such rows ("Limit Current(%)", "Spd40"), else empty
    std::string_view unit;  // text shown after the field ("mV", "×10mS"), else empty
    int row;                // place on the page: rows top to bottom ...
    int column;             // ... and the field's column within its row, from 0
                            // (see "Page layout" above)
    int wireOffset;         // payload byte (the first of a word)
    WireRule rule;
    int listOffset;                           // ListOffset / ListByDisplay
    std::span<const std::string_view> items;  // list items at start-up; empty for entries
    int initialPosition;                      // list position at start-up, -1 for none
    std::string_view initialText;  // text at start-up: "0" for entries, a list's shown text
    bool valueIsText;              // the list's text, not its position, is the value ("LBP")
    int legacyDefault;             // value the earlier build's file reader falls back to (10 or 0)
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
