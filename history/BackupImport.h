#pragma once

// The backups folder in the history: each backup becomes a visit "imported" of its controller
// (manufacturer and model, no reference), at the time in its name, with its values as one read.
// A backup's visit is known by the workstation and the file's name, so a backup is never
// imported twice; the whole folder is taken once per store and workstation.

#include <QString>

#include "history/HistoryStore.h"
#include "protocol/BuildProfile.h"

namespace ambrel::history {

struct ImportResult {
    int imported = 0;
    QString error;  // empty when every backup was taken
};

ImportResult importBackups(HistoryStore& store, const QString& folder, const BuildProfile& profile);
// The same, unless the program's settings say that this store has had the folder already.
ImportResult importBackupsOnce(HistoryStore& store, const QString& program, const QString& folder,
                               const BuildProfile& profile);

}  // namespace ambrel::history
