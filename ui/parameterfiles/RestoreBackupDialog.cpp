#include "RestoreBackupDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ObjectNames.h"

namespace ambrel {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

RestoreBackupDialog::RestoreBackupDialog(QWidget* parent)
    : QDialog(parent),
      m_heading(new QLabel(this)),
      m_list(new QTreeWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this)) {
    setObjectName(ambrel::objectName(NamedWidget::RestoreBackupDialog));
    setWindowTitle(QStringLiteral("Restore Backup"));
    m_list->setObjectName(ambrel::objectName(NamedWidget::BackupList));
    m_list->setAccessibleName(QStringLiteral("Backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {QStringLiteral("Date and time"), QStringLiteral("Manufacturer"), QStringLiteral("Model")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_heading->setBuddy(m_list);
    QPushButton* restore = m_restore =
        m_buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(ambrel::objectName(NamedWidget::RestoreButton));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);
    resize(460, 360);

    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString path = chosenPath();
        if (path.isEmpty()) return;
        accept();
        emit restoreChosen(path);
    });
    connect(m_list, &QTreeWidget::itemActivated, m_buttons, [restore] { restore->click(); });
    connect(m_list, &QTreeWidget::currentItemChanged, restore,
            [restore](QTreeWidgetItem* current) { restore->setEnabled(current != nullptr); });
}

void RestoreBackupDialog::setBackups(const QList<BackupEntry>& backups) {
    m_list->clear();
    for (const BackupEntry& backup : backups) {
        auto* item = new QTreeWidgetItem(
            m_list, {backup.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     backup.manufacturer, backup.model});
        item->setData(0, kPathRole, backup.path);
    }
    m_heading->setText(backups.isEmpty()
                           ? QStringLiteral("No backup has been made yet. Each completed "
                                            "Read Flash leaves one.")
                           : QStringLiteral("&Backups, newest first:"));
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_restore->setEnabled(!backups.isEmpty());
}

QString RestoreBackupDialog::chosenPath() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

}  // namespace ambrel
