#include "MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

#include "AboutDialog.h"
#include "BackupStore.h"
#include "ClickableLabel.h"
#include "CommandButtons.h"
#include "Connection.h"
#include "ConnectionCheckTools.h"
#include "ContentScrollArea.h"
#include "DifferencesDialog.h"
#include "DigitFilter.h"
#include "FieldHelpTools.h"
#include "FieldMarks.h"
#include "FileDifferences.h"
#include "LinkStatusBar.h"
#include "LoadParametersDialog.h"
#include "LoadedFileNote.h"
#include "MainWindowView.h"
#include "MenuMnemonics.h"
#include "ModalMessageBoxes.h"
#include "Notebook.h"
#include "ObjectNames.h"
#include "PageBuilder.h"
#include "PageCommands.h"
#include "PageFields.h"
#include "ParameterFile.h"
#include "ParameterFileDrop.h"
#include "PortList.h"
#include "QtText.h"
#include "RecentFiles.h"
#include "ReportTools.h"
#include "ResponseDispatcher.h"
#include "RestoreBackupDialog.h"
#include "ReviewTools.h"
#include "RightPanel.h"
#include "SaveParametersDialog.h"
#include "TorqueLog.h"
#include "TorqueTools.h"
#include "ValueMeaning.h"
#include "WebLink.h"

