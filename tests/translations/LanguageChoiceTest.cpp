// The language a program starts in, from its option, the Preferences' choice and the locale.
#include <gtest/gtest.h>

#include "translations/Language.h"

namespace ambrel {
namespace {

// One row of the test: a label printed on failure, the sources handed to startLanguage, and the
// language it must pick, where an empty result means English.
struct Case {
    const char* what;
    LanguageSources sources;
    const char* expected;
};

TEST(StartLanguage, followsTheOptionThenTheChoiceThenTheLocaleAsOtherProgramsDo) {
    // A locale's language is cut at '_', '.' or '@', so de_DE.UTF-8@euro gives de. Only the first
    // locale variable that is set counts, so pt_PT in LC_MESSAGES hides de_DE in LANG. In the
    // colon list of LANGUAGE, the first translated entry wins unless English comes first, and
    // LC_ALL=C disables LANGUAGE altogether. An unknown --lang falls through to the locale.
    const Case cases[] = {
        {"nothing set", {}, ""},
        {"C locale", {.lang = "C.UTF-8"}, ""},
        {"LANG", {.lang = "de_DE.UTF-8"}, "de"},
        {"LC_MESSAGES over LANG", {.lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"}, "fr"},
        {"LC_ALL over both", {.lcAll = "nl_NL", .lcMessages = "fr_FR", .lang = "de_DE"}, "nl"},
        {"LANGUAGE over the locale", {.language = "it", .lang = "de_DE.UTF-8"}, "it"},
        {"LANGUAGE with the locale C", {.language = "de", .lang = "C.UTF-8"}, "de"},
        {"LANGUAGE's first spoken entry", {.language = "pt_BR:es:de", .lang = "C"}, "es"},
        {"LANGUAGE with English first", {.language = "en_GB:de"}, ""},
        {"LC_ALL=C silences LANGUAGE", {.language = "de", .lcAll = "C"}, ""},
        {"an untranslated locale", {.lang = "pt_PT.UTF-8"}, ""},
        {"the first locale set decides", {.lcMessages = "pt_PT", .lang = "de_DE"}, ""},
        {"a modifier", {.lang = "de_DE.UTF-8@euro"}, "de"},
        {"Preferences over the system", {.chosen = "fr", .language = "de"}, "fr"},
        {"English chosen in Preferences", {.chosen = "en", .lang = "de_DE"}, ""},
        {"--lang over everything", {.option = "es", .chosen = "fr", .lcAll = "C"}, "es"},
        {"--lang of a region", {.option = "de_AT"}, "de"},
        {"--lang of an unknown language", {.option = "xx", .lang = "it_IT"}, "it"},
        {"the pseudo-language", {.option = "pseudo"}, "pseudo"},
    };
    // EXPECT_EQ fails without stopping, so each wrong row is reported with its own label and does
    // not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(startLanguage(c.sources).toStdString(), c.expected) << c.what;
}

TEST(StartLanguage, readsTheOptionInBothSpellings) {
    EXPECT_EQ(languageOption({"Ambrel", "--lang", "de"}), "de");
    EXPECT_EQ(languageOption({"Ambrel", "--lang=fr"}), "fr");
    // --lang with nothing after it yields an empty option instead of a failure.
    EXPECT_EQ(languageOption({"Ambrel", "--lang"}), "");
    EXPECT_EQ(languageOption({"Ambrel", "file.el"}), "");
}

TEST(LanguageList, namesEachLanguageInItself) {
    const QStringList codes = translatedLanguages();
    // German is first among the translated languages, and each language's name is written in that
    // language itself.
    EXPECT_EQ(codes.first(), "de");
    EXPECT_EQ(languageNameInItself("de"), "Deutsch");
    EXPECT_EQ(languageNameInItself("fr"), "Français");
    EXPECT_EQ(languageNameInItself("nl"), "Nederlands");
    EXPECT_EQ(languageNameInItself("it"), "Italiano");
    EXPECT_EQ(languageNameInItself("es"), "Español");
}

}  // namespace
}  // namespace ambrel
