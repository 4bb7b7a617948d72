/*
 * Checks IniFile, the reader and writer of parameter files: how a section and key are found, how
 * integers are parsed with a fallback default, and how writes change only the written entries
 * while every other byte stays as it was. Entries written can be read back at once but reach the
 * disk only through save(), which keeps the file's mode and refuses files beyond kMaxFileSize,
 * folders and the like. The fixture's over() puts exact bytes into one file and opens an IniFile
 * on it; the parameterised suites then state each rule as one row of input and expected result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "files/IniFile.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

using test::TempFolder;
using namespace std::string_literals;

class IniFileTest : public ::testing::Test {
protected:
    // An IniFile over a file holding exactly `bytes`.
    IniFile over(std::string_view bytes) {
        // The bytes are in place before the IniFile is built over the path.
        TempFolder::put(m_file, bytes);
        return IniFile(m_file);
    }

    TempFolder m_folder;
    // Needs m_folder, which is declared first.
    QString m_file = m_folder.path("test.el");
};

// ---- Reading --------------------------------------------------------------------------------

struct LookupCase {
    const char* name;
    const char* content;
    const char* section;
    const char* key;
    // nullopt means no entry was found, as opposed to "" for an entry with an empty value.
    std::optional<std::string> expected;
    friend void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }
};

class IniLookupTest : public IniFileTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(IniLookupTest, findsTheValueThePrivateProfileRulesFind) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(over(c.content).value(c.section, c.key), c.expected);
}

// Keys before any section line are ignored; only the first matching section is searched, so WD=3
// under a later [BASIC] is not found; within it the first matching key wins; values lose
// surrounding blanks and quotes; lines starting with ';' or lacking '=' hold no key.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLookupTest,
    ::testing::Values(
        LookupCase{"plain", "[Basic]\r\nLC=12\r\n", "Basic", "LC", "12"},
        LookupCase{"sectionAndKeyIgnoreCase", "[pedal ASSIST]\r\nsc=7\r\n", "Pedal Assist", "SC",
                   "7"},
        LookupCase{"blanksAroundKeyAndValue", "[Basic]\r\n \t LC  = 12 \t\r\n", "Basic", "LC",
                   "12"},
        LookupCase{"blanksBeforeSectionLine", "  [Basic]\r\nLC=1\r\n", "Basic", "LC", "1"},
        LookupCase{"quotesAreRemoved", "[Basic]\r\nLC=\"12\"\r\n", "Basic", "LC", "12"},
        LookupCase{"emptyValue", "[Basic]\r\nLC=\r\n", "Basic", "LC", ""},
        LookupCase{"lineFeedOnly", "[Basic]\nLC=3\nWD=4\n", "Basic", "WD", "4"},
        LookupCase{"lastLineWithoutTerminator", "[Basic]\r\nLC=5", "Basic", "LC", "5"},
        LookupCase{"sameKeyInOtherSection",
                   "[Pedal Assist]\r\nSC=1\r\n[Throttle Handle]\r\nSC=2\r\n", "Throttle Handle",
                   "SC", "2"},
        LookupCase{"keyOutsideItsSection", "LC=5\r\n[Basic]\r\n", "Basic", "LC", std::nullopt},
        LookupCase{"missingSection", "[Basic]\r\nLC=5\r\n", "Torque", "LC", std::nullopt},
        LookupCase{"commentIsNoKey", "[Basic]\r\n;LC=5\r\n", "Basic", "LC", std::nullopt},
        LookupCase{"lineWithoutEqualsIsNoKey", "[Basic]\r\nLC\r\n", "Basic", "LC", std::nullopt},
        LookupCase{"firstKeyCounts", "[Basic]\r\nLC=1\r\nlc=2\r\n", "Basic", "LC", "1"},
        LookupCase{"firstSectionCounts", "[Basic]\r\nLC=1\r\n[X]\r\n[BASIC]\r\nLC=2\r\nWD=3\r\n",
                   "Basic", "WD", std::nullopt},
        LookupCase{"valueKeepsInnerEquals", "[Basic]\r\nLC=a=b\r\n", "Basic", "LC", "a=b"},
        LookupCase{"emptyFile", "", "Basic", "LC", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase {
    const char* name;
    const char* value;
    int expected;  // with default -7
    friend void PrintTo(const IntegerCase& c, std::ostream* out) { *out << c.name; }
};

class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IniIntegerTest, readsDecimalOrHexadecimalElseTheDefault) {
    const IntegerCase& c = GetParam();
    IniFile file = over(std::string("[S]\r\nK=") + c.value + "\r\n");
    EXPECT_EQ(file.readInteger("S", "K", -7), c.expected);
}

// The whole value must parse: "2147483648" and "0x80000000" overflow int, and "0x", "0x-1",
// "12abc" and "1 2" are not numbers, so each yields the default -7.
INSTANTIATE_TEST_SUITE_P(
    Conversions, IniIntegerTest,
    ::testing::Values(IntegerCase{"decimal", "12", 12}, IntegerCase{"leadingZeros", "0012", 12},
                      IntegerCase{"negative", "-1", -1}, IntegerCase{"plusSign", "+5", 5},
                      IntegerCase{"smallest", "-2147483648", std::numeric_limits<int>::min()},
                      IntegerCase{"largest", "2147483647", std::numeric_limits<int>::max()},
                      IntegerCase{"tooLarge", "2147483648", -7},
                      IntegerCase{"hexLower", "0x1F", 31},
                      IntegerCase{"hexUpperPrefix", "0X1f", 31},
                      IntegerCase{"hexLargest", "0x7FFFFFFF", std::numeric_limits<int>::max()},
                      IntegerCase{"hexTooLarge", "0x80000000", -7},
                      IntegerCase{"prefixAlone", "0x", -7}, IntegerCase{"hexWithSign", "0x-1", -7},
                      IntegerCase{"hexWithJunk", "0x1G", -7}, IntegerCase{"letters", "abc", -7},
                      IntegerCase{"trailingJunk", "12abc", -7}, IntegerCase{"inneBlank", "1 2", -7},
                      IntegerCase{"empty", "", -7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, missingEntryReadsTheDefault) {
    IniFile file = over("[S]\r\nK=1\r\n");
    EXPECT_EQ(file.readInteger("S", "Other", 10), 10);
    // readString falls back the same way when the section is missing.
    EXPECT_EQ(file.readString("T", "K", "none"), "none");
}

// ---- Writing --------------------------------------------------------------------------------

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

struct WriteCase {
    const char* name;
    std::string before;
    std::vector<Write> writes;
    std::string after;
    friend void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }
};

class IniWriteTest : public IniFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTest, changesOnlyTheWrittenEntries) {
    const WriteCase& c = GetParam();
    IniFile file = over(c.before);
    // Writes are applied in order; only save() puts them on disk.
    for (const Write& w : c.writes) file.writeString(w.section, w.key, w.value);
    ASSERT_TRUE(file.save()) << file.errorText();
    EXPECT_EQ(TempFolder::take(m_file), c.after);
}

// An existing key keeps everything up to its '=' and gets the new value, so "  Lc = 5 " becomes "
// Lc =9"; a new key goes after the section's last non-blank line, a comment included; added lines
// always end in CRLF, and a last line without a terminator gets one; repeated writes to one key
// keep its first spelling and last value.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWriteTest,
    ::testing::Values(
        WriteCase{"newSectionsInWriteOrder",
                  "",
                  {{"B", "k", "1"}, {"A", "j", "2"}, {"B", "m", "3"}},
                  "[B]\r\nk=1\r\nm=3\r\n[A]\r\nj=2\r\n"},
        WriteCase{"existingKeyInPlaceKeepsItsSpelling",
                  "[basic]\r\n  Lc = 5 \r\nWD=1\r\n",
                  {{"Basic", "LC", "9"}},
                  "[basic]\r\n  Lc =9\r\nWD=1\r\n"},
        WriteCase{"missingKeyAfterLastLineOfSection",
                  "[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n",
                  {{"A", "k", "9"}},
                  "[A]\r\nx=1\r\n; note\r\nk=9\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{
            "emptySectionGetsTheKey", "[A]\r\n[B]\r\n", {{"a", "k", "9"}}, "[A]\r\nk=9\r\n[B]\r\n"},
        WriteCase{"missingSectionAppended",
                  "; head\r\n[A]\r\nx=1\r\n",
                  {{"B", "k", "9"}},
                  "; head\r\n[A]\r\nx=1\r\n[B]\r\nk=9\r\n"},
        WriteCase{
            "lastLineWithoutTerminator", "[A]\r\nx=1", {{"A", "k", "9"}}, "[A]\r\nx=1\r\nk=9\r\n"},
        WriteCase{"sectionLineWithoutTerminator", "[A]", {{"A", "k", "9"}}, "[A]\r\nk=9\r\n"},
        WriteCase{
            "foreignLineWithoutTerminator", "junk", {{"A", "k", "9"}}, "junk\r\n[A]\r\nk=9\r\n"},
        WriteCase{"lineFeedLinesKept",
                  "[A]\nx=1\n",
                  {{"A", "x", "2"}, {"A", "y", "3"}},
                  "[A]\nx=2\ny=3\r\n"},
        WriteCase{"onlyFirstOfTwoSections",
                  "[A]\r\nx=1\r\n[a]\r\nx=1\r\n",
                  {{"A", "x", "2"}, {"A", "y", "3"}},
                  "[A]\r\nx=2\r\ny=3\r\n[a]\r\nx=1\r\n"},
        WriteCase{"onlyFirstOfTwoKeys",
                  "[A]\r\nx=1\r\nx=1\r\n",
                  {{"A", "x", "2"}},
                  "[A]\r\nx=2\r\nx=1\r\n"},
        WriteCase{"lastWriteOfAKeyWins", "", {{"A", "x", "1"}, {"a", "X", "2"}}, "[A]\r\nx=2\r\n"},
        WriteCase{"commentAndKeyWithoutEqualsStay",
                  "[A]\r\n;x=1\r\nx\r\n",
                  {{"A", "x", "2"}},
                  "[A]\r\n;x=1\r\nx\r\nx=2\r\n"},
        WriteCase{"oddBytesStay",
                  "[A]\r\n\0\xff\x01=\r\n\r\n"s,
                  {{"A", "k", "1"}},
                  "[A]\r\n\0\xff\x01=\r\nk=1\r\n\r\n"s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, nulBytesAndNoiseSurviveAWrite) {
    // 64 KiB of bytes from a fixed seed, so every run sees the same input.
    std::string noise(64 * 1024, '\0');
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    IniFile file = over(noise);
    file.writeString("Basic", "LC", "5");
    ASSERT_TRUE(file.save());
    const std::string after = TempFolder::take(m_file);
    // Whatever the noise holds, its bytes come first and the entry is found again.
    EXPECT_EQ(after.substr(0, noise.size()), noise);
    // The noise could by chance hold its own [Basic] section, which the message names.
    EXPECT_EQ(IniFile(m_file).readInteger("Basic", "LC", -1), 5)
        << "unless the noise holds [Basic]";
}

TEST_F(IniFileTest, writtenEntriesReadBackBeforeSaving) {
    IniFile file = over("[A]\r\nx=1\r\n");
    file.writeInteger("a", "X", 2);
    file.writeInteger("B", "y", -3);
    // Reads see the written values through the same case-blind matching as the file's own entries.
    EXPECT_EQ(file.readInteger("A", "x", 0), 2);
    EXPECT_EQ(file.readInteger("b", "Y", 0), -3);
    EXPECT_EQ(TempFolder::take(m_file), "[A]\r\nx=1\r\n")
        << "nothing reaches the disk before save()";
}

TEST_F(IniFileTest, missingFileIsCreated) {
    IniFile file(m_file);
    file.writeInteger("A", "x", 1);
    ASSERT_TRUE(file.save()) << file.errorText();
    EXPECT_EQ(TempFolder::take(m_file), "[A]\r\nx=1\r\n");
}

// The file's mode bits as they are, whatever the process's umask.
class IniFileModeTest : public IniFileTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(IniFileModeTest, saveKeepsTheFilesMode) {
    const mode_t mode = GetParam();
    // Only a process that may write any file can save over a read-only one.
    if (!(mode & S_IWUSR) && ::geteuid() != 0) GTEST_SKIP() << "needs root";
    TempFolder::put(m_file, "[A]\r\nx=1\r\n");
    ASSERT_EQ(::chmod(m_file.toLocal8Bit().constData(), mode), 0);
    IniFile file(m_file);
    file.writeInteger("A", "x", 2);
    ASSERT_TRUE(file.save()) << file.errorText();
    struct stat info {};
    ASSERT_EQ(::stat(m_file.toLocal8Bit().constData(), &info), 0);
    // The mask 07777 also takes in the setuid, setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(TempFolder::take(m_file), "[A]\r\nx=2\r\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, IniFileModeTest,
                         ::testing::Values(0600, 0640, 0664, 0666, 0644, 0755, 0444, 0400));

// ---- Files that are no parameter file --------------------------------------------------------

TEST_F(IniFileTest, oversizedFileReadsAsEmptyAndIsNeverWrittenOver) {
    {
        QFile big(m_file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write("[A]\r\nx=1\r\n");
        // 100 MiB is beyond kMaxFileSize, so the file reads as empty.
        ASSERT_TRUE(big.resize(100 * 1024 * 1024));  // sparse: no disk space taken
    }
    IniFile file(m_file);
    EXPECT_EQ(file.readInteger("A", "x", 10), 10);
    file.writeInteger("A", "x", 2);
    // Save refuses rather than replace the whole file with one section; the size check below shows
    // it was left alone.
    EXPECT_FALSE(file.save());
    EXPECT_EQ(file.errorText(), "Unable to write to " + m_file.toStdString());
    EXPECT_EQ(QFileInfo(m_file).size(), 100 * 1024 * 1024);
}

TEST_F(IniFileTest, longLinesWithinTheLimitAreRead) {
    // The file totals kMaxFileSize - 28 bytes, so it stays within the limit; the long line has no
    // '=' and is no key.
    const std::string line(IniFile::kMaxFileSize - 64, 'x');
    IniFile file = over("[A]\r\n" + line + "\r\ny=" + line.substr(0, 20) + "\r\nk=4\r\n");
    EXPECT_EQ(file.readInteger("A", "k", 0), 4);
    // y holds only x's, which do not parse, so the default 0 comes back.
    EXPECT_EQ(file.readInteger("A", "y", 0), 0);
}

TEST_F(IniFileTest, folderOrMissingFileReadsAsEmpty) {
    EXPECT_EQ(IniFile(m_folder.folder()).readInteger("A", "x", 3), 3);
    EXPECT_EQ(IniFile(m_folder.path("none.el")).readInteger("A", "x", 3), 3);

    IniFile folder(m_folder.folder());
    folder.writeInteger("A", "x", 1);
    EXPECT_FALSE(folder.save());
    // The failed save leaves the folder a folder.
    EXPECT_TRUE(QFileInfo(m_folder.folder()).isDir());
}

}  // namespace
}  // namespace ambrel::test