namespace ambrel {

namespace {

constexpr int kMonitorIntervalMs = 500;
constexpr char kStartupFileName[] = "system.el";

// A sizeable frame with the system menu, minimise and close, and no maximise button.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// Disabled by the start-up, in this order; buttons the program does not have are skipped. The
// start-up file's pages are filled between them: Basic after the first group, Pedal Assist after
// the second, Throttle Handle after the third.
constexpr Command kStartupDisabledFirst[] = {Command::ReadBasic, Command::WriteBasic,
                                             Command::WriteFlash, Command::ReadFlash};
constexpr Command kStartupDisabledBeforePedalAssist[] = {Command::WritePedalAssist,
                                                         Command::ReadPedalAssist};
constexpr Command kStartupDisabledBeforeThrottleHandle[] = {Command::ReadThrottleHandle,
                                                            Command::WriteThrottleHandle};
constexpr Command kStartupDisabledLast[] = {Command::GetTorque, Command::ContinuousGet,
                                            Command::ReadTorque, Command::WriteTorque,
                                            Command::Close};

// The page buttons and the monitor's, each wired to its page command.
constexpr Command kPageCommands[] = {
    Command::ReadBasic,        Command::WriteBasic,         Command::ReadPedalAssist,
    Command::WritePedalAssist, Command::ReadThrottleHandle, Command::WriteThrottleHandle,
    Command::ReadTorque,       Command::WriteTorque,        Command::ReadFlash,
    Command::WriteFlash,       Command::GetTorque,          Command::ContinuousGet};

// The lists the start-up empties and fills from the parameter map.
constexpr std::string_view kStartupLists[] = {"WD", "SMM"};

// A secondary window lives as long as the main window; closing the main window ends the program
// even while one of them is open.
template <typename Dialog>
Dialog* keptSecondary(Dialog* dialog) {
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    return dialog;
}

// The name under which the status bar shows a command while it waits for its answer; empty for
// the commands that wait for nothing.
QString waitingName(Command command) {
    switch (command) {
        case Command::ReadFlash:
            return QStringLiteral("Read Flash");
        case Command::WriteFlash:
            return QStringLiteral("Write Flash");
        case Command::ReadBasic:
            return QStringLiteral("Read Basic");
        case Command::WriteBasic:
            return QStringLiteral("Write Basic");
        case Command::ReadPedalAssist:
            return QStringLiteral("Read Pedal Assist");
        case Command::WritePedalAssist:
            return QStringLiteral("Write Pedal Assist");
        case Command::ReadThrottleHandle:
            return QStringLiteral("Read Throttle Handle");
        case Command::WriteThrottleHandle:
            return QStringLiteral("Write Throttle Handle");
        case Command::ReadTorque:
            return QStringLiteral("Read Torque");
        case Command::WriteTorque:
            return QStringLiteral("Write Torque");
        case Command::GetTorque:
        case Command::ContinuousGet:
            return QStringLiteral("Read the torque sensor");
        case Command::Connect:
        case Command::Close:
            break;
    }
    return {};
}

std::span<const std::uint8_t> bytesOf(const QByteArray& chunk) {
    return {reinterpret_cast<const std::uint8_t*>(chunk.constData()),
            static_cast<std::size_t>(chunk.size())};
}

}  // namespace

MainWindow::MainWindow(const BuildProfile& profile, std::unique_ptr<MessageBoxes> boxes,
                       QWidget* parent)
    : QMainWindow(parent, kFrame),
      m_profile(profile),
      m_boxes(boxes ? std::move(boxes)
                    : std::make_unique<ModalMessageBoxes>(this, toQString(profile.programName))),
      m_digitFilter(new DigitFilter(this)),
      m_connection(new Connection(profile, this)) {
    setObjectName(ambrel::objectName(NamedWidget::MainWindow));
    setWindowTitle(QStringLiteral("Controller System"));
    m_monitorTimer.setInterval(kMonitorIntervalMs);

    buildMenu();
    m_content = buildContent();
    // On a screen smaller than the pages need, the pages scroll inside the window; their layout
    // stays as it is.
    auto* scroller = new ContentScrollArea(this);
    scroller->setObjectName(ambrel::objectName(NamedWidget::PageScrollArea));
    scroller->setWidget(m_content);
    setCentralWidget(scroller);
    m_fields = std::make_unique<PageFields>(m_content);
    m_linkStatus = new LinkStatusBar(m_profile, this);
    setStatusBar(m_linkStatus);

    m_view = std::make_unique<MainWindowView>(
        *m_fields, *m_panel, *m_boxes, m_monitorTimer, [this](Page page) { showPage(page); },
        [this](const TorqueSample& sample) { emit torqueSampleReceived(sample); });
    m_dispatcher = std::make_unique<ResponseDispatcher>(*m_view, *m_connection, m_profile);
    m_commands = std::make_unique<PageCommands>(*m_view, *m_connection, *m_dispatcher, m_profile);
    m_webLink = std::make_unique<WebLink>(m_profile, *m_boxes);

    QComboBox* speeds = m_panel->speedList();
    m_connection->setSpeedList([speeds] { return speeds->currentIndex(); },
                               [speeds](int position) { speeds->setCurrentIndex(position); });
    connect(&m_connection->port(), &SerialPort::chunkReceived, this,
            [this](const QByteArray& chunk) { m_dispatcher->handleChunk(bytesOf(chunk)); });
    connect(m_connection, &Connection::errorBox, this,
            [this](const QString& text) { m_boxes->error(text); });
    connect(m_connection, &Connection::plainBox, this,
            [this](const QString& text) { m_boxes->plain(text); });
    connect(m_connection, &Connection::closeButtonEnabled, m_panel->closeButton(),
            &QWidget::setEnabled);
    connect(m_connection, &Connection::linkClosed, this, [this] {
        const auto commands = closeDisableOrder(m_profile);
        m_view->setCommandsEnabled(commands, false);
    });
    connect(&m_monitorTimer, &QTimer::timeout, this, [this] {
        m_linkStatus->commandStarted(waitingName(Command::ContinuousGet));
        m_commands->onMonitorTick();
        m_linkStatus->commandFinished();
    });
    wireButtons();

    // The secondary windows are built on first use; the file dialogs begin where the program
    // started, wherever the process's folder is by then.
    m_startFolder = QDir::currentPath();
    wireExtras();
    wireFieldHelp();
    wireReview();

    showPage(m_profile.startPage);
    fitToScreen();
}

void MainWindow::fitToScreen() {
    const QSize available = screen()->availableGeometry().size();
    resize(sizeHint().boundedTo(available));
}

MainWindow::~MainWindow() {
    m_monitorTimer.stop();
    // A run of the review hands the dispatcher back as it goes.
    delete m_reviewTools;
    // The link and the dialogs refer to the boxes and the protocol objects, which go first.
    delete m_loadDialog;
    delete m_saveDialog;
    delete m_aboutDialog;
    delete m_connection;
}

void MainWindow::buildMenu() {
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(ambrel::objectName(NamedWidget::FileMenu));
    QAction* save =
        m_fileMenu->addAction(QStringLiteral("&Save"), this, &MainWindow::openSaveDialog);
    save->setObjectName(ambrel::objectName(NamedWidget::SaveAction));
    QAction* load =
        m_fileMenu->addAction(QStringLiteral("&Load"), this, &MainWindow::openLoadDialog);
    load->setObjectName(ambrel::objectName(NamedWidget::LoadAction));
    m_fileMenu->addSeparator();
    QAction* restore = m_fileMenu->addAction(QStringLiteral("&Restore Backup…"), this,
                                             &MainWindow::openRestoreDialog);
    restore->setObjectName(ambrel::objectName(NamedWidget::RestoreBackupAction));
    QAction* compare = m_fileMenu->addAction(QStringLiteral("&Compare With File…"), this,
                                             &MainWindow::openCompareDialog);
    compare->setObjectName(ambrel::objectName(NamedWidget::CompareWithFileAction));
    m_recentFilesMenu = m_fileMenu->addMenu(QStringLiteral("Recent F&iles"));
    m_recentFilesMenu->setObjectName(ambrel::objectName(NamedWidget::RecentFilesMenu));
    connect(m_recentFilesMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentFilesMenu);
    // "Help" is an item of the menu bar itself, with no menu under it.
    QAction* help =
        menuBar()->addAction(QStringLiteral("&Help"), this, &MainWindow::showAboutDialog);
    help->setObjectName(ambrel::objectName(NamedWidget::HelpAction));
    // "Tools" stands between "File" and "Help"; its log takes every torque sample the window
    // shows from the start, whether or not the chart is ever opened.
    if (m_profile.hasTorqueMonitor) {
        m_torqueTools =
            new TorqueTools(*this, m_fileMenu, std::chrono::milliseconds(kMonitorIntervalMs));
        connect(this, &MainWindow::torqueSampleReceived, &m_torqueTools->log(), &TorqueLog::add);
    }
    m_connectionCheckTools =
        new ConnectionCheckTools(*this, m_profile, m_fileMenu,
                                 {[this] { return m_panel->portList()->currentText(); },
                                  [this] { return m_connection->isPortOpen(); }});
    m_reportTools = new ReportTools(
        *this, m_fileMenu,
        {.profile = &m_profile,
         .shown = [this] { return m_fields->values(); },
         .controllerValues = [this] { return m_marks->controllerValues(m_fields->values()); },
         .torque =
             [this] {
                 return m_torqueTools ? m_torqueTools->log().history().samples()
                                      : TorqueHistory::Samples{};
             }},
        *m_boxes);
}

QWidget* MainWindow::buildContent() {
    auto* content = new QWidget(this);
    content->setObjectName(ambrel::objectName(NamedWidget::Content));
    auto* layout = new QHBoxLayout(content);

    m_notebook = new Notebook(content);
    m_notebook->setObjectName(ambrel::objectName(NamedWidget::Notebook));
    for (Page page : m_profile.pages)
        m_notebook->addTab(buildPage(page, m_profile, m_digitFilter), toQString(pageTitle(page)));
    m_notebook->setFixedWidth(m_notebook->sizeHint().width());
    layout->addWidget(m_notebook);

    m_panel = new RightPanel(m_profile, webAddressLabelText(), content);
    m_panel->setFixedWidth(m_panel->sizeHint().width());
    layout->addWidget(m_panel);

    // A click on a tab, the current one included, and a page change by the keyboard give up the
    // pending operation; pages brought to the front by the program do not.
    connect(m_notebook->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int) { abandonPendingOperation(); });
    connect(m_notebook, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_pageChangeInCode) abandonPendingOperation();
    });
    connect(m_panel->webLabel(), &ClickableLabel::clicked, this, &MainWindow::openWebAddress);
    return content;
}

