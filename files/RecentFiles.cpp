/*
 * Keeps the list of recent parameter files in QSettings, under one organization and a per-program
 * application name. Each call opens the settings afresh; no list is cached in the object. add()
 * reads the list, moves the file to the front and stores it back trimmed to kKept.
 */
#include "files/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace ambrel {

namespace {

constexpr char kOrganization[] = "Ambrel";
constexpr char kKey[] = "recentFiles";

// One file by one name, however the path was spelled.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so such a path falls back to
    // its absolute form.
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

}  // namespace

RecentFiles::RecentFiles(QString program) : m_program(std::move(program)) {}

QStringList RecentFiles::paths() const {
    const QSettings settings(QString::fromLatin1(kOrganization), m_program);
    // The stored list is cut to kKept on every read, even if the settings hold more.
    return settings.value(QLatin1String(kKey)).toStringList().mid(0, kKept);
}

void RecentFiles::add(const QString& path) const {
    const QString file = canonical(path);
    QStringList paths = this->paths();
    // Dropping the file before prepending keeps each canonical path in the list at most once.
    paths.removeAll(file);
    paths.prepend(file);
    store(paths.mid(0, kKept));
}

void RecentFiles::remove(const QString& path) const {
    QStringList paths = this->paths();
    // Only entries equal to the given string are removed; the path is not canonicalized here.
    paths.removeAll(path);
    store(paths);
}

void RecentFiles::store(const QStringList& paths) const {
    QSettings settings(QString::fromLatin1(kOrganization), m_program);
    settings.setValue(QLatin1String(kKey), paths);
}

}  // namespace ambrel
