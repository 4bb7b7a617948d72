/*
 * Checks the History page of the Preferences dialog, the dialog that gathers pages, and the Edit
 * menu entry that opens it. HistoryPreferencesPage loads and saves the settings kept under
 * kProgram, and the tests read them back through history::loadHistorySettings and locationOf to
 * show that the reader gets the same values. PreferencesDialog builds its pages from factory
 * functions and loads them through loadPages. On accept it saves them in order: at the first
 * refusal it stays open on the refusing page with its message, and once all pages agree it closes
 * and emits saved. Since the settings outlive each test, every test that touches them first resets
 * them with an empty HistorySettings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "history/StoreLocation.h"
#include "tests/support/WindowHarness.h"
#include "ui/preferences/HistoryPreferencesPage.h"
#include "ui/preferences/PreferencesDialog.h"
#include "ui/preferences/PreferencesTools.h"

namespace ambrel {
namespace {

// Every settings call in this file passes this name, so all tests share one store, which is why
// each one first resets it.
const QString kProgram = QStringLiteral("AmbrelPreferencesTest");

// A page of another part: what it keeps, and what it refuses to keep.
class OtherPage final : public PreferencesPage {
public:
    explicit OtherPage(QWidget* parent) : PreferencesPage(parent) {}
    QString title() const override { return QStringLiteral("&Other"); }
    void load() override { ++loads; }
    // An empty string accepts the save; any other text is the refusal the dialog shows, as the
    // `not today` case shows.
    QString save() override {
        ++saves;
        return refusal;
    }
    int loads = 0;
    int saves = 0;
    QString refusal;
};

TEST(Preferences, theHistoryPageKeepsWhatItShowsAndAmbrelCliReadsTheSame) {
    history::saveHistorySettings(kProgram, {});
    HistoryPreferencesPage page(kProgram, nullptr);
    page.load();
    // Reset settings choose this computer, and the host entry stays disabled until shop server is
    // chosen.
    EXPECT_TRUE(page.thisComputer()->isChecked());
    EXPECT_FALSE(page.host()->isEnabled());

    // The spaces around the technician's name are trimmed when the settings are saved.
    page.technician()->setText(QStringLiteral("  Kim O'Neil "));
    page.shopServer()->setChecked(true);
    EXPECT_TRUE(page.host()->isEnabled());
    page.host()->setText(QStringLiteral("shop-server"));
    page.port()->setValue(5433);
    page.database()->setText(QStringLiteral("shop"));
    page.user()->setText(QStringLiteral("ambrel"));
    // An empty result means the page accepted and saved.
    EXPECT_EQ(page.save(), QString());

    const history::HistorySettings kept = history::loadHistorySettings(kProgram);
    EXPECT_EQ(kept.technician, QStringLiteral("Kim O'Neil"));
    EXPECT_TRUE(kept.shopServer);
    const history::StoreLocation location = history::locationOf(kept);
    EXPECT_EQ(location.kind, history::StoreLocation::Kind::PostgreSQL);
    EXPECT_EQ(location.host, QStringLiteral("shop-server"));
    EXPECT_EQ(location.port, 5433);
    EXPECT_EQ(location.database, QStringLiteral("shop"));
    EXPECT_EQ(location.user, QStringLiteral("ambrel"));
    // No password was typed, so the location carries none.
    EXPECT_TRUE(location.password.isEmpty());

    // A second page reading the same store shows the values were kept, not just held by the first
    // page.
    HistoryPreferencesPage again(kProgram, nullptr);
    again.load();
    EXPECT_TRUE(again.shopServer()->isChecked());
    EXPECT_EQ(again.database()->text(), QStringLiteral("shop"));
}

TEST(Preferences, aShopServerWithoutDatabaseIsNotKeptAndTheDialogSaysWhy) {
    history::saveHistorySettings(kProgram, {});
    OtherPage* other = nullptr;
    PreferencesDialog dialog(
        {[](QWidget* parent) { return new HistoryPreferencesPage(kProgram, parent); },
         [&other](QWidget* parent) { return other = new OtherPage(parent); }},
        nullptr);
    ASSERT_EQ(dialog.tabs()->count(), 2);
    EXPECT_EQ(dialog.tabs()->tabText(1), QStringLiteral("&Other"));
    // Each page is loaded once here; the counter shows OtherPage got exactly one load.
    dialog.loadPages();
    EXPECT_EQ(other->loads, 1);
    dialog.show();
    dialog.tabs()->setCurrentIndex(1);

    auto* page = qobject_cast<HistoryPreferencesPage*>(dialog.pages()[0]);
    page->shopServer()->setChecked(true);
    // The History page refuses a shop server with no database. The dialog moves back from tab 1 to
    // that page's tab 0, shows the reason, and keeps nothing. OtherPage is never saved, so saving
    // stops at the first refusal.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
    auto* problem = dialog.findChild<QLabel*>(objectName(NamedWidget::PreferencesProblem));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("database")));
    EXPECT_FALSE(history::loadHistorySettings(kProgram).shopServer);
    EXPECT_EQ(other->saves, 0);

    // Another page's refusal keeps the dialog open on that page too.
    page->database()->setText(QStringLiteral("shop"));
    // Now only the second page refuses, and the dialog turns to its tab and shows its text
    // unchanged.
    other->refusal = QStringLiteral("not today");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
    EXPECT_EQ(problem->text(), QStringLiteral("not today"));

    other->refusal.clear();
    bool saved = false;
    QObject::connect(&dialog, &PreferencesDialog::saved, [&saved] { saved = true; });
    // With no refusal left, the dialog hides, emits saved, and the shop-server choice is kept.
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(saved);
    EXPECT_TRUE(history::loadHistorySettings(kProgram).shopServer);
}

TEST(Preferences, testConnectionSaysWhetherTheStoreAnswersAndNamesIt) {
    history::saveHistorySettings(kProgram, {});
    HistoryPreferencesPage page(kProgram, nullptr);
    page.load();
    // Reset settings point at the default history file, and the success message names it.
    page.testConnection();
    EXPECT_TRUE(page.testResult()->text().startsWith(QStringLiteral("Connected")))
        << page.testResult()->text().toStdString();
    EXPECT_TRUE(page.testResult()->text().contains(history::defaultHistoryFile()));

    // A server whose socket folder holds no server: the failure names it, quickly.
    const QTemporaryDir nowhere;
    page.shopServer()->setChecked(true);
    // The host is a path to an empty temporary folder.
    page.host()->setText(nowhere.path());
    page.database()->setText(QStringLiteral("shop"));
    page.testConnection();
    EXPECT_TRUE(page.testResult()->text().startsWith(QStringLiteral("Failed")))
        << page.testResult()->text().toStdString();
    // The failure message names that path.
    EXPECT_TRUE(page.testResult()->text().contains(nowhere.path()));
}

TEST(Preferences, bothWindowsOpenItFromTheEditMenu) {
    // Both builds are checked, each in its own window harness.
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        test::WindowHarness harness(*profile);
        auto* action =
            harness.window().findChild<QAction*>(objectName(NamedWidget::PreferencesAction));
        ASSERT_NE(action, nullptr) << profile->programName;
        QMenu* edit = nullptr;
        // The menu is found as whichever menu-bar menu holds the action, so the test does not rely
        // on the menu's position.
        for (QAction* item : harness.window().menuBar()->actions())
            if (item->menu() && item->menu()->actions().contains(action)) edit = item->menu();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->title(), QStringLiteral("&Edit"));
        action->trigger();
        auto* dialog = harness.window().findChild<PreferencesDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        auto* page = qobject_cast<HistoryPreferencesPage*>(dialog->pages().value(0));
        ASSERT_NE(page, nullptr);
        // Every field is reached by its label's mnemonic.
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1Char('&'))) {
                EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            }
        }
        // Closed before the harness goes out of scope and the next build's window is made.
        dialog->reject();
    }
}

}  // namespace
}  // namespace ambrel
