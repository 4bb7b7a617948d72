// How the main window's parts are connected once built: the link to the dispatcher and the
// buttons, the dispatcher's reports to the marks, the status bar and the tools, and the hooks
// the field help and the review are given over the pages, the marks and the link.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "link/Connection.h"
#include "protocol/CommandButtons.h"
#include "protocol/LinkStatusText.h"
#include "protocol/PageCommands.h"
#include "protocol/ParameterModel.h"
#include "protocol/ResponseDispatcher.h"
#include "sensorcheck/CheckSettings.h"
#include "sensorcheck/SensorSettings.h"
#include "sensorcheck/StepTexts.h"
#include "ui/common/QtText.h"
#include "ui/connectioncheck/ConnectionCheckTools.h"
#include "ui/fieldhelp/FieldHelpTools.h"
#include "ui/history/HistoryTools.h"
#include "ui/parameterfiles/FileTools.h"
#include "ui/preferences/HistoryPreferencesPage.h"
#include "ui/preferences/LanguagePreferencesPage.h"
#include "ui/preferences/PreferencesTools.h"
#include "ui/preferences/ShopChecksPreferencesPage.h"
#include "ui/report/ReportTools.h"
#include "ui/review/ReviewTools.h"
#include "ui/sensorcheck/SensorCheckTools.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"
#include "ui/window/FieldMarks.h"
#include "ui/window/LinkStatusBar.h"
#include "ui/window/MainWindow.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/OutOfRangeMarks.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"
#include "ui/window/SpeedLimitQuestion.h"

