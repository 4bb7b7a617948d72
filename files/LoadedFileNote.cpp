/*
 * Builds the one-line status for a parameter file just loaded into the pages. It reads the file
 * once through IniFile and walks each page of the profile, counting the keys found and collecting
 * the missing ones. A page where no key is found is reported as a missing section, and a page
 * missing only some keys names up to four of them. With no gaps the note gives the total of values
 * found; otherwise it joins the gaps after the file name.
 */
#include "files/LoadedFileNote.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "files/IniFile.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

namespace {

// Missing keys named in full; more are counted.
constexpr qsizetype kKeysNamed = 4;

// The view is not null-terminated, so its size is passed explicitly.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString loadedFileNote(const QString& path, const BuildProfile& profile) {
    // A missing or unreadable file has no content, so every page of the profile ends up reported
    // as a gap.
    const IniFile file(path);
    const QString name = QFileInfo(path).fileName();
    // Counts the keys found over all pages, for the "Loaded" form of the note.
    int values = 0;
    QStringList gaps;
    for (Page page : profile.pages) {
        const std::string_view section = pageTitle(page);
        QStringList missing;
        // Counts the page's fields so that a page with every key missing can be told apart from
        // one missing only some.
        int fields = 0;
        for (const ParameterField& field : pageFields(page)) {
            ++fields;
            if (file.value(section, field.key))
                ++values;
            else
                missing << fromView(field.key);
        }
        // A page with no fields, or with every key present, adds no gap.
        if (missing.isEmpty()) continue;
        const QString pageName = fromView(section);
        // Every key of the page is absent, so the whole page is reported as a missing section,
        // even if the section line itself is in the file.
        if (missing.size() == fields) {
            gaps << QCoreApplication::translate(
                        "LoadedFileNote", "has no [%1] section: the %1 page holds the defaults")
                        .arg(pageName);
            continue;
        }
        // With six missing keys, the first four are named and " and 2 more" follows; with four or
        // fewer, all are named.
        QString keys = QStringList(missing.mid(0, kKeysNamed)).join(QStringLiteral(", "));
        if (missing.size() > kKeysNamed)
            keys += QCoreApplication::translate("LoadedFileNote", " and %1 more")
                        .arg(missing.size() - kKeysNamed);
        gaps << QCoreApplication::translate("LoadedFileNote",
                                            "lacks %1 of [%2]: those fields hold the defaults")
                    .arg(keys, pageName);
    }
    if (gaps.isEmpty())
        return QCoreApplication::translate("LoadedFileNote", "Loaded %1: %2 values")
            .arg(name)
            .arg(values);
    // The gaps follow the name, joined so that each one after the first starts with "; it ".
    return name + QLatin1Char(' ') +
           gaps.join(QCoreApplication::translate("LoadedFileNote", "; it "));
}

}  // namespace ambrel
