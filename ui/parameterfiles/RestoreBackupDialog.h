#pragma once

// "Restore Backup…": the backups, newest first, with the date and time they were taken and the
// controller's manufacturer and model. Accepting hands the chosen backup's path on. Below, the
// fields in which the chosen backup differs from the pages, each with a check box: "Apply
// Selected" hands the ticked values on instead of the whole backup.

#include <QDialog>
#include <QList>
#include <functional>
#include <vector>

#include "files/BackupStore.h"
#include "protocol/BlockCodec.h"
#include "protocol/ValueMeaning.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace ambrel {

class DifferenceChoiceList;

class RestoreBackupDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RestoreBackupDialog(QWidget* parent = nullptr);

    // How a backup differs from the pages (left: the pages' values, right: the backup's); asked
    // whenever another backup is chosen. Without it no differences are listed.
    using DifferencesOf = std::function<std::vector<FieldDifference>(const QString& path)>;
    void setDifferencesOf(DifferencesOf differencesOf);
    // Lists the backups in the order given; the first is selected.
    void setBackups(const QList<BackupEntry>& backups);
    // The selected backup's file; empty when none is selected.
    QString chosenPath() const;
    QTreeWidget* list() const { return m_list; }
    QTreeWidget* differenceList() const;

signals:
    void restoreChosen(const QString& path);
    // The chosen backup's values of the ticked fields.
    void applySelected(const QString& path, const FieldUpdates& values);

private:
    void showDifferences();

    QLabel* m_heading;
    QTreeWidget* m_list;
    QLabel* m_differencesHeading;
    DifferenceChoiceList* m_differences;
    QDialogButtonBox* m_buttons;
    QPushButton* m_restore;
    QPushButton* m_apply;
    DifferencesOf m_differencesOf;
};

}  // namespace ambrel
