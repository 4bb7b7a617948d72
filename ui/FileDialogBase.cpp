/*
 * Implements the shared body of the file windows: a name field, a file list filtered by a mask, a
 * folder list showing the path down from the root followed by the folders inside, and a drive
 * list. m_directory is the single current folder. changeDirectory checks a new folder, then
 * refills the folder list, the drive choice and the file list in that order, and copies the
 * selected file name into the name field. The constructor fills everything from the process's
 * current folder, each show requested by the program refills while keeping the file selection, and
 * chosenPath joins m_directory with the typed name.
 */
#include "FileDialogBase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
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

#include "ShowInFront.h"

namespace ambrel {

namespace {

// Items of the drive combo and the folder list carry their absolute path under this role. The
// filter masks use the same role through addItem's data argument.
constexpr int kPathRole = Qt::UserRole;

struct FilterEntry {
    const char* text;
    const char* mask;
};
// The first entry is selected at construction, so the file list starts filtered to *.el files.
constexpr FilterEntry kFilters[] = {{"*.el", "*.el"}, {"All files (*.*)", "*.*"}};

// "*.*" means every file, as it always has on the system the dialogs come from, names without
// a dot included; Qt's own wildcard would want a dot.
QStringList nameFilters(const QString& mask) {
    // Only the exact "*.*" is widened; any other mask goes to QDir unchanged.
    if (mask == QLatin1String("*.*")) return {QStringLiteral("*")};
    return {mask};
}

// The system's error code when the folder cannot be listed, 0 when it can.
int folderError(const QString& path) {
    // Given an error_code, directory_iterator reports failure instead of throwing. The iterator is
    // dropped at once, so this only tests whether the folder opens.
    std::error_code error;
    // encodeName converts the path to the file system's byte encoding before it reaches
    // std::filesystem.
    std::filesystem::directory_iterator probe(QFile::encodeName(path).toStdString(), error);
    return error.value();
}

// Relative paths resolve against the current folder and "." or ".." parts are removed, so equal
// folders compare equal as strings.
QString cleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The buddy takes the label text without its trailing blank as its accessible name: "Files: "
    // becomes "Files:".
    buddy->setAccessibleName(text.trimmed());
    return label;
}

}  // namespace

