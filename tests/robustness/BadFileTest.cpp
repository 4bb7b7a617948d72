// Files that are no parameter file, through the window's Load and Save dialogs of both programs:
// empty, binary, 100 MB of noise, lines of 1 MB, a folder in the file's place, a folder that is
// gone. Load fills every field with the program's default (0; 10 or 0 in the earlier program)
// without reading a huge file into memory; Save refuses with "Unable to write to <path>" wherever
// it cannot keep what is there, and leaves the old file whole.
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <ostream>

#include "tests/robustness/LineScenario.h"
#include "tests/robustness/ScenarioFigures.h"
#include "tests/support/WindowHarness.h"
#include "ui/common/ObjectNames.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"

namespace ambrel::test {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
const QString kName = QStringLiteral("bad.el");

// Noise from a fixed seed: every byte value, NUL, CR and LF included, with no structure.
QByteArray noise(qint64 size, std::uint64_t& state) {
    QByteArray bytes(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (qint64 i = 0; i < size; i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        for (int b = 0; b < 8 && i + b < size; ++b)
            out[i + b] = static_cast<unsigned char>(state >> (8 * b));
    }
    return bytes;
}

bool writeFile(const QString& path, const std::function<void(QFile&)>& fill) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    fill(file);
    return file.error() == QFile::NoError;
}

enum class SaveOutcome {
    Refused,         // "Unable to write to <path>.", the old file whole
    KeepsAndStores,  // the pages are stored, the file's own bytes kept in front of them
};

struct BadFileRow {
    const char* name;
    // Puts the bad file (or folder) at `path` inside `folder`; false when it could not.
    std::function<bool(const QString& folder, const QString& path)> make;
    SaveOutcome save;
    // Key of the "Basic" section the file holds with the value 7; every other key is missing.
    const char* basicKeySeven = nullptr;
};

// A fingerprint of what is at a path: a file's size and digest, a folder's listing, or nothing.
QByteArray fingerprint(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return "folder:" +
               QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join('/').toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "missing";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return "file:" + QByteArray::number(info.size()) + ":" + hash.result().toHex();
}

std::vector<BadFileRow> badFiles() {
    return {
        {"empty",
         [](const QString&, const QString& path) { return writeFile(path, [](QFile&) {}); },
         SaveOutcome::KeepsAndStores},
        {"binary",
         [](const QString&, const QString& path) {
             std::uint64_t seed = 0x9E3779B97F4A7C15ull;
             return writeFile(path, [&](QFile& f) { f.write(noise(4096, seed)); });
         },
         SaveOutcome::KeepsAndStores},
        {"noise100MB",
         [](const QString&, const QString& path) {
             std::uint64_t seed = 0xD1B54A32D192ED03ull;
             return writeFile(path, [&](QFile& f) {
                 for (int i = 0; i < 100; ++i) f.write(noise(kMegabyte, seed));
             });
         },
         SaveOutcome::Refused},
        {"linesOf1MB",
         [](const QString&, const QString& path) {
             // Four lines of 1 MB each, the first one a key of the Basic section.
             return writeFile(path, [](QFile& f) {
                 f.write("[Basic]\r\nLC=");
                 for (int i = 0; i < 4; ++i) f.write(QByteArray(kMegabyte, '7') + "\r\n");
             });
         },
         SaveOutcome::Refused},
        {"lineOfNearly1MB",
         [](const QString&, const QString& path) {
             // Under the size that counts as a parameter file: its keys are read.
             return writeFile(path, [](QFile& f) {
                 f.write("[Basic]\r\nJUNK=" + QByteArray(kMegabyte - 4096, 'x') + "\r\nLC=7\r\n");
             });
         },
         SaveOutcome::KeepsAndStores, "LC"},
        {"folderInItsPlace",
         [](const QString&, const QString& path) {
             return QDir().mkdir(path) &&
                    writeFile(path + "/inside.el", [](QFile& f) { f.write("[Basic]\r\n"); });
         },
         SaveOutcome::Refused},
        {"folderGone",
         [](const QString& folder, const QString&) { return QDir(folder).removeRecursively(); },
         SaveOutcome::Refused},
    };
}

struct FileRow {
    const Program* program;
    BadFileRow file;
};

void PrintTo(const FileRow& row, std::ostream* os) {
    *os << row.program->name << "_" << row.file.name;
}

std::vector<FileRow> fileRows() {
    std::vector<FileRow> rows;
    for (const Program* program : {&kAmbrel, &kLegacy})
        for (const BadFileRow& file : badFiles()) rows.push_back({program, file});
    return rows;
}

class BadFile : public ::testing::TestWithParam<FileRow> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_top.isValid());
        // The dialog's folder is one level down, so that the folder itself can go away.
        m_folder = m_top.path() + "/files";
        ASSERT_TRUE(QDir().mkdir(m_folder));
        h.emplace(GetParam().program->profile());
        fillPages("7", 1, "36");
    }

    QString path() const { return m_folder + QDir::separator() + kName; }

    // Every entry one text, every list one position, Low Battery Protect one number. The pages
    // start with values no default has: 7, the second item, 36.
    void fillPages(const char* entry, int position, const char* lowBattery) {
        FieldUpdates updates;
        for (Page page : h->probe().profile().pages) {
            for (const ParameterField& field : pageFields(page)) {
                if (field.kind == FieldKind::Entry)
                    updates.push_back({&field, {entry, -1}});
                else if (field.valueIsText)
                    updates.push_back({&field, {lowBattery, -1}});
                else
                    updates.push_back(
                        {&field,
                         {std::string(field.items[static_cast<std::size_t>(position)]), position}});
            }
        }
        h->probe().fields().apply(updates);
    }

    // The value a missing key reads as: 0, or in the earlier program the key's own default.
    static FieldValue defaultOf(const ParameterField& field, const BuildProfile& profile) {
        const int value = profile.useLegacyFileDefaults ? field.legacyDefault : 0;
        if (field.kind == FieldKind::Entry || field.valueIsText) return {std::to_string(value), -1};
        return {std::string(field.items[static_cast<std::size_t>(value)]), value};
    }

    ::testing::AssertionResult pagesHoldDefaults(const char* sevenKey) {
        const BuildProfile& profile = h->probe().profile();
        const ParameterSet shown = h->probe().fields().values();
        for (Page page : profile.pages) {
            for (const ParameterField& field : pageFields(page)) {
                FieldValue expected = defaultOf(field, profile);
                if (sevenKey && page == Page::Basic && field.key == sevenKey) expected = {"7", -1};
                const FieldValue& actual = shown[field];
                const bool positionCounts = field.kind != FieldKind::Entry && !field.valueIsText;
                if (actual.text != expected.text ||
                    (positionCounts && actual.position != expected.position))
                    return ::testing::AssertionFailure()
                           << pageTitle(page) << " " << field.key << " shows '" << actual.text
                           << "' at " << actual.position << ", the default is '" << expected.text
                           << "' at " << expected.position;
            }
        }
        return ::testing::AssertionSuccess();
    }

    void choose(ClassicFileWindow* dialog) {
        dialog->showInFront();
        // The dialog's folder is shown before the bad file is made (or the folder goes).
        ASSERT_TRUE(dialog->changeDirectory(m_folder));
        ASSERT_TRUE(GetParam().file.make(m_folder, path())) << "could not make the bad file";
        // What the name entry holds is what the action button reads; the Load dialog's entry is
        // read-only to the user only.
        dialog->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry))->setText(kName);
    }

    void press(ClassicFileWindow* dialog) {
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(objectName(NamedWidget::FileActionButton)),
            Qt::LeftButton);
    }

    QTemporaryDir m_top;
    QString m_folder;
    std::optional<WindowHarness> h;
};