namespace ambrel {

namespace {

// A view over the chunk's bytes without a copy: it is valid only while the chunk lives, so the
// dispatcher must use it within the call.
std::span<const std::uint8_t> bytesOf(const QByteArray& chunk) {
    return {reinterpret_cast<const std::uint8_t*>(chunk.constData()),
            static_cast<std::size_t>(chunk.size())};
}

}  // namespace

// The connection reads and moves the speed list through these two lambdas and so picks its
// position without holding the widget.
void MainWindow::wireLink() {
    QComboBox* speeds = m_panel->speedList();
    m_connection->setSpeedList([speeds] { return speeds->currentIndex(); },
                               [speeds](int position) { speeds->setCurrentIndex(position); });
    // Every chunk the port receives goes straight to the dispatcher, which assembles the answers.
    connect(&m_connection->port(), &SerialPort::chunkReceived, this,
            [this](const QByteArray& chunk) { m_dispatcher->handleChunk(bytesOf(chunk)); });
    connect(m_connection, &Connection::errorBox, this,
            [this](const QString& text) { m_boxes->error(text); });
    connect(m_connection, &Connection::plainBox, this,
            [this](const QString& text) { m_boxes->plain(text); });
    connect(m_connection, &Connection::closeButtonEnabled, m_panel->closeButton(),
            &QWidget::setEnabled);
    // On a closed link the profile's close order decides which command buttons are disabled.
    connect(m_connection, &Connection::linkClosed, this, [this] {
        const auto commands = closeDisableOrder(m_profile);
        m_view->setCommandsEnabled(commands, false);
    });
    // Each tick is bracketed on the status bar: the waiting text for Continuous Get is shown
    // before the tick runs and cleared after it.
    connect(&m_monitorTimer, &QTimer::timeout, this, [this] {
        m_linkStatus->commandStarted(catalogueText(waitingName(Command::ContinuousGet)));
        m_commands->onMonitorTick();
        // "Continuous Get" does not blink while the check polls: it is not running.
        if (m_checkPolling) m_view->setCommandCaption(Command::ContinuousGet, "Continuous Get");
        m_linkStatus->commandFinished();
    });
}

// File tools, report tools, field help, connection check and dispatcher are used below without a
// check, so they must exist before the controller first answers; the other tools may be absent.
void MainWindow::wireObservers() {
    m_marks = new FieldMarks(
        *m_model, [this](const ParameterField& field) { return m_fields->widget(field); },
        m_notebook, this);

    m_view->setObservers(MainWindowView::Observers{
        .controllerReported =
            [this](const FieldUpdates& values) {
                // The review, the sensor check and the history are told in this order; the history
                // also gets the dispatcher's pending operation with the values.
                if (m_reviewTools) m_reviewTools->pagesReported(values);
                if (m_sensorCheckTools) m_sensorCheckTools->torqueReported();
                if (m_historyTools)
                    m_historyTools->controllerReported(values, m_dispatcher->pendingOperation());
            },
        .readFlashCompleted =
            [this] {
                // After a flash read the controller is backed up first, then the report and the
                // history are told.
                m_fileTools->backUpController();
                m_reportTools->readFlashCompleted();
                if (m_historyTools) m_historyTools->readFlashCompleted();
            },
        .identityShown =
            [this](const ControllerInfo& info) {
                // The report takes the port name and baud rate as they are at the moment of
                // identification.
                m_reportTools->controllerIdentified(info, m_panel->portList()->currentText(),
                                                    m_connection->port().baudRate());
                const QString manufacturer = toQString(info.manufacturer);
                const QString model = toQString(info.model);
                m_fileTools->setController(manufacturer, model);
                m_linkStatus->identified(manufacturer, model);
                if (m_reviewTools) m_reviewTools->connected();
                if (m_sensorCheckTools) m_sensorCheckTools->connected();
                m_fieldHelp->controllerIdentified(info);
                m_connectionCheckTools->controllerAnswered();
                if (m_historyTools)
                    m_historyTools->controllerIdentified(info, m_panel->portList()->currentText(),
                                                         m_connection->port().baudRate());
                // Queued, so the maximum current is read from the dispatcher and handed to the
                // range marks only after this identification has been handled in full.
                QMetaObject::invokeMethod(
                    m_rangeMarks,
                    [this] { m_rangeMarks->setMaxCurrent(m_dispatcher->maxCurrent()); },
                    Qt::QueuedConnection);
            },
        .monitorTimerSet =
            [this](bool on) { m_linkStatus->pollingChanged(on, m_monitorTimer.interval()); },
        .entryRefused =
            [this](const QString& note) {
                // A refused entry shows its note on the status line and is logged by the history,
                // if present.
                m_linkStatus->showNote(note);
                if (m_historyTools) m_historyTools->entryRefused();
            },
        .fieldShown =
            [this](Page page, std::string_view key) {
                // The history records each field brought to the front together with the pending
                // operation at that moment.
                if (m_historyTools)
                    m_historyTools->fieldShown(page, key, m_dispatcher->pendingOperation());
            },
    });
    // Every change of the pending operation and every handled answer is mirrored on the status
    // bar.
    m_dispatcher->observePendingOperation(
        [this](PendingOperation operation) { m_linkStatus->pendingOperationChanged(operation); });
    m_dispatcher->observeAnswers([this] { m_linkStatus->answerHandled(); });
    m_linkStatus->follow(*m_connection);
    // Recording changes reach the status bar only when the torque tools exist; the bar gets both
    // the state and the log's path.
    if (m_torqueTools) {
        TorqueLog* log = &m_torqueTools->log();
        connect(log, &TorqueLog::recordingChanged, m_linkStatus, [this, log] {
            m_linkStatus->recordingChanged(log->isRecording(), log->recordingPath());
        });
    }
    connect(m_linkStatus, &LinkStatusBar::connectionCheckRequested, m_connectionCheckTools,
            &ConnectionCheckTools::openCheck);
    // A sent scan request counts as a link down for the connection check, as do an ended scan, a
    // closed link and a lost port.
    connect(m_connection, &Connection::scanRequestSent, m_connectionCheckTools,
            &ConnectionCheckTools::linkDown);
    for (auto down : {&Connection::scanEnded, &Connection::linkClosed, &Connection::portGone})
        connect(m_connection, down, m_connectionCheckTools, &ConnectionCheckTools::linkDown);
    // F10 opens the first menu, as on other desktops.
    auto* menuShortcut = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Focusing the menu bar and making the File menu's action active opens that menu as if
    // clicked.
    connect(menuShortcut, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::MenuBarFocusReason);
        menuBar()->setActiveAction(m_fileMenu->menuAction());
    });
}

