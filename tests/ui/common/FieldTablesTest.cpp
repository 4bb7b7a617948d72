// The tables that describe a field beside the parameter map, joined to it in one place: the
// objectNames, the entry checks and the refusal messages name their fields by page and key, so a
// key that is mistyped or a row that is missing shows here rather than as a field that a check,
// a refusal or a widget silently passes by.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "protocol/EntryChecks.h"
#include "protocol/PageTable.h"
#include "protocol/ParameterMap.h"
#include "protocol/RejectionMessages.h"
#include "ui/common/ObjectNames.h"

namespace ambrel::test {
namespace {

constexpr int kMaxCurrent = 20;

bool names(const std::vector<EntryCheckFailure>& failures, const ParameterField& field) {
    return std::any_of(failures.begin(), failures.end(),
                       [&](const EntryCheckFailure& failure) { return failure.field == &field; });
}

// Every checked entry at the lowest value its check accepts: no check fails.
ParameterSet valuesWithinEveryCheck() {
    ParameterSet values;
    for (const ParameterField& field : parameterMap())
        if (field.range.kind == RangeKind::Checked)
            values[field].text = std::to_string(field.range.lowest.value_or(0));
    return values;
}

TEST(FieldTables, everyFieldHasItsObjectNameUnderItsPageAndKey) {
    std::set<QString> seen;
    for (const ParameterField& field : parameterMap()) {
        const QString name = objectName(field.page, field.key);
        EXPECT_FALSE(name.isEmpty()) << field.key;
        EXPECT_EQ(name, objectName(field)) << field.key;
        EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
    }
}

// A field the map calls checked is checked by its page's Write (and by Write Flash for the pages
// it writes); no other field is.
TEST(FieldTables, theEntryChecksCheckExactlyTheFieldsTheMapCallsChecked) {
    const ParameterSet within = valuesWithinEveryCheck();
    for (EntryCheckList list :
         {EntryCheckList::Basic, EntryCheckList::PedalAssist, EntryCheckList::ThrottleHandle,
          EntryCheckList::Torque, EntryCheckList::WriteFlash})
        ASSERT_TRUE(entryCheckFailures(list, within, kMaxCurrent).empty());

    for (const ParameterField& field : parameterMap()) {
        if (field.kind != FieldKind::Entry) continue;
        const bool checked = field.range.kind == RangeKind::Checked;
        ParameterSet values = within;
        if (checked) {
            const int highest = field.range.boundedByMaxCurrent ? kMaxCurrent : field.range.highest;
            values[field].text = std::to_string(highest + 1);
        } else {
            values[field].text = "x";
        }
        const EntryCheckList own = entryCheckListFor(field.page);
        EXPECT_EQ(names(entryCheckFailures(own, values, kMaxCurrent), field), checked)
            << pageTitle(field.page) << " " << field.key;
        const bool writtenByFlash = field.page != Page::Torque;
        EXPECT_EQ(names(entryCheckFailures(EntryCheckList::WriteFlash, values, kMaxCurrent), field),
                  checked && writtenByFlash)
            << pageTitle(field.page) << " " << field.key;
    }
}

// Each payload byte a controller can refuse names a field of that page that the byte carries,
// and the field's widget exists to take the focus.
TEST(FieldTables, everyRefusedByteNamesTheFieldThatCarriesIt) {
    for (Page page : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque}) {
        std::set<const ParameterField*> named;
        for (int status = 0; status < blockLength(page); ++status) {
            const std::optional<Rejection> rejection = rejectionFor(page, status);
            ASSERT_TRUE(rejection.has_value()) << pageTitle(page) << " byte " << status;
            ASSERT_NE(rejection->field, nullptr) << pageTitle(page) << " byte " << status;
            const ParameterField& field = *rejection->field;
            const int width = field.rule == WireRule::Number16 ? 2 : 1;
            EXPECT_EQ(field.page, page) << status;
            EXPECT_TRUE(field.wireOffset <= status && status < field.wireOffset + width)
                << pageTitle(page) << " byte " << status << " names " << field.key;
            EXPECT_FALSE(rejection->message.empty());
            EXPECT_FALSE(objectName(field).isEmpty());
            named.insert(&field);
        }
        EXPECT_FALSE(rejectionFor(page, blockLength(page)).has_value()) << pageTitle(page);
        // A field that no byte names shares its byte with one that is named.
        for (const ParameterField& field : pageFields(page)) {
            if (named.contains(&field)) continue;
            EXPECT_TRUE(std::any_of(
                named.begin(), named.end(),
                [&](const ParameterField* other) { return other->wireOffset == field.wireOffset; }))
                << pageTitle(page) << " " << field.key << ": no refusal names it";
        }
    }
}

}  // namespace
}  // namespace ambrel::test
