/*
 * Tests that writeParameterFile, when its target cannot be written, returns "Unable to write to
 * <path>", keeps the old file's bytes, and leaves no other file in the folder. Four obstacles are
 * tried: a read-only file, a read-only folder, a folder that does not exist, and a file-size
 * limit. The save runs inside inChild, and the lambda's returned text is the error compared. In
 * the permission cases the lambda first calls dropPrivileges; if that fails it returns kSkipped
 * and the test is skipped.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <ostream>
#include <string>

#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "tests/files/ChildProcess.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

using test::TempFolder;

using test::dropPrivileges;
using test::inChild;
// The text the lambda returns instead of an error when privileges cannot be dropped; it is
// recognised after the run to skip the test.
constexpr std::string_view kSkipped = test::kCannotDropPrivileges;

enum class Obstacle { ReadOnlyFile, ReadOnlyFolder, MissingFolder, FullDisk };

struct FailureCase {
    const char* name;
    Obstacle obstacle;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    TempFolder m_folder;
};

TEST_P(SaveFailureTest, refusedWriteReportsThePathAndLeavesTheOldFileWhole) {
    const Obstacle obstacle = GetParam().obstacle;
    // Anyone may enter the test's folder, so that a child that dropped its privileges reaches it.
    ASSERT_TRUE(QFile::setPermissions(m_folder.folder(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    // In the MissingFolder case the folder is never created, so the file's parent does not exist.
    const QString folder = m_folder.path(obstacle == Obstacle::MissingFolder ? "missing" : "pages");
    const QString file = folder + "/pages.el";

    ParameterSet old;
    // LBP gets text so that this first save is not refused for empty text.
    old.at(Page::Basic, "LBP").text = "20";
    std::string oldText;
    if (obstacle != Obstacle::MissingFolder) {
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(writeParameterFile(file, old, ambrelProfile()).ok());
        oldText = TempFolder::take(file);
        ASSERT_FALSE(oldText.empty());
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto everyone =
        readOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // ReadOnlyFile leaves the folder open to all but makes the file read-only. ReadOnlyFolder
    // makes the file writable but removes write permission on the folder, so no new entry can be
    // created in it.
    if (obstacle == Obstacle::ReadOnlyFile) {
        ASSERT_TRUE(QFile::setPermissions(
            folder, everyone | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        ASSERT_TRUE(QFile::setPermissions(file, readOnly));
    } else if (obstacle == Obstacle::ReadOnlyFolder) {
        ASSERT_TRUE(QFile::setPermissions(file, everyone));
        ASSERT_TRUE(QFile::setPermissions(
            folder, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    }

    ParameterSet changed = old;
    // Every Torque field changes, so a partial write would show in the file's bytes.
    for (const ParameterField& field : pageFields(Page::Torque)) changed[field].text = "77";

    const std::string error = inChild([&]() -> std::string {
        if (obstacle == Obstacle::FullDisk) {
            // A file-size limit far below the file's size stands in for a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
        } else if (!dropPrivileges()) {
            return std::string(kSkipped);
        }
        // The returned error is the only result passed back from inChild.
        return writeParameterFile(file, changed, ambrelProfile()).error;
    });
    if (error == kSkipped) GTEST_SKIP() << kSkipped;

    EXPECT_EQ(error, "Unable to write to " + file.toStdString());
    // take returns empty text for a missing file, which equals oldText in the MissingFolder case.
    EXPECT_EQ(TempFolder::take(file), oldText);
    if (obstacle != Obstacle::MissingFolder) {
        // Gives the owner write and search rights again so the folder can be listed.
        QFile::setPermissions(folder, everyone | QFileDevice::ExeOwner);
        // QDir::Hidden also catches a leftover temporary file whose name starts with a dot.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"pages.el"})
            << "no temporary file is left behind";
    } else {
        EXPECT_FALSE(QFile::exists(folder));
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveFailureTest,
                         ::testing::Values(FailureCase{"readOnlyFile", Obstacle::ReadOnlyFile},
                                           FailureCase{"readOnlyFolder", Obstacle::ReadOnlyFolder},
                                           FailureCase{"missingFolder", Obstacle::MissingFolder},
                                           FailureCase{"fullDisk", Obstacle::FullDisk}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
