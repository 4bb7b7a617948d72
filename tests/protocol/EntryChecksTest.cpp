#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "protocol/EntryChecks.h"

namespace ambrel::test {
namespace {

// What a failure tells a caller that does not show the window's boxes: which entry and which
// range, besides the window's own message.
struct FailureCase {
    EntryCheckList list;
    Page page;
    const char* key;
    const char* text;
    int maxCurrent;
    EntryCheckFailure::Kind kind;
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
    const FailureCase& c = GetParam();
    ParameterSet values = passingValues();
    values.at(c.page, c.key).text = c.text;
    const auto failure = checkEntries(c.list, values, c.maxCurrent);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, c.kind);
    EXPECT_EQ(failure->field, findField(c.page, c.key));
    EXPECT_EQ(failure->lowest, c.lowest);
    EXPECT_EQ(failure->highest, c.highest);
}

using Kind = EntryCheckFailure::Kind;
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

TEST(EntryCheckLists, torqueEntriesAreNotCheckedByWriteFlashButByTheirOwnWrite) {
    ParameterSet values = passingValues();
    values.at(Page::Torque, "BV").text = "9999";
    EXPECT_FALSE(checkEntries(EntryCheckList::WriteFlash, values, 25));
    const auto failure = checkEntries(entryCheckListFor(Page::Torque), values, 25);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "The BaseVoltage of  is out of range,Please input again.");
}

}  // namespace
}  // namespace ambrel::test