FileDialogBase::FileDialogBase(const QString& caption, const QString& actionCaption,
                               NameEntry nameEntry, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), m_boxes(boxes) {
    setWindowTitle(caption);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    // With NameEntry::ReadOnly, the name can only arrive from the file list through
    // takeSelectedFileName.
    m_edit1->setReadOnly(nameEntry == NameEntry::ReadOnly);

    m_directoryListBox1 = new QListWidget(this);
    m_directoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));

    m_fileListBox1 = new QListWidget(this);
    m_fileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Several files can be selected, but the name field takes only the focused file, and only when
    // that file is itself selected.
    m_fileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_filterComboBox1 = new QComboBox(this);
    m_filterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    m_filterComboBox1->setAccessibleName(QStringLiteral("Filter"));
    for (const FilterEntry& filter : kFilters)
        m_filterComboBox1->addItem(QString::fromLatin1(filter.text),
                                   QString::fromLatin1(filter.mask));
    m_filterComboBox1->setCurrentIndex(0);

    m_driveComboBox1 = new QComboBox(this);
    m_driveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));

    m_bitBtn1 = new QPushButton(
        style()->standardIcon(nameEntry == NameEntry::Editable ? QStyle::SP_DialogSaveButton
                                                               : QStyle::SP_DialogOpenButton),
        actionCaption, this);
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn1->setAccessibleName(actionCaption);
    // As the default button, it is pressed by Enter in the window.
    m_bitBtn1->setDefault(true);
    m_bitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                QStringLiteral("Cancel"), this);
    m_bitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    m_bitBtn2->setAccessibleName(QStringLiteral("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(QStringLiteral("Directory Name: "), m_edit1, this), 0, 0);
    grid->addWidget(m_edit1, 1, 0);
    grid->addWidget(makeLabel(QStringLiteral("Files: "), m_fileListBox1, this), 2, 0);
    grid->addWidget(m_fileListBox1, 3, 0);
    grid->addWidget(m_filterComboBox1, 4, 0);
    grid->addWidget(makeLabel(QStringLiteral("Directories: "), m_directoryListBox1, this), 2, 1);
    grid->addWidget(m_directoryListBox1, 3, 1);
    grid->addWidget(makeLabel(QStringLiteral("Drives: "), m_driveComboBox1, this), 5, 1);
    grid->addWidget(m_driveComboBox1, 6, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_bitBtn1);
    buttons->addWidget(m_bitBtn2);
    grid->addLayout(buttons, 7, 0, 1, 2);
    grid->setRowStretch(3, 1);
    resize(520, 380);

    // The dialogs are created at program start, so this is the process's folder at start.
    m_directory = cleanFolder(QDir::currentPath());
    // Drives are filled first so that selectDriveOf can find the current folder's drive among
    // them. keepSelection is false because the file list is still empty.
    fillDrives();
    fillDirectoryList();
    fillFileList(false);

    // activated fires only when the user chooses an item, not when code sets the index, so
    // refilling the combo never changes the folder.
    connect(m_driveComboBox1, &QComboBox::activated, this, &FileDialogBase::DriveComboBox1Change);
    connect(m_directoryListBox1, &QListWidget::itemActivated, this,
            &FileDialogBase::DirectoryListBox1Change);
    // currentIndexChanged also fires for changes made in code. Only setCurrentIndex(0) in the
    // constructor runs before this connection.
    connect(m_filterComboBox1, &QComboBox::currentIndexChanged, this,
            &FileDialogBase::FilterComboBox1Change);
    connect(m_fileListBox1, &QListWidget::itemDoubleClicked, this,
            &FileDialogBase::FileListBox1DblClick);
    connect(m_bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(m_bitBtn2, &QPushButton::clicked, this, &FileDialogBase::BitBtn2Click);
}

bool FileDialogBase::changeDirectory(const QString& path) {
    const QString folder = cleanFolder(path);
    // The folder is tested before anything changes, so a folder that cannot be listed leaves
    // m_directory and all the lists as they were.
    if (const int error = folderError(folder)) {
        m_boxes.error(QStringLiteral("I/O error %1").arg(error));
        // The user may already have moved the drive combo to the unreadable drive; this puts it
        // back on the drive of the folder that is still current.
        selectDriveOf(m_directory);
        return false;
    }
    m_directory = folder;
    // The last folder is remembered per drive root, so choosing a drive again returns to the
    // folder left there, not to its root.
    m_driveFolders.insert(QStorageInfo(folder).rootPath(), folder);
    fillDirectoryList();
    selectDriveOf(folder);
    fillFileList(false);
    // The file list was just refilled without keeping the selection, so this normally empties the
    // name field.
    takeSelectedFileName();
    return true;
}

QString FileDialogBase::selectedFileName() const {
    const QListWidgetItem* focused = m_fileListBox1->currentItem();
    // A focused item that is not selected, for example after a Ctrl-click on it, gives no name.
    if (focused == nullptr || !focused->isSelected()) return {};
    return focused->text();
}

void FileDialogBase::showInFront() { ambrel::showInFront(*this); }

QString FileDialogBase::chosenPath() const {
    const QString name = m_edit1->text();
    // With no name there is no path, whatever the folder.
    if (name.isEmpty()) return {};
    QString folder = QDir::toNativeSeparators(m_directory);
    // A drive's root already ends in the separator; a second one would name the same file twice
    // over.
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder + name;
}

void FileDialogBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only
    // shows that the program asks for refill the lists.
    if (event->spontaneous()) return;
    // Refilled on every opening so that a file saved (or a folder made, a medium mounted) in the
    // meantime is listed.
    fillDrives();
    fillDirectoryList();
    // Unlike at construction, the selection and the focus are kept by name across the refill.
    fillFileList(true);
    takeSelectedFileName();
}

void FileDialogBase::DriveComboBox1Change(int index) {
    const QString root = m_driveComboBox1->itemData(index, kPathRole).toString();
    // Choosing the drive of the current folder changes nothing. Otherwise the folder remembered on
    // that drive opens, or the drive's root when none is remembered.
    if (root.isEmpty() || QStorageInfo(m_directory).rootPath() == root) return;
    changeDirectory(m_driveFolders.value(root, root));
}

void FileDialogBase::DirectoryListBox1Change(QListWidgetItem* item) {
    const QString folder = item->data(kPathRole).toString();
    // Activating the current folder's own line does nothing. A line above it climbs to that
    // ancestor; a line below it enters that child.
    if (folder != m_directory) changeDirectory(folder);
}

void FileDialogBase::FilterComboBox1Change(int) { fillFileList(true); }

// A double click only copies the name; it does not press the action button.
void FileDialogBase::FileListBox1DblClick(QListWidgetItem*) { takeSelectedFileName(); }

// Cancel only hides the window: the object is kept, with its folder, for the next opening.
void FileDialogBase::BitBtn2Click() { hide(); }

void FileDialogBase::fillDrives() {
    // Blocking keeps clear() and the index changes from emitting signals while the list is
    // rebuilt.
    const QSignalBlocker blocker(m_driveComboBox1);
    m_driveComboBox1->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are left out.
        if (volume.isValid() && volume.isReady())
            m_driveComboBox1->addItem(volume.rootPath(), volume.rootPath());
    }
    selectDriveOf(m_directory);
}