void MainWindow::wireButtons() {
    for (Command command : kPageCommands)
        if (QPushButton* commandButton = button(command))
            connect(commandButton, &QPushButton::clicked, this, [this, command] {
                m_linkStatus->commandStarted(waitingName(command));
                m_commands->run(command);
                m_linkStatus->commandFinished();
            });
    connect(m_panel->connectButton(), &QPushButton::clicked, this,
            &MainWindow::connectToController);
    connect(m_panel->closeButton(), &QPushButton::clicked, this, &MainWindow::closeConnection);
}

QPushButton* MainWindow::button(Command command) const { return m_fields->button(command); }

AboutDialog* MainWindow::aboutDialog() {
    if (!m_aboutDialog) m_aboutDialog = keptSecondary(new AboutDialog(this));
    return m_aboutDialog;
}

SaveParametersDialog* MainWindow::saveDialog() {
    if (!m_saveDialog) {
        m_saveDialog = keptSecondary(new SaveParametersDialog(
            m_profile, [this] { return m_fields->values(); }, *m_boxes, this, m_startFolder));
        rememberFilesUsedIn(m_saveDialog);
    }
    return m_saveDialog;
}

LoadParametersDialog* MainWindow::loadDialog() {
    if (!m_loadDialog) {
        m_loadDialog = keptSecondary(new LoadParametersDialog(
            m_profile, [this](const FieldUpdates& updates) { m_fields->apply(updates); }, *m_boxes,
            this, m_startFolder));
        rememberFilesUsedIn(m_loadDialog);
    }
    return m_loadDialog;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        applyStartupState();
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!m_portListDue) return;
    m_portListDue = false;
    // Listing the ports takes a good part of the start-up's own time and nothing on the first
    // picture needs it. Queued from the first paint, it runs once that picture is on the screen,
    // before the technician can have answered it with a click or a key.
    QMetaObject::invokeMethod(this, &MainWindow::listPorts, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_monitorTimer.stop();
    for (QDialog* secondary :
         {static_cast<QDialog*>(m_aboutDialog), static_cast<QDialog*>(m_saveDialog),
          static_cast<QDialog*>(m_loadDialog)})
        if (secondary) secondary->close();
    m_connection->stopScan();
    m_connection->port().close();
    QMainWindow::closeEvent(event);
}

