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
#include <ostream>
#include <string>
#include <vector>

#include "ClickableLabel.h"
#include "CommandButtons.h"
#include "Connection.h"
#include "ResponseDispatcher.h"
#include "RightPanel.h"
#include "TForm4.h"
#include "WindowHarness.h"

namespace ambrel::test {
namespace {

// True when the field's page is one of the legacy profile's pages; fields on other pages are
// skipped.
bool onLegacyPage(const ParameterField& field) {
    const auto& pages = legacyProfile().pages;
    return std::find(pages.begin(), pages.end(), field.page) != pages.end();
}

QStringList tabTitles(const QTabWidget* notebook) {
    QStringList titles;
    for (int i = 0; i < notebook->count(); ++i) titles << notebook->tabText(i);
    return titles;
}

// Every test starts and ends without a start-up file; these tests run one at a time.
class LegacyStartup : public ::testing::Test {
protected:
    // The start-up file sits beside the executable and is shared by every test. Removing it before
    // and after each test keeps a leftover from filling another test's pages.
    void SetUp() override { removeStartupFile(); }
    void TearDown() override { removeStartupFile(); }

    static QString startupFile() {
        return QDir(QCoreApplication::applicationDirPath()).filePath("system.el");
    }
    static void removeStartupFile() {
        QFile::remove(startupFile());
        // Also removes a folder of that name, which one parameter row creates in place of the
        // file.
        QDir(startupFile()).removeRecursively();
    }
    static void writeStartupFile(const QByteArray& content) {
        QFile file(startupFile());
        // An ASSERT inside this void helper returns from the helper only; the test itself goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray startupFileContent() {
        QFile file(startupFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LegacyStartup, withoutTheFileEveryEntryShowsTenAndEveryListItsDefault) {
    WindowHarness h(legacyProfile());
    TForm1& w = h.window();

    EXPECT_EQ(tabTitles(w.notebook()), QStringList({"Basic", "Pedal Assist", "Throttle Handle"}));
    EXPECT_EQ(w.notebook()->tabText(w.notebook()->currentIndex()), "Basic");
    QComboBox* speeds = h.list("ComboBox2");
    // Without a file, the speed list holds only the single item "1200".
    ASSERT_EQ(speeds->count(), 1);
    EXPECT_EQ(speeds->currentText(), "1200");
    EXPECT_EQ(w.rightPanel()->findChild<QLabel*>("Label2")->text(), "Vezozerezi Diziz V1.0");
    EXPECT_EQ(w.rightPanel()->webLabel()->cursor().shape(), Qt::ArrowCursor);
    for (std::string_view absent : {"BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15", "Edit32",
                                    "Edit91", "Edit92", "Edit96", "GroupBox3"})
        EXPECT_EQ(h.control(absent), nullptr) << absent;

    // Every button in the profile's close-disable order starts disabled, and only BitBtn1 is
    // enabled. No timer, scan, open port or pending operation exists yet.
    for (std::string_view name : closeDisableOrder(legacyProfile()))
        EXPECT_FALSE(h.button(name)->isEnabled()) << name;
    EXPECT_TRUE(h.button("BitBtn1")->isEnabled());
    EXPECT_FALSE(w.timer2().isActive());
    EXPECT_FALSE(w.connection().scanRunning());
    EXPECT_EQ(w.connection().PortOpened(), 0);
    EXPECT_EQ(w.dispatcher().pendingOp(), OpIdle);

    int entries = 0;
    // Each kind of field has its own default rule. Entries show "10"; lists whose value is their
    // text also show "10"; other lists sit at index 0 with their first item. WD is left out here
    // because its list, ComboBox4, starts at position 10, "26", as the folder row below also
    // shows.
    for (const ParameterField& field : parameterMap()) {
        if (!onLegacyPage(field)) continue;
        if (field.kind == FieldKind::Entry) {
            ++entries;
            EXPECT_EQ(h.edit(field.control)->text(), "10") << field.control;
        } else if (field.valueIsText) {
            EXPECT_EQ(h.list(field.control)->currentText(), "10") << field.control;
        } else if (field.key != "WD") {
            EXPECT_EQ(h.list(field.control)->currentIndex(), 0) << field.control;
            EXPECT_EQ(h.list(field.control)->currentText(), QString::fromUtf8(field.items[0]))
                << field.control;
        }
    }
    // Thirty-one entry fields, the same count the digit-filter test finds by name.
    EXPECT_EQ(entries, 31);
    EXPECT_EQ(h.list("ComboBox4")->currentText(), "26");
    EXPECT_EQ(h.list("ComboBox5")->currentText(), "External,Wheel Meter");
    EXPECT_TRUE(h.boxes().boxes().empty());
}

// A control as start-up leaves it; a position of kAnyPosition is not looked at.
struct Shown {
    const char* control;
    const char* text;
    int position;
};
// It is −2 because −1 is a real position meaning nothing is selected, which one row expects.
constexpr int kAnyPosition = -2;

struct StartupFileRow {
    const char* name;
    const char* content;  // nullptr: a folder stands where the file would be
    std::vector<Shown> shown;
};
// Makes gtest print a row by its name rather than dumping the struct's bytes.
void PrintTo(const StartupFileRow& row, std::ostream* out) { *out << row.name; }

// The contents are sections and keys with CRLF line ends. Worked cases: WD=12 selects position 12,
// "700C". LBP=36 is taken even though it is no list item. Out-of-range positions such as 3, 72 and
// −1 leave their lists at −1 with empty text. A missing section gives entries "10" and lists index
// 0. EV=0x1F reads as 31. "abc" and "x" fall back to their defaults.
const StartupFileRow kStartupFileRows[] = {
    {"wheelTwelveIs700C",
     "[Basic]\r\nWD=12\r\n",
     {{"ComboBox4", "700C", 12}, {"Edit1", "10", kAnyPosition}}},
    {"lowBatteryTakesAnyNumber", "[Basic]\r\nLBP=36\r\n", {{"ComboBox3", "36", kAnyPosition}}},
    {"positionsOutsideTheirListsSelectNothing",
     "[Basic]\r\nSMM=3\r\n[Pedal Assist]\r\nWM=72\r\nPT=-1\r\n",
     {{"ComboBox5", "", -1}, {"ComboBox10", "", -1}, {"ComboBox6", "", -1}, {"ComboBox9", "1", 0}}},
    {"missingPedalAssistSectionTakesItsDefaults",
     "[Basic]\r\nLC=7\r\n[Throttle Handle]\r\nMODE=1\r\n",
     {{"Edit1", "7", kAnyPosition},
      {"Edit23", "10", kAnyPosition},
      {"Edit24", "10", kAnyPosition},
      {"Edit25", "10", kAnyPosition},
      {"Edit26", "10", kAnyPosition},
      {"Edit27", "10", kAnyPosition},
      {"Edit31", "10", kAnyPosition},
      {"ComboBox6", "None", 0},
      {"ComboBox7", "By Display's Command", 0},
      {"ComboBox8", "By Display's Command", 0},
      {"ComboBox9", "1", 0},
      {"ComboBox10", "Undeterminated", 0},
      {"ComboBox11", "Current", 1}}},
    {"valuesThatAreNoNumbersTakeTheirDefault",
     "[Throttle Handle]\r\nSV=abc\r\nEV=0x1F\r\nSL=x\r\n",
     {{"Edit28", "10", kAnyPosition},
      {"Edit29", "31", kAnyPosition},
      {"ComboBox13", "By Display's Command", 0}}},
    {"folderInPlaceOfTheFileReadsAsMissing",
     nullptr,
     {{"Edit1", "10", kAnyPosition}, {"ComboBox4", "26", 10}, {"ComboBox3", "10", kAnyPosition}}},
};

class LegacyStartupFile : public LegacyStartup,
                          public ::testing::WithParamInterface<StartupFileRow> {};

TEST_P(LegacyStartupFile, fillsThePagesWithTheStoredValuesOrTheirDefaults) {
    const StartupFileRow& row = GetParam();
    // A null content means a folder is created at the file's path instead.
    if (row.content)
        writeStartupFile(row.content);
    else
        ASSERT_TRUE(QDir().mkpath(startupFile()));

    WindowHarness h(legacyProfile());
    for (const Shown& shown : row.shown) {
        QWidget* control = h.control(shown.control);
        ASSERT_NE(control, nullptr) << shown.control;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(edit->text(), shown.text) << shown.control;
            continue;
        }
        auto* list = qobject_cast<QComboBox*>(control);
        EXPECT_EQ(list->currentText(), shown.text) << shown.control;
        if (shown.position != kAnyPosition) {
            EXPECT_EQ(list->currentIndex(), shown.position) << shown.control;
        }
    }
    EXPECT_TRUE(h.boxes().boxes().empty());
    // Whatever the file holds, start-up leaves the Basic page current.
    EXPECT_EQ(h.window().notebook()->currentIndex(), h.window().tabOf(Page::Basic));
}

INSTANTIATE_TEST_SUITE_P(Files, LegacyStartupFile, ::testing::ValuesIn(kStartupFileRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Records each button's change to disabled, in order.
class DisableLog final : public QObject {
public:
    // Keeps a reference to the caller's log, so the log must outlive the filter.
    explicit DisableLog(std::vector<std::string>& log) : m_log(log) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // EnabledChange is also sent when a button is enabled; only changes that leave it disabled
        // are logged. Returning false lets the event go on as usual.
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled())
            m_log.push_back("disable " + watched->objectName().toStdString());
        return false;
    }

private:
    std::vector<std::string>& m_log;
};

// The window is shown only after the filters and connections are in place, because the pages are
// filled when it is shown.
TEST_F(LegacyStartup, disablesTheButtonsAroundFillingEachPage) {
    TForm1 window(legacyProfile(), std::make_unique<RecordingBoxes>());
    std::vector<std::string> log;
    DisableLog disables(log);
    for (const char* name : {"BitBtn5", "BitBtn4", "BitBtn3", "BitBtn2", "BitBtn7", "BitBtn6",
                             "BitBtn8", "BitBtn9", "BitBtn11"})
        window.fields().control(name)->installEventFilter(&disables);
    // The first entry field of each page stands for its page being filled.
    for (const auto& [name, page] :
         {std::pair{"Edit1", "Basic"}, std::pair{"Edit23", "Pedal Assist"},
          std::pair{"Edit28", "Throttle Handle"}}) {
        auto* edit = qobject_cast<QLineEdit*>(window.fields().control(name));
        // The page name is copied into the lambda, because the pairs in the loop are temporaries.
        // Using the edit as the context object drops the connection along with the edit.
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [&log, page = std::string(page)] { log.push_back("fill " + page); });
    }

