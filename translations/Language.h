#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace ambrel {

// The languages the programs speak besides English (their source language), by code: "de", "fr".
QStringList translatedLanguages();
// A language's name in itself ("Deutsch", "Français"), for the Preferences' language list.
QString languageNameInItself(const QString& code);

// Where a language may come from when a program starts, strongest first.
struct LanguageSources {
    QString option{};      // --lang on the command line
    QString chosen{};      // the one chosen in Preferences ("" follows the system)
    QString language{};    // $LANGUAGE, a colon-separated list
    QString lcAll{};       // $LC_ALL
    QString lcMessages{};  // $LC_MESSAGES
    QString lang{};        // $LANG
    static LanguageSources fromEnvironment();
};

// The language to speak: the first of the sources that names a translated language, "" for
// English. An explicit C or POSIX locale in LC_ALL means English whatever LANGUAGE says, as for
// every other program on the system.
QString startLanguage(const LanguageSources& sources);

// The value of --lang in a program's arguments ("--lang de" or "--lang=de"), "" without one.
QString languageOption(const QStringList& arguments);

// The folder the .qm files are in: share/ambrel/translations beside the program's bin/ folder,
// in the build tree as on an installed system.
QString translationsFolder();

// Installs the program's translation of a language (and Qt's own for its standard buttons, where
// the system has it) into the application. English, or a language without a .qm file in the
// folder, installs nothing and every text stays the source text.
bool installTranslation(QCoreApplication& app, const QString& language,
                        const QString& folder = translationsFolder());

// The language chosen in Preferences, shared by the window programs; "" follows the system. It
// takes effect when a program starts.
QString chosenLanguage();
void setChosenLanguage(const QString& code);

// A program's start: installs the language of its --lang option, else (for the window programs)
// the one chosen in Preferences, else the system's. Returns the language, "" for English.
QString installStartLanguage(QCoreApplication& app, bool followPreferences);

}  // namespace ambrel
