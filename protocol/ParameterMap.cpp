#include "ParameterMap.h"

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

constexpr std::string_view kByDisplay = "By Display's Command";

// The speed grid: eight rows of one quantity, six columns of one speed. Keys are the row's
// prefix followed by the column's suffix ("MAS40").
struct GridRow {
    std::string_view prefix;
    std::string_view label;
};
constexpr std::array<GridRow, 8> kGridRows{{
    {"SS", "Start(Kg):"},
    {"FS", "Full(Kg):"},
    {"RS", "Return(Kg):"},
    {"MIS", "MinCur(%):"},
    {"MAS", "MaxCur(%):"},
    {"KS", "KeepCur(%):"},
    {"CS", "CurDecy:"},
    {"SDS", "StarDegree:"},
}};
constexpr std::array<std::string_view, 6> kGridSuffixes{"0", "20", "40", "60", "80", "100"};

// Delta voltages: the page shows two columns of four; the wire runs through the load ranges.
constexpr std::array<std::string_view, 4> kDeltaLeftLabels{
    "0 - 5 Kg:", "10 - 15 Kg:", "20 - 30 Kg:", "40 - 50 Kg:"};
constexpr std::array<std::string_view, 4> kDeltaRightLabels{
    "5 - 10 Kg:", "15 - 20 Kg:", "30 - 40 Kg:", "50 - 60 Kg:"};

constexpr int kGridFirstByte = 23;

// Owns the generated texts and lists; string_views into a deque's elements stay valid.
class MapBuilder {
public:
    std::string_view keep(std::string text) { return m_texts.emplace_back(std::move(text)); }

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

    std::vector<ParameterField> rows;

private:
    std::deque<std::string> m_texts;
    std::deque<std::vector<std::string_view>> m_lists;
};

ParameterField entry(Page page, std::string_view key, std::string_view label, int row,
                     int wireOffset, int legacyDefault) {
    return ParameterField{
        .page = page,
        .key = key,
        .kind = FieldKind::Entry,
        .label = label,
        .columnLabel = {},
        .unit = {},
        .row = row,
        .column = 0,
        .wireOffset = wireOffset,
        .rule = WireRule::Number8,
        .listOffset = 0,
        .items = {},
        .initialPosition = -1,
        .initialText = "0",
        .valueIsText = false,
        .legacyDefault = legacyDefault,
    };
}

ParameterField list(Page page, std::string_view key, FieldKind kind, std::string_view label,
                    int row, int wireOffset, WireRule rule, int listOffset,
                    std::span<const std::string_view> items, int initialPosition) {
    ParameterField field = entry(page, key, label, row, wireOffset, 0);
    field.kind = kind;
    field.rule = rule;
    field.listOffset = listOffset;
    field.items = items;
    field.initialPosition = initialPosition;
    field.initialText = initialPosition >= 0 ? items[static_cast<std::size_t>(initialPosition)]
                                             : std::string_view{};
    return field;
}

ParameterField withColumn(ParameterField field, int column, std::string_view columnLabel = {}) {
    field.column = column;
    field.columnLabel = columnLabel;
    return field;
}

ParameterField withUnit(ParameterField field, std::string_view unit) {
    field.unit = unit;
    return field;
}

ParameterField word(ParameterField field) {
    field.rule = WireRule::Number16;
    return field;
}

