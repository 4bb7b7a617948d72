/*
 * Picks the language a program speaks when it starts and installs its translations. startLanguage
 * checks the sources strongest first: the --lang option, the language chosen in Preferences (kept
 * in QSettings under "language"), the $LANGUAGE list, then LC_ALL, LC_MESSAGES and LANG. Each
 * candidate is cut to a bare language code and kept only when it is English, "pseudo" or one of
 * translatedLanguages. installStartLanguage gathers these sources and passes the result to
 * installTranslation, which loads the program's own catalogue and, where the system has it, Qt's.
 */
#include "translations/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "protocol/Texts.h"

namespace ambrel {

namespace {

// Each call makes a fresh QSettings on the same two names, so chosenLanguage and setChosenLanguage
// read and write the same store.
QSettings languageSettings() {
    return QSettings(QStringLiteral("Ambrel"), QStringLiteral("Language"));
}

// "de_DE.UTF-8@euro" names the language "de"; "C", "POSIX" and "" name none.
QString languageOfLocale(const QString& locale) {
    // Only the part before any dot and any at sign is kept, so "C.UTF-8" becomes "C" and counts as
    // no language.
    QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (code == QLatin1String("C") || code == QLatin1String("POSIX")) return {};
    // A region suffix after either separator is dropped, and the case is lowered: "pt-BR" and
    // "PT_br" both give "pt".
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

// Unlike languageOfLocale, this ignores an at-sign suffix. "C.UTF-8" is a C locale; an empty
// string is not.
bool isCLocale(const QString& locale) {
    const QString code = locale.section(QLatin1Char('.'), 0, 0);
    return code == QLatin1String("C") || code == QLatin1String("POSIX");
}

// A language is spoken when it is one of ours; "en" is the source language and also counts.
QString spoken(const QString& code) {
    // English is returned before the list check because it is not in translatedLanguages.
    if (code == QLatin1String("en")) return QStringLiteral("en");
    if (code == QLatin1String("pseudo")) return code;
    return translatedLanguages().contains(code) ? code : QString();
}

QString fromLocale(const QString& locale) { return spoken(languageOfLocale(locale)); }

// English is spoken but installs nothing, so it is turned into the empty string that callers read
// as English.
QString withoutEnglish(const QString& code) {
    return code == QLatin1String("en") ? QString() : code;
}

}  // namespace

QStringList translatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl"), QStringLiteral("it"),
            QStringLiteral("es")};
}

QString languageNameInItself(const QString& code) {
    // Qt names some languages by a country of theirs ("español de España"); a list names each as
    // its speakers name it.
    static const QHash<QString, QString> kNames{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")}};
    // A code outside the list falls back to the native language name Qt gives for that locale.
    return kNames.value(code, QLocale(code).nativeLanguageName());
}

LanguageSources LanguageSources::fromEnvironment() {
    return {.option = {},
            .chosen = {},
            .language = qEnvironmentVariable("LANGUAGE"),
            .lcAll = qEnvironmentVariable("LC_ALL"),
            .lcMessages = qEnvironmentVariable("LC_MESSAGES"),
            .lang = qEnvironmentVariable("LANG")};
}

QString startLanguage(const LanguageSources& sources) {
    // An explicit choice of English ends the search with "" and does not fall through to the
    // environment. A choice that names an untranslated language is passed over.
    for (const QString& explicitChoice : {sources.option, sources.chosen}) {
        const QString code = fromLocale(explicitChoice);
        if (!code.isEmpty()) return withoutEnglish(code);
    }
    // This is tested before LANGUAGE, so "C.UTF-8" in LC_ALL gives English even when LANGUAGE
    // lists "de".
    if (isCLocale(sources.lcAll)) return {};
    // Example: LANGUAGE="pt:de:fr" skips "pt" and returns "de". Empty entries, as in "de::fr", are
    // dropped by the split.
    for (const QString& entry : sources.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = fromLocale(entry);
        if (!code.isEmpty()) return withoutEnglish(code);
    }
    // The locale's own order: LC_ALL over LC_MESSAGES over LANG, the first one set decides.
    for (const QString& locale : {sources.lcAll, sources.lcMessages, sources.lang})
        if (!locale.isEmpty()) return withoutEnglish(fromLocale(locale));
    return {};
}

QString languageOption(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A trailing "--lang" with no value is passed over. The first option found wins.
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments[i + 1];
        // 7 is the length of "--lang=". "--lang=" alone gives an empty value, which startLanguage
        // treats as no option.
        if (argument.startsWith(QLatin1String("--lang="))) return argument.mid(7);
    }
    return {};
}

QString translationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/ambrel/translations"));
}

bool installTranslation(QCoreApplication& app, const QString& language, const QString& folder) {
    if (language.isEmpty()) return false;
    // The translator is parented to the application so it lasts the whole run. It is deleted at
    // once when its catalogue is not found.
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral("ambrel_") + language, folder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // The lookup asks QCoreApplication::translate, so it sees every installed translator, and
    // returns UTF-8 through toStdString. It is set only once the program's own catalogue has
    // loaded.
    setTextLookup([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    // Qt's standard buttons ("Cancel", "Yes") come from Qt's own catalogue when the system has it.
    auto* qt = new QTranslator(&app);
    // If Qt's catalogue is not found, the call still succeeds: only the program's own catalogue
    // decides the return value.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString chosenLanguage() { return languageSettings().value(QStringLiteral("language")).toString(); }

void setChosenLanguage(const QString& code) {
    // An empty code removes the key instead of storing "". chosenLanguage then returns an empty
    // string and the system decides.
    QSettings settings = languageSettings();
    if (code.isEmpty())
        settings.remove(QStringLiteral("language"));
    else
        settings.setValue(QStringLiteral("language"), code);
}

QString installStartLanguage(QCoreApplication& app, bool followPreferences) {
    LanguageSources sources = LanguageSources::fromEnvironment();
    sources.option = languageOption(QCoreApplication::arguments());
    // Preferences are read only when there is no --lang option, so the option overrides them.
    if (followPreferences && sources.option.isEmpty()) sources.chosen = chosenLanguage();
    const QString language = startLanguage(sources);
    // This also returns "" when a translated language's .qm file is missing, because nothing was
    // installed.
    return installTranslation(app, language) ? language : QString();
}

}  // namespace ambrel
