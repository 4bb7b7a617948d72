/*
 * Builds the table of every parameter field on the four pages, once and on first use. For each
 * field it records the file key, the place on the page, the byte on the wire, the list items, the
 * accepted range and the descriptive texts. MapBuilder keeps the generated strings and lists in
 * deques, so the views and spans stored in the fields stay valid as more are added. The add
 * functions push each page's rows in turn, Map records where each page's rows begin, and
 * setInitialTexts fills in the start-up texts last. parameterMap, pageFields, findField and
 * fieldIndex read the finished table, and accessibleName derives a field's name from its label.
 */
#include "protocol/ParameterMap.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace ambrel {

namespace {

// The lists whose items are spelled out. Numbered lists are generated below.
constexpr std::array<std::string_view, 5> kLowBatteryItems{"18", "19", "20", "21", "22"};
constexpr std::array<std::string_view, 3> kSpeedMeterItems{
    "External,Wheel Meter", "Internal,Motor Meter", "By Motor Phase"};
constexpr std::array<std::string_view, 4> kPedalTypeItems{"None", "DH-Sensor-12", "BB-Sensor-32",
                                                          "DoubleSignal-24"};
constexpr std::array<std::string_view, 2> kThrottleModeItems{"Speed", "Current"};

// The first item of both shared numbered lists, and the Pedal Assist page's starting text for
// Disignated Assist.
constexpr std::string_view kByDisplay = "By Display's Command";

// Accepted ranges: the entry checks' bounds, or the wire field's when nothing checks a number.
constexpr FieldRange checked(int lowest, int highest) {
    return {.kind = RangeKind::Checked, .lowest = lowest, .highest = highest};
}
// Sets only the flag and leaves lowest and highest at their defaults. The bound comes from the
// maximum current handed to the entry checks, as PageCommands::passes does.
constexpr FieldRange kUpToMaxCurrent{.kind = RangeKind::Checked, .boundedByMaxCurrent = true};
// WireOnly ranges are just what the field's byte can hold, or, for kAnyWord, its 16-bit word.
constexpr FieldRange kAnyByte{.kind = RangeKind::WireOnly, .lowest = 0, .highest = 255};
constexpr FieldRange kAnyWord{.kind = RangeKind::WireOnly, .lowest = 0, .highest = 65535};
// List fields carry no numeric bounds.
constexpr FieldRange kChoices{.kind = RangeKind::Choices};

// The speed grid: eight rows of one quantity, six columns of one speed. Keys are the row's
// prefix followed by the column's suffix ("MAS40").
struct GridRow {
    std::string_view prefix;
    std::string_view label;
    std::string_view unitWords;
    std::string_view unitSymbol;
    std::string_view setting;  // the description's first words, the column's name follows
};
// A row's index r places its byte within each column on the wire, so reordering these rows moves
// bytes.
constexpr std::array<GridRow, 8> kGridRows{{
    {"SS", "Start(Kg):", "kilograms", "kg", "The pedal load at which torque assistance starts"},
    {"FS", "Full(Kg):", "kilograms", "kg",
     "The pedal load at which torque assistance reaches its full level"},
    {"RS", "Return(Kg):", "kilograms", "kg",
     "The pedal load at which torque assistance returns as the load eases"},
    {"MIS", "MinCur(%):", "percent", "%", "The lowest assist current under torque assistance"},
    {"MAS", "MaxCur(%):", "percent", "%", "The highest assist current under torque assistance"},
    {"KS", "KeepCur(%):", "percent", "%", "The current kept up under torque assistance"},
    {"CS", "CurDecy:", "no unit stated", "", "How the assist current decays"},
    {"SDS", "StarDegree:", "no unit stated", "",
     "How far the pedals turn before torque assistance starts"},
}};
// Each suffix serves both for the key ("MAS40") and, after "Spd", for the column's name ("Spd40").
constexpr std::array<std::string_view, 6> kGridSuffixes{"0", "20", "40", "60", "80", "100"};

// Delta voltages: the page shows two columns of four; the wire runs through the load ranges.
struct DeltaVoltage {
    std::string_view label;
    std::string_view load;  // the label's load range in words
};
// The left column holds the ranges starting at 0, 10, 20 and 40 kg, and the right column the
// ranges in between; addTorque interleaves the two on the wire.
constexpr std::array<DeltaVoltage, 4> kDeltaLeft{{{"0 - 5 Kg:", "0 to 5 kg"},
                                                  {"10 - 15 Kg:", "10 to 15 kg"},
                                                  {"20 - 30 Kg:", "20 to 30 kg"},
                                                  {"40 - 50 Kg:", "40 to 50 kg"}}};
constexpr std::array<DeltaVoltage, 4> kDeltaRight{{{"5 - 10 Kg:", "5 to 10 kg"},
                                                   {"15 - 20 Kg:", "15 to 20 kg"},
                                                   {"30 - 40 Kg:", "30 to 40 kg"},
                                                   {"50 - 60 Kg:", "50 to 60 kg"}}};

// The grid's 48 bytes run from 23 to 70, after the Torque page's bytes 0 to 22. Together they make
// the 71 payload bytes that PageTable gives the Torque block.
constexpr int kGridFirstByte = 23;

// Owns the generated texts and lists; string_views into a deque's elements stay valid.
class MapBuilder {
public:
    // A deque's emplace_back never moves the elements already in it, so views handed out earlier
    // keep pointing at live characters. In a vector, a reallocation could move short strings that
    // are held inline.
    std::string_view keep(std::string text) { return m_texts.emplace_back(std::move(text)); }

