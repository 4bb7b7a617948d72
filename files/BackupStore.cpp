#include "files/BackupStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "files/ParameterFile.h"

namespace ambrel {

namespace {

constexpr char kTimeFormat[] = "yyyyMMdd-HHmmss";

// Characters that a file name on any of the usual systems cannot hold, the separator of the
// name's parts, and blanks, which make names awkward to handle.
QString safePart(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("_");
    QString part = text;
    for (QChar& c : part) {
        const bool unsafe = c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace() ||
                            QStringLiteral("/\\:*?\"<>|-.").contains(c);
        if (unsafe) c = QLatin1Char('_');
    }
    return part;
}

const QRegularExpression& namePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^([^-]+)-([^-]+)-(\\d{8}-\\d{6})\\.el$"));
    return pattern;
}

}  // namespace

QString BackupStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ambrel/backups");
}

QString BackupStore::fileName(const QString& manufacturer, const QString& model,
                              const QDateTime& taken) {
    return safePart(manufacturer) + QLatin1Char('-') + safePart(model) + QLatin1Char('-') +
           taken.toString(QLatin1String(kTimeFormat)) + QStringLiteral(".el");
}

BackupStore::BackupStore(QString folder, Clock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

BackupResult BackupStore::save(const QString& manufacturer, const QString& model,
                               const ParameterSet& values, const BuildProfile& profile) const {
    const QString path = QDir(m_folder).filePath(fileName(manufacturer, model, m_clock()));
    // A folder that cannot be made shows up as the file that cannot be written.
    QDir().mkpath(m_folder);
    const ParameterFileResult result = writeParameterFile(path, values, profile);
    if (!result.ok()) return BackupResult{path, QString::fromStdString(result.error)};
    prune();
    return BackupResult{path, {}};
}

QList<BackupEntry> BackupStore::list() const {
    QList<BackupEntry> entries;
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.el")}, QDir::Files)) {
        const QRegularExpressionMatch match = namePattern().match(name);
        if (!match.hasMatch()) continue;
        const QDateTime taken =
            QDateTime::fromString(match.captured(3), QLatin1String(kTimeFormat));
        if (!taken.isValid()) continue;
        entries.append(
            BackupEntry{dir.filePath(name), taken, match.captured(1), match.captured(2)});
    }
    // Newest first; the name settles backups of the same second, so the order is stable.
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        if (a.taken != b.taken) return a.taken > b.taken;
        return a.path < b.path;
    });
    return entries;
}

void BackupStore::prune() const {
    const QList<BackupEntry> entries = list();
    for (qsizetype i = kKept; i < entries.size(); ++i) QFile::remove(entries[i].path);
}

}  // namespace ambrel