class BadFileLoad : public BadFile {};
class BadFileSave : public BadFile {};

TEST_P(BadFileLoad, fillsTheDefaultsWithoutReadingItWhole) {
    ClassicLoadWindow* dialog = h->probe().loadWindow();
    choose(dialog);
    ScenarioFigures figures;
    QElapsedTimer clock;
    clock.start();
    press(dialog);
    figures.note("load " + std::to_string(clock.elapsed()) + " ms");

    EXPECT_TRUE(pagesHoldDefaults(GetParam().file.basicKeySeven));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(h->boxes().count(), 0u) << h->boxes().texts().join(" | ").toStdString();
    // Reading a 100 MB file whole would show here; the window's own peak is far below this.
    EXPECT_LT(figures.maxRssGrowthKb(), 16 * 1024);
}

TEST_P(BadFileSave, keepsWhatIsThereOrRefuses) {
    ClassicSaveWindow* dialog = h->probe().saveWindow();
    choose(dialog);
    const QByteArray before = fingerprint(path());
    QByteArray oldBytes;
    if (QFile old(path()); old.open(QIODevice::ReadOnly) && old.size() < 2 * kMegabyte)
        oldBytes = old.readAll();
    long rssGrowthKb = 0;
    {
        // The save alone: the checks below read the whole file again.
        ScenarioFigures figures;
        QElapsedTimer clock;
        clock.start();
        press(dialog);
        figures.note("save " + std::to_string(clock.elapsed()) + " ms");
        rssGrowthKb = figures.maxRssGrowthKb();
    }
    EXPECT_LT(rssGrowthKb, 16 * 1024);

    if (GetParam().file.save == SaveOutcome::Refused) {
        EXPECT_EQ(
            describe(h->boxes().boxes()),
            QStringList{"error: Unable to write to " + QDir::toNativeSeparators(path()) + "."});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(fingerprint(path()), before);
        if (GetParam().file.name == std::string("folderGone")) {
            EXPECT_FALSE(QFileInfo::exists(m_folder));
        }
    } else {
        EXPECT_EQ(h->boxes().count(), 0u) << h->boxes().texts().join(" | ").toStdString();
        EXPECT_FALSE(dialog->isVisible());
        QFile saved(path());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith(oldBytes)) << "the file's own bytes were not kept";
        // What was stored loads back: the pages as they were.
        const ParameterSet stored = h->probe().fields().values();
        fillPages("8", 0, "37");
        ClassicLoadWindow* load = h->probe().loadWindow();
        load->showInFront();
        ASSERT_TRUE(load->changeDirectory(m_folder));
        load->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry))->setText(kName);
        press(load);
        EXPECT_TRUE(h->probe().fields().values() == stored);
    }
}

std::string rowName(const ::testing::TestParamInfo<FileRow>& info) {
    return std::string(info.param.program->name) + "_" + info.param.file.name;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, BadFileLoad, ::testing::ValuesIn(fileRows()), rowName);
INSTANTIATE_TEST_SUITE_P(BothPrograms, BadFileSave, ::testing::ValuesIn(fileRows()), rowName);

}  // namespace
}  // namespace ambrel::test