    // Each item is kept first, then the vector of views is stored in its own deque. The returned
    // span points into that stored vector, which never moves.
    std::span<const std::string_view> keepList(std::vector<std::string> items) {
        std::vector<std::string_view> views;
        for (auto& item : items) views.push_back(keep(std::move(item)));
        return m_lists.emplace_back(std::move(views));
    }

    // "first" then the numbers from..to, each followed by suffix.
    std::span<const std::string_view> numberedList(std::string_view first, int from, int to,
                                                   std::string_view suffix = {}) {
        std::vector<std::string> items;
        if (!first.empty()) items.emplace_back(first);
        for (int n = from; n <= to; ++n) items.push_back(std::to_string(n) + std::string(suffix));
        return keepList(std::move(items));
    }

    // The fields hold views into the deques, never into this vector, so the vector may grow freely
    // while rows are added.
    std::vector<ParameterField> rows;

private:
    std::deque<std::string> m_texts;
    std::deque<std::vector<std::string_view>> m_lists;
};

// The lists shared by the Pedal Assist and Throttle Handle pages.
struct SharedLists {
    // Built once in Map and given to both pages, so the two pages' assist and speed-limit lists
    // share the same items.
    std::span<const std::string_view> assistLevels;
    std::span<const std::string_view> speedLimits;
};

// Fills wire bytes 0 to 23, the 24 payload bytes of the Basic block: 0 and 1 for the first two
// fields, 2 to 11 and 12 to 21 for the assist levels, 22 for the wheel, and 23 shared by the speed
// meter's two fields.
void addBasic(MapBuilder& b) {
    constexpr Page P = Page::Basic;
    auto& rows = b.rows;

    rows.push_back({
        .page = P,
        .key = "LBP",
        .kind = FieldKind::EditableList,
        .label = "Low Battery Protect(V):",
        .row = 0,
        .wireOffset = 0,
        .items = kLowBatteryItems,
        .valueIsText = true,
        .itemsFollowNominalVoltage = true,
        .legacyDefault = 10,
        .name = "Low Battery Protect",
        .unitWords = "volts",
        .unitSymbol = "V",
        .range = kAnyByte,
        .description = "The battery voltage at which the controller's low-battery protection "
                       "acts; what it then does to the motor depends on the controller's "
                       "firmware. The list offers the voltages that suit the nominal voltage the "
                       "controller reports when it connects; a typed number is sent as it is.",
    });
    rows.push_back({
        .page = P,
        .key = "LC",
        .label = "Limited Current(A):",
        .row = 1,
        .wireOffset = 1,
        .legacyDefault = 10,
        .name = "Limited Current",
        .unitWords = "amperes",
        .unitSymbol = "A",
        .range = kUpToMaxCurrent,
        .description = "The current limit the controller works to, in amperes; the assist "
                       "levels' Limit Current percentages are taken of it. Whether it limits the "
                       "battery or the motor current depends on the controller's firmware.",
    });

    // Assist levels: one row per level, "Limit Current(%)" in column 0 at byte 2 + i,
    // "Limit Spd(%)" in column 1 at byte 12 + i.
    for (int i = 0; i < 10; ++i) {
        // Example: i = 3 makes key "ALC3", label "Assit3:", page row 5 and byte 5. The second loop
        // makes "ALBP3" in the same row, in column 1, at byte 15. The two share a label, so
        // accessibleName tells them apart by the column label.
        const std::string level = std::to_string(i);
        rows.push_back({
            .page = P,
            .key = b.keep("ALC" + level),
            .label = b.keep("Assit" + level + ":"),
            .columnLabel = "Limit Current(%)",
            .row = 2 + i,
            .column = 0,
            .wireOffset = 2 + i,
            .legacyDefault = 10,
            .name = b.keep("Assit" + level + " Limit Current"),
            .unitWords = "percent of the limited current",
            .unitSymbol = "%",
            .range = kAnyByte,
            .description = b.keep("The current limit at assist level " + level +
                                  ", as a percentage of the Limited Current."),
        });
    }
    for (int i = 0; i < 10; ++i) {
        const std::string level = std::to_string(i);
        rows.push_back({
            .page = P,
            .key = b.keep("ALBP" + level),
            .label = b.keep("Assit" + level + ":"),
            .columnLabel = "Limit Spd(%)",
            .row = 2 + i,
            .column = 1,
            .wireOffset = 12 + i,
            .legacyDefault = 10,
            .name = b.keep("Assit" + level + " Limit Spd"),
            .unitWords = "percent",
            .unitSymbol = "%",
            .range = kAnyByte,
            .description = b.keep("The speed limit at assist level " + level +
                                  ", as a percentage; of which speed depends on the "
                                  "controller's firmware."),
        });
    }

    // Sixteen items: 16 to 27, then 700C, 28, 29 and 30, in the order the list shows them.
    std::vector<std::string> wheel;
    for (int inch = 16; inch <= 27; ++inch) wheel.push_back(std::to_string(inch));
    for (const char* item : {"700C", "28", "29", "30"}) wheel.emplace_back(item);
    rows.push_back({
        .page = P,
        .key = "WD",
        .kind = FieldKind::EditableList,
        .label = "Wheel Diameler(Inch): ",
        .row = 12,
        .wireOffset = 22,
        .rule = WireRule::WheelCode,
        .items = b.keepList(std::move(wheel)),
        .legacyDefault = 10,
        .name = "Wheel Diameler",
        .unitWords = "inches",
        .unitSymbol = "in",
        .range = kChoices,
        .description = "The wheel's diameter, which the controller needs to turn wheel or motor "
                       "turns into road speed. It goes to the controller in half inches; 700C "
                       "has a code of its own, and a typed number is sent doubled.",
    });

    // Model and signal count share byte 23.
    rows.push_back({
        .page = P,
        .key = "SMM",
        .kind = FieldKind::FixedList,
        .label = "Speed Meter Model: ",
        .row = 13,
        .wireOffset = 23,
        .rule = WireRule::SpeedMeterModel,
        .items = kSpeedMeterItems,
        .name = "Speed Meter Model",
        .range = kChoices,
        .description = "Where the controller takes its speed signal from: an external wheel "
                       "sensor, a sensor inside the motor, or the motor's phases. It shares its "
                       "byte with the SpdMeter Signal count.",
    });
    // Shares byte 23 with SMM; each of the two has a wire rule of its own for that byte.
    rows.push_back({
        .page = P,
        .key = "SMS",
        .label = "SpdMeter Signal: ",
        .row = 14,
        .wireOffset = 23,
        .rule = WireRule::SpeedMeterSignals,
        .legacyDefault = 10,
        .name = "SpdMeter Signal",
        .unitWords = "speed signals",
        .unitSymbol = "signals",
        .range = checked(1, 36),
        .description = "The number of speed signals the speed meter gives, sent with the Speed "
                       "Meter Model in one byte. How the controller counts them (per wheel or "
                       "motor turn) depends on the sensor and the firmware.",
    });
}

// Fills wire bytes 0 to 10, the block's 11 bytes. The lists are pushed before the entries, so the
// vector's order is not the page's. For every field here the row equals the wireOffset, and those
// two values give the field's place.
void addPedalAssist(MapBuilder& b, const SharedLists& lists) {
    constexpr Page P = Page::PedalAssist;
    constexpr auto E = FieldKind::EditableList;
    auto& rows = b.rows;

    // File order differs from the page's order; rows follow the page, which is also wire order.
    rows.push_back({
        .page = P,
        .key = "PT",
        .kind = E,
        .label = "Pedal Type: ",
        .row = 0,
        .wireOffset = 0,
        .rule = WireRule::ListOffset,
        .items = kPedalTypeItems,
        .initialPosition = 0,
        .name = "Pedal Type",
        .range = kChoices,
        .description = "The kind of pedal sensor fitted to the bike, or None. The controller "
                       "reads the pedal signals according to it.",
    });
    // Position plus listOffset gives the number an item shows: position 1 is "0", and 1 + (-1) =
    // 0.
    rows.push_back({
        .page = P,
        .key = "DA",
        .kind = E,
        .label = "Disignated Assist: ",
        .row = 1,
        .wireOffset = 1,
        .rule = WireRule::ListByDisplay,
        .listOffset = -1,
        .items = lists.assistLevels,
        .initialText = kByDisplay,  // shows the first item's text without selecting it
        .name = "Disignated Assist",
        .unitWords = "assist level",
        .range = kChoices,
        .description = "The assist level used with pedal assist: a fixed level 0 to 9, or By "
                       "Display's Command to follow the level chosen on the display.",
    });
    // Example: position 1 is "15Km/H", and 1 + 14 = 15.
    rows.push_back({
        .page = P,
        .key = "SL",
        .kind = E,
        .label = "Speed Limited: ",
        .row = 2,
        .wireOffset = 2,
        .rule = WireRule::ListByDisplay,
        .listOffset = 14,
        .items = lists.speedLimits,
        .initialPosition = 0,
        .name = "Speed Limited",
        .unitWords = "kilometres per hour",
        .unitSymbol = "km/h",
        .range = kChoices,
        .description = "The speed up to which pedal assist helps: a fixed limit of 15 to 40 km/h, "
                       "or By Display's Command to take the limit from the display.",
    });
    // The items "1" to "8" start at position 0, so 0 + 1 = 1.
    rows.push_back({
        .page = P,
        .key = "SSM",
        .kind = E,
        .label = "Slow-Start Mode(1-8): ",
        .row = 4,
        .wireOffset = 4,
        .rule = WireRule::ListOffset,
        .listOffset = 1,
        .items = b.numberedList({}, 1, 8),
        .initialPosition = 0,
        .name = "Slow-Start Mode",
        .unitWords = "mode number",
        .range = kChoices,
        .description = "How gently the motor starts with pedal assist, as mode 1 to 8. What each "
                       "mode does, and which end is the gentlest, depends on the controller's "
                       "firmware.",
    });
    // Position 0 is "Undeterminated"; position 1 is "10" (1 + 9 = 10), and so on up to position 71
    // for "80".
    rows.push_back({
        .page = P,
        .key = "WM",
        .kind = E,
        .label = "Work Mode(Angular Speed of pedal/wheel*10): ",
        .row = 6,
        .wireOffset = 6,
        .rule = WireRule::ListByDisplay,
        .listOffset = 9,
        .items = b.numberedList("Undeterminated", 10, 80),
        .initialPosition = 0,
        .name = "Work Mode",
        .unitWords = "ratio of pedal to wheel angular speed, times 10",
        .range = kChoices,
        .description = "The ratio of the pedals' to the wheel's angular speed, times 10 (10 to 80 "
                       "stand for 1.0 to 8.0), or Undeterminated. How the controller uses it "
                       "depends on its firmware.",
    });
    rows.push_back({
        .page = P,
        .key = "SC",
        .label = "Start Current(%): ",
        .row = 3,
        .wireOffset = 3,
        .legacyDefault = 10,
        .name = "Start Current",
        .unitWords = "percent",
        .unitSymbol = "%",
        .range = checked(1, 100),
        .description = "The current the motor starts with when pedal assist begins, as a "
                       "percentage; of which current depends on the controller's firmware.",
    });
    rows.push_back({
        .page = P,
        .key = "SDN",
        .label = "Startup Dgree(Signal No.): ",
        .row = 5,
        .wireOffset = 5,
        .legacyDefault = 10,
        .name = "Startup Dgree",
        .unitWords = "sensor signals",
        .unitSymbol = "signals",
        .range = checked(1, 20),
        .description = "How many pedal sensor signals the controller counts before pedal assist "
                       "starts, that is how far the pedals turn first.",
    });
    // Here the check's bounds equal the byte's, 0 to 255.
    rows.push_back({
        .page = P,
        .key = "TS",
        .label = "Time of stop(x10ms): ",
        .row = 7,
        .wireOffset = 7,
        .legacyDefault = 10,
        .name = "Time of stop",
        .unitWords = "units of 10 ms",
        .unitSymbol = "× 10 ms",
        .range = checked(0, 255),
        .description = "How long after the pedal signals stop the controller stops pedal assist, "
                       "in units of 10 ms (255 is 2.55 s).",
    });
    rows.push_back({
        .page = P,
        .key = "CD",
        .label = "Current Decay(1-8): ",
        .row = 8,
        .wireOffset = 8,
        .legacyDefault = 10,
        .name = "Current Decay",
        .unitWords = "level",
        .range = checked(1, 8),
        .description = "How the assist current falls away, as a level from 1 to 8. What each "
                       "level means depends on the controller's firmware.",
    });
    rows.push_back({
        .page = P,
        .key = "SD",
        .label = "Stop Decay(x10ms): ",
        .row = 9,
        .wireOffset = 9,
        .legacyDefault = 10,
        .name = "Stop Decay",
        .unitWords = "units of 10 ms",
        .unitSymbol = "× 10 ms",
        .range = checked(0, 255),
        .description = "How long the assist current takes to die away when pedal assist stops, "
                       "in units of 10 ms (255 is 2.55 s).",
    });
    rows.push_back({
        .page = P,
        .key = "KC",
        .label = "Keep Current(%)",
        .row = 10,
        .wireOffset = 10,
        .legacyDefault = 10,
        .name = "Keep Current",
        .unitWords = "percent",
        .unitSymbol = "%",
        .range = checked(1, 100),
        .description = "The current the controller keeps up during pedal assist, as a "
                       "percentage; of which current, and when it applies, depends on the "
                       "controller's firmware.",
    });
}

// Fills wire bytes 0 to 5, the block's 6 bytes. The keys DA, SL and SC repeat those of the Pedal
// Assist page; findField looks within one page, so they do not clash.
void addThrottleHandle(MapBuilder& b, const SharedLists& lists) {
    constexpr Page P = Page::ThrottleHandle;
    constexpr auto E = FieldKind::EditableList;
    auto& rows = b.rows;

    rows.push_back({
        .page = P,
        .key = "SV",
        .label = "Start Voltage(x100mv): ",
        .row = 0,
        .wireOffset = 0,
        .legacyDefault = 10,
        .name = "Start Voltage",
        .unitWords = "units of 100 mV",
        .unitSymbol = "× 100 mV",
        .range = checked(0, 50),
        .description = "The throttle's signal voltage at which the controller begins to respond, "
                       "in units of 100 mV (50 is 5.0 V).",
    });
    rows.push_back({
        .page = P,
        .key = "EV",
        .label = "End Voltage(x100mV): ",
        .row = 1,
        .wireOffset = 1,
        .legacyDefault = 10,
        .name = "End Voltage",
        .unitWords = "units of 100 mV",
        .unitSymbol = "× 100 mV",
        .range = checked(0, 50),
        .description = "The throttle's signal voltage at which the controller gives full output, "
                       "in units of 100 mV (50 is 5.0 V).",
    });
    rows.push_back({
        .page = P,
        .key = "MODE",
        .kind = E,
        .label = "Mode: ",
        .row = 2,
        .wireOffset = 2,
        .rule = WireRule::ListOffset,
        .items = kThrottleModeItems,
        .initialPosition = 0,
        .name = "Mode",
        .range = kChoices,
        .description = "What the throttle sets: a speed, or a current.",
    });
    // Unlike the Pedal Assist page's row, this one starts at position 0, the By Display's Command
    // item.
    rows.push_back({
        .page = P,
        .key = "DA",
        .kind = E,
        .label = "Designated Assist: ",
        .row = 3,
        .wireOffset = 3,
        .rule = WireRule::ListByDisplay,
        .listOffset = -1,
        .items = lists.assistLevels,
        .initialPosition = 0,
        .name = "Designated Assist",
        .unitWords = "assist level",
        .range = kChoices,
        .description = "The assist level used with the throttle: a fixed level 0 to 9, or By "
                       "Display's Command to follow the level chosen on the display.",
    });
    rows.push_back({
        .page = P,
        .key = "SL",
        .kind = E,
        .label = "Speed Limited: ",
        .row = 4,
        .wireOffset = 4,
        .rule = WireRule::ListByDisplay,
        .listOffset = 14,
        .items = lists.speedLimits,
        .initialPosition = 0,
        .name = "Speed Limited",
        .unitWords = "kilometres per hour",
        .unitSymbol = "km/h",
        .range = kChoices,
        .description = "The speed up to which the throttle drives the bike: a fixed limit of 15 "
                       "to 40 km/h, or By Display's Command to take the limit from the display.",
    });
    rows.push_back({
        .page = P,
        .key = "SC",
        .label = "Start Current(%): ",
        .row = 5,
        .wireOffset = 5,
        .legacyDefault = 10,
        .name = "Start Current",
        .unitWords = "percent",
        .unitSymbol = "%",
        .range = checked(1, 100),
        .description = "The current the motor starts with when the throttle is opened, as a "
                       "percentage; of which current depends on the controller's firmware.",
    });
}

// The offsets leave two bytes for each Number16 field: BV at 0, EV0 at 2, EV1 at 4, and the eight
// delta voltages from 6 to 21. SBT follows at 22 and the grid from 23.
void addTorque(MapBuilder& b) {
    constexpr Page P = Page::Torque;
    auto& rows = b.rows;

    rows.push_back({
        .page = P,
        .key = "BV",
        .label = "Base Voltage:",
        .unit = "mV",
        .row = 0,
        .wireOffset = 0,
        .rule = WireRule::Number16,
        .name = "Base Voltage",
        .unitWords = "millivolts",
        .unitSymbol = "mV",
        .range = checked(0, 5000),
        .description = "The torque sensor's output voltage with no load on the pedals, in "
                       "millivolts: the zero from which the controller measures pedal force.",
    });
    rows.push_back({
        .page = P,
        .key = "EV0",
        .label = "Error Voltage:",
        .columnLabel = "Min",
        .unit = "mV",
        .row = 1,
        .column = 0,
        .wireOffset = 2,
        .rule = WireRule::Number16,
        .name = "Error Voltage Min",
        .unitWords = "millivolts",
        .unitSymbol = "mV",
        .range = checked(0, 5000),
        .description = "The lowest torque sensor voltage the controller takes as sound; below it "
                       "the sensor counts as faulty. What the controller then does depends on "
                       "its firmware.",
    });
    rows.push_back({
        .page = P,
        .key = "EV1",
        .label = "Error Voltage:",
        .columnLabel = "Max",
        .unit = "mV",
        .row = 1,
        .column = 1,
        .wireOffset = 4,
        .rule = WireRule::Number16,
        .name = "Error Voltage Max",
        .unitWords = "millivolts",
        .unitSymbol = "mV",
        .range = kAnyWord,
        .description = "The highest torque sensor voltage the controller takes as sound; above it "
                       "the sensor counts as faulty. What the controller then does depends on "
                       "its firmware.",
    });

    // DV0..DV3 are the left column, DV4..DV7 the right one; on the wire the two columns
    // interleave: DV0, DV4, DV1, DV5, DV2, DV6, DV3, DV7 from byte 6 on.
    auto addDelta = [&](int number, const DeltaVoltage& delta, int row, int column, int byte) {
        // The name drops the label's last character, its colon: "0 - 5 Kg:" gives "Delta Voltage 0
        // - 5 Kg".
        rows.push_back({
            .page = P,
            .key = b.keep("DV" + std::to_string(number)),
            .label = delta.label,
            .unit = "mV",
            .row = row,
            .column = column,
            .wireOffset = byte,
            .rule = WireRule::Number16,
            .name = b.keep("Delta Voltage " +
                           std::string(delta.label.substr(0, delta.label.size() - 1))),
            .unitWords = "millivolts",
            .unitSymbol = "mV",
            .range = kAnyWord,
            .description = b.keep("How much the torque sensor's voltage rises over a pedal load "
                                  "of " +
                                  std::string(delta.load) +
                                  ", in millivolts. With the other seven it describes the "
                                  "sensor's curve from 0 to 60 kg."),
        });
    };
    // Left column: DV0 to DV3 at bytes 6, 10, 14 and 18.
    for (int i = 0; i < 4; ++i)
        addDelta(i, kDeltaLeft[static_cast<std::size_t>(i)], 2 + i, 0, 6 + 4 * i);
    // Right column: DV4 to DV7 at bytes 8, 12, 16 and 20, filling the gaps the left column leaves.
    for (int i = 0; i < 4; ++i)
        addDelta(4 + i, kDeltaRight[static_cast<std::size_t>(i)], 2 + i, 1, 8 + 4 * i);

    // Sits at byte 22, between the last delta voltage's bytes 20 and 21 and the grid's first byte
    // at 23.
    rows.push_back({
        .page = P,
        .key = "SBT",
        .label = "0 Speed Boost Time:",
        .unit = "×10mS",
        .row = 6,
        .wireOffset = 22,
        .name = "0 Speed Boost Time",
        .unitWords = "units of 10 ms",
        .unitSymbol = "× 10 ms",
        .range = kAnyByte,
        .description = "How long the controller boosts the motor when starting from standstill, "
                       "in units of 10 ms (255 is 2.55 s).",
    });

    // The grid: keys run row by row, the wire runs column by column.
    for (int r = 0; r < 8; ++r) {
        const GridRow& gridRow = kGridRows[static_cast<std::size_t>(r)];
        // The row's name is its label up to the first '(' or ':': "MaxCur(%):" gives "MaxCur", and
        // "CurDecy:" gives "CurDecy".
        const std::string_view rowName = gridRow.label.substr(0, gridRow.label.find_first_of("(:"));
        for (int c = 0; c < 6; ++c) {
            const std::string column =
                "Spd" + std::string(kGridSuffixes[static_cast<std::size_t>(c)]);
            // Example: r = 4 (MAS) and c = 2 give key "MAS40", page row 11, column 2, byte 23 + 8
            // × 2 + 4 = 43, and name "MaxCur Spd40". Each column's eight rows take eight
            // consecutive bytes.
            rows.push_back({
                .page = P,
                .key = b.keep(std::string(gridRow.prefix) +
                              std::string(kGridSuffixes[static_cast<std::size_t>(c)])),
                .label = gridRow.label,
                .columnLabel = b.keep(column),
                .row = 7 + r,
                .column = c,
                .wireOffset = kGridFirstByte + 8 * c + r,
                .name = b.keep(std::string(rowName) + " " + column),
                .unitWords = gridRow.unitWords,
                .unitSymbol = gridRow.unitSymbol,
                .range = kAnyByte,
                .description = b.keep(std::string(gridRow.setting) + ", in the " + column +
                                      " column. The columns Spd0 to Spd100 set it for six "
                                      "speeds; how the controller uses them depends on its "
                                      "firmware."),
            });
        }
    }
}

// What every row's start-up text follows from: "0" in an entry, the item shown by a list with a
// position; a list without one shows the text its row gives.
void setInitialTexts(std::vector<ParameterField>& rows) {
    // Runs after every page has been added, and replaces any text a row set for an entry. A list's
    // position indexes its items directly, so it has to lie within them. For example, Speed
    // Limited's position 0 gives "By Display's Command".
    for (ParameterField& field : rows) {
        if (field.kind == FieldKind::Entry)
            field.initialText = "0";
        else if (field.initialPosition >= 0)
            field.initialText = field.items[static_cast<std::size_t>(field.initialPosition)];
    }
}

struct Map {
    MapBuilder builder;
    std::array<std::span<const ParameterField>, kPageCount> pages;