void MainWindow::applyStartupState() {
    showPage(m_profile.startPage);

    m_portListDue = true;
    update();
    m_panel->speedList()->setCurrentIndex(0);

    for (std::string_view key : kStartupLists) {
        const ParameterField* field = findField(Page::Basic, key);
        auto* list = qobject_cast<QComboBox*>(m_fields->widget(*field));
        list->clear();
        for (std::string_view item : field->items) list->addItem(toQString(item));
        list->setCurrentIndex(-1);
    }

    m_view->setCommandsEnabled(kStartupDisabledFirst, false);
    m_connection->stopScan();
    m_monitorTimer.stop();
    // The port stays closed: the link has not been opened yet.
    const FieldUpdates stored = m_profile.readsStartupFile ? readStartupFile() : FieldUpdates{};
    fillPage(stored, Page::Basic);
    m_view->setCommandsEnabled(kStartupDisabledBeforePedalAssist, false);
    fillPage(stored, Page::PedalAssist);
    m_view->setCommandsEnabled(kStartupDisabledBeforeThrottleHandle, false);
    fillPage(stored, Page::ThrottleHandle);
    m_view->setCommandsEnabled(kStartupDisabledLast, false);
}

void MainWindow::listPorts() {
    QComboBox* ports = m_panel->portList();
    ports->clear();
    ports->addItems(availablePorts());
    ports->setCurrentIndex(ports->count() > 0 ? 0 : -1);
    m_portsListed = true;
}

FieldUpdates MainWindow::readStartupFile() const {
    // Read once, whole, and released at once; a missing, unreadable or partial file is no error:
    // every missing value takes its default.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString::fromLatin1(kStartupFileName));
    return readParameterFile(path, m_profile);
}

void MainWindow::fillPage(const FieldUpdates& stored, Page page) {
    FieldUpdates updates;
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(updates),
                 [page](const auto& update) { return update.first->page == page; });
    m_fields->apply(updates);
}

void MainWindow::connectToController() {
    m_connection->connectToController(m_panel->portList()->currentText());
}

void MainWindow::closeConnection() { m_connection->closeConnection(); }

