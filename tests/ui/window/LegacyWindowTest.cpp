// The earlier program's window: its start-up, which fills the three pages from "system.el" beside
// the executable, what the user can type into the pages, and a save right after start-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "link/Connection.h"
#include "protocol/CommandButtons.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/WindowHarness.h"
#include "ui/common/ClickableLabel.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

// True when the field's page is one of the pages the earlier program shows.
bool onLegacyPage(const ParameterField& field) { return legacyProfile().hasPage(field.page); }

QStringList tabTitles(const QTabWidget* notebook) {
    QStringList titles;
    for (int i = 0; i < notebook->count(); ++i) titles << notebook->tabText(i);
    return titles;
}

// Every test starts and ends without a start-up file; these tests run one at a time.
class LegacyStartup : public ::testing::Test {
protected:
    // The start-up file sits beside the executable and is shared by every test, so it is cleared
    // both before and after each one.
    void SetUp() override { removeStartupFile(); }
    void TearDown() override { removeStartupFile(); }

    static QString startupFile() {
        return QDir(QCoreApplication::applicationDirPath()).filePath("system.el");
    }
    static void removeStartupFile() {
        QFile::remove(startupFile());
        // The second call clears the case where a folder stands in the file's place.
        QDir(startupFile()).removeRecursively();
    }
    static void writeStartupFile(const QByteArray& content) {
        QFile file(startupFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray startupFileContent() {
        QFile file(startupFile());
        // Gives an empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LegacyStartup, withoutTheFileEveryEntryShowsTenAndEveryListItsDefault) {
    WindowHarness h(legacyProfile());
    MainWindow& w = h.window();
    const WindowProbe probe(w);

    EXPECT_EQ(tabTitles(probe.notebook()),
              QStringList({"Basic", "Pedal Assist", "Throttle Handle"}));
    EXPECT_EQ(probe.notebook()->tabText(probe.notebook()->currentIndex()), "Basic");
    QComboBox* speeds = h.speedList();
    // The earlier program offers a single speed, 1200.
    ASSERT_EQ(speeds->count(), 1);
    EXPECT_EQ(speeds->currentText(), "1200");
    EXPECT_EQ(probe.rightPanel()->findChild<QLabel*>(objectName(NamedWidget::VersionLabel))->text(),
              "Vezozerezi Diziz V1.0");
    // An arrow cursor shows that the web label offers no link to click.
    EXPECT_EQ(probe.rightPanel()->webLabel()->cursor().shape(), Qt::ArrowCursor);
    for (Command absent :
         {Command::GetTorque, Command::ContinuousGet, Command::ReadTorque, Command::WriteTorque})
        EXPECT_EQ(h.button(absent), nullptr) << commandName(absent);
    for (const char* absent : {"BV", "SDS100"})
        EXPECT_EQ(h.control(Page::Torque, absent), nullptr) << absent;
    EXPECT_EQ(h.reading(TorqueReading::SpeedSignalAcc), nullptr);
    EXPECT_EQ(h.reading(TorqueReading::TorqueVoltage), nullptr);
    EXPECT_EQ(h.named(NamedWidget::MonitorGroup), nullptr);

    // At start-up, every button that closing would disable starts disabled, and only Connect can
    // be used.
    for (Command command : closeDisableOrder(legacyProfile()))
        EXPECT_FALSE(h.button(command)->isEnabled()) << commandName(command);
    EXPECT_TRUE(h.button(Command::Connect)->isEnabled());
    EXPECT_FALSE(probe.monitorTimer().isActive());
    EXPECT_FALSE(probe.connection().scanRunning());
    EXPECT_FALSE(probe.connection().isPortOpen());
    EXPECT_EQ(probe.dispatcher().pendingOperation(), PendingOperation::Idle);

    int entries = 0;
    for (const ParameterField& field : parameterMap()) {
        if (!onLegacyPage(field)) continue;
        // Entries are expected to show "10", and lists that hold text are expected to show "10" as
        // well. Lists that store a position are expected to show their first item. WD is left out
        // here because it shows "26", which is checked after the loop.
        if (field.kind == FieldKind::Entry) {
            ++entries;
            EXPECT_EQ(h.edit(field.page, field.key)->text(), "10") << field.key;
        } else if (field.valueIsText) {
            EXPECT_EQ(h.list(field.page, field.key)->currentText(), "10") << field.key;
        } else if (field.key != "WD") {
            EXPECT_EQ(h.list(field.page, field.key)->currentIndex(), 0) << field.key;
            EXPECT_EQ(h.list(field.page, field.key)->currentText(),
                      QString::fromUtf8(field.items[0]))
                << field.key;
        }
    }
    // The count makes sure the loop really visited every entry field, not just a few.
    EXPECT_EQ(entries, 31);
    EXPECT_EQ(h.list(Page::Basic, "WD")->currentText(), "26");
    EXPECT_EQ(h.list(Page::Basic, "SMM")->currentText(), "External,Wheel Meter");
    EXPECT_TRUE(h.boxes().boxes().empty());
}

// A control as start-up leaves it; a position of kAnyPosition is not looked at.
struct Shown {
    Page page;
    const char* key;
    const char* text;
    int position;
};
// -1 is what QComboBox reports when nothing is selected, so "don't check" needs a different value.
constexpr int kAnyPosition = -2;

struct StartupFileRow {
    const char* name;
    const char* content;  // nullptr: a folder stands where the file would be
    std::vector<Shown> shown;
};
// gtest calls this to print a row, so failures name the row rather than dumping its bytes.
void PrintTo(const StartupFileRow& row, std::ostream* out) { *out << row.name; }

// Stored lists hold positions, not texts. WD=12 selects item 12, "700C", while an absent LC stays
// 10. Positions outside a list (SMM 3, WM 72, PT -1) select nothing, so the text is empty and the
// index is -1. A missing section gives defaults to its page alone, and Throttle Handle's MODE=1
// still applies. SV=abc falls back to 10, while EV=0x1F is shown as 31.
const StartupFileRow kStartupFileRows[] = {
    {"wheelTwelveIs700C",
     "[Basic]\r\nWD=12\r\n",
     {{Page::Basic, "WD", "700C", 12}, {Page::Basic, "LC", "10", kAnyPosition}}},
    {"lowBatteryTakesAnyNumber",
     "[Basic]\r\nLBP=36\r\n",
     {{Page::Basic, "LBP", "36", kAnyPosition}}},
    {"positionsOutsideTheirListsSelectNothing",
     "[Basic]\r\nSMM=3\r\n[Pedal Assist]\r\nWM=72\r\nPT=-1\r\n",
     {{Page::Basic, "SMM", "", -1},
      {Page::PedalAssist, "WM", "", -1},
      {Page::PedalAssist, "PT", "", -1},
      {Page::PedalAssist, "SSM", "1", 0}}},
    {"missingPedalAssistSectionTakesItsDefaults",
     "[Basic]\r\nLC=7\r\n[Throttle Handle]\r\nMODE=1\r\n",
     {{Page::Basic, "LC", "7", kAnyPosition},
      {Page::PedalAssist, "SC", "10", kAnyPosition},
      {Page::PedalAssist, "SDN", "10", kAnyPosition},
      {Page::PedalAssist, "TS", "10", kAnyPosition},
      {Page::PedalAssist, "CD", "10", kAnyPosition},
      {Page::PedalAssist, "SD", "10", kAnyPosition},
      {Page::PedalAssist, "KC", "10", kAnyPosition},
      {Page::PedalAssist, "PT", "None", 0},
      {Page::PedalAssist, "DA", "By Display's Command", 0},
      {Page::PedalAssist, "SL", "By Display's Command", 0},
      {Page::PedalAssist, "SSM", "1", 0},
      {Page::PedalAssist, "WM", "Undeterminated", 0},
      {Page::ThrottleHandle, "MODE", "Current", 1}}},
    {"valuesThatAreNoNumbersTakeTheirDefault",
     "[Throttle Handle]\r\nSV=abc\r\nEV=0x1F\r\nSL=x\r\n",
     {{Page::ThrottleHandle, "SV", "10", kAnyPosition},
      {Page::ThrottleHandle, "EV", "31", kAnyPosition},
      {Page::ThrottleHandle, "SL", "By Display's Command", 0}}},
    {"folderInPlaceOfTheFileReadsAsMissing",
     nullptr,
     {{Page::Basic, "LC", "10", kAnyPosition},
      {Page::Basic, "WD", "26", 10},
      {Page::Basic, "LBP", "10", kAnyPosition}}},
};

class LegacyStartupFile : public LegacyStartup,
                          public ::testing::WithParamInterface<StartupFileRow> {};

TEST_P(LegacyStartupFile, fillsThePagesWithTheStoredValuesOrTheirDefaults) {
    const StartupFileRow& row = GetParam();
    // A null content means creating a folder at the file's path instead of writing a file.
    if (row.content)
        writeStartupFile(row.content);
    else
        ASSERT_TRUE(QDir().mkpath(startupFile()));

    WindowHarness h(legacyProfile());
    for (const Shown& shown : row.shown) {
        QWidget* control = h.control(shown.page, shown.key);
        ASSERT_NE(control, nullptr) << shown.key;
        // Line edits only have text to check. Any other control is taken to be a list, whose index
        // is also checked unless the row says kAnyPosition.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(edit->text(), shown.text) << shown.key;
            continue;
        }
        auto* list = qobject_cast<QComboBox*>(control);
        EXPECT_EQ(list->currentText(), shown.text) << shown.key;
        if (shown.position != kAnyPosition) {
            EXPECT_EQ(list->currentIndex(), shown.position) << shown.key;
        }
    }
    EXPECT_TRUE(h.boxes().boxes().empty());
    // Start-up always leaves the Basic page in front, whatever the file holds.
    EXPECT_EQ(h.probe().notebook()->currentIndex(), h.probe().tabOf(Page::Basic));
}

// Each row's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Files, LegacyStartupFile, ::testing::ValuesIn(kStartupFileRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Records a button's change to disabled, under its command's name.
class DisableLog final : public QObject {
public:
    DisableLog(std::vector<std::string>& log, Command command) : m_log(log), m_command(command) {}

protected:
    // Only changes to disabled are logged; enabling is ignored. Returning false lets the button
    // handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled())
            m_log.push_back("disable " + std::string(commandName(m_command)));
        return false;
    }

private:
    // This refers to the test's log, which is declared before the filters and so is destroyed
    // after them.
    std::vector<std::string>& m_log;
    Command m_command;
};

TEST_F(LegacyStartup, disablesTheButtonsAroundFillingEachPage) {
    // The window is built without the harness and not yet shown, so the filters and connections
    // are in place before showing it fills the pages.
    MainWindow window(legacyProfile(), std::make_unique<RecordingBoxes>());
    const WindowProbe probe(window);
    std::vector<std::string> log;
    std::vector<std::unique_ptr<DisableLog>> disables;
    for (Command command :
         {Command::ReadBasic, Command::WriteBasic, Command::WriteFlash, Command::ReadFlash,
          Command::WritePedalAssist, Command::ReadPedalAssist, Command::ReadThrottleHandle,
          Command::WriteThrottleHandle, Command::Close}) {
        disables.push_back(std::make_unique<DisableLog>(log, command));
        probe.button(command)->installEventFilter(disables.back().get());
    }
    // The first entry field of each page stands for its page being filled.
    for (const auto& [key, page] :
         {std::pair{"LC", Page::Basic}, std::pair{"SC", Page::PedalAssist},
          std::pair{"SV", Page::ThrottleHandle}}) {
        auto* edit = qobject_cast<QLineEdit*>(probe.fields().widget(page, key));
        QObject::connect(
            edit, &QLineEdit::textChanged, edit,
            [&log, title = std::string(pageTitle(page))] { log.push_back("fill " + title); });
    }

    window.show();
    // Each page's own buttons are disabled before that page is filled, and Close is disabled last
    // of all.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "disable ReadBasic", "disable WriteBasic", "disable WriteFlash",
                       "disable ReadFlash", "fill Basic", "disable WritePedalAssist",
                       "disable ReadPedalAssist", "fill Pedal Assist", "disable ReadThrottleHandle",
                       "disable WriteThrottleHandle", "fill Throttle Handle", "disable Close"}));
}

