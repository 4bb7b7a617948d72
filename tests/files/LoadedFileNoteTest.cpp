// The line that confirms a loaded parameter file names what the file lacked.
#include <gtest/gtest.h>

#include <string>

#include "files/LoadedFileNote.h"
#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

// The text of a complete file of the profile's pages, all at their start-up values.
std::string completeFile(const TempFolder& folder, const BuildProfile& profile) {
    const QString path = folder.path(QStringLiteral("complete.el"));
    ParameterSet values;
    // Every field of parameterMap is set, so the file holds whatever the profile writes.
    for (const ParameterField& field : parameterMap()) values[field].text = "1";
    EXPECT_TRUE(writeParameterFile(path, values, profile).ok());
    return TempFolder::take(path);
}

// Cuts from the first occurrence of from up to, not including, to, or to the end when to is empty;
// from must be present.
std::string without(std::string text, const std::string& from, const std::string& to) {
    const auto begin = text.find(from);
    const auto end = to.empty() ? std::string::npos : text.find(to, begin);
    text.erase(begin, end == std::string::npos ? std::string::npos : end - begin);
    return text;
}

TEST(LoadedFileNote, countsTheValuesOrNamesWhatTheFileLacked) {
    TempFolder folder;
    const std::string full = completeFile(folder, ambrelProfile());
    // The short.el row removes the BV run up to EV0 and the SS0 run up to SS80; its note names at
    // most four missing keys and counts the rest.
    const struct {
        const char* name;
        std::string content;
        QString note;
    } rows[] = {
        {"bike12.el", full, "Loaded bike12.el: 102 values"},
        {"legacy1.el", without(full, "[Torque]", ""),
         "legacy1.el has no [Torque] section: the Torque page holds the defaults"},
        {"short.el", without(without(full, "BV=", "EV0="), "SS0=", "SS80="),
         "short.el lacks BV, SS0, SS20, SS40 and 1 more of [Torque]: those fields hold the "
         "defaults"},
        {"empty.el", "",
         "empty.el has no [Basic] section: the Basic page holds the defaults; it has no [Pedal "
         "Assist] section: the Pedal Assist page holds the defaults; it has no [Throttle Handle] "
         "section: the Throttle Handle page holds the defaults; it has no [Torque] section: the "
         "Torque page holds the defaults"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own file, since the note quotes the file name.
        const QString path = folder.path(QString::fromLatin1(row.name));
        TempFolder::put(path, row.content);
        EXPECT_EQ(loadedFileNote(path, ambrelProfile()).toStdString(), row.note.toStdString());
    }
    const QString legacy = folder.path(QStringLiteral("legacy.el"));
    // The same check with the legacy profile, whose complete file gives a different count.
    TempFolder::put(legacy, completeFile(folder, legacyProfile()));
    EXPECT_EQ(loadedFileNote(legacy, legacyProfile()).toStdString(), "Loaded legacy.el: 42 values");
}

}  // namespace
}  // namespace ambrel::test