void MainWindow::abandonPendingOperation() { m_commands->abandonPendingOperation(); }

void MainWindow::openSaveDialog() { saveDialog()->showInFront(); }

void MainWindow::openLoadDialog() { loadDialog()->showInFront(); }

void MainWindow::showAboutDialog() { aboutDialog()->showInFront(); }

void MainWindow::openWebAddress() { m_webLink->openWebAddress(m_panel->webLabel()->text()); }

void MainWindow::wireExtras() {
    m_marks = new FieldMarks(
        m_profile, [this](const ParameterField& field) { return m_fields->widget(field); },
        [this] { return m_fields->values(); }, m_notebook,
        [this](Page page) { return tabOf(page); }, this);

    m_view->setObservers(MainWindowView::Observers{
        .controllerReported =
            [this](const FieldUpdates& values) {
                m_marks->controllerReported(values);
                if (m_reviewTools) m_reviewTools->pagesReported(values);
            },
        .readFlashCompleted =
            [this] {
                backUpController();
                m_reportTools->readFlashCompleted();
            },
        .identityShown =
            [this](const ControllerInfo& info) {
                m_reportTools->controllerIdentified(info, m_panel->portList()->currentText(),
                                                    m_connection->port().baudRate());
                m_manufacturer = toQString(info.manufacturer);
                m_model = toQString(info.model);
                m_linkStatus->identified(m_manufacturer, m_model);
                if (m_reviewTools) m_reviewTools->connected();
                // The accepted range of Limited Current follows the maximum current, which the
                // dispatcher takes from the identity after showing it.
                QMetaObject::invokeMethod(m_fieldHelp, &FieldHelpTools::refresh,
                                          Qt::QueuedConnection);
            },
        .monitorTimerSet =
            [this](bool on) { m_linkStatus->pollingChanged(on, m_monitorTimer.interval()); },
        .entryRefused = [this](const QString& note) { m_linkStatus->showNote(note); },
    });
    connect(m_marks, &FieldMarks::changed, m_reportTools, &ReportTools::windowChanged);
    m_dispatcher->observePendingOperation(
        [this](PendingOperation operation) { m_linkStatus->pendingOperationChanged(operation); });
    m_dispatcher->observeAnswers([this] { m_linkStatus->answerHandled(); });
    connect(m_connection, &Connection::requestSent, m_linkStatus, &LinkStatusBar::requestSent);
    connect(m_connection, &Connection::requestRefused, m_linkStatus,
            &LinkStatusBar::requestRefused);
    connect(m_connection, &Connection::portGone, m_linkStatus, &LinkStatusBar::portGone);
    if (m_torqueTools) {
        TorqueLog* log = &m_torqueTools->log();
        connect(log, &TorqueLog::recordingChanged, m_linkStatus, [this, log] {
            m_linkStatus->recordingChanged(log->isRecording(), log->recordingPath());
        });
    }
    connect(m_connection, &Connection::scanRequestSent, m_linkStatus,
            &LinkStatusBar::scanRequestSent);
    connect(m_connection, &Connection::scanAnswered, m_linkStatus, &LinkStatusBar::scanAnswered);
    connect(m_connection, &Connection::scanEnded, m_linkStatus, &LinkStatusBar::linkDown);
    connect(m_connection, &Connection::linkClosed, m_linkStatus, &LinkStatusBar::linkDown);
    connect(m_linkStatus, &LinkStatusBar::connectionCheckRequested, m_connectionCheckTools,
            &ConnectionCheckTools::openCheck);

    // Shortcuts of their own rather than on the menu items, so that the menu reads as before.
    auto* saveShortcut = new QShortcut(QKeySequence::Save, this);
    connect(saveShortcut, &QShortcut::activated, this, &MainWindow::openSaveDialog);
    auto* loadShortcut = new QShortcut(QKeySequence::Open, this);
    connect(loadShortcut, &QShortcut::activated, this, &MainWindow::openLoadDialog);
    // F10 opens the first menu, as on other desktops.
    auto* menuShortcut = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuShortcut, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::MenuBarFocusReason);
        menuBar()->setActiveAction(m_fileMenu->menuAction());
    });

    auto* drop = new ParameterFileDrop(this);
    connect(drop, &ParameterFileDrop::fileDropped, this, &MainWindow::loadParameterFile);
}