TEST_F(LegacyStartup, fileIsReadOnceFromTheExecutablesFolderAndNeverWritten) {
    // A start-up file in the working folder is not the program's.
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    QFile elsewhere(working.filePath("system.el"));
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    elsewhere.write("[Basic]\r\nLC=77\r\n");
    elsewhere.close();
    const QString previous = QDir::currentPath();
    // The working folder is switched to one that holds its own system.el with LC 77.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    {
        // The guard restores the working folder when the block ends, even if a check inside it
        // fails.
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        WindowHarness h(legacyProfile());
        // 10 shows that the working folder's file was ignored.
        EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "10");
    }

    writeStartupFile("[Basic]\r\nLC=5\r\n");
    WindowHarness h(legacyProfile());
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "5");

    // Shown again later, the window does not read the file again.
    const QByteArray changed = "[Basic]\r\nLC=6\r\n";
    writeStartupFile(changed);
    h.window().hide();
    h.window().show();
    // Still 5: showing the window again does not read the file again.
    EXPECT_EQ(h.edit(Page::Basic, "LC")->text(), "5");
    h.window().close();
    // Closing the window leaves the file exactly as it was last written.
    EXPECT_EQ(startupFileContent(), changed);
}

TEST_F(LegacyStartup, saveRightAfterStartupWritesTheFortyTwoKeys) {
    WindowHarness h(legacyProfile());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ClassicSaveWindow* save = h.probe().saveWindow();
    // The folder is set before the window opens, so the save goes into this temporary folder.
    ASSERT_TRUE(save->changeDirectory(folder.path()));
    h.probe().openSaveWindow();
    save->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry))->setText("startup.el");
    QTest::mouseClick(save->findChild<QPushButton*>(objectName(NamedWidget::FileActionButton)),
                      Qt::LeftButton);
    EXPECT_FALSE(save->isVisible());
    // If any message box appeared, its text is printed in the failure message.
    EXPECT_TRUE(h.boxes().boxes().empty()) << h.boxes().texts().join(" | ").toStdString();

    QFile file(folder.filePath("startup.el"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList sections;
    QStringList keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // trimmed() removes the '\r' of the CRLF line ends. Lines starting with '[' are section
        // headers, and every other non-empty line is a key.
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith('['))
            sections << text;
        else if (!text.isEmpty())
            keys << text;
    }
    EXPECT_EQ(sections, QStringList({"[Basic]", "[Pedal Assist]", "[Throttle Handle]"}));
    EXPECT_EQ(keys.size(), 42);
    // Lists are saved by position: WD=10 is the position of the default "26", and SMM=0 is its
    // first item.
    for (const char* stored :
         {"LBP=10", "LC=10", "ALBP9=10", "WD=10", "SMM=0", "SMS=10", "DA=0", "KC=10", "MODE=0"})
        EXPECT_TRUE(keys.contains(stored)) << stored;
}

TEST_F(LegacyStartup, digitFilterServesTheThirtyOneEntryFields) {
    WindowHarness h(legacyProfile());
    std::set<QLineEdit*> expected;
    for (const ParameterField& field : parameterMap())
        if (onLegacyPage(field) && field.kind == FieldKind::Entry)
            expected.insert(h.edit(field.page, field.key));
    // A field with no edit would add nullptr; removing it keeps the count to real edits.
    expected.erase(nullptr);
    EXPECT_EQ(expected.size(), 31u);
    // Every entry field on the pages, the lists' own line edits aside.
    std::set<QLineEdit*> entries;
    for (QLineEdit* edit : h.probe().notebook()->findChildren<QLineEdit*>()) {
        // Editable lists have line edits of their own, which are skipped so that only the entry
        // fields are counted.
        if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
        entries.insert(edit);
        edit->clear();
        // Of "a-.5 x" only "5" gets through, which shows that letters, minus, point and space are
        // all refused.
        QTest::keyClicks(edit, "a-.5 x");
        EXPECT_EQ(edit->text(), "5") << edit->accessibleName().toStdString();
    }
    // The fields that keep only the digit are exactly the 31 entry fields, no more and no fewer.
    EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace ambrel::test
