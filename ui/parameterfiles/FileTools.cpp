/*
 * Connects the File menu, the Save and Open shortcuts and file drops on the main window to the
 * parameter files. Loading writes a file's values into the model, and saving reads the model's
 * shown values. Comparing with a file or choosing a backup lists differences, and the ticked ones
 * are written back into the model. The Save and Load windows, the restore dialog, the compare
 * chooser and the differences dialog are each built on first use and reused afterwards. Loads and
 * saves through the two windows, the Recent Files menu and drops add the file to the recent files
 * and put a note on the status line.
 */
#include "ui/parameterfiles/FileTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>

#include "files/BackupStore.h"
#include "files/LoadedFileNote.h"
#include "files/ParameterFile.h"
#include "files/RecentFiles.h"
#include "protocol/ValueMeaning.h"
#include "ui/common/ListAccessibility.h"
#include "ui/common/MenuMnemonics.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/ShowInFront.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"
#include "ui/parameterfiles/DifferencesDialog.h"
#include "ui/parameterfiles/FileDifferences.h"
#include "ui/parameterfiles/ParameterFileDrop.h"
#include "ui/parameterfiles/RestoreBackupDialog.h"

namespace ambrel {

// QDir::currentPath() is taken once here, so a later change of the process's folder does not move
// where the windows and the compare chooser first look.
FileTools::FileTools(ParameterModel& model, MessageBoxes& boxes, StatusLine showProblem,
                     StatusLine showNote, QMainWindow& window, QMenu* fileMenu)
    : QObject(&window),
      m_model(model),
      m_profile(model.profile()),
      m_boxes(boxes),
      m_showProblem(std::move(showProblem)),
      m_showNote(std::move(showNote)),
      m_window(window),
      m_startFolder(QDir::currentPath()) {
    buildMenu(fileMenu);

    // Shortcuts of their own rather than on the menu items, so that the menu reads as before.
    auto* saveShortcut = new QShortcut(QKeySequence::Save, &window);
    // The shortcuts belong to the main window, so they work before either file window exists;
    // activating one builds the window through saveWindow() or loadWindow().
    connect(saveShortcut, &QShortcut::activated, this, &FileTools::openSaveWindow);
    auto* loadShortcut = new QShortcut(QKeySequence::Open, &window);
    connect(loadShortcut, &QShortcut::activated, this, &FileTools::openLoadWindow);

    // A dropped file takes the same path as a Recent Files entry, including the check that the
    // file still exists.
    auto* drop = new ParameterFileDrop(&window);
    connect(drop, &ParameterFileDrop::fileDropped, this, &FileTools::loadParameterFile);
}

FileTools::~FileTools() {
    // Only these two are deleted here. The restore dialog, the differences dialog and the compare
    // chooser have the main window as parent and go with it.
    delete m_loadWindow;
    delete m_saveWindow;
}

void FileTools::buildMenu(QMenu* fileMenu) {
    QAction* save = fileMenu->addAction(QCoreApplication::translate("FileTools", "&Save"), this,
                                        &FileTools::openSaveWindow);
    save->setObjectName(ambrel::objectName(NamedWidget::SaveAction));
    QAction* load = fileMenu->addAction(QCoreApplication::translate("FileTools", "&Load"), this,
                                        &FileTools::openLoadWindow);
    load->setObjectName(ambrel::objectName(NamedWidget::LoadAction));
    fileMenu->addSeparator();
    QAction* restore =
        fileMenu->addAction(QCoreApplication::translate("FileTools", "&Restore Backup…"), this,
                            &FileTools::openRestoreDialog);
    restore->setObjectName(ambrel::objectName(NamedWidget::RestoreBackupAction));
    QAction* compare =
        fileMenu->addAction(QCoreApplication::translate("FileTools", "&Compare With File…"), this,
                            &FileTools::openCompareDialog);
    compare->setObjectName(ambrel::objectName(NamedWidget::CompareWithFileAction));
    m_recentFilesMenu =
        fileMenu->addMenu(QCoreApplication::translate("FileTools", "Recent F&iles"));
    m_recentFilesMenu->setObjectName(ambrel::objectName(NamedWidget::RecentFilesMenu));
    // The menu is rebuilt from the stored list each time it is about to open, so files added or
    // removed since the last opening show up with no other update.
    connect(m_recentFilesMenu, &QMenu::aboutToShow, this, &FileTools::fillRecentFilesMenu);
}

ClassicSaveWindow* FileTools::saveWindow() {
    if (!m_saveWindow) {
        // The window gets a lambda rather than the values themselves, so it reads m_model.shown()
        // at the moment it saves.
        m_saveWindow = keptSecondary(new ClassicSaveWindow(
            m_profile, [this] { return m_model.shown(); }, m_boxes, &m_window, m_startFolder));
        rememberFilesUsedIn(m_saveWindow);
    }
    return m_saveWindow;
}

ClassicLoadWindow* FileTools::loadWindow() {
    if (!m_loadWindow) {
        // Loaded values go through m_model.write, the same entry point used by drops, Recent
        // Files, Restore and Apply Selected.
        m_loadWindow = keptSecondary(new ClassicLoadWindow(
            m_profile, [this](const FieldUpdates& values) { m_model.write(values); }, m_boxes,
            &m_window, m_startFolder));
        rememberFilesUsedIn(m_loadWindow);
    }
    return m_loadWindow;
}

void FileTools::openSaveWindow() { saveWindow()->showInFront(); }

void FileTools::openLoadWindow() { loadWindow()->showInFront(); }

void FileTools::closeWindows() {
    // Casting both windows to their common base lets one loop handle them; a window never opened
    // is still nullptr and is skipped.
    for (ClassicFileWindow* fileWindow : {static_cast<ClassicFileWindow*>(m_saveWindow),
                                          static_cast<ClassicFileWindow*>(m_loadWindow)})
        if (fileWindow) fileWindow->close();
}

void FileTools::rememberFilesUsedIn(ClassicFileWindow* fileWindow) {
    const RecentFiles recent(toQString(m_profile.programName));
    // This comparison only works because loadWindow() assigns m_loadWindow before calling here.
    // For the save window the test is false whether or not the load window exists yet.
    const bool loads = fileWindow == m_loadWindow;
    connect(fileWindow, &ClassicFileWindow::fileUsed, this,
            [this, recent, loads](const QString& path) {
                recent.add(path);
                m_showNote(loads ? loadedFileNote(path, m_profile) : savedFileNote(path));
            });
}

void FileTools::fillRecentFilesMenu() {
    // aboutToShow fires on every opening, so the old entries are removed first or they would pile
    // up.
    m_recentFilesMenu->clear();
    const QStringList paths = RecentFiles(toQString(m_profile.programName)).paths();
    if (paths.isEmpty()) {
        m_recentFilesMenu->addAction(QCoreApplication::translate("FileTools", "&No recent files"))
            ->setEnabled(false);
        return;
    }
    // Each path shows as it is; its mnemonic is a free key, from the file's name where it can be.
    QString taken;
    for (const QString& path : paths) {
        const QString shown = QDir::toNativeSeparators(path);
        // nameAt is where the file's name begins in the shown text. For "C:\p\a.el" it is 9 minus
        // 4, which is 5, the index of "a". Converting the separators does not change the length,
        // so the index holds.
        const qsizetype nameAt = shown.size() - QFileInfo(path).fileName().size();
        m_recentFilesMenu->addAction(withFreeMnemonic(shown, taken, nameAt), this,
                                     [this, path] { loadParameterFile(path); });
    }
}

void FileTools::loadParameterFile(const QString& path) {
    const RecentFiles recent(toQString(m_profile.programName));
    // Load reads a missing file as every default; a recent file that is gone is no such choice.
    if (!QFileInfo(path).isFile()) {
        // A file that is gone leaves the recent list and is reported, and nothing is written to
        // the model.
        recent.remove(path);
        m_showProblem(QCoreApplication::translate("FileTools", "File not found: %1")
                          .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_model.write(readParameterFile(path, m_profile));
    recent.add(path);
    m_showNote(loadedFileNote(path, m_profile));
}

void FileTools::openRestoreDialog() {
    // The differences callback reads m_model.shown() at each call, so every backup chosen is
    // compared with the pages as they are at that moment.
    if (!m_restoreDialog) {
        m_restoreDialog = new RestoreBackupDialog(&m_window);
        connect(m_restoreDialog, &RestoreBackupDialog::restoreChosen, this,
                &FileTools::restoreBackup);
        m_restoreDialog->setDifferencesOf([this](const QString& path) {
            return fileDifferences(m_model.shown(), readParameterFile(path, m_profile),
                                   m_profile.pages);
        });
        connect(m_restoreDialog, &RestoreBackupDialog::applySelected, this,
                [this](const QString& path, const FieldUpdates& values) {
                    m_model.write(values);
                    m_showNote(appliedValuesNote(path, values.size()));
                });
    }
    // The backup list is read again on every opening, so a backup made since the last opening
    // appears.
    m_restoreDialog->setBackups(BackupStore().list());
    // open() shows the dialog window-modal and returns at once; restoreChosen and applySelected
    // deliver the result.
    m_restoreDialog->open();
}

void FileTools::restoreBackup(const QString& path) {
    // The whole backup file is written into the pages as Load writes a file. Unlike Load, the
    // backup does not join the recent files.
    m_model.write(readParameterFile(path, m_profile));
    m_showNote(QCoreApplication::translate("FileTools", "Backup restored: %1")
                   .arg(loadedFileNote(path, m_profile)));
}

QString FileTools::savedFileNote(const QString& path) const {
    int values = 0;
    // Counts the fields of every page in the build's profile, not the values read back from the
    // file. For example, pages of 40 and 62 fields give "Saved a.el: 102 values".
    for (Page page : m_profile.pages) values += static_cast<int>(pageFields(page).size());
    return QCoreApplication::translate("FileTools", "Saved %1: %2 values")
        .arg(QFileInfo(path).fileName())
        .arg(values);
}

void FileTools::openCompareDialog() {
    if (!m_compareChooser) {
        m_compareChooser = new QFileDialog(
            &m_window, QCoreApplication::translate("FileTools", "Compare With File"));
        // With ExistingFile the dialog only accepts a file that exists, so compareWithFile does no
        // existence check of its own.
        m_compareChooser->setFileMode(QFileDialog::ExistingFile);
        m_compareChooser->setNameFilters(
            {QStringLiteral("*.el"), QCoreApplication::translate("FileTools", "All files (*)")});
        m_compareChooser->setOption(QFileDialog::DontUseNativeDialog);
        connect(m_compareChooser, &QFileDialog::fileSelected, this, &FileTools::compareWithFile);
    }
    // Where Load last looked; where it would begin while it has not been opened.
    m_compareChooser->setDirectory(m_loadWindow ? m_loadWindow->directory() : m_startFolder);
    m_compareChooser->open();
    nameFileDialogLists(m_compareChooser);
}

void FileTools::compareWithFile(const QString& path) {
    const FieldUpdates file = readParameterFile(path, m_profile);
    // The model marks the fields that differ, apart from the rows the dialog lists.
    m_model.markFileDifferences(file);
    if (!m_differencesDialog) {
        m_differencesDialog = new DifferencesDialog(&m_window);
        // The ticked file values go into the pages as a loaded file's do; the list then shows
        // what still differs, each row ticked or not as the technician left it.
        connect(m_differencesDialog, &DifferencesDialog::applySelected, this,
                [this](const QString& filePath, const FieldUpdates& values) {
                    m_model.write(values);
                    const FieldUpdates stillInFile = readParameterFile(filePath, m_profile);
                    m_model.markFileDifferences(stillInFile);
                    m_differencesDialog->updateDifferences(
                        fileDifferences(m_model.shown(), stillInFile, m_profile.pages));
                    m_showNote(appliedValuesNote(filePath, values.size()));
                });
    }
    // Each new comparison ticks every row afresh, even when the dialog is already open from an
    // earlier file.
    m_differencesDialog->setDifferences(path,
                                        fileDifferences(m_model.shown(), file, m_profile.pages));
    // show() rather than open() leaves the dialog modeless, so the pages stay usable beside it;
    // raise() brings an open dialog to the front again.
    m_differencesDialog->show();
    m_differencesDialog->raise();
}

void FileTools::setController(const QString& manufacturer, const QString& model) {
    // Only stored here; the next backUpController uses these to name the backup.
    m_manufacturer = manufacturer;
    m_controllerModel = model;
}

void FileTools::backUpController() {
    // The backup holds the model's controller values, not the page values shown by
    // m_model.shown().
    const BackupResult result = BackupStore().save(m_manufacturer, m_controllerModel,
                                                   m_model.controllerValues(), m_profile);
    // Only a failure is reported; a saved backup leaves the status line as it is.
    if (!result.ok())
        m_showProblem(
            QCoreApplication::translate("FileTools", "Backup not saved: %1").arg(result.error));
}

}  // namespace ambrel