    window.show();
    // The expected order: four buttons disabled before Basic is filled, two before Pedal Assist,
    // two before Throttle Handle, and BitBtn11 after the last page.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "disable BitBtn5", "disable BitBtn4", "disable BitBtn3", "disable BitBtn2",
                       "fill Basic", "disable BitBtn7", "disable BitBtn6", "fill Pedal Assist",
                       "disable BitBtn8", "disable BitBtn9", "fill Throttle Handle",
                       "disable BitBtn11"}));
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
    // The scope guard restores the working folder when the block ends, even if an assertion leaves
    // it early.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    {
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        WindowHarness h(legacyProfile());
        // The working folder's LC=77 is ignored, so Edit1 keeps the default "10".
        EXPECT_EQ(h.edit("Edit1")->text(), "10");
    }

    writeStartupFile("[Basic]\r\nLC=5\r\n");
    WindowHarness h(legacyProfile());
    EXPECT_EQ(h.edit("Edit1")->text(), "5");

    // Shown again later, the window does not read the file again.
    const QByteArray changed = "[Basic]\r\nLC=6\r\n";
    writeStartupFile(changed);
    h.window().hide();
    // Showing the window again does not reread the file: Edit1 stays at 5, not 6.
    h.window().show();
    EXPECT_EQ(h.edit("Edit1")->text(), "5");
    h.window().close();
    // Closing writes nothing, so the file still holds exactly the changed bytes.
    EXPECT_EQ(startupFileContent(), changed);
}

