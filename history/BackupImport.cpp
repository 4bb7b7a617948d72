/*
 * Turns each backup listed in a folder into a finished visit marked imported, holding one Read
 * event with the file's values, and remembers in the program's settings which stores have already
 * taken the folder. importBackups builds the visit and the event from each BackupEntry and sends
 * start, event and end to the store in that order, stopping at the first failure.
 * importBackupsOnce wraps it with a settings check keyed by the store's description.
 */
#include "history/BackupImport.h"

#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

#include "files/BackupStore.h"
#include "files/ParameterFile.h"
#include "history/ValueRecords.h"

namespace ambrel::history {

namespace {

constexpr char kOrganization[] = "Ambrel";
constexpr char kImportedKey[] = "history/backupsImportedInto";

}  // namespace

ImportResult importBackups(HistoryStore& store, const QString& folder,
                           const BuildProfile& profile) {
    ImportResult result;
    const QString host = QSysInfo::machineHostName();
    const QString program = QString::fromUtf8(profile.programName.data(),
                                              static_cast<qsizetype>(profile.programName.size()));
    for (const BackupEntry& entry : BackupStore(folder).list()) {
        VisitStart visit;
        // The uid joins the workstation's host name and the file name, so importing the same file
        // again from the same workstation gives the same uid again.
        visit.uid = QStringLiteral("backup:%1:%2").arg(host, QFileInfo(entry.path).fileName());
        visit.identity.manufacturer = entry.manufacturer;
        visit.identity.model = entry.model;
        visit.start = entry.taken;
        visit.host = host;
        visit.program = program;
        visit.imported = true;
        ParameterSet values;
        readParameterFile(entry.path, profile, values);
        Event read;
        // Sequence 1, because this is the visit's only event.
        read.sequence = 1;
        read.kind = EventKind::Read;
        read.at = entry.taken;
        read.what = QStringLiteral("Backup");
        read.file = entry.path;
        read.fields = readRecords(values, profile.pages);
        // Each step runs only if the one before it succeeded. The first error ends the whole
        // import, and the backups already taken stay counted in imported.
        Status status = store.startVisit(visit);
        if (status.ok()) status = store.addEvent(visit.uid, read);
        if (status.ok()) status = store.endVisit(visit.uid, entry.taken);
        if (!status.ok()) {
            result.error = status.error;
            return result;
        }
        ++result.imported;
    }
    return result;
}

ImportResult importBackupsOnce(HistoryStore& store, const QString& program, const QString& folder,
                               const BuildProfile& profile) {
    // A read-only store is skipped without being marked done, so a later writable open still
    // imports the folder.
    if (store.readOnly()) return {};
    QSettings settings(QString::fromLatin1(kOrganization), program);
    QStringList done = settings.value(QLatin1String(kImportedKey)).toStringList();
    const QString name = store.location().describe();
    if (done.contains(name)) return {};
    ImportResult result = importBackups(store, folder, profile);
    // Only a complete import marks the store done. After an error the next call goes through the
    // whole folder again, and the backups taken earlier come back with the same uids.
    if (result.error.isEmpty()) {
        done << name;
        settings.setValue(QLatin1String(kImportedKey), done);
    }
    return result;
}

}  // namespace ambrel::history