void addBasic(MapBuilder& b) {
    constexpr Page P = Page::Basic;
    auto& rows = b.rows;

    ParameterField lbp = list(P, "LBP", FieldKind::EditableList, "Low Battery Protect(V):", 0, 0,
                              WireRule::Number8, 0, kLowBatteryItems, -1);
    lbp.valueIsText = true;
    lbp.legacyDefault = 10;
    rows.push_back(lbp);
    rows.push_back(entry(P, "LC", "Limited Current(A):", 1, 1, 10));

    // Assist levels: one row per level, "Limit Current(%)" in column 0 at byte 2 + i,
    // "Limit Spd(%)" in column 1 at byte 12 + i.
    for (int i = 0; i < 10; ++i) {
        rows.push_back(
            withColumn(entry(P, b.keep("ALC" + std::to_string(i)),
                             b.keep("Assit" + std::to_string(i) + ":"), 2 + i, 2 + i, 10),
                       0, "Limit Current(%)"));
    }
    for (int i = 0; i < 10; ++i) {
        rows.push_back(
            withColumn(entry(P, b.keep("ALBP" + std::to_string(i)),
                             b.keep("Assit" + std::to_string(i) + ":"), 2 + i, 12 + i, 10),
                       1, "Limit Spd(%)"));
    }

    std::vector<std::string> wheel;
    for (int inch = 16; inch <= 27; ++inch) wheel.push_back(std::to_string(inch));
    for (const char* item : {"700C", "28", "29", "30"}) wheel.emplace_back(item);
    ParameterField wd = list(P, "WD", FieldKind::EditableList, "Wheel Diameler(Inch): ", 12, 22,
                             WireRule::WheelCode, 0, b.keepList(std::move(wheel)), -1);
    wd.legacyDefault = 10;
    rows.push_back(wd);

    // Model and signal count share byte 23.
    rows.push_back(list(P, "SMM", FieldKind::FixedList, "Speed Meter Model: ", 13, 23,
                        WireRule::SpeedMeterModel, 0, kSpeedMeterItems, -1));
    ParameterField sms = entry(P, "SMS", "SpdMeter Signal: ", 14, 23, 10);
    sms.rule = WireRule::SpeedMeterSignals;
    rows.push_back(sms);
}

void addPedalAssist(MapBuilder& b, std::span<const std::string_view> assistLevels,
                    std::span<const std::string_view> speedLimits) {
    constexpr Page P = Page::PedalAssist;
    constexpr auto E = FieldKind::EditableList;
    auto& rows = b.rows;

    // File order differs from the page's order; rows follow the page, which is also wire order.
    rows.push_back(
        list(P, "PT", E, "Pedal Type: ", 0, 0, WireRule::ListOffset, 0, kPedalTypeItems, 0));
    ParameterField da = list(P, "DA", E, "Disignated Assist: ", 1, 1, WireRule::ListByDisplay, -1,
                             assistLevels, -1);
    da.initialText = kByDisplay;  // shows the first item's text without selecting it
    rows.push_back(da);
    rows.push_back(
        list(P, "SL", E, "Speed Limited: ", 2, 2, WireRule::ListByDisplay, 14, speedLimits, 0));
    rows.push_back(list(P, "SSM", E, "Slow-Start Mode(1-8): ", 4, 4, WireRule::ListOffset, 1,
                        b.numberedList({}, 1, 8), 0));
    rows.push_back(list(P, "WM", E, "Work Mode(Angular Speed of pedal/wheel*10): ", 6, 6,
                        WireRule::ListByDisplay, 9, b.numberedList("Undeterminated", 10, 80), 0));
    rows.push_back(entry(P, "SC", "Start Current(%): ", 3, 3, 10));
    rows.push_back(entry(P, "SDN", "Startup Dgree(Signal No.): ", 5, 5, 10));
    rows.push_back(entry(P, "TS", "Time of stop(x10ms): ", 7, 7, 10));
    rows.push_back(entry(P, "CD", "Current Decay(1-8): ", 8, 8, 10));
    rows.push_back(entry(P, "SD", "Stop Decay(x10ms): ", 9, 9, 10));
    rows.push_back(entry(P, "KC", "Keep Current(%)", 10, 10, 10));
}

void addThrottleHandle(MapBuilder& b, std::span<const std::string_view> assistLevels,
                       std::span<const std::string_view> speedLimits) {
    constexpr Page P = Page::ThrottleHandle;
    constexpr auto E = FieldKind::EditableList;
    auto& rows = b.rows;

    rows.push_back(entry(P, "SV", "Start Voltage(x100mv): ", 0, 0, 10));
    rows.push_back(entry(P, "EV", "End Voltage(x100mV): ", 1, 1, 10));
    rows.push_back(
        list(P, "MODE", E, "Mode: ", 2, 2, WireRule::ListOffset, 0, kThrottleModeItems, 0));
    rows.push_back(list(P, "DA", E, "Designated Assist: ", 3, 3, WireRule::ListByDisplay, -1,
                        assistLevels, 0));
    rows.push_back(
        list(P, "SL", E, "Speed Limited: ", 4, 4, WireRule::ListByDisplay, 14, speedLimits, 0));
    rows.push_back(entry(P, "SC", "Start Current(%): ", 5, 5, 10));
}

