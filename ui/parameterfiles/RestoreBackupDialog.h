#pragma once

// "Restore Backup…": the backups, newest first, with the date and time they were taken and the
// controller's manufacturer and model. Accepting hands the chosen backup's path on.

#include <QDialog>
#include <QList>

#include "BackupStore.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace ambrel {

class RestoreBackupDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RestoreBackupDialog(QWidget* parent = nullptr);

    // Lists the backups in the order given; the first is selected.
    void setBackups(const QList<BackupEntry>& backups);
    // The selected backup's file; empty when none is selected.
    QString chosenPath() const;
    QTreeWidget* list() const { return m_list; }

signals:
    void restoreChosen(const QString& path);

private:
    QLabel* m_heading;
    QTreeWidget* m_list;
    QDialogButtonBox* m_buttons;
    QPushButton* m_restore;
};

}  // namespace ambrel
