#pragma once

// Kept instead of QFileDialog because the programs' required behaviour needs these windows.
// The program's own Save and Load windows share this: the name entry, the chained drive, folder,
// file and filter lists and the two buttons. Each is a modeless dialog of the main window that,
// once built, lives for the rest of the run; closing it only hides it, so drive, folder, filter
// and file list stay for the next opening.

#include <QDialog>
#include <QHash>
#include <QString>

#include "ui/common/MessageBoxes.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ambrel {

class ClassicFileWindow : public QDialog {
    Q_OBJECT
public:
    // The folder the folder list is in and the file list shows.
    QString directory() const { return m_directory; }
    // Moves the folder list to a folder (the drive list follows) and refills the file list; the
    // name entry then receives the selected file name. A folder that cannot be read is reported as
    // "I/O error <code>" and every list stays where it was. Returns whether the folder changed.
    bool changeDirectory(const QString& path);
    // The name, without folder, of the file that has the focus in the file list, provided that
    // file is selected; otherwise empty.
    QString selectedFileName() const;

    // openSaveDialog / openLoadDialog: shows the dialog without making it modal and brings it to
    // the front.
    void showInFront();

signals:
    // The action button has saved the pages to this file, or loaded them from it.
    void fileUsed(const QString& path);

protected:
    enum class NameEntry { Editable, ReadOnly };

    // The lists start in startFolder, or in the process's current folder when it is empty.
    ClassicFileWindow(const QString& caption, const QString& actionCaption, NameEntry nameEntry,
                      MessageBoxes& boxes, QWidget* parent, const QString& startFolder);

    // The folder, the platform's separator and the name entry's text unchanged; empty when the
    // name entry is empty.
    QString chosenPath() const;
    MessageBoxes& boxes() const { return m_boxes; }

    // The action button ("Save" or "Load").
    virtual void performAction() = 0;

    void showEvent(QShowEvent* event) override;
    // Escape hides the dialog as "Cancel" does; Enter presses no button that does not have the
    // focus, except in the Save dialog's name entry, where it presses "Save".
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onDriveActivated(int index);
    void onFolderActivated(QListWidgetItem* item);
    void onFilterChanged(int index);
    void onFileDoubleClicked(QListWidgetItem* item);
    void cancel();

    void fillDrives();
    void selectDriveOf(const QString& folder);
    void fillDirectoryList();
    // Keeps the focused and the selected files that are still listed when keepSelection is set.
    void fillFileList(bool keepSelection);
    void takeSelectedFileName();

    MessageBoxes& m_boxes;
    QString m_directory;
    QHash<QString, QString> m_driveFolders;  // drive root -> the folder last shown on that drive

    QLineEdit* m_nameEdit;
    QListWidget* m_folderList;
    QListWidget* m_fileList;
    QComboBox* m_filterList;
    QComboBox* m_driveList;
    QPushButton* m_actionButton;
    QPushButton* m_cancelButton;
};

}  // namespace ambrel
