#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <span>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterModel.h"
#include "protocol/SpeedLimit.h"
#include "ui/common/MessageBoxes.h"

class QMenu;
class QTabWidget;

namespace ambrel {

class AboutDialog;
class Connection;
class DigitFilter;
class FieldMarks;
class FileTools;
class LinkStatusBar;
class MainWindowView;
class OutOfRangeMarks;
class PageCommands;
class PageBinding;
class PageFields;
class ParameterModel;
class ResponseDispatcher;
class RightPanel;
class FieldHelpTools;
class ConnectionCheckTools;
class ReportTools;
class TorqueTools;
class SensorCheckTools;
class WebLink;
class ReviewTools;
class PreferencesTools;
class HistoryTools;

// The main window: the parameter pages, the link controls, the controller's identity, the menu.
// It builds the window and wires its parts; the parameter files are its FileTools', the torque
// chart its TorqueTools'. It owns the serial link, both timers, the ParameterModel (the one owner
// of the page values, which the page widgets are bound to) and the secondary windows, each built
// when first asked for and then kept for the whole run. What differs between the two programs comes
// from the profile. Tests and benchmarks reach inside through WindowProbe.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // boxes: where the window's message boxes go; modal QMessageBoxes when null.
    explicit MainWindow(const BuildProfile& profile, std::unique_ptr<MessageBoxes> boxes = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

signals:
    // A torque sample has been written into the "About Tq" fields.
    void torqueSampleReceived(const ambrel::TorqueSample& sample);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowProbe;

    // Start-up, run once when the window is first shown. The port list is filled right after the
    // window's first paint, before the technician can act on what it shows.
    void applyStartupState();
    // Fills the port list with the system's serial ports, the first one chosen.
    void listPorts();
    void connectToController();      // "Connect"
    void closeConnection();          // "Close"
    void abandonPendingOperation();  // a page change by the user: the pending operation is given up
    void showAboutDialog();          // "Help"
    void openWebAddress();           // a click on the web address
    AboutDialog* aboutDialog();      // built on first use
    // Brings a page to the front from code; not a page change by the user.
    void showPage(Page page);

    void buildMenu();
    // The size the window asks for, made no larger than the screen's room for windows.
    void fitToScreen();
    QWidget* buildContent();
    void wireLink();
    void wireButtons();
    // The marks, the status bar and the backups.
    void wireObservers();
    // The "Edit" menu, "Find Field", the "Field Help" dock and the fields' tooltips.
    void wireFieldHelp();
    void wireReview();
    // "Tools" > "Torque Sensor Check…", a user of the window's monitor polling.
    void buildSensorCheck();
    // Asks before a write above the bike class's speed limit; a confirmed one is marked in the
    // visit's history. True when the write may go on.
    bool speedLimitsAllowed(BikeClass bikeClass, const ParameterSet& values,
                            std::span<const Page> pages);
    // The service history: the visit recorded from the window, "File" > "History…".
    void wireHistory();
    void startHistory();
    // The marks of values a write would refuse for their range, as they are typed.
    void wireRangeMarks();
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
    // Everything that listens to the model is deleted before it (see ~MainWindow).
    std::unique_ptr<ParameterModel> m_model;
    std::unique_ptr<PageFields> m_fields;
    PageBinding* m_binding = nullptr;
    Connection* m_connection;
    std::unique_ptr<MainWindowView> m_view;
    std::unique_ptr<ResponseDispatcher> m_dispatcher;
    std::unique_ptr<PageCommands> m_commands;
    std::unique_ptr<WebLink> m_webLink;
    AboutDialog* m_aboutDialog = nullptr;
    FileTools* m_fileTools = nullptr;
    FieldMarks* m_marks = nullptr;
    OutOfRangeMarks* m_rangeMarks = nullptr;
    LinkStatusBar* m_linkStatus = nullptr;
    TorqueTools* m_torqueTools = nullptr;
    SensorCheckTools* m_sensorCheckTools = nullptr;
    // The monitor polls for the torque-sensor check, not for "Continuous Get".
    bool m_checkPolling = false;
    FieldHelpTools* m_fieldHelp = nullptr;
    ConnectionCheckTools* m_connectionCheckTools = nullptr;
    ReportTools* m_reportTools = nullptr;
    ReviewTools* m_reviewTools = nullptr;
    PreferencesTools* m_preferences = nullptr;
    HistoryTools* m_historyTools = nullptr;
    bool m_shown = false;
    bool m_portListDue = false;
    bool m_portsListed = false;
    bool m_pageChangeInCode = false;
};

}  // namespace ambrel