    Map() {
        // Both shared lists are built before any page is added: 11 assist items and 27 speed
        // items.
        const SharedLists lists{.assistLevels = builder.numberedList(kByDisplay, 0, 9),
                                .speedLimits = builder.numberedList(kByDisplay, 15, 40, "Km/H")};

        // starts[p] is where page p's rows begin. The add calls run in Page order because pages is
        // indexed by the Page value. The pages add 25, 11, 6 and 60 rows, so starts ends as 0, 25,
        // 36, 42, 102.
        std::array<std::size_t, kPageCount + 1> starts{};
        starts[0] = 0;
        addBasic(builder);
        starts[1] = builder.rows.size();
        addPedalAssist(builder, lists);
        starts[2] = builder.rows.size();
        addThrottleHandle(builder, lists);
        starts[3] = builder.rows.size();
        addTorque(builder);
        starts[4] = builder.rows.size();
        setInitialTexts(builder.rows);

        // The spans are taken only after the last push_back, since any later growth of rows could
        // move its elements away from them.
        std::span<const ParameterField> all(builder.rows);
        for (std::size_t p = 0; p < kPageCount; ++p)
            pages[p] = all.subspan(starts[p], starts[p + 1] - starts[p]);
    }
};

const Map& theMap() {
    // Built on the first call; the language makes this first initialization happen once, even when
    // several threads call at the same time.
    static const Map map;
    return map;
}

}  // namespace

// Every field in build order (Basic, Pedal Assist, Throttle Handle, Torque), 102 in all.
std::span<const ParameterField> parameterMap() { return theMap().builder.rows; }

std::span<const ParameterField> pageFields(Page page) {
    return theMap().pages[static_cast<std::size_t>(page)];
}

std::size_t fieldIndex(const ParameterField& field) {
    // The field's position in parameterMap, found by pointer difference. Only a reference into the
    // table itself, such as the functions here return, gives a meaningful index.
    return static_cast<std::size_t>(&field - parameterMap().data());
}

const ParameterField* findField(Page page, std::string_view key) {
    // Keys compare exactly, letter case included, and only within the given page.
    for (const ParameterField& field : pageFields(page))
        if (field.key == key) return &field;
    return nullptr;
}

// Example: "Speed Meter Model: " gives "Speed Meter Model:", and ALC3 gives "Assit3: Limit
// Current(%)"; the colon stays.
std::string accessibleName(const ParameterField& field) {
    std::string_view label = field.label;
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    std::string name(label);
    if (!field.columnLabel.empty()) {
        name += ' ';
        name += field.columnLabel;
    }
    return name;
}

}  // namespace ambrel