void MainWindow::wireFieldHelp() {
    FieldHelpSources sources;
    sources.profile = &m_profile;
    sources.widgetOf = [this](const ParameterField& field) { return m_fields->widget(field); };
    sources.values = [this] { return m_fields->values(); };
    sources.apply = [this](const FieldUpdates& updates) { m_fields->apply(updates); };
    sources.controllerValue = [this](const ParameterField& field) {
        return m_marks->controllerValue(field);
    };
    sources.fileValue = [this](const ParameterField& field) { return m_marks->fileValue(field); };
    sources.currentPage = [this] {
        return m_profile.pages[std::size_t(m_notebook->currentIndex())];
    };
    sources.showPage = [this](Page page) { showPage(page); };
    sources.maxCurrent = [this] { return m_dispatcher->maxCurrent(); };
    for (const TorqueReading reading :
         {TorqueReading::SpeedSignalAcc, TorqueReading::SpeedSignalLevel,
          TorqueReading::LevelHighTime, TorqueReading::LevelLowTime, TorqueReading::TorqueVoltage})
        if (QWidget* widget = m_fields->reading(reading)) sources.torqueReadings.push_back(widget);
    for (int line = 0; line < RightPanel::kInfoLines; ++line)
        sources.identityLabels.push_back(m_panel->infoLabel(RightPanel::InfoLine(line)));
    m_fieldHelp = new FieldHelpTools(*this, m_fileMenu, std::move(sources));
    connect(m_marks, &FieldMarks::changed, m_fieldHelp, &FieldHelpTools::refresh);
}

void MainWindow::wireReview() {
    ReviewSources sources;
    sources.profile = &m_profile;
    sources.dispatcher = m_dispatcher.get();
    sources.link = m_connection;
    sources.values = [this] { return m_fields->values(); };
    sources.controllerValue = [this](const ParameterField& field) {
        return m_marks->controllerValue(field);
    };
    sources.controllerReported = [this](const FieldUpdates& values) {
        m_marks->controllerReported(values);
    };
    sources.setCommandsEnabled = [this](std::span<const Command> commands, bool enabled) {
        m_view->setCommandsEnabled(commands, enabled);
    };
    sources.monitorPolling = [this] { return m_monitorTimer.isActive(); };
    m_reviewTools = new ReviewTools(*this, m_fileMenu, std::move(sources));
    connect(m_marks, &FieldMarks::changed, m_reviewTools, &ReviewTools::refresh);
    connect(m_connection, &Connection::linkClosed, m_reviewTools, &ReviewTools::linkClosed);
    connect(m_connection, &Connection::portGone, m_reviewTools, &ReviewTools::portGone);
}

void MainWindow::rememberFilesUsedIn(ParameterFileDialog* dialog) {
    const RecentFiles recent(toQString(m_profile.programName));
    const bool loads = dialog == m_loadDialog;
    connect(
        dialog, &ParameterFileDialog::fileUsed, this, [this, recent, loads](const QString& path) {
            recent.add(path);
            m_linkStatus->showNote(loads ? loadedFileNote(path, m_profile) : savedFileNote(path));
        });
}

void MainWindow::fillRecentFilesMenu() {
    m_recentFilesMenu->clear();
    const QStringList paths = RecentFiles(toQString(m_profile.programName)).paths();
    if (paths.isEmpty()) {
        m_recentFilesMenu->addAction(QStringLiteral("&No recent files"))->setEnabled(false);
        return;
    }
    // Each path shows as it is; its mnemonic is a free key, from the file's name where it can be.
    QString taken;
    for (const QString& path : paths) {
        const QString shown = QDir::toNativeSeparators(path);
        const qsizetype nameAt = shown.size() - QFileInfo(path).fileName().size();
        m_recentFilesMenu->addAction(withFreeMnemonic(shown, taken, nameAt), this,
                                     [this, path] { loadParameterFile(path); });
    }
}

