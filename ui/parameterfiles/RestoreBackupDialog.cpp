/*
 * Lists the backups in the order given, with a second list showing how the chosen backup differs
 * from the pages. Each change of the current row calls the callback set by setDifferencesOf and
 * refills the lower list with every row ticked. Restore hands back the chosen backup's path, and
 * Apply Selected its path with the ticked values. Both close the dialog before emitting. Each
 * backup row keeps its file path in a data role of its first column, and chosenPath reads it from
 * there.
 */
#include "ui/parameterfiles/RestoreBackupDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"
#include "ui/common/WindowPlacement.h"
#include "ui/parameterfiles/DifferenceChoiceList.h"

namespace ambrel {

namespace {

// The path is stored under this role in column 0; the visible columns show only the time taken,
// the manufacturer and the model.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

RestoreBackupDialog::RestoreBackupDialog(QWidget* parent)
    : QDialog(parent),
      m_heading(new QLabel(this)),
      m_list(new QTreeWidget(this)),
      m_differencesHeading(new QLabel(this)),
      m_differences(new DifferenceChoiceList(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this)) {
    setObjectName(ambrel::objectName(NamedWidget::RestoreBackupDialog));
    setWindowTitle(QCoreApplication::translate("RestoreBackupDialog", "Restore Backup"));
    m_list->setObjectName(ambrel::objectName(NamedWidget::BackupList));
    m_list->setAccessibleName(QCoreApplication::translate("RestoreBackupDialog", "Backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QCoreApplication::translate("RestoreBackupDialog", "Date and time"),
                             QCoreApplication::translate("RestoreBackupDialog", "Manufacturer"),
                             QCoreApplication::translate("RestoreBackupDialog", "Model")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_heading->setBuddy(m_list);
    // Kept in a local as well, so the lambdas below can capture the button itself rather than
    // `this`.
    QPushButton* restore = m_restore =
        m_buttons->addButton(QCoreApplication::translate("RestoreBackupDialog", "Restore"),
                             QDialogButtonBox::AcceptRole);
    restore->setObjectName(ambrel::objectName(NamedWidget::RestoreButton));
    m_differences->setObjectName(ambrel::objectName(NamedWidget::BackupDifferenceList));
    m_differences->setAccessibleName(
        QCoreApplication::translate("RestoreBackupDialog", "Differences from the pages"));
    m_differences->setAccessibleDescription(QCoreApplication::translate(
        "RestoreBackupDialog",
        "Space ticks or unticks a field; Apply Selected puts the ticked values of "
        "the backup into the pages without sending them."));
    m_differencesHeading->setWordWrap(true);
    m_differencesHeading->setBuddy(m_differences);
    m_apply =
        m_buttons->addButton(QCoreApplication::translate("RestoreBackupDialog", "&Apply Selected"),
                             QDialogButtonBox::ActionRole);
    m_apply->setObjectName(ambrel::objectName(NamedWidget::ApplySelectedBackupButton));
    m_apply->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    // Stretch factors 2 and 3 give the backup list two fifths and the difference list three fifths
    // of the height the two lists share.
    layout->addWidget(m_list, 2);
    layout->addWidget(m_differencesHeading);
    layout->addWidget(m_differences, 3);
    layout->addWidget(m_buttons);
    fitFirstSize(*this, QSize(600, 560));

    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With no current row, nothing happens and the dialog stays open. Otherwise accept() runs
    // first, so the dialog is already closed when the receiver writes the backup into the pages.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString path = chosenPath();
        if (path.isEmpty()) return;
        accept();
        emit restoreChosen(path);
    });
    // Activating a row, for example with a double-click or Enter, clicks Restore, so it passes the
    // same empty-path check.
    connect(m_list, &QTreeWidget::itemActivated, m_buttons, [restore] { restore->click(); });
    connect(m_list, &QTreeWidget::currentItemChanged, restore,
            [restore](QTreeWidgetItem* current) { restore->setEnabled(current != nullptr); });
    // Every change of the current row lists the differences again and ticks every row, so ticks
    // set for the previous backup are lost.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { showDifferences(); });
    connect(m_differences, &DifferenceChoiceList::tickedChanged, m_apply,
            [this](int ticked) { m_apply->setEnabled(ticked > 0); });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        const QString path = chosenPath();
        const FieldUpdates values = m_differences->tickedFileValues();
        // The button is enabled only while rows are ticked, but this check makes a click with no
        // row or nothing ticked do nothing.
        if (path.isEmpty() || values.empty()) return;
        accept();
        emit applySelected(path, values);
    });
}

void RestoreBackupDialog::setDifferencesOf(DifferencesOf differencesOf) {
    m_differencesOf = std::move(differencesOf);
    // Called once at once, so a row that is already current when the callback arrives gets its
    // differences listed.
    showDifferences();
}

QTreeWidget* RestoreBackupDialog::differenceList() const { return m_differences; }

void RestoreBackupDialog::showDifferences() {
    const QString path = chosenPath();
    // With no current row, or no callback yet, the list is emptied and only the plain heading
    // shows.
    const std::vector<FieldDifference> differences =
        path.isEmpty() || !m_differencesOf ? std::vector<FieldDifference>() : m_differencesOf(path);
    m_differences->setDifferences(differences);
    // For example, 4 differences give "Differences from the pages, 4 fields (the ticked ones are
    // applied by Apply Selected):". The "&" makes D the mnemonic that moves the focus to the
    // difference list, its buddy.
    if (path.isEmpty())
        m_differencesHeading->setText(
            QCoreApplication::translate("RestoreBackupDialog", "&Differences from the pages:"));
    else if (differences.empty())
        m_differencesHeading->setText(QCoreApplication::translate(
            "RestoreBackupDialog",
            "&Differences from the pages: none, the backup holds their values."));
    else
        m_differencesHeading->setText(
            QCoreApplication::translate(
                "RestoreBackupDialog",
                "&Differences from the pages, %1 (the ticked ones are applied by Apply "
                "Selected):")
                .arg(differences.size() == 1
                         ? QCoreApplication::translate("RestoreBackupDialog", "one field")
                         : QCoreApplication::translate("RestoreBackupDialog", "%1 fields")
                               .arg(differences.size())));
}

void RestoreBackupDialog::setBackups(const QList<BackupEntry>& backups) {
    m_list->clear();
    for (const BackupEntry& backup : backups) {
        auto* item = new QTreeWidgetItem(
            m_list, {backup.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     backup.manufacturer, backup.model});
        item->setData(0, kPathRole, backup.path);
    }
    m_heading->setText(
        backups.isEmpty()
            ? QCoreApplication::translate("RestoreBackupDialog",
                                          "No backup has been made yet. Each completed "
                                          "Read Flash leaves one.")
            : QCoreApplication::translate("RestoreBackupDialog", "&Backups, newest first:"));
    // Makes the first row current, which fires currentItemChanged when the current row changes and
    // so lists that backup's differences. With no backups, topLevelItem(0) is null and no row is
    // current.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    // The currentItemChanged connection keeps this in step afterwards; this line sets it for the
    // list just filled.
    m_restore->setEnabled(!backups.isEmpty());
}

QString RestoreBackupDialog::chosenPath() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    // Empty when no row is current; each caller reads an empty path as "nothing chosen".
    return item ? item->data(0, kPathRole).toString() : QString();
}

}  // namespace ambrel