void addTorque(MapBuilder& b) {
    constexpr Page P = Page::Torque;
    auto& rows = b.rows;

    rows.push_back(withUnit(word(entry(P, "BV", "Base Voltage:", 0, 0, 0)), "mV"));
    rows.push_back(
        withUnit(withColumn(word(entry(P, "EV0", "Error Voltage:", 1, 2, 0)), 0, "Min"), "mV"));
    rows.push_back(
        withUnit(withColumn(word(entry(P, "EV1", "Error Voltage:", 1, 4, 0)), 1, "Max"), "mV"));

    // DV0..DV3 are the left column, DV4..DV7 the right one; on the wire the two columns
    // interleave: DV0, DV4, DV1, DV5, DV2, DV6, DV3, DV7 from byte 6 on.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(withUnit(withColumn(word(entry(P, b.keep("DV" + std::to_string(i)),
                                                      kDeltaLeftLabels[static_cast<std::size_t>(i)],
                                                      2 + i, 6 + 4 * i, 0)),
                                           0),
                                "mV"));
    }
    for (int i = 0; i < 4; ++i) {
        rows.push_back(withUnit(
            withColumn(
                word(entry(P, b.keep("DV" + std::to_string(4 + i)),
                           kDeltaRightLabels[static_cast<std::size_t>(i)], 2 + i, 8 + 4 * i, 0)),
                1),
            "mV"));
    }

    rows.push_back(withUnit(entry(P, "SBT", "0 Speed Boost Time:", 6, 22, 0), "×10mS"));

    // The grid: keys run row by row, the wire runs column by column.
    for (int r = 0; r < 8; ++r) {
        const GridRow& gridRow = kGridRows[static_cast<std::size_t>(r)];
        for (int c = 0; c < 6; ++c) {
            std::string_view suffix = kGridSuffixes[static_cast<std::size_t>(c)];
            rows.push_back(
                withColumn(entry(P, b.keep(std::string(gridRow.prefix) + std::string(suffix)),
                                 gridRow.label, 7 + r, kGridFirstByte + 8 * c + r, 0),
                           c, b.keep("Spd" + std::string(suffix))));
        }
    }
}

struct Map {
    MapBuilder builder;
    std::array<std::span<const ParameterField>, kPageCount> pages;

    Map() {
        auto assistLevels = builder.numberedList(kByDisplay, 0, 9);
        auto speedLimits = builder.numberedList(kByDisplay, 15, 40, "Km/H");

        std::array<std::size_t, kPageCount + 1> starts{};
        starts[0] = 0;
        addBasic(builder);
        starts[1] = builder.rows.size();
        addPedalAssist(builder, assistLevels, speedLimits);
        starts[2] = builder.rows.size();
        addThrottleHandle(builder, assistLevels, speedLimits);
        starts[3] = builder.rows.size();
        addTorque(builder);
        starts[4] = builder.rows.size();

        std::span<const ParameterField> all(builder.rows);
        for (std::size_t p = 0; p < kPageCount; ++p)
            pages[p] = all.subspan(starts[p], starts[p + 1] - starts[p]);
    }
};

const Map& theMap() {
    static const Map map;
    return map;
}

}  // namespace

std::span<const ParameterField> parameterMap() { return theMap().builder.rows; }

std::span<const ParameterField> pageFields(Page page) {
    return theMap().pages[static_cast<std::size_t>(page)];
}

std::size_t fieldIndex(const ParameterField& field) {
    return static_cast<std::size_t>(&field - parameterMap().data());
}

const ParameterField* findField(Page page, std::string_view key) {
    for (const ParameterField& field : pageFields(page))
        if (field.key == key) return &field;
    return nullptr;
}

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