// Range marks are built over the model and find each field's widget through the page fields.
void MainWindow::wireRangeMarks() {
    m_rangeMarks = new OutOfRangeMarks(
        *m_model, [this](const ParameterField& field) { return m_fields->widget(field); }, this);
    // The note goes when the value is put right while it still shows.
    connect(m_rangeMarks, &OutOfRangeMarks::markChanged, this,
            [this](const ParameterField& field, bool marked) {
                // Unmarking clears the status line only while it still shows this field's note, so
                // a newer message from elsewhere stays.
                const QString note = m_rangeMarks->noteText(field);
                if (marked)
                    m_linkStatus->showNote(note);
                else if (m_linkStatus->currentMessage() == note)
                    m_linkStatus->clearMessage();
                // The field help takes a span of field pointers; the one changed field is passed
                // as a span of one.
                const ParameterField* changed = &field;
                if (m_fieldHelp) m_fieldHelp->fieldsChanged(std::span(&changed, 1));
            });
}

// The field help reaches the pages only through these lambdas and the widget lists gathered here.
void MainWindow::wireFieldHelp() {
    FieldHelpWidgets widgets;
    widgets.widgetOf = [this](const ParameterField& field) { return m_fields->widget(field); };
    // The notebook's tab index is used as a position in the profile's page list, so the tabs must
    // keep the profile's order.
    widgets.currentPage = [this] {
        return m_profile.pages[std::size_t(m_notebook->currentIndex())];
    };
    widgets.showPage = [this](Page page) { showPage(page); };
    // Five torque readings are offered; readings with no widget on the pages are left out.
    for (const TorqueReading reading :
         {TorqueReading::SpeedSignalAcc, TorqueReading::SpeedSignalLevel,
          TorqueReading::LevelHighTime, TorqueReading::LevelLowTime, TorqueReading::TorqueVoltage})
        if (QWidget* widget = m_fields->reading(reading)) widgets.torqueReadings.push_back(widget);
    for (int line = 0; line < RightPanel::kInfoLines; ++line)
        widgets.identityLabels.push_back(m_panel->infoLabel(RightPanel::InfoLine(line)));
    // Both limits are read when the field help asks, so they follow later changes to the maximum
    // current and the marks.
    FieldHelpLimits limits{
        .maxCurrent = [this] { return m_dispatcher->maxCurrent(); },
        .rangeProblem =
            [this](const ParameterField& field) { return m_rangeMarks->problemText(field); },
    };
    m_fieldHelp =
        new FieldHelpTools(*this, m_fileMenu, *m_model, std::move(widgets), std::move(limits));
    // "Edit" > "Preferences…": each part that keeps settings adds its page here.
    const QString program = toQString(m_profile.programName);
    // Preferences go under the field help's Edit menu; each page is built from its factory only
    // when given a parent.
    m_preferences = new PreferencesTools(
        *this, m_fieldHelp->editMenu(),
        {[program](QWidget* parent) { return new HistoryPreferencesPage(program, parent); },
         [program](QWidget* parent) { return new ShopChecksPreferencesPage(program, parent); },
         [](QWidget* parent) { return new LanguagePreferencesPage(parent); }});
}

