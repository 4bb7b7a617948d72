// The Ambrel window against the virtual controller: a Read Flash leaves a backup of exactly what
// the controller holds, a changed field is marked, and the write the controller accepts clears it.
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include "files/BackupStore.h"
#include "files/ParameterFile.h"
#include "protocol/ValueMeaning.h"
#include "tests/support/EndToEnd.h"
#include "ui/window/FieldMarks.h"

namespace ambrel::test {
namespace {

class MarksEndToEnd : public ::testing::Test {
protected:
    MarksEndToEnd() : m_dataBefore(qgetenv("XDG_DATA_HOME")) {
        // Points the data folder at the temporary folder, so backups land there and not in the
        // user's data. The destructor puts back the value saved before.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }
    ~MarksEndToEnd() override { qputenv("XDG_DATA_HOME", m_dataBefore); }

    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
    }

    // The folder where the test expects the backups, below the data folder.
    QString backupFolder() const { return QDir(m_data.path()).filePath("Ambrel/backups"); }

    QTemporaryDir m_data;
    QByteArray m_dataBefore;
    EndToEnd e{ambrelProfile(), {}};
};

TEST_F(MarksEndToEnd, readFlashBacksUpTheControllerAndAnAcceptedWriteClearsTheMark) {
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");

    const QList<BackupEntry> backups = BackupStore(backupFolder()).list();
    ASSERT_EQ(backups.size(), 1);
    ParameterSet backup;
    readParameterFile(backups[0].path, ambrelProfile(), backup);
    for (Page page : ambrelProfile().pages) {
        const Bytes block = e.sim->block(static_cast<std::uint8_t>(blockCode(page)));
        for (const auto& [field, value] : decodeBlock(page, block))
            EXPECT_TRUE(sameMeaning(*field, backup[*field], value))
                << field->key << ": backup " << backup[*field].text << ", controller "
                << value.text;
    }

    FieldMarks& marks = e.h.probe().marks();
    const ParameterField& field = *findField(Page::Torque, "CS80");
    QTabWidget* notebook = e.h.probe().notebook();
    const int torqueTab = e.h.probe().tabOf(Page::Torque);
    const int held = std::stoi(backup[field].text);
    // Picks a value that differs from the one the controller holds, so the field always becomes
    // changed.
    const QString changed = QString::number(held == 7 ? 8 : 7);
    e.type(Page::Torque, "CS80", changed);
    EXPECT_TRUE(marks.isMarked(field));
    // While marked, the tooltip shows the value the controller holds.
    EXPECT_EQ(e.h.control(Page::Torque, "CS80")->toolTip(), "Controller: " + QString::number(held));
    EXPECT_FALSE(notebook->tabIcon(torqueTab).isNull());

    e.click(Command::WriteTorque);
    ASSERT_EQ(e.nextBox(), "Torque Set successfully.");
    const Bytes stored = e.sim->block(BlockTorque);
    // The byte at the field's wire offset of the stored block now holds the typed value.
    EXPECT_EQ(std::to_string(stored[static_cast<std::size_t>(field.wireOffset)]),
              changed.toStdString());
    EXPECT_FALSE(marks.isMarked(field));
    EXPECT_EQ(e.h.control(Page::Torque, "CS80")->toolTip(), "");
    EXPECT_TRUE(notebook->tabIcon(torqueTab).isNull());
    // The write must clear the mark without adding a second backup.
    EXPECT_EQ(BackupStore(backupFolder()).list().size(), 1) << "only Read Flash backs up";
}

}  // namespace
}  // namespace ambrel::test
