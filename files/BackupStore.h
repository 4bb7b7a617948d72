#pragma once

// The backups of the controllers' settings: one parameter file per completed Read Flash in a
// folder of the user's data, named for the controller and the moment it was read
// ("ABCD-M001-20261215-093012.el"). Only the newest kKept backups stay.

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

struct BackupEntry {
    QString path;
    QDateTime taken;  // local time, from the name
    QString manufacturer;
    QString model;
};

struct BackupResult {
    QString path;   // the file written, or the one that could not be
    QString error;  // empty when the backup was written
    bool ok() const { return error.isEmpty(); }
};

class BackupStore {
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int kKept = 200;

    // $XDG_DATA_HOME/Ambrel/backups, by default ~/.local/share/Ambrel/backups.
    static QString defaultFolder();
    // The name of a backup: characters that are unsafe in a file name, and the "-" that separates
    // the parts, become "_"; an empty part becomes "_".
    static QString fileName(const QString& manufacturer, const QString& model,
                            const QDateTime& taken);

    explicit BackupStore(
        QString folder = defaultFolder(),
        Clock clock = [] { return QDateTime::currentDateTime(); });

    const QString& folder() const { return m_folder; }

    // Writes the pages of the profile as a parameter file, the same way Save does, creating the
    // folder if need be, then removes the oldest backups beyond kKept. A backup taken in the same
    // second as an earlier one of the same controller replaces it.
    BackupResult save(const QString& manufacturer, const QString& model, const ParameterSet& values,
                      const BuildProfile& profile) const;
    // Every backup in the folder, newest first; other files are ignored.
    QList<BackupEntry> list() const;

private:
    void prune() const;

    QString m_folder;
    Clock m_clock;
};

}  // namespace ambrel
