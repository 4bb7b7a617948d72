/*
 * Tests that the entry checks refuse a bad entry and name it, and that judging a field as it is
 * typed agrees with its page's write. Each case starts from passingValues, changes one field's
 * text, then runs checkEntries with a list and a maximum current. The failure must carry its kind,
 * the field and the bounds it gives to the caller. TypedRange walks every entry in the catalogue
 * and compares refusedForRange with the write's verdict. That verdict comes from the entry checks
 * for checked ranges and from encodeErrors for the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "protocol/BlockCodec.h"
#include "protocol/EntryChecks.h"
#include "protocol/PageTable.h"

namespace ambrel::test {
namespace {

// What a failure tells a caller that does not show the window's boxes: which entry and which
// range, besides the window's own message.
struct FailureCase {
    // The check list to run; it may differ from the page's own list, as the Write Flash rows show.
    EntryCheckList list;
    Page page;
    const char* key;
    const char* text;
    // Becomes the top of the Limited Current range, so a value of 0 makes even "1" too high.
    int maxCurrent;
    EntryCheckFailure::Kind kind;
    // Empty for a range with no lower bound, as with Limited Current, whose rows expect
    // std::nullopt.
    std::optional<int> lowest;
    int highest;
};

// Every entry at 1 passes every check while the maximum current is at least 1.
ParameterSet passingValues() {
    ParameterSet values;
    for (const ParameterField& field : parameterMap())
        if (field.kind == FieldKind::Entry) values[field].text = "1";
    return values;
}

class EntryCheckFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(EntryCheckFailures, nameTheEntryAndItsAcceptedRange) {
    // Starting from values that pass means the changed field is the only possible failure.
    const FailureCase& c = GetParam();
    ParameterSet values = passingValues();
    values.at(c.page, c.key).text = c.text;
    const auto failure = checkEntries(c.list, values, c.maxCurrent);
    // ASSERT rather than EXPECT, so the checks below never dereference an empty optional.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, c.kind);
    // Compared by address, so the failure must point at the catalogue's own field object.
    EXPECT_EQ(failure->field, findField(c.page, c.key));
    EXPECT_EQ(failure->lowest, c.lowest);
    EXPECT_EQ(failure->highest, c.highest);
}

using Kind = EntryCheckFailure::Kind;
// Traced rows: "26" against a maximum of 25 is over by one, so highest is 25. Write Flash with a
// maximum of 0 refuses "1", so highest is 0. Keep Current "0" is below its lowest of 1. "x" is
// NotAnInteger, yet it still reports 0 to 50.
INSTANTIATE_TEST_SUITE_P(Rows, EntryCheckFailures,
                         testing::Values(FailureCase{EntryCheckList::Basic, Page::Basic, "LC", "26",
                                                     25, Kind::OutOfRange, std::nullopt, 25},
                                         FailureCase{EntryCheckList::WriteFlash, Page::Basic, "LC",
                                                     "1", 0, Kind::OutOfRange, std::nullopt, 0},
                                         FailureCase{EntryCheckList::PedalAssist, Page::PedalAssist,
                                                     "SDN", "21", 25, Kind::OutOfRange, 1, 20},
                                         FailureCase{EntryCheckList::WriteFlash, Page::PedalAssist,
                                                     "KC", "0", 25, Kind::OutOfRange, 1, 100},
                                         FailureCase{EntryCheckList::ThrottleHandle,
                                                     Page::ThrottleHandle, "EV", "x", 25,
                                                     Kind::NotAnInteger, 0, 50},
                                         FailureCase{EntryCheckList::Torque, Page::Torque, "EV0",
                                                     "5001", 25, Kind::OutOfRange, 0, 5000}));

// Base Voltage at 9999 passes Write Flash, whose list does not reach the Torque page, but fails
// the Torque page's own list.
TEST(EntryCheckLists, torqueEntriesAreNotCheckedByWriteFlashButByTheirOwnWrite) {
    ParameterSet values = passingValues();
    values.at(Page::Torque, "BV").text = "9999";
    EXPECT_FALSE(checkEntries(EntryCheckList::WriteFlash, values, 25));
    const auto failure = checkEntries(entryCheckListFor(Page::Torque), values, 25);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "The BaseVoltage of  is out of range,Please input again.");
}

// Judging a field as it is typed gives the write's own verdict: at each bound of every checked
// entry, and at the edge of the wire field of every other entry.
TEST(TypedRange, refusesWhatTheWriteOfItsPageRefuses) {
    constexpr int kMaxCurrent = 25;
    for (const ParameterField& field : parameterMap()) {
        if (field.kind != FieldKind::Entry) continue;
        // Fields bounded by the maximum current take 25 as their top, as the checks do with
        // kMaxCurrent.
        const int highest = field.range.boundedByMaxCurrent ? kMaxCurrent : field.range.highest;
        // With no lower bound, 0 is the lowest value the digits-only text can hold.
        const int lowest = field.range.lowest.value_or(0);
        // Both sides of each bound. For example, lowest 1 and highest 20 give 0, 1, 20 and 21.
        for (const int value : {lowest - 1, lowest, highest, highest + 1}) {
            if (value < 0) continue;  // digits only
            ParameterSet values = passingValues();
            values[field].text = std::to_string(value);
            // A checked field is judged by its page's entry-check list. Any other field is judged
            // by whether the page's encoding reports an error naming this very field.
            const bool writeRefuses =
                field.range.kind == RangeKind::Checked
                    ? checkEntries(entryCheckListFor(field.page), values, kMaxCurrent).has_value()
                    : [&] {
                          const auto errors = encodeErrors(field.page, values);
                          return std::any_of(
                              errors.begin(), errors.end(),
                              [&](const FieldError& e) { return e.field == &field; });
                      }();
            // The message names the key, page and value, so a mismatch in the loop can be traced
            // to one probe.
            EXPECT_EQ(refusedForRange(field, values[field].text, kMaxCurrent), writeRefuses)
                << field.key << " (" << pageTitle(field.page) << ") " << value;
        }
    }
}

struct TypedCase {
    Page page;
    const char* key;
    const char* text;
    // Empty when the maximum current is not yet known; Limited Current at "200" is then not
    // refused.
    std::optional<int> maxCurrent;
    bool refused;
};
// Lets gtest print a case as key and text instead of raw bytes.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.key << " " << c.text; }

class TypedRanges : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedRanges, judgeTheTextAsItStands) {
    const TypedCase& c = GetParam();
    // Judges the raw text with no write, so partial or padded input can be tested on its own.
    EXPECT_EQ(refusedForRange(*findField(c.page, c.key), c.text, c.maxCurrent), c.refused);
}

// Cases: "0050" is read as 50, and eleven digits for Base Voltage are refused. Low Battery is a
// list whose typed text is judged, so "256" is refused and "48" is not. "Unknown" for PT passes
// because a list of that kind is judged by its position, not its text.
INSTANTIATE_TEST_SUITE_P(
    , TypedRanges,
    testing::Values(TypedCase{Page::PedalAssist, "SC", "", 25, false},      // still being typed
                    TypedCase{Page::PedalAssist, "SC", "0050", 25, false},  // by meaning
                    TypedCase{Page::Torque, "BV", "99999999999", 25, true},
                    TypedCase{Page::Basic, "LC", "200", std::nullopt, false},
                    TypedCase{Page::Basic, "LBP", "256", 25, true},  // a list whose text counts
                    TypedCase{Page::Basic, "LBP", "48", 25, false},
                    TypedCase{Page::PedalAssist, "PT", "Unknown", 25, false}));  // by position

}  // namespace
}  // namespace ambrel::test