void FileDialogBase::selectDriveOf(const QString& folder) {
    const QString root = QStorageInfo(folder).rootPath();
    const QSignalBlocker blocker(m_driveComboBox1);
    int index = m_driveComboBox1->findData(root, kPathRole);
    // A non-empty root that is not among the mounted volumes is appended so the current folder's
    // drive can be shown. An empty root leaves index -1, with no drive selected.
    if (index < 0 && !root.isEmpty()) {
        m_driveComboBox1->addItem(root, root);
        index = m_driveComboBox1->count() - 1;
    }
    m_driveComboBox1->setCurrentIndex(index);
}

void FileDialogBase::fillDirectoryList() {
    m_directoryListBox1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addFolder = [this](const QIcon& icon, int depth, const QString& name,
                                  const QString& path) {
        // Two spaces of indent per level give a tree look in a flat list.
        auto* item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name,
                                         m_directoryListBox1);
        item->setData(kPathRole, path);
        return item;
    };

    // The way down from the root to the current folder, each level one step further in ...
    QStringList chain;
    // Example: "/home/x" gives the chain "/", "/home", "/home/x". cdUp fails at the root, which
    // ends the loop.
    for (QDir dir(m_directory);;) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp()) break;
    }
    QListWidgetItem* current = nullptr;
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain[depth];
        // The root shows its full path in native separators; deeper levels show only their own
        // name.
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QDir(path).dirName();
        // current ends on the last item of the chain, which is the current folder, and it is made
        // current below.
        current = addFolder(openIcon, depth, name, path);
    }
    // ... then the folders inside it.
    const QDir here(m_directory);
    const QStringList children =
        here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Children sit one level deeper than the current folder, at depth chain.size(), sorted without
    // regard to case.
    for (const QString& child : children)
        addFolder(closedIcon, int(chain.size()), child, here.absoluteFilePath(child));

    m_directoryListBox1->setCurrentItem(current);
}

void FileDialogBase::fillFileList(bool keepSelection) {
    QString focused;
    QStringList selected;
    if (keepSelection) {
        // Texts are remembered rather than items because clear() deletes the items. Names that are
        // gone after the refill simply drop out.
        if (const QListWidgetItem* item = m_fileListBox1->currentItem()) focused = item->text();
        for (const QListWidgetItem* item : m_fileListBox1->selectedItems())
            selected << item->text();
    }

    m_fileListBox1->clear();
    const QString mask = m_filterComboBox1->currentData().toString();
    // Only files are listed; without QDir::Hidden, hidden files are left out.
    const QStringList names =
        QDir(m_directory).entryList(nameFilters(mask), QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_fileListBox1->addItems(names);

    for (int row = 0; row < m_fileListBox1->count(); ++row) {
        QListWidgetItem* item = m_fileListBox1->item(row);
        if (item->text() == focused)
            m_fileListBox1->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        if (selected.contains(item->text())) item->setSelected(true);
    }
}

void FileDialogBase::takeSelectedFileName() { m_edit1->setText(selectedFileName()); }

}  // namespace ambrel