// The sensor check gets its settings, polling and reporting through these sources, built here and
// moved into the tools.
void MainWindow::buildSensorCheck() {
    const QString program = toQString(m_profile.programName);
    SensorCheckSources sources;
    // Settings are read from the controller's values of BV, EV0 and EV1 on the Torque page each
    // time they are asked for.
    sources.settings = [this] {
        return sensorSettings(m_model->controllerValue(*findField(Page::Torque, "BV")),
                              m_model->controllerValue(*findField(Page::Torque, "EV0")),
                              m_model->controllerValue(*findField(Page::Torque, "EV1")));
    };
    // The read is started by clicking the button, and only while it is enabled, so the check never
    // reads the page when the window would not.
    sources.readTorquePage = [this] {
        if (QPushButton* read = m_fields->button(Command::ReadTorque); read && read->isEnabled())
            read->click();
    };
    // True only when the timer polls for Continuous Get, not for the check.
    sources.continuousGetPolling = [this] { return m_monitorTimer.isActive() && !m_checkPolling; };
    sources.setPolling = [this](bool on) {
        // The check is the monitor's user: the window's timer polls, and the buttons that would
        // cross its requests, "Continuous Get" among them, wait.
        m_checkPolling = on;
        m_view->setMonitorTimer(on);
        // The profile's toggle order plus Continuous Get are switched against the polling.
        std::vector<Command> commands = monitorToggleOrder(m_profile);
        commands.push_back(Command::ContinuousGet);
        // Turning polling on always disables them; turning it off enables them again only while
        // the port is open, so after a closed link they stay disabled.
        if (on || m_connection->isPortOpen()) m_view->setCommandsEnabled(commands, !on);
    };
    sources.tolerances = [program] { return loadCheckTolerances(program); };
    sources.checked = [this](const std::vector<StepResult>&) {
        if (m_reportTools) m_reportTools->windowChanged();
    };
    sources.stepChecked = [this](const StepResult& result) {
        if (m_historyTools) m_historyTools->log().note(historyNote(result));
    };
    m_sensorCheckTools = new SensorCheckTools(*this, m_fileMenu, std::move(sources));
    // Every sample the torque log adds reaches the check; the torque tools must exist here.
    connect(&m_torqueTools->log(), &TorqueLog::sampleAdded, m_sensorCheckTools,
            &SensorCheckTools::sampleArrived);
    for (auto down : {&Connection::scanEnded, &Connection::linkClosed, &Connection::portGone})
        connect(m_connection, down, m_sensorCheckTools, &SensorCheckTools::linkDown);
}

// The review gets button control, the timer state and a speed limit question, the bike class
// loaded from the program name at each write.
void MainWindow::wireReview() {
    m_reviewTools = new ReviewTools(
        *this, m_fileMenu, *m_model, *m_dispatcher, *m_connection,
        [this](std::span<const Command> commands, bool enabled) {
            m_view->setCommandsEnabled(commands, enabled);
        },
        [this] { return m_monitorTimer.isActive(); },
        [this](const ParameterSet& values, std::span<const Page> pages) {
            return speedLimitsAllowed(loadBikeClass(toQString(m_profile.programName)), values,
                                      pages);
        });
    connect(m_connection, &Connection::linkClosed, m_reviewTools, &ReviewTools::linkClosed);
    connect(m_connection, &Connection::portGone, m_reviewTools, &ReviewTools::portGone);
}

// A refused confirmation returns false and notes nothing; once confirmed, each speed over the
// limit is noted in the history log, if present, before true is returned.
bool MainWindow::speedLimitsAllowed(BikeClass bikeClass, const ParameterSet& values,
                                    std::span<const Page> pages) {
    if (!speedLimitsConfirmed(*m_boxes, bikeClass, values, pages)) return false;
    if (m_historyTools)
        for (const SpeedOverLimit& over : speedsOverLimit(values, pages, bikeClass))
            m_historyTools->log().note(
                QStringLiteral("Written above the speed limit, confirmed: ") +
                QString::fromStdString(overLimitText(over, bikeClass)));
    return true;
}

}  // namespace ambrel
