/*
 * Builds the common body of the Save and Load dialogs and keeps all of its lists in step with one
 * current folder, m_directory. changeDirectory is the single path that moves it: it probes the
 * folder, remembers it as its drive's last folder, then refills the folder list, the drive choice
 * and the file list, and copies the selected file name into the entry. The drive and folder
 * signals lead into changeDirectory, the filter signal into fillFileList. showEvent refills
 * everything on each programmatic show. Subclasses implement performAction and read the result
 * through chosenPath.
 */
#include "ui/parameterfiles/ClassicFileWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <filesystem>
#include <system_error>

#include "ui/common/ListAccessibility.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/WindowPlacement.h"

namespace ambrel {

namespace {

// Full path of a drive or folder entry; addItem(text, data) on the drive box stores data under
// Qt::UserRole, which is why findData with this role finds drives.
constexpr int kPathRole = Qt::UserRole;

struct FilterEntry {
    const char* text;
    const char* mask;
};
// Text shown and mask applied; the first entry is the starting filter, and the "All files" text is
// translated when it is added.
constexpr FilterEntry kFilters[] = {
    {"*.el", "*.el"}, {QT_TRANSLATE_NOOP("ClassicFileWindow", "All files (*.*)"), "*.*"}};

// "*.*" means every file, as it always has on the system the dialogs come from, names without
// a dot included; Qt's own wildcard would want a dot.
QStringList nameFilters(const QString& mask) {
    if (mask == QLatin1String("*.*")) return {QStringLiteral("*")};
    // Any other mask, such as "*.el", is used as it is.
    return {mask};
}

// The system's error code when the folder cannot be listed, 0 when it can.
int folderError(const QString& path) {
    std::error_code error;
    // Building the iterator is the probe: it opens the folder and reports failure in error instead
    // of throwing.
    std::filesystem::directory_iterator probe(QFile::encodeName(path).toStdString(), error);
    return error.value();
}

// Relative paths resolve against the process's current folder; cleanPath removes "." and ".."
// parts so that equal folders compare equal, as onFolderActivated and onDriveActivated need.
QString cleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The accessible name drops the label's trailing space, so "Files: " becomes "Files:".
    buddy->setAccessibleName(text.trimmed());
    return label;
}

}  // namespace

