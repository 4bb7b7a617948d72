#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "protocol/ParameterModel.h"
#include "ui/common/MessageBoxes.h"

class QFileDialog;
class QMainWindow;
class QMenu;

namespace ambrel {

class ClassicFileWindow;
class ClassicLoadWindow;
class ClassicSaveWindow;
class DifferencesDialog;
class RestoreBackupDialog;

// The window's parameter files: the "File" menu's Save and Load windows, "Restore Backup…",
// "Compare With File…" and "Recent Files", their shortcuts, files dropped on the window and the
// backup taken after a Read Flash. The secondary windows are built on first use and live as long
// as the main window.
class FileTools final : public QObject {
    Q_OBJECT

public:
    // A line for the status bar (a problem, or a note such as what a loaded file held); no box.
    using StatusLine = std::function<void(const QString&)>;

    // Fills `fileMenu` with its items and puts the shortcuts and the drop target on `window`. The
    // files read and write the model's page values; a comparison marks its differences there.
    FileTools(ParameterModel& model, MessageBoxes& boxes, StatusLine showProblem,
              StatusLine showNote, QMainWindow& window, QMenu* fileMenu);
    // Takes the Save and Load windows with it: they refer to the boxes and the pages.
    ~FileTools() override;

    void openSaveWindow();     // "File" > "Save"
    void openLoadWindow();     // "File" > "Load"
    void openRestoreDialog();  // "File" > "Restore Backup…"
    void openCompareDialog();  // "File" > "Compare With File…": chooses the file first
    // Hides the Save and Load windows (the main window is closing).
    void closeWindows();

    // Loads a parameter file into the pages as Load does (nothing is sent) and lists it among the
    // recent files. A file that is gone is reported in the status bar and leaves that list.
    void loadParameterFile(const QString& path);
    // Marks the fields whose value in the file differs from the pages and lists the differences;
    // the pages stay as they are.
    void compareWithFile(const QString& path);

    // The controller whose values the next backup holds.
    void setController(const QString& manufacturer, const QString& model);
    // After a completed Read Flash: the controller's values as a backup; a failure goes to the
    // status bar only.
    void backUpController();

    // Built on first use.
    ClassicSaveWindow* saveWindow();
    ClassicLoadWindow* loadWindow();
    QMenu* recentFilesMenu() const { return m_recentFilesMenu; }
    // Built on first use; nullptr until then.
    RestoreBackupDialog* restoreDialog() const { return m_restoreDialog; }
    DifferencesDialog* differencesDialog() const { return m_differencesDialog; }

private:
    void buildMenu(QMenu* fileMenu);
    // A file saved or loaded through the window joins the recent files.
    void rememberFilesUsedIn(ClassicFileWindow* fileWindow);
    void fillRecentFilesMenu();
    void restoreBackup(const QString& path);
    // "Saved bike12.el: 102 values".
    QString savedFileNote(const QString& path) const;

    ParameterModel& m_model;
    const BuildProfile& m_profile;
    MessageBoxes& m_boxes;
    StatusLine m_showProblem;
    StatusLine m_showNote;
    QMainWindow& m_window;
    // The process's folder at start, where the Save and Load windows' lists begin.
    QString m_startFolder;
    ClassicSaveWindow* m_saveWindow = nullptr;
    ClassicLoadWindow* m_loadWindow = nullptr;
    QMenu* m_recentFilesMenu = nullptr;
    RestoreBackupDialog* m_restoreDialog = nullptr;
    DifferencesDialog* m_differencesDialog = nullptr;
    QFileDialog* m_compareChooser = nullptr;
    QString m_manufacturer;  // of the latest identity, for the backups' names
    QString m_controllerModel;
};

}  // namespace ambrel