void MainWindow::loadParameterFile(const QString& path) {
    const RecentFiles recent(toQString(m_profile.programName));
    // Load reads a missing file as every default; a recent file that is gone is no such choice.
    if (!QFileInfo(path).isFile()) {
        recent.remove(path);
        m_linkStatus->showProblem(QStringLiteral("File not found: ") +
                                  QDir::toNativeSeparators(path));
        return;
    }
    m_fields->apply(readParameterFile(path, m_profile));
    recent.add(path);
    m_linkStatus->showNote(loadedFileNote(path, m_profile));
}

void MainWindow::openRestoreDialog() {
    if (!m_restoreDialog) {
        m_restoreDialog = new RestoreBackupDialog(this);
        connect(m_restoreDialog, &RestoreBackupDialog::restoreChosen, this,
                &MainWindow::restoreBackup);
        m_restoreDialog->setDifferencesOf([this](const QString& path) {
            return fileDifferences(m_fields->values(), readParameterFile(path, m_profile),
                                   m_profile.pages);
        });
        connect(m_restoreDialog, &RestoreBackupDialog::applySelected, this,
                [this](const QString& path, const FieldUpdates& values) {
                    m_fields->apply(values);
                    m_linkStatus->showNote(appliedValuesNote(path, values.size()));
                });
    }
    m_restoreDialog->setBackups(BackupStore().list());
    m_restoreDialog->open();
}

void MainWindow::restoreBackup(const QString& path) {
    m_fields->apply(readParameterFile(path, m_profile));
    m_linkStatus->showNote(QStringLiteral("Backup restored: ") + loadedFileNote(path, m_profile));
}

QString MainWindow::savedFileNote(const QString& path) const {
    int values = 0;
    for (Page page : m_profile.pages) values += static_cast<int>(pageFields(page).size());
    return QStringLiteral("Saved %1: %2 values").arg(QFileInfo(path).fileName()).arg(values);
}

void MainWindow::openCompareDialog() {
    if (!m_compareChooser) {
        m_compareChooser = new QFileDialog(this, QStringLiteral("Compare With File"));
        m_compareChooser->setFileMode(QFileDialog::ExistingFile);
        m_compareChooser->setNameFilters({QStringLiteral("*.el"), QStringLiteral("All files (*)")});
        m_compareChooser->setOption(QFileDialog::DontUseNativeDialog);
        connect(m_compareChooser, &QFileDialog::fileSelected, this, &MainWindow::compareWithFile);
    }
    // Where Load last looked; where it would begin while it has not been opened.
    m_compareChooser->setDirectory(m_loadDialog ? m_loadDialog->directory() : m_startFolder);
    m_compareChooser->open();
}

void MainWindow::compareWithFile(const QString& path) {
    const FieldUpdates file = readParameterFile(path, m_profile);
    m_marks->markFileDifferences(file);
    if (!m_differencesDialog) {
        m_differencesDialog = new DifferencesDialog(this);
        // The ticked file values go into the pages as a loaded file's do; the list then shows
        // what still differs.
        connect(m_differencesDialog, &DifferencesDialog::applySelected, this,
                [this](const QString& filePath, const FieldUpdates& values) {
                    m_fields->apply(values);
                    compareWithFile(filePath);
                    m_linkStatus->showNote(appliedValuesNote(filePath, values.size()));
                });
    }
    m_differencesDialog->setDifferences(path,
                                        fileDifferences(m_fields->values(), file, m_profile.pages));
    m_differencesDialog->show();
    m_differencesDialog->raise();
}

void MainWindow::backUpController() {
    const BackupResult result = BackupStore().save(
        m_manufacturer, m_model, m_marks->controllerValues(m_fields->values()), m_profile);
    if (!result.ok())
        m_linkStatus->showProblem(QStringLiteral("Backup not saved: ") + result.error);
}

int MainWindow::tabOf(Page page) const {
    for (std::size_t i = 0; i < m_profile.pages.size(); ++i)
        if (m_profile.pages[i] == page) return static_cast<int>(i);
    return -1;
}

void MainWindow::showPage(Page page) {
    const int tab = tabOf(page);
    if (tab < 0) return;
    m_pageChangeInCode = true;
    m_notebook->setCurrentIndex(tab);
    m_pageChangeInCode = false;
}

}  // namespace ambrel
