#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "BlockCodec.h"
#include "BuildProfile.h"
#include "Command.h"
#include "ControllerResponses.h"
#include "MessageBoxes.h"

class QAction;
class QFileDialog;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ambrel {

class Connection;
class DigitFilter;
class PageCommands;
class PageFields;
class ResponseDispatcher;
class RightPanel;
class AboutDialog;
class SaveParametersDialog;
class LoadParametersDialog;
class ParameterFileDialog;
class WebLink;
class MainWindowView;
class DifferencesDialog;
class FieldMarks;
class FieldHelpTools;
class LinkStatusBar;
class RestoreBackupDialog;
class ConnectionCheckTools;
class ReportTools;
class TorqueTools;

// The main window: the parameter pages, the link controls, the controller's identity, the menu.
// It owns the serial link, both timers, the page fields (the only store of the parameter values)
// and the three secondary windows, each built when first asked for and then kept for the whole
// run. What differs between the two programs comes from the profile.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // boxes: where the window's message boxes go; modal QMessageBoxes when null.
    explicit MainWindow(const BuildProfile& profile, std::unique_ptr<MessageBoxes> boxes = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up, run once when the window is first shown. The port list is filled right after the
    // window's first paint, before the technician can act on what it shows.
    void applyStartupState();
    // Fills the port list with the system's serial ports, the first one chosen.
    void listPorts();
    // Whether the start-up has filled the port list.
    bool portsListed() const { return m_portsListed; }
    void connectToController();      // "Connect"
    void closeConnection();          // "Close"
    void abandonPendingOperation();  // a page change by the user: the pending operation is given up
    void openSaveDialog();           // "File" > "Save"
    void openLoadDialog();           // "File" > "Load"
    void showAboutDialog();          // "Help"
    void openWebAddress();           // a click on the web address
    void openRestoreDialog();        // "File" > "Restore Backup…"
    void openCompareDialog();        // "File" > "Compare With File…": chooses the file first

    // Loads a parameter file into the pages as Load does (nothing is sent) and lists it among the
    // recent files. A file that is gone is reported in the status bar and leaves that list.
    void loadParameterFile(const QString& path);
    // Marks the fields whose value in the file differs from the pages and lists the differences;
    // the pages stay as they are.
    void compareWithFile(const QString& path);

    const BuildProfile& profile() const { return m_profile; }
    MessageBoxes& boxes() { return *m_boxes; }
    PageFields& fields() { return *m_fields; }
    Connection& connection() { return *m_connection; }
    ResponseDispatcher& dispatcher() { return *m_dispatcher; }
    PageCommands& commands() { return *m_commands; }
    QTabWidget* notebook() const { return m_notebook; }
    RightPanel* rightPanel() const { return m_panel; }
    QTimer& monitorTimer() { return m_monitorTimer; }
    QMenu* fileMenu() const { return m_fileMenu; }
    // A command's button; nullptr when the program lacks it.
    QPushButton* button(Command command) const;
    // The secondary windows, built on first use.
    AboutDialog* aboutDialog();
    SaveParametersDialog* saveDialog();
    LoadParametersDialog* loadDialog();
    FieldMarks& marks() { return *m_marks; }
    LinkStatusBar* linkStatus() const { return m_linkStatus; }
    QMenu* recentFilesMenu() const { return m_recentFilesMenu; }
    // Built on first use; nullptr until then.
    RestoreBackupDialog* restoreDialog() const { return m_restoreDialog; }
    DifferencesDialog* differencesDialog() const { return m_differencesDialog; }
    // "Tools" with the torque chart and the log of torque samples; null without a torque monitor.
    TorqueTools* torqueTools() const { return m_torqueTools; }
    // The "Edit" menu, "Find Field", the "Field Help" dock and the fields' tooltips.
    FieldHelpTools* fieldHelp() const { return m_fieldHelp; }
    ConnectionCheckTools* connectionCheckTools() const { return m_connectionCheckTools; }
    // "File" > "Service Report…" and the values it compares with.
    ReportTools* reportTools() const { return m_reportTools; }

    // Brings a page to the front from code; not a page change by the user.
    void showPage(Page page);
    // The notebook's tab of a page, -1 when the program has no such page.
    int tabOf(Page page) const;

signals:
    // A torque sample has been written into the "About Tq" fields.
    void torqueSampleReceived(const ambrel::TorqueSample& sample);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    // The size the window asks for, made no larger than the screen's room for windows.
    void fitToScreen();
    QWidget* buildContent();
    void wireButtons();
    // The marks, the status bar, the backups and the desktop conveniences.
    void wireExtras();
    void wireFieldHelp();
    // A file saved or loaded through the dialog joins the recent files.
    void rememberFilesUsedIn(ParameterFileDialog* dialog);
    void fillRecentFilesMenu();
    // After a completed Read Flash: the controller's values as a backup; a failure goes to the
    // status bar only.
    void backUpController();
    void restoreBackup(const QString& path);
    // "Saved bike12.el: 102 values".
    QString savedFileNote(const QString& path) const;
    // The pages' values stored in "system.el" beside the executable, in file order.
    FieldUpdates readStartupFile() const;
    // Writes the stored values of one page, in file order.
    void fillPage(const FieldUpdates& stored, Page page);

    const BuildProfile& m_profile;
    std::unique_ptr<MessageBoxes> m_boxes;
    DigitFilter* m_digitFilter;
    QMenu* m_fileMenu = nullptr;
    QTabWidget* m_notebook = nullptr;
    RightPanel* m_panel = nullptr;
    QWidget* m_content = nullptr;
    QTimer m_monitorTimer;
    std::unique_ptr<PageFields> m_fields;
    Connection* m_connection;
    std::unique_ptr<MainWindowView> m_view;
    std::unique_ptr<ResponseDispatcher> m_dispatcher;
    std::unique_ptr<PageCommands> m_commands;
    std::unique_ptr<WebLink> m_webLink;
    // The process's folder at start, where the Save and Load dialogs' lists begin.
    QString m_startFolder;
    AboutDialog* m_aboutDialog = nullptr;
    SaveParametersDialog* m_saveDialog = nullptr;
    LoadParametersDialog* m_loadDialog = nullptr;
    FieldMarks* m_marks = nullptr;
    LinkStatusBar* m_linkStatus = nullptr;
    QMenu* m_recentFilesMenu = nullptr;
    RestoreBackupDialog* m_restoreDialog = nullptr;
    DifferencesDialog* m_differencesDialog = nullptr;
    QFileDialog* m_compareChooser = nullptr;
    QString m_manufacturer;  // of the latest identity, for the backups' names
    QString m_model;
    TorqueTools* m_torqueTools = nullptr;
    FieldHelpTools* m_fieldHelp = nullptr;
    ConnectionCheckTools* m_connectionCheckTools = nullptr;
    ReportTools* m_reportTools = nullptr;
    bool m_shown = false;
    bool m_portListDue = false;
    bool m_portsListed = false;
    bool m_pageChangeInCode = false;
};

}  // namespace ambrel