TEST_F(LegacyStartup, saveRightAfterStartupWritesTheFortyTwoKeys) {
    WindowHarness h(legacyProfile());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TForm4* save = h.window().saveDialog();
    ASSERT_TRUE(save->changeDirectory(folder.path()));
    // Save1Click opens the save dialog. The file name goes into the dialog's Edit1, and BitBtn1
    // confirms.
    h.window().Save1Click();
    save->findChild<QLineEdit*>("Edit1")->setText("startup.el");
    QTest::mouseClick(save->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(h.boxes().boxes().empty()) << h.boxes().texts().join(" | ").toStdString();

    QFile file(folder.filePath("startup.el"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList sections;
    QStringList keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Trimming removes the CR of each CRLF line. Lines beginning with '[' are sections; every
        // other non-empty line is a key.
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith('['))
            sections << text;
        else if (!text.isEmpty())
            keys << text;
    }
    EXPECT_EQ(sections, QStringList({"[Basic]", "[Pedal Assist]", "[Throttle Handle]"}));
    EXPECT_EQ(keys.size(), 42);
    // Spot checks of the defaults: "10" for entries and text-valued lists, "0" for positional
    // lists.
    for (const char* stored :
         {"LBP=10", "LC=10", "ALBP9=10", "WD=10", "SMM=0", "SMS=10", "DA=0", "KC=10", "MODE=0"})
        EXPECT_TRUE(keys.contains(stored)) << stored;
}

TEST_F(LegacyStartup, digitFilterServesTheThirtyOneEntryFields) {
    WindowHarness h(legacyProfile());
    // Matches both "Edit<n>" and "edit<n>", because one field is named "edit2".
    static const QRegularExpression entryName(QStringLiteral("^[Ee]dit\\d+$"));
    QStringList names;
    for (QLineEdit* edit : h.window().notebook()->findChildren<QLineEdit*>()) {
        if (!entryName.match(edit->objectName()).hasMatch()) continue;
        names << edit->objectName();
        edit->clear();
        // Of "a-.5 x", only the digit 5 gets through; the letters, minus sign, dot and space are
        // all refused.
        QTest::keyClicks(edit, "a-.5 x");
        EXPECT_EQ(edit->text(), "5") << edit->objectName().toStdString();
    }
    QStringList expected{"Edit1", "edit2"};
    for (int n = 3; n <= 31; ++n) expected << QStringLiteral("Edit%1").arg(n);
    // Both lists are sorted because findChildren promises no order.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace ambrel::test
