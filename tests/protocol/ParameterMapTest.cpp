/*
 * Checks the static parameter map and the default ParameterSet built from it, page by page. The
 * tests cover field counts and their order across all pages, and that each payload byte of a
 * page's block has exactly one writing field. They also cover key lookup, grid placement and
 * chosen landmark fields, plus torque wire rules and units, the starting text and selection of
 * entries and lists, list contents, legacy defaults and accessible names. Each test reads only
 * parameterMap(), pageFields(), findField() and a fresh ParameterSet, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel::test {
namespace {

// Order matters to pagesHoldTheirFieldsInFileOrder: fieldIndex must keep counting across pages in
// this order, so Basic takes 0–24 and PedalAssist starts at 25.
constexpr Page kPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

// Number16 fields fill two payload bytes and every other rule fills one, so a Number16 at
// wireOffset 10 writes bytes 10 and 11.
int wireWidth(const ParameterField& field) { return field.rule == WireRule::Number16 ? 2 : 1; }

TEST(ParameterMap, pagesHoldTheirFieldsInFileOrder) {
    // The four counts add up to 102; each page's size is checked against its count, and the whole
    // map against kParameterCount.
    const std::map<Page, std::size_t> counts{
        {Page::Basic, 25}, {Page::PedalAssist, 11}, {Page::ThrottleHandle, 6}, {Page::Torque, 60}};
    ASSERT_EQ(parameterMap().size(), kParameterCount);
    std::size_t next = 0;
    for (Page page : kPages) {
        auto fields = pageFields(page);
        EXPECT_EQ(fields.size(), counts.at(page)) << pageTitle(page);
        for (const ParameterField& field : fields) {
            EXPECT_EQ(field.page, page);
            // next is not reset per page, so the index is global and must run without a gap from
            // one page into the next.
            EXPECT_EQ(fieldIndex(field), next++);
        }
    }
    EXPECT_EQ(parameterMap().front().key, "LBP");
    EXPECT_EQ(pageFields(Page::PedalAssist)[3].key, "SSM");
    EXPECT_EQ(parameterMap().back().key, "SDS100");
}

// Every payload byte is written by exactly one field; only the speed-meter byte is shared, by
// the model and the signal count.
TEST(ParameterMap, everyPayloadByteIsCoveredOnce) {
    for (Page page : kPages) {
        // One list of writer keys per byte of the page block; ASSERT_LT stops a field reaching
        // past blockLength before it can index outside this vector.
        std::vector<std::vector<std::string_view>> writers(
            static_cast<std::size_t>(blockLength(page)));
        for (const ParameterField& field : pageFields(page)) {
            for (int b = 0; b < wireWidth(field); ++b) {
                const int byte = field.wireOffset + b;
                ASSERT_GE(byte, 0);
                ASSERT_LT(byte, blockLength(page)) << field.key;
                writers[static_cast<std::size_t>(byte)].push_back(field.key);
            }
        }
        for (std::size_t byte = 0; byte < writers.size(); ++byte) {
            // Basic byte 23 is the one shared byte, and the vector comparison also requires SMM to
            // come before SMS in map order.
            if (page == Page::Basic && byte == 23)
                EXPECT_EQ(writers[byte], (std::vector<std::string_view>{"SMM", "SMS"}));
            else
                EXPECT_EQ(writers[byte].size(), 1u) << pageTitle(page) << " byte " << byte;
        }
    }
}

TEST(ParameterMap, keysAreUniquePerSectionAndLeadToTheirField) {
    for (Page page : kPages) {
        std::set<std::string_view> keys;
        for (const ParameterField& field : pageFields(page)) {
            EXPECT_TRUE(keys.insert(field.key).second) << field.key;
            // This compares addresses, so findField must return the very entry that pageFields
            // exposes, not a copy of it.
            EXPECT_EQ(findField(page, field.key), &field);
        }
    }
    // Lookup is scoped to one page: a key that exists only on Basic gives nullptr when looked up
    // on Torque.
    EXPECT_EQ(findField(Page::Torque, "LBP"), nullptr);
}

// The page can be laid out from the map: no two fields share a place, and rows run from 0
// without gaps.
TEST(ParameterMap, layoutPlacesEveryFieldOnceWithoutGaps) {
    for (Page page : kPages) {
        std::set<std::pair<int, int>> places;
        std::set<int> rows;
        for (const ParameterField& field : pageFields(page)) {
            // A (row, column) pair may hold only one field per page.
            EXPECT_TRUE(places.insert({field.row, field.column}).second) << field.key;
            rows.insert(field.row);
        }
        EXPECT_EQ(*rows.begin(), 0);
        // With distinct rows starting at 0, the largest row equals the count minus one only when
        // none is skipped; rows {0, 1, 3} give 3 against a count of 3 and fail.
        EXPECT_EQ(*rows.rbegin(), static_cast<int>(rows.size()) - 1) << pageTitle(page);
    }
}

// Expected values for one field, compared member by member in keyLeadsToItsField.
struct Landmark {
    Page page;
    std::string_view key;
    int wireOffset;
    std::string_view label;
    std::string_view columnLabel;
    int row;
    int column;
};

// Keys, wire places and layout where one rule generates many rows or the numbering breaks a
// pattern.
class MapLandmark : public testing::TestWithParam<Landmark> {};

TEST_P(MapLandmark, keyLeadsToItsField) {
    const Landmark& l = GetParam();
    const ParameterField* field = findField(l.page, l.key);
    ASSERT_NE(field, nullptr) << l.key;
    EXPECT_EQ(field->page, l.page);
    EXPECT_EQ(field->key, l.key);
    EXPECT_EQ(field->wireOffset, l.wireOffset);
    EXPECT_EQ(field->label, l.label);
    EXPECT_EQ(field->columnLabel, l.columnLabel);
    EXPECT_EQ(field->row, l.row);
    EXPECT_EQ(field->column, l.column);
}

// Each instance is named by the lambda after its key, so keys here must be unique and usable as
// test names. ALC0–9 take offsets 2–11 and ALBP0–9 take 12–21 on the same rows 2–11, in columns 0
// and 1. DV4 sits at offset 8 before DV1 at 10, so torque numbering does not follow wire order.
INSTANTIATE_TEST_SUITE_P(
    Fields, MapLandmark,
    testing::Values(Landmark{Page::Basic, "ALC0", 2, "Assit0:", "Limit Current(%)", 2, 0},
                    Landmark{Page::Basic, "ALC9", 11, "Assit9:", "Limit Current(%)", 11, 0},
                    Landmark{Page::Basic, "ALBP0", 12, "Assit0:", "Limit Spd(%)", 2, 1},
                    Landmark{Page::Basic, "ALBP9", 21, "Assit9:", "Limit Spd(%)", 11, 1},
                    Landmark{Page::Basic, "WD", 22, "Wheel Diameler(Inch): ", "", 12, 0},
                    Landmark{Page::Basic, "SMS", 23, "SpdMeter Signal: ", "", 14, 0},
                    Landmark{Page::PedalAssist, "KC", 10, "Keep Current(%)", "", 10, 0},
                    Landmark{Page::PedalAssist, "WM", 6,
                             "Work Mode(Angular Speed of pedal/wheel*10): ", "", 6, 0},
                    Landmark{Page::ThrottleHandle, "SC", 5, "Start Current(%): ", "", 5, 0},
                    Landmark{Page::Torque, "EV1", 4, "Error Voltage:", "Max", 1, 1},
                    Landmark{Page::Torque, "DV1", 10, "10 - 15 Kg:", "", 3, 0},
                    Landmark{Page::Torque, "DV4", 8, "5 - 10 Kg:", "", 2, 1},
                    Landmark{Page::Torque, "DV7", 20, "50 - 60 Kg:", "", 5, 1},
                    Landmark{Page::Torque, "SBT", 22, "0 Speed Boost Time:", "", 6, 0},
                    Landmark{Page::Torque, "SS0", 23, "Start(Kg):", "Spd0", 7, 0},
                    Landmark{Page::Torque, "FS40", 40, "Full(Kg):", "Spd40", 8, 2},
                    Landmark{Page::Torque, "MAS40", 43, "MaxCur(%):", "Spd40", 11, 2},
                    Landmark{Page::Torque, "SDS100", 70, "StarDegree:", "Spd100", 14, 5}),
    [](const auto& info) { return std::string(info.param.key); });

// On Torque, offsets below 22 are 16-bit words in mV, and from SBT at 22 onward they are single
// bytes, with no unit except SBT's "×10mS".
TEST(ParameterMap, torqueWordsAndUnits) {
    for (const ParameterField& field : pageFields(Page::Torque)) {
        const bool isWord = field.wireOffset < 22;
        EXPECT_EQ(field.rule, isWord ? WireRule::Number16 : WireRule::Number8) << field.key;
        EXPECT_EQ(field.unit, isWord ? "mV" : field.key == "SBT" ? "×10mS" : "") << field.key;
    }
}

TEST(ParameterMap, listsStartAsThePagesShowThem) {
    for (const ParameterField& field : parameterMap()) {
        // Entry fields carry no items, start as "0" and have no selected position.
        if (field.kind == FieldKind::Entry) {
            EXPECT_TRUE(field.items.empty());
            EXPECT_EQ(field.initialText, "0") << field.key;
            EXPECT_EQ(field.initialPosition, -1);
            continue;
        }
        ASSERT_FALSE(field.items.empty()) << field.key;
        // A list with a starting position must start showing exactly the item at that position.
        if (field.initialPosition >= 0) {
            EXPECT_EQ(field.initialText,
                      field.items[static_cast<std::size_t>(field.initialPosition)])
                << field.key;
        }
    }
    // A default ParameterSet does not simply copy initialText: LBP, WD and SMM start empty, and DA
    // shows the same text on two pages but is selected only on ThrottleHandle.
    const ParameterSet start;
    EXPECT_EQ(start.at(Page::Basic, "LBP"), (FieldValue{"", -1}));
    EXPECT_EQ(start.at(Page::Basic, "WD"), (FieldValue{"", -1}));
    EXPECT_EQ(start.at(Page::Basic, "SMM"), (FieldValue{"", -1}));
    EXPECT_EQ(start.at(Page::PedalAssist, "DA"), (FieldValue{"By Display's Command", -1}));
    EXPECT_EQ(start.at(Page::ThrottleHandle, "DA"), (FieldValue{"By Display's Command", 0}));
    EXPECT_EQ(start.at(Page::PedalAssist, "WM"), (FieldValue{"Undeterminated", 0}));
    EXPECT_EQ(start.at(Page::Torque, "SDS100"), (FieldValue{"0", -1}));
}

TEST(ParameterMap, listItems) {
    auto items = [](Page page, std::string_view key) { return findField(page, key)->items; };
    auto wheel = items(Page::Basic, "WD");
    ASSERT_EQ(wheel.size(), 16u);
    EXPECT_EQ(wheel[0], "16");
    EXPECT_EQ(wheel[11], "27");
    // The wheel list is not purely numeric: "700C" sits between "27" and "28", so positions past
    // 11 are one above a plain inch count.
    EXPECT_EQ(wheel[12], "700C");
    EXPECT_EQ(wheel[13], "28");
    EXPECT_EQ(wheel[15], "30");
    EXPECT_EQ(items(Page::PedalAssist, "DA").size(), 11u);
    EXPECT_EQ(items(Page::PedalAssist, "DA")[10], "9");
    EXPECT_EQ(items(Page::PedalAssist, "SL").size(), 27u);
    EXPECT_EQ(items(Page::PedalAssist, "SL")[26], "40Km/H");
    EXPECT_EQ(items(Page::PedalAssist, "WM").size(), 72u);
    EXPECT_EQ(items(Page::PedalAssist, "WM")[71], "80");
    EXPECT_EQ(items(Page::PedalAssist, "SSM").size(), 8u);
    EXPECT_EQ(items(Page::ThrottleHandle, "SL")[1], "15Km/H");
    EXPECT_EQ(findField(Page::Basic, "SMM")->kind, FieldKind::FixedList);
    EXPECT_TRUE(findField(Page::Basic, "LBP")->valueIsText);
}

// The earlier build's reader falls back to 10 for numbers and the wheel list, 0 for other lists.
TEST(ParameterMap, legacyDefaults) {
    // Nine list fields on the first three pages fall back to 0; every other field there falls back
    // to 10, and Torque is not checked.
    const std::set<std::pair<Page, std::string_view>> zeroKeys{
        {Page::Basic, "SMM"},           {Page::PedalAssist, "PT"},    {Page::PedalAssist, "DA"},
        {Page::PedalAssist, "SL"},      {Page::PedalAssist, "SSM"},   {Page::PedalAssist, "WM"},
        {Page::ThrottleHandle, "MODE"}, {Page::ThrottleHandle, "DA"}, {Page::ThrottleHandle, "SL"}};
    for (const ParameterField& field : parameterMap()) {
        if (field.page == Page::Torque) continue;
        EXPECT_EQ(field.legacyDefault, zeroKeys.contains({field.page, field.key}) ? 0 : 10)
            << field.key;
    }
}

// The label loses its trailing blank, and a column label, when present, follows after one space:
// "Assit3:" plus "Limit Spd(%)".
TEST(ParameterMap, accessibleNamesTrimTheLabelAndAddTheColumn) {
    EXPECT_EQ(accessibleName(*findField(Page::Basic, "WD")), "Wheel Diameler(Inch):");
    EXPECT_EQ(accessibleName(*findField(Page::Basic, "ALBP3")), "Assit3: Limit Spd(%)");
    EXPECT_EQ(accessibleName(*findField(Page::Torque, "EV0")), "Error Voltage: Min");
    EXPECT_EQ(accessibleName(*findField(Page::Torque, "KS80")), "KeepCur(%): Spd80");
}

// SC exists on ThrottleHandle and PedalAssist with separate values. at() throws out_of_range on a
// page without the key, and operator[] by field reaches the same slot as at().
TEST(ParameterSet, sectionsKeepTheirOwnSharedKeys) {
    ParameterSet values;
    values.at(Page::ThrottleHandle, "SC").text = "7";
    EXPECT_EQ(values.at(Page::PedalAssist, "SC").text, "0");
    EXPECT_EQ(values[*findField(Page::ThrottleHandle, "SC")].text, "7");
    EXPECT_THROW(values.at(Page::Basic, "SC"), std::out_of_range);
    EXPECT_NE(values, ParameterSet{});
}

}  // namespace
}  // namespace ambrel::test
