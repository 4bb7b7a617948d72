/*
 * Tests sameMeaning, which compares two values of a field by what they encode to, and differences,
 * which lists the fields whose values differ between two parameter sets. The table covers number
 * texts, list items matched by position and empty selections; a second case holds sameMeaning to
 * the block codec across every field, and the last two pin down the order of differences and how a
 * missing right side counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ValueMeaning.h"
#include "tests/protocol/CodecFixtures.h"

namespace ambrel::test {
namespace {

using test::sendableParameters;

const ParameterField& field(Page page, std::string_view key) {
    const ParameterField* f = findField(page, key);
    // Throws rather than returning null, so a key absent from the map ends the case with an
    // exception naming it.
    if (!f) throw std::out_of_range(std::string(key));
    return *f;
}

struct MeaningCase {
    const char* name;
    Page page;
    const char* key;
    FieldValue a;
    FieldValue b;
    bool same;
    friend void PrintTo(const MeaningCase& c, std::ostream* out) { *out << c.name; }
};

class SameMeaning : public testing::TestWithParam<MeaningCase> {};

TEST_P(SameMeaning, comparesWhatTheFieldMeans) {
    const MeaningCase& c = GetParam();
    // Both orders are checked, so each pair appears in the table once.
    EXPECT_EQ(sameMeaning(field(c.page, c.key), c.a, c.b), c.same);
    EXPECT_EQ(sameMeaning(field(c.page, c.key), c.b, c.a), c.same) << "symmetric";
}

// Entries compare by number, so 0020 equals 20 and +300 equals 300 but empty is not 0; lists
// compare by position, ignoring text; a typed 026 matches item 26 at position 10, while 700C at 12
// differs from 27 at 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameMeaning,
    testing::Values(
        MeaningCase{"leadingZeros", Page::Basic, "LC", {"0020", -1}, {"20", -1}, true},
        MeaningCase{"plusSign", Page::Torque, "BV", {"+300", -1}, {"300", -1}, true},
        MeaningCase{"otherNumber", Page::Basic, "LC", {"21", -1}, {"20", -1}, false},
        MeaningCase{"emptyEntryIsNoZero", Page::Basic, "LC", {"", -1}, {"0", -1}, false},
        MeaningCase{"sameRefusedText", Page::Basic, "LC", {"1a", -1}, {"1a", -1}, true},
        MeaningCase{"lowBatteryText", Page::Basic, "LBP", {"020", -1}, {"20", 2}, true},
        MeaningCase{"lowBatteryEmpty", Page::Basic, "LBP", {"", -1}, {"20", 2}, false},
        MeaningCase{"listByItemNotText", Page::PedalAssist, "PT", {"None", 0}, {"typed", 0}, true},
        MeaningCase{
            "listOtherItem", Page::PedalAssist, "PT", {"None", 0}, {"BB-Sensor-32", 2}, false},
        MeaningCase{"listNoneAgainstItem", Page::PedalAssist, "PT", {"", -1}, {"None", 0}, false},
        MeaningCase{"listPositionOutside", Page::PedalAssist, "PT", {"", 9}, {"", -1}, true},
        MeaningCase{"noSelectionWhateverTheText",
                    Page::PedalAssist,
                    "DA",
                    {"By Display's Command", -1},
                    {"", -1},
                    true},
        MeaningCase{"wheelTypedEqualsListed", Page::Basic, "WD", {"026", -1}, {"26", 10}, true},
        MeaningCase{"wheel700CByPosition", Page::Basic, "WD", {"x", 12}, {"700C", 12}, true},
        MeaningCase{"wheel700CAgainstNumber", Page::Basic, "WD", {"700C", 12}, {"27", 11}, false},
        MeaningCase{"speedMeterModel",
                    Page::Basic,
                    "SMM",
                    {"By Motor Phase", 2},
                    {"By Motor Phase", 2},
                    true},
        MeaningCase{"speedMeterSignals", Page::Basic, "SMS", {"07", -1}, {"7", -1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever two sendable values a field holds, they mean the same exactly when the page's block
// comes out the same: the comparison follows the codec, not the text.
TEST(SameMeaningAgainstCodec, equalMeaningIsEqualWireBytes) {
    for (const ParameterField& f : parameterMap()) {
        std::vector<FieldValue> candidates;
        // Entries and text-valued lists get number texts that pair up as equal or not; other lists
        // get their items by position, at most 14.
        if (f.kind == FieldKind::Entry || f.valueIsText) {
            candidates = {{"0", -1}, {"00", -1}, {"1", -1}, {"01", -1}, {"+1", -1}, {"2", -1}};
        } else {
            for (std::size_t i = 0; i < f.items.size() && i < 14; ++i)
                candidates.push_back({std::string(f.items[i]), static_cast<int>(i)});
        }
        for (const FieldValue& a : candidates) {
            for (const FieldValue& b : candidates) {
                ParameterSet left = sendableParameters();
                ParameterSet right = sendableParameters();
                // Only field f differs between the two sides, so the payloads differ exactly when
                // f's encoding does.
                left[f] = a;
                right[f] = b;
                const EncodeResult encodedLeft = encodeBlock(f.page, left);
                const EncodeResult encodedRight = encodeBlock(f.page, right);
                // Pairs the codec refuses say nothing about meaning and are skipped.
                if (!encodedLeft.ok() || !encodedRight.ok()) continue;
                EXPECT_EQ(sameMeaning(f, a, b), encodedLeft.payload == encodedRight.payload)
                    << f.key << ": '" << a.text << "' against '" << b.text << "'";
            }
        }
    }
}

// LC 000 against 0 means the same and is not listed; BV is on Torque, outside the pages given; SMS
// and PT differ and come in map order, SMS first.
TEST(Differences, listsTheFieldsOfTheGivenPagesThatDifferInMapOrder) {
    ParameterSet pages = sendableParameters();
    ParameterSet file = pages;
    file.at(Page::Basic, "LC") = {"0", -1};  // same meaning as the pages' "0"
    pages.at(Page::Basic, "LC") = {"000", -1};
    file.at(Page::Torque, "BV") = {"300", -1};
    file.at(Page::PedalAssist, "PT") = {"BB-Sensor-32", 2};
    file.at(Page::Basic, "SMS") = {"9", -1};

    const Page withoutTorque[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle};
    const std::vector<FieldDifference> found = differences(pages, file, withoutTorque);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].field->key, "SMS");
    EXPECT_EQ(found[0].left.text, "0");
    EXPECT_EQ(found[0].right.text, "9");
    EXPECT_EQ(found[1].field->key, "PT");
    EXPECT_EQ(found[1].right.position, 2);
}

// A file that lacks a key differs there whatever the controller holds; the pages come in the order
// given.
TEST(Differences, aFieldMissingOnTheRightDiffersEvenWhenItsValuesAgree) {
    const ParameterSet pages = sendableParameters();
    // Both fields are missing on the right although the two sets are equal; BV comes first because
    // Torque is given first.
    const ParameterField* missing[] = {&field(Page::Torque, "BV"), &field(Page::Basic, "LC")};
    const Page torqueFirst[] = {Page::Torque, Page::Basic};

    const std::vector<FieldDifference> found = differences(pages, pages, torqueFirst, missing);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].field->key, "BV");
    EXPECT_EQ(found[1].field->key, "LC");
    EXPECT_TRUE(found[0].rightMissing && found[1].rightMissing);
}

}  // namespace
}  // namespace ambrel::test
