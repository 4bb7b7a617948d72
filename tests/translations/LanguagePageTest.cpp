// "Edit" > "Preferences…" > "Language": the languages named in themselves, the choice kept for
// the next start of either program, "The system's language" forgetting it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>

#include "translations/Language.h"
#include "ui/preferences/LanguagePreferencesPage.h"

namespace ambrel::test {
namespace {

// The steps run in order against one settings folder: the list's items, a save of "Français", a
// second page reading that choice back, then a reset to the first item.
TEST(LanguagePage, offersEachLanguageInItselfAndKeepsTheChoiceForTheNextStart) {
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    // User-scope native settings go to the temporary folder, so the stored choice never reads or
    // overwrites the real user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    LanguagePreferencesPage page(nullptr);
    QComboBox* list = page.languages();
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    EXPECT_EQ(shown, QStringList({"The system's language", "English", "Deutsch", "Français",
                                  "Nederlands", "Italiano", "Español"}));

    // With nothing stored yet, load selects item 0, the system's language.
    page.load();
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentIndex(list->findText(QStringLiteral("Français")));
    EXPECT_EQ(page.save(), QString());
    EXPECT_EQ(chosenLanguage(), "fr");
    // The stored choice wins over the environment: with chosen "fr" and lang "de_DE.UTF-8",
    // startLanguage gives "fr".
    LanguageSources sources{.chosen = chosenLanguage(), .lang = QStringLiteral("de_DE.UTF-8")};
    EXPECT_EQ(startLanguage(sources), "fr");

    LanguagePreferencesPage reopened(nullptr);
    reopened.load();
    EXPECT_EQ(reopened.languages()->currentText(), "Français");
    // Saving item 0 clears the stored choice, so chosenLanguage() is empty afterwards.
    reopened.languages()->setCurrentIndex(0);
    reopened.save();
    EXPECT_EQ(chosenLanguage(), "");
}

}  // namespace
}  // namespace ambrel::test