ClassicFileWindow::ClassicFileWindow(const QString& caption, const QString& actionCaption,
                                     NameEntry nameEntry, MessageBoxes& boxes, QWidget* parent,
                                     const QString& startFolder)
    : QDialog(parent), m_boxes(boxes) {
    setWindowTitle(caption);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(ambrel::objectName(NamedWidget::FileNameEntry));
    // The Load dialog's entry can be filled only by choosing a file in the list.
    m_nameEdit->setReadOnly(nameEntry == NameEntry::ReadOnly);

    m_folderList = new QListWidget(this);
    m_folderList->setObjectName(ambrel::objectName(NamedWidget::FolderList));

    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(ambrel::objectName(NamedWidget::FileList));
    // Several files may be selected, but selectedFileName uses only the focused one.
    m_fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    useListsNamedByTheirLabel();
    m_filterList = new QComboBox(this);
    m_filterList->setObjectName(ambrel::objectName(NamedWidget::FilterList));
    m_filterList->setAccessibleName(QCoreApplication::translate("ClassicFileWindow", "Filter"));
    for (const FilterEntry& filter : kFilters)
        m_filterList->addItem(QCoreApplication::translate("ClassicFileWindow", filter.text),
                              QString::fromLatin1(filter.mask));
    m_filterList->setCurrentIndex(0);

    m_driveList = new QComboBox(this);
    m_driveList->setObjectName(ambrel::objectName(NamedWidget::DriveList));

    m_actionButton = new QPushButton(
        style()->standardIcon(nameEntry == NameEntry::Editable ? QStyle::SP_DialogSaveButton
                                                               : QStyle::SP_DialogOpenButton),
        actionCaption, this);
    m_actionButton->setObjectName(ambrel::objectName(NamedWidget::FileActionButton));
    m_actionButton->setAccessibleName(actionCaption);
    m_actionButton->setDefault(true);
    // In a dialog a button would otherwise take over Enter whenever it has the focus.
    m_actionButton->setAutoDefault(false);
    m_cancelButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                        QCoreApplication::translate("ClassicFileWindow", "Cancel"), this);
    m_cancelButton->setObjectName(ambrel::objectName(NamedWidget::FileCancelButton));
    m_cancelButton->setAccessibleName(QCoreApplication::translate("ClassicFileWindow", "Cancel"));
    m_cancelButton->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(QCoreApplication::translate("ClassicFileWindow", "Directory Name: "),
                              m_nameEdit, this),
                    0, 0);
    grid->addWidget(m_nameEdit, 1, 0);
    grid->addWidget(
        makeLabel(QCoreApplication::translate("ClassicFileWindow", "Files: "), m_fileList, this), 2,
        0);
    grid->addWidget(m_fileList, 3, 0);
    grid->addWidget(m_filterList, 4, 0);
    grid->addWidget(makeLabel(QCoreApplication::translate("ClassicFileWindow", "Directories: "),
                              m_folderList, this),
                    2, 1);
    grid->addWidget(m_folderList, 3, 1);
    grid->addWidget(
        makeLabel(QCoreApplication::translate("ClassicFileWindow", "Drives: "), m_driveList, this),
        5, 1);
    grid->addWidget(m_driveList, 6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_actionButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 7, 0, 1, 2);
    // Row 3 holds the file and folder lists, so they take the extra height when the dialog grows.
    grid->setRowStretch(3, 1);
    fitFirstSize(*this, QSize(520, 380));

    // The main window hands over the process's folder at program start, whenever the dialog is
    // built.
    m_directory = cleanFolder(startFolder.isEmpty() ? QDir::currentPath() : startFolder);
    // m_directory must be set before this, since fillDrives selects its drive; the filter is
    // already filled, so fillFileList finds a mask. There is no earlier selection to keep.
    fillDrives();
    fillDirectoryList();
    fillFileList(false);

    // activated fires only on a user's choice, so the index changes that selectDriveOf makes never
    // move the folder.
    connect(m_driveList, &QComboBox::activated, this, &ClassicFileWindow::onDriveActivated);
    connect(m_folderList, &QListWidget::itemActivated, this, &ClassicFileWindow::onFolderActivated);
    connect(m_filterList, &QComboBox::currentIndexChanged, this,
            &ClassicFileWindow::onFilterChanged);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this,
            &ClassicFileWindow::onFileDoubleClicked);
    // Enter on a file of the list does what a double-click does.
    connect(m_fileList, &QListWidget::itemActivated, this, &ClassicFileWindow::onFileDoubleClicked);
    // Enter in the name entry presses "Save".
    if (nameEntry == NameEntry::Editable)
        connect(m_nameEdit, &QLineEdit::returnPressed, this, [this] { performAction(); });
    connect(m_actionButton, &QPushButton::clicked, this, [this] { performAction(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &ClassicFileWindow::cancel);
}

bool ClassicFileWindow::changeDirectory(const QString& path) {
    const QString folder = cleanFolder(path);
    // On failure m_directory and the lists stay as they were; the drive box is put back on the
    // current folder's drive, since the user may have picked another one.
    if (const int error = folderError(folder)) {
        m_boxes.error(QCoreApplication::translate("ClassicFileWindow", "I/O error %1").arg(error));
        selectDriveOf(m_directory);
        return false;
    }
    m_directory = folder;
    // Each drive remembers its last folder: after visiting D:\work and moving elsewhere, picking
    // D: again reopens D:\work.
    m_driveFolders.insert(QStorageInfo(folder).rootPath(), folder);
    fillDirectoryList();
    selectDriveOf(folder);
    fillFileList(false);
    // The refilled list keeps no selection, so the entry takes whatever is selected now and is
    // cleared when nothing is.
    takeSelectedFileName();
    return true;
}

QString ClassicFileWindow::selectedFileName() const {
    const QListWidgetItem* focused = m_fileList->currentItem();
    // A focused file that is not selected, for example after a Ctrl-click, gives an empty name.
    if (focused == nullptr || !focused->isSelected()) return {};
    return focused->text();
}

void ClassicFileWindow::showInFront() { ambrel::showInFront(*this); }

QString ClassicFileWindow::chosenPath() const {
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) return {};
    // For example, "C:/data" with "bike.el" gives "C:\data\bike.el" on Windows, while the root
    // "C:\" gets no second separator.
    QString folder = QDir::toNativeSeparators(m_directory);
    // A drive's root already ends in the separator; a second one would name the same file twice
    // over.
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder + name;
}

void ClassicFileWindow::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape cancels; with modifiers the key falls through.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    // QWidget's handler, not QDialog's, so QDialog's own Enter (default button) and Escape
    // (reject) handling never runs.
    QWidget::keyPressEvent(event);
}

void ClassicFileWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring from minimised, and do not
    // refill the lists; only show calls do.
    if (event->spontaneous()) return;
    // Refilled on every opening so that a file saved (or a folder made, a medium mounted) in the
    // meantime is listed.
    fillDrives();
    fillDirectoryList();
    // The earlier selection survives a reopen, and the entry then takes it.
    fillFileList(true);
    takeSelectedFileName();
}

void ClassicFileWindow::onDriveActivated(int index) {
    const QString root = m_driveList->itemData(index, kPathRole).toString();
    // Choosing the drive already shown does nothing, so the folder is not reset to that drive's
    // remembered folder.
    if (root.isEmpty() || QStorageInfo(m_directory).rootPath() == root) return;
    // A drive not visited before opens at its root.
    changeDirectory(m_driveFolders.value(root, root));
}

void ClassicFileWindow::onFolderActivated(QListWidgetItem* item) {
    const QString folder = item->data(kPathRole).toString();
    // Activating the line of the current folder does nothing; an ancestor or a child line moves
    // there.
    if (folder != m_directory) changeDirectory(folder);
}

void ClassicFileWindow::onFilterChanged(int) { fillFileList(true); }

void ClassicFileWindow::onFileDoubleClicked(QListWidgetItem*) { takeSelectedFileName(); }

void ClassicFileWindow::cancel() { hide(); }

void ClassicFileWindow::fillDrives() {
    // The box is rebuilt with its signals blocked, so clearing and re-adding emit nothing.
    const QSignalBlocker blocker(m_driveList);
    m_driveList->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, such as an empty drive, are left out.
        if (volume.isValid() && volume.isReady())
            m_driveList->addItem(volume.rootPath(), volume.rootPath());
    }
    selectDriveOf(m_directory);
}

void ClassicFileWindow::selectDriveOf(const QString& folder) {
    const QString root = QStorageInfo(folder).rootPath();
    const QSignalBlocker blocker(m_driveList);
    int index = m_driveList->findData(root, kPathRole);
    // A root that is not listed is added, so the box still shows the current drive; an empty root
    // leaves the index at -1, which clears the choice.
    if (index < 0 && !root.isEmpty()) {
        m_driveList->addItem(root, root);
        index = m_driveList->count() - 1;
    }
    m_driveList->setCurrentIndex(index);
}

void ClassicFileWindow::fillDirectoryList() {
    m_folderList->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addFolder = [this](const QIcon& icon, int depth, const QString& name,
                                  const QString& path) {
        auto* item =
            new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name, m_folderList);
        item->setData(kPathRole, path);
        return item;
    };

    // The way down from the root to the current folder, each level one step further in ...
    QStringList chain;
    // Climbs until cdUp fails at the root, prepending each level: "C:/data/bikes" gives ["C:/",
    // "C:/data", "C:/data/bikes"].
    for (QDir dir(m_directory);;) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp()) break;
    }
    QListWidgetItem* current = nullptr;
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain[depth];
        // The root shows its full native path ("C:\"); deeper levels show only their own names.
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QDir(path).dirName();
        // The last line added is the current folder, which becomes the current item at the end.
        current = addFolder(openIcon, depth, name, path);
    }
    // ... then the folders inside it.
    const QDir here(m_directory);
    const QStringList children =
        here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        addFolder(closedIcon, int(chain.size()), child, here.absoluteFilePath(child));

    m_folderList->setCurrentItem(current);
}

void ClassicFileWindow::fillFileList(bool keepSelection) {
    QString focused;
    QStringList selected;
    if (keepSelection) {
        // Files are remembered by name because every item is rebuilt.
        if (const QListWidgetItem* item = m_fileList->currentItem()) focused = item->text();
        for (const QListWidgetItem* item : m_fileList->selectedItems()) selected << item->text();
    }

    m_fileList->clear();
    const QString mask = m_filterList->currentData().toString();
    const QStringList names =
        QDir(m_directory).entryList(nameFilters(mask), QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_fileList->addItems(names);

    for (int row = 0; row < m_fileList->count(); ++row) {
        QListWidgetItem* item = m_fileList->item(row);
        if (item->text() == focused)
            m_fileList->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        if (selected.contains(item->text())) item->setSelected(true);
    }
}

// Overwrites the entry, clearing it when no file is both focused and selected.
void ClassicFileWindow::takeSelectedFileName() { m_nameEdit->setText(selectedFileName()); }

}  // namespace ambrel
