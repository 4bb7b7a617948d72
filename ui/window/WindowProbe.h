#pragma once

#include "protocol/ParameterModel.h"
#include "ui/parameterfiles/FileTools.h"
#include "ui/window/MainWindow.h"
#include "ui/window/PageFields.h"

class QPushButton;

namespace ambrel {

class ClassicLoadWindow;
class ConnectionCheckTools;
class ClassicSaveWindow;
class DifferencesDialog;
class ReportTools;
class RestoreBackupDialog;
class ReviewTools;
class HistoryTools;

// The one way in for tests and benchmarks: the main window's parts and the actions its menus,
// buttons and start-up run, which the program itself reaches only through the window.
class WindowProbe {
public:
    explicit WindowProbe(MainWindow& window) : m_window(window) {}

    MainWindow& window() const { return m_window; }

    const BuildProfile& profile() const { return m_window.m_profile; }
    MessageBoxes& boxes() const { return *m_window.m_boxes; }
    PageFields& fields() const { return *m_window.m_fields; }
    // The page values, what the controller reported and what a comparison found.
    ParameterModel& model() const { return *m_window.m_model; }
    Connection& connection() const { return *m_window.m_connection; }
    ResponseDispatcher& dispatcher() const { return *m_window.m_dispatcher; }
    PageCommands& commands() const { return *m_window.m_commands; }
    QTabWidget* notebook() const { return m_window.m_notebook; }
    RightPanel* rightPanel() const { return m_window.m_panel; }
    QTimer& monitorTimer() const { return m_window.m_monitorTimer; }
    QMenu* fileMenu() const { return m_window.m_fileMenu; }
    // A command's button; nullptr when the program lacks it.
    QPushButton* button(Command command) const { return m_window.m_fields->button(command); }
    FieldMarks& marks() const { return *m_window.m_marks; }
    LinkStatusBar* linkStatus() const { return m_window.m_linkStatus; }
    FileTools& fileTools() const { return *m_window.m_fileTools; }
    // "Tools" with the torque chart and the log of torque samples; null without a torque monitor.
    TorqueTools* torqueTools() const { return m_window.m_torqueTools; }
    // The "Edit" menu, "Find Field", the "Field Help" dock and the fields' tooltips.
    FieldHelpTools* fieldHelp() const { return m_window.m_fieldHelp; }
    // "Tools" > "Check Connection…".
    ConnectionCheckTools* connectionCheckTools() const { return m_window.m_connectionCheckTools; }
    // "File" > "Service Report…" and the values it compares with.
    ReportTools* reportTools() const { return m_window.m_reportTools; }
    // "Tools" > "Review Changes…" and its run of Write Selected.
    ReviewTools* reviewTools() const { return m_window.m_reviewTools; }
    // Null in a program without the torque monitor.
    SensorCheckTools* sensorCheckTools() const { return m_window.m_sensorCheckTools; }
    HistoryTools* historyTools() const { return m_window.m_historyTools; }

    // The secondary windows: built on first use.
    AboutDialog* aboutDialog() const { return m_window.aboutDialog(); }
    ClassicSaveWindow* saveWindow() const { return fileTools().saveWindow(); }
    ClassicLoadWindow* loadWindow() const { return fileTools().loadWindow(); }
    QMenu* recentFilesMenu() const { return fileTools().recentFilesMenu(); }
    // Built on first use; nullptr until then.
    RestoreBackupDialog* restoreDialog() const { return fileTools().restoreDialog(); }
    DifferencesDialog* differencesDialog() const { return fileTools().differencesDialog(); }

    // Whether the start-up has filled the port list.
    bool portsListed() const { return m_window.m_portsListed; }
    void applyStartupState() const { m_window.applyStartupState(); }
    void listPorts() const { m_window.listPorts(); }
    void connectToController() const { m_window.connectToController(); }
    void closeConnection() const { m_window.closeConnection(); }
    void abandonPendingOperation() const { m_window.abandonPendingOperation(); }
    void showAboutDialog() const { m_window.showAboutDialog(); }
    void openWebAddress() const { m_window.openWebAddress(); }
    void openSaveWindow() const { fileTools().openSaveWindow(); }
    void openLoadWindow() const { fileTools().openLoadWindow(); }
    void openRestoreDialog() const { fileTools().openRestoreDialog(); }
    void openCompareDialog() const { fileTools().openCompareDialog(); }
    void loadParameterFile(const QString& path) const { fileTools().loadParameterFile(path); }
    void compareWithFile(const QString& path) const { fileTools().compareWithFile(path); }
    void showPage(Page page) const { m_window.showPage(page); }
    int tabOf(Page page) const { return m_window.m_profile.tabOf(page); }

private:
    MainWindow& m_window;
};

}  // namespace ambrel
