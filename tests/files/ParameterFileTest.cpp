/*
 * Tests the parameter file under the Ambrel and legacy profiles: what writeParameterFile stores,
 * what readParameterFile loads or falls back to, and what parameterFileGaps reports. Helpers give
 * every field a distinct value and then build the exact text a new file should hold, so the
 * writer's output can be compared byte for byte. Write tests cover section order, CRLF line ends,
 * lists stored as positions, saves refused on non-integer text, and foreign content kept. Read
 * tests load small files and check each field's value or default under both profiles. Each test
 * works in its own TempFolder file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "files/IniFile.h"
#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

using test::TempFolder;

// Entries, and lists flagged valueIsText (such as LBP), are stored as their text; every other list
// is stored as its item position. distinctValues and storedText both use this, so the expected
// text follows the same rule the writer is checked against.
bool storesNumber(const ParameterField& field) {
    return field.kind == FieldKind::Entry || field.valueIsText;
}

// FieldValue in a form GoogleTest prints.
std::pair<std::string, int> shown(const FieldValue& value) { return {value.text, value.position}; }

// A set in which every field holds a value of its own (seed shifts them), lists on a listed item.
ParameterSet distinctValues(int seed) {
    ParameterSet values;
    // n is incremented before each field, so the first field gets seed + 1; with seed 0 the fields
    // in map order get "1", "2", "3" and so on.
    int n = seed;
    for (const ParameterField& field : parameterMap()) {
        ++n;
        if (storesNumber(field)) {
            values[field] = FieldValue{std::to_string(n), -1};
        } else {
            // For a list, n modulo the item count picks the item, and the item's own text goes
            // with it, so text and position agree; for example, n = 17 with 16 items picks
            // position 1.
            const int position = n % static_cast<int>(field.items.size());
            values[field] =
                FieldValue{std::string(field.items[static_cast<std::size_t>(position)]), position};
        }
    }
    return values;
}

// Splits only on CRLF, so a lone "\n" stays inside a line. Text that ends in CRLF yields no empty
// last line because the loop stops once `at` reaches the end: "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The value a field of `values` is stored as.
std::string storedText(const ParameterField& field, const ParameterSet& values) {
    // List positions are written in decimal, so position 12 becomes "12" and no selection (-1)
    // becomes "-1".
    return storesNumber(field) ? values[field].text : std::to_string(values[field].position);
}

// The key lines of one page as a new file holds them, optionally without one key.
std::string pageLines(Page page, const ParameterSet& values, std::string_view except = {}) {
    // When `except` names a key, that key's line is left out, which mimics a file that lacks one
    // key.
    std::string text;
    for (const ParameterField& field : pageFields(page)) {
        if (field.key != except)
            text += std::string(field.key) + "=" + storedText(field, values) + "\r\n";
    }
    return text;
}

// Each of the profile's pages becomes a "[title]" line followed by its key lines, all ending in
// CRLF. This is the whole text expected from saving into a file that did not exist.
std::string newFileText(const BuildProfile& profile, const ParameterSet& values) {
    std::string text;
    for (Page page : profile.pages)
        text += "[" + std::string(pageTitle(page)) + "]\r\n" + pageLines(page, values);
    return text;
}

// m_folder is declared before m_file, so it is built first and m_file's initializer can use its
// path. The file itself exists only once a test writes or puts it.
class ParameterFileTest : public ::testing::Test {
protected:
    // values is taken by copy, so the caller's starting set shows which fields a read leaves
    // untouched; readParameterFile fills the copy in place, and the copy is returned.
    ParameterSet load(const BuildProfile& profile, ParameterSet values = {}) {
        readParameterFile(m_file, profile, values);
        return values;
    }

    TempFolder m_folder;
    QString m_file = m_folder.path("pages.el");
};

// ---- Writing --------------------------------------------------------------------------------

TEST_F(ParameterFileTest, newFileHoldsThePagesSectionBySectionInMapOrder) {
    const ParameterSet values = distinctValues(0);
    ASSERT_TRUE(writeParameterFile(m_file, values, ambrelProfile()).ok());
    const std::string text = TempFolder::take(m_file);

    const std::vector<std::string> lines = linesOf(text);
    // Ambrel's four section title lines plus its 102 key lines.
    ASSERT_EQ(lines.size(), 4u + 102u);
    EXPECT_EQ(lines.front(), "[Basic]");
    EXPECT_EQ(lines[1], "LBP=" + values.at(Page::Basic, "LBP").text);
    // SDS100 on the Torque page is the last key of the last section.
    EXPECT_EQ(lines.back(), "SDS100=" + values.at(Page::Torque, "SDS100").text);
    // The last line also ends in CRLF, which linesOf would not reveal.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text, newFileText(ambrelProfile(), values));
}

TEST_F(ParameterFileTest, legacyNewFileHoldsThreeSections) {
    const ParameterSet values = distinctValues(3);
    ASSERT_TRUE(writeParameterFile(m_file, values, legacyProfile()).ok());
    const std::string text = TempFolder::take(m_file);
    // Three section title lines and 42 keys, because the legacy profile has no Torque page.
    EXPECT_EQ(linesOf(text).size(), 3u + 42u);
    EXPECT_EQ(text, newFileText(legacyProfile(), values));
}

TEST_F(ParameterFileTest, listsAreStoredAsTheirPosition) {
    struct Row {
        const char* key;
        FieldValue value;
        const char* line;
    };
    const Row rows[] = {
        {"WD", {"700C", 12}, "WD=12"},
        {"WD", {"28", 13}, "WD=13"},
        {"SMM", {"", -1}, "SMM=-1"},
        // The Low Battery Protect list stores its text, whatever it selects.
        {"LBP", {"36", 2}, "LBP=36"},
    };
    for (const Row& row : rows) {
        ParameterSet values = distinctValues(0);
        // Only the Basic field named by the row changes. "700C" at position 12 must come out as
        // "WD=12", which proves a list is stored by position and not by text.
        values.at(Page::Basic, row.key) = row.value;
        ASSERT_TRUE(writeParameterFile(m_file, values, ambrelProfile()).ok());
        const std::vector<std::string> lines = linesOf(TempFolder::take(m_file));
        // The line may sit anywhere in the file; row.line is streamed so a failure names the row.
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << row.line;
    }
}

TEST_F(ParameterFileTest, startUpPagesStoreDesignatedAssistAsNoSelection) {
    // Only LBP is given text; with its empty start-up text the save would be refused, as the next
    // test shows.
    ParameterSet values;  // start-up state: "By Display's Command" shown, nothing selected
    values.at(Page::Basic, "LBP").text = "20";
    ASSERT_TRUE(writeParameterFile(m_file, values, ambrelProfile()).ok());
    // A fallback of 0 differs from the expected -1, so a pass proves DA was written as -1 under
    // "Pedal Assist".
    EXPECT_EQ(IniFile(m_file).readInteger("Pedal Assist", "DA", 0), -1);
    // Reading the -1 back gives empty text and no position.
    EXPECT_EQ(shown(load(ambrelProfile()).at(Page::PedalAssist, "DA")), shown({"", -1}));
}

TEST_F(ParameterFileTest, textThatIsNoIntegerStopsTheSaveBeforeAnythingIsWritten) {
    struct Row {
        Page page;
        const char* key;
        const char* text;
    };
    const Row rows[] = {
        {Page::Basic, "LBP", ""},  // right after start-up the list's text is empty
        {Page::Basic, "LC", "12a"},
        {Page::Torque, "SDS100", "99999999999"},  // the last key: all others would have converted
    };
    // The old content for the second pass: a comment plus one key, so any rewrite would change its
    // bytes.
    const std::string old = "; old\r\n[Basic]\r\nLC=1\r\n";
    for (const Row& row : rows) {
        ParameterSet values = distinctValues(0);
        values.at(row.page, row.key).text = row.text;

        // First pass, with no file present: the error quotes the text, and the result names the
        // field that failed.
        const ParameterFileResult missing = writeParameterFile(m_file, values, ambrelProfile());
        // "99999999999" holds only digits and still fails, so this check rejects it for something
        // other than its characters.
        EXPECT_EQ(missing.error, "'" + std::string(row.text) + "' is not a valid integer value");
        EXPECT_EQ(missing.field, findField(row.page, row.key));
        EXPECT_FALSE(QFile::exists(m_file)) << "a failed save creates no file";

        // Second pass: a file already exists, and a refused save must leave its bytes exactly as
        // they were.
        TempFolder::put(m_file, old);
        EXPECT_FALSE(writeParameterFile(m_file, values, ambrelProfile()).ok());
        EXPECT_EQ(TempFolder::take(m_file), old);
        // Removed so that the next row starts again with no file.
        QFile::remove(m_file);
    }
}

TEST_F(ParameterFileTest, savingIntoAForeignFileKeepsEveryOtherByte) {
    // Holds a foreign section, a lowercase "[basic]" header, an indented "lc" with spaces around
    // it, a comment, blank lines, a bare LF line, and a final "[Pedal Assist]" with no line end.
    const std::string before =
        "; shop settings\r\n"
        "[Other]\r\n"
        "x = 1\r\n"
        "\r\n"
        "[basic]\r\n"
        "  lc = 3  \r\n"
        "; keep me\r\n"
        "\r\n"
        "[Notes]\r\n"
        "free text\n"
        "[Pedal Assist]";
    TempFolder::put(m_file, before);
    const ParameterSet values = distinctValues(5);
    ASSERT_TRUE(writeParameterFile(m_file, values, ambrelProfile()).ok());

    // Section and key names match without regard to case. "  lc = 3  " keeps its indent and
    // spelling, but the new value follows "=" directly and the old spaces go. The other Basic keys
    // come after "; keep me" and before the blank line. The unterminated "[Pedal Assist]" gains a
    // CRLF and all its keys. The absent Throttle Handle and Torque sections are appended in
    // profile order.
    const std::string expected =
        "; shop settings\r\n"
        "[Other]\r\n"
        "x = 1\r\n"
        "\r\n"
        "[basic]\r\n"
        "  lc =" +
        values.at(Page::Basic, "LC").text +
        "\r\n"
        "; keep me\r\n" +
        pageLines(Page::Basic, values, "LC") +
        "\r\n"
        "[Notes]\r\n"
        "free text\n"
        "[Pedal Assist]\r\n" +
        pageLines(Page::PedalAssist, values) + "[Throttle Handle]\r\n" +
        pageLines(Page::ThrottleHandle, values) + "[Torque]\r\n" + pageLines(Page::Torque, values);
    // The whole file is compared, so any byte changed outside the expected edits fails the test.
    EXPECT_EQ(TempFolder::take(m_file), expected);
}

// ---- Reading --------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* file;
    Page page;
    const char* key;
    FieldValue ambrel;  // what Ambrel reads
    FieldValue legacy;  // what the earlier build reads
    // GoogleTest prints the case name instead of the struct's bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }
};

class ParameterFileReadTest : public ParameterFileTest,
                              public ::testing::WithParamInterface<ReadCase> {};

// Both loads start from a default-constructed set, so any value not read from the file is the
// profile's own default.
TEST_P(ParameterFileReadTest, fieldTakesTheStoredValueOrItsDefault) {
    const ReadCase& c = GetParam();
    TempFolder::put(m_file, c.file);
    EXPECT_EQ(shown(load(ambrelProfile()).at(c.page, c.key)), shown(c.ambrel)) << "Ambrel";
    EXPECT_EQ(shown(load(legacyProfile()).at(c.page, c.key)), shown(c.legacy)) << "Ambrel-legacy";
}

// The cases show several rules. "0x1F" reads as 31, and "0012" reads as 12. Letters or a missing
// key fall back to 0 under Ambrel and to 10 under legacy. A missing WD is position 0 ("16") under
// Ambrel and position 10 ("26") under legacy. WD = -1 or 16 clears the list, while 15 is the last
// valid item. SC on the Throttle Handle page leaves the Pedal Assist SC alone, so keys are looked
// up per section.
INSTANTIATE_TEST_SUITE_P(
    Values, ParameterFileReadTest,
    ::testing::Values(
        ReadCase{
            "wheel700C", "[Basic]\r\nWD=12\r\n", Page::Basic, "WD", {"700C", 12}, {"700C", 12}},
        ReadCase{"wheel28", "[Basic]\r\nWD=13\r\n", Page::Basic, "WD", {"28", 13}, {"28", 13}},
        ReadCase{
            "hexadecimal", "[Basic]\r\nLC=0x1F\r\n", Page::Basic, "LC", {"31", -1}, {"31", -1}},
        ReadCase{"leadingZerosDropped",
                 "[Basic]\r\nLC=0012\r\n",
                 Page::Basic,
                 "LC",
                 {"12", -1},
                 {"12", -1}},
        ReadCase{"lettersReadAsDefault",
                 "[Basic]\r\nLC=abc\r\n",
                 Page::Basic,
                 "LC",
                 {"0", -1},
                 {"10", -1}},
        ReadCase{"missingNumber", "", Page::Basic, "SMS", {"0", -1}, {"10", -1}},
        ReadCase{"missingWheel", "", Page::Basic, "WD", {"16", 0}, {"26", 10}},
        ReadCase{"missingList",
                 "",
                 Page::Basic,
                 "SMM",
                 {"External,Wheel Meter", 0},
                 {"External,Wheel Meter", 0}},
        ReadCase{"missingLowBattery", "", Page::Basic, "LBP", {"0", -1}, {"10", -1}},
        ReadCase{"lowBatteryTakesAnyNumber",
                 "[Basic]\r\nLBP=36\r\n",
                 Page::Basic,
                 "LBP",
                 {"36", -1},
                 {"36", -1}},
        ReadCase{
            "negativeClearsList", "[Basic]\r\nWD=-1\r\n", Page::Basic, "WD", {"", -1}, {"", -1}},
        ReadCase{
            "pastTheListClearsIt", "[Basic]\r\nWD=16\r\n", Page::Basic, "WD", {"", -1}, {"", -1}},
        ReadCase{"lastItem", "[Basic]\r\nWD=15\r\n", Page::Basic, "WD", {"30", 15}, {"30", 15}},
        ReadCase{"throttleStartCurrent",
                 "[Throttle Handle]\r\nSC=7\r\n",
                 Page::ThrottleHandle,
                 "SC",
                 {"7", -1},
                 {"7", -1}},
        ReadCase{"pedalStartCurrentUntouchedByThrottle",
                 "[Throttle Handle]\r\nSC=7\r\n",
                 Page::PedalAssist,
                 "SC",
                 {"0", -1},
                 {"10", -1}},
        ReadCase{"pedalListsDefault",
                 "[Basic]\r\n",
                 Page::PedalAssist,
                 "DA",
                 {"By Display's Command", 0},
                 {"By Display's Command", 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParameterFileTest,
       legacyFileWithoutPedalAssistGivesTenToItsEntriesAndTheFirstItemToItsLists) {
    TempFolder::put(m_file, "[Basic]\r\nLC=4\r\n[Throttle Handle]\r\nSV=3\r\n[Torque]\r\nBV=9\r\n");
    // Starting from distinctValues(9) shows which fields the read overwrites and which it keeps.
    const ParameterSet values = load(legacyProfile(), distinctValues(9));
    int entries = 0;
    int lists = 0;
    for (const ParameterField& field : pageFields(Page::PedalAssist)) {
        if (field.kind == FieldKind::Entry) {
            ++entries;
            // With its section missing, each Pedal Assist entry reads "10" and each list reads its
            // first item, replacing the starting values.
            EXPECT_EQ(shown(values[field]), shown({"10", -1})) << field.key;
        } else {
            ++lists;
            EXPECT_EQ(shown(values[field]), shown({std::string(field.items[0]), 0})) << field.key;
        }
    }
    // The counts prove the loop saw every field on the page: six entries and five lists.
    EXPECT_EQ(entries, 6);
    EXPECT_EQ(lists, 5);
    EXPECT_EQ(values.at(Page::Basic, "LC").text, "4");
    EXPECT_EQ(values.at(Page::ThrottleHandle, "SV").text, "3");
    // The legacy profile reads no Torque page, so BV keeps its starting value even though the file
    // holds BV=9.
    EXPECT_EQ(values.at(Page::Torque, "BV").text, distinctValues(9).at(Page::Torque, "BV").text);
}

TEST_F(ParameterFileTest, fileWithoutTorqueLoadsZeroIntoEveryTorqueEntry) {
    TempFolder::put(m_file, "[Basic]\r\nLC=4\r\n");
    const ParameterSet values = load(ambrelProfile(), distinctValues(9));
    // The size check keeps the loop below from passing on an empty page.
    ASSERT_EQ(pageFields(Page::Torque).size(), 60u);
    for (const ParameterField& field : pageFields(Page::Torque))
        EXPECT_EQ(shown(values[field]), shown({"0", -1})) << field.key;
}

TEST_F(ParameterFileTest, readUpdatesComeInFileOrderForTheProfilesPagesOnly) {
    // Nothing was written to m_file, so this reads a missing file, yet an update still comes for
    // every field of the profile's pages.
    const FieldUpdates ambrel = readParameterFile(m_file, ambrelProfile());
    ASSERT_EQ(ambrel.size(), kParameterCount);
    // Each update points at the field at the same index of parameterMap, so the updates follow map
    // order exactly.
    for (std::size_t i = 0; i < ambrel.size(); ++i) EXPECT_EQ(ambrel[i].first, &parameterMap()[i]);

    const FieldUpdates legacy = readParameterFile(m_file, legacyProfile());
    EXPECT_EQ(legacy.size(), 42u);
    // Legacy gets 42 updates, none of them for a Torque field.
    EXPECT_TRUE(std::none_of(legacy.begin(), legacy.end(), [](const auto& update) {
        return update.first->page == Page::Torque;
    }));
}

TEST_F(ParameterFileTest, gapsNameTheMissingSectionsAndKeysOfTheProfilesPages) {
    const ParameterSet values = distinctValues(3);
    // Section names in another case count; a key in the wrong section does not.
    TempFolder::put(m_file,
                    "[basic]\r\n" + pageLines(Page::Basic, values, "WD") + "[Pedal Assist]\r\n" +
                        pageLines(Page::PedalAssist, values) + "[Throttle Handle]\r\n" +
                        pageLines(Page::ThrottleHandle, values, "MODE") + "[Other]\r\nMODE=1\r\n");
    const ParameterFileGaps gaps = parameterFileGaps(m_file, ambrelProfile());
    // "[basic]" counts as Basic despite its case, so only Torque is missing.
    EXPECT_EQ(gaps.missingSections, std::vector<Page>{Page::Torque});
    // Two keys are left out (WD and MODE). MODE under "[Other]" does not fill the Throttle Handle
    // gap. All 60 Torque keys are also missing.
    ASSERT_EQ(gaps.missingKeys.size(), 2u + 60u);
    // The missing keys are listed in map order: Basic before Throttle Handle.
    EXPECT_EQ(gaps.missingKeys[0], findField(Page::Basic, "WD"));
    EXPECT_EQ(gaps.missingKeys[1], findField(Page::ThrottleHandle, "MODE"));
    EXPECT_TRUE(gaps.missingKeysOf(Page::PedalAssist).empty());
    EXPECT_EQ(gaps.missingKeysOf(Page::Torque).size(), 60u);
    // The earlier build has no Torque page to lack.
    const ParameterFileGaps legacy = parameterFileGaps(m_file, legacyProfile());
    EXPECT_TRUE(legacy.missingSections.empty());
    // Under legacy, only WD and MODE remain missing.
    EXPECT_EQ(legacy.missingKeys.size(), 2u);

    TempFolder::put(m_file, newFileText(ambrelProfile(), values));
    // A file with exactly the new-file text has no gaps.
    EXPECT_TRUE(parameterFileGaps(m_file, ambrelProfile()).complete());
    // In an empty file every section of the profile is missing, listed in page order.
    TempFolder::put(m_file, "");
    EXPECT_EQ(parameterFileGaps(m_file, legacyProfile()).missingSections,
              (std::vector<Page>{Page::Basic, Page::PedalAssist, Page::ThrottleHandle}));
}

// ---- The two builds share the format ---------------------------------------------------------

TEST_F(ParameterFileTest, aFileSavedByEitherBuildLoadsInTheOther) {
    // Two seeds give different values, so each field shows whether it came from the file or was
    // left as it was.
    const ParameterSet saved = distinctValues(11);
    const ParameterSet untouched = distinctValues(40);

    ASSERT_TRUE(writeParameterFile(m_file, saved, ambrelProfile()).ok());
    // An Ambrel save loaded by Ambrel gives back exactly the saved set.
    EXPECT_TRUE(load(ambrelProfile()) == saved);
    // Legacy takes every field except Torque from the file, and Torque keeps the untouched values.
    ParameterSet legacy = load(legacyProfile(), untouched);
    for (const ParameterField& field : parameterMap())
        EXPECT_EQ(shown(legacy[field]),
                  shown(field.page == Page::Torque ? untouched[field] : saved[field]))
            << field.key;

    // Removed so the legacy save creates a new file rather than editing the Ambrel one.
    QFile::remove(m_file);
    ASSERT_TRUE(writeParameterFile(m_file, saved, legacyProfile()).ok());
    // The legacy file has no Torque section, so Ambrel loads "0" into every Torque field, whatever
    // it started with.
    ParameterSet ambrel = load(ambrelProfile(), untouched);
    const FieldValue zero{"0", -1};
    for (const ParameterField& field : parameterMap())
        EXPECT_EQ(shown(ambrel[field]), shown(field.page == Page::Torque ? zero : saved[field]))
            << field.key;
}

TEST_F(ParameterFileTest, legacySaveKeepsAnExistingTorqueSection) {
    ASSERT_TRUE(writeParameterFile(m_file, distinctValues(1), ambrelProfile()).ok());
    const std::string before = TempFolder::take(m_file);
    // The Torque section runs from its title to the end of the file, since it is the last section
    // Ambrel writes.
    const std::string torque = before.substr(before.find("[Torque]"));

    const ParameterSet changed = distinctValues(20);
    ASSERT_TRUE(writeParameterFile(m_file, changed, legacyProfile()).ok());
    const std::string after = TempFolder::take(m_file);
    // The legacy save rewrites its three sections with the changed values and keeps the Torque
    // section's bytes unchanged at the end.
    EXPECT_EQ(after, newFileText(legacyProfile(), changed) + torque);
}

}  // namespace
}  // namespace ambrel::test
