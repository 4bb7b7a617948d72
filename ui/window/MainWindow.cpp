#include "ui/window/MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "link/Connection.h"
#include "protocol/CommandButtons.h"
#include "protocol/LinkStatusText.h"
#include "protocol/PageCommands.h"
#include "protocol/ParameterModel.h"
#include "protocol/ResponseDispatcher.h"
#include "sensorcheck/CheckSettings.h"
#include "ui/about/AboutDialog.h"
#include "ui/about/WebLink.h"
#include "ui/common/ClickableLabel.h"
#include "ui/common/ModalMessageBoxes.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/WindowPlacement.h"
#include "ui/connectioncheck/ConnectionCheckTools.h"
#include "ui/fieldhelp/FieldHelpTools.h"
#include "ui/history/HistoryTools.h"
#include "ui/parameterfiles/FileTools.h"
#include "ui/report/ReportTools.h"
#include "ui/review/ReviewTools.h"
#include "ui/sensorcheck/SensorCheckTools.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"
#include "ui/window/ContentScrollArea.h"
#include "ui/window/DigitFilter.h"
#include "ui/window/FieldMarks.h"
#include "ui/window/FieldScrollArea.h"
#include "ui/window/LinkStatusBar.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/Notebook.h"
#include "ui/window/OutOfRangeMarks.h"
#include "ui/window/PageBinding.h"
#include "ui/window/PageBuilder.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"
#include "ui/window/SpeedLimitQuestion.h"

namespace ambrel {

namespace {

constexpr int kMonitorIntervalMs = 500;

// A sizeable frame with the system menu, minimise and close, and no maximise button.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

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
    setWindowTitle(tr("Controller System"));
    m_monitorTimer.setInterval(kMonitorIntervalMs);

    m_model = std::make_unique<ParameterModel>(m_profile);
    buildMenu();
    m_content = buildContent();
    // On a screen smaller than the pages need, the pages scroll inside the window; their layout
    // stays as it is.
    auto* scroller = new ContentScrollArea(this);
    scroller->setObjectName(ambrel::objectName(NamedWidget::PageScrollArea));
    scroller->setWidget(m_content);
    setCentralWidget(scroller);
    m_fields = std::make_unique<PageFields>(m_content);
    m_binding = new PageBinding(*m_model, *m_fields, this);
    m_linkStatus = new LinkStatusBar(m_profile, this);
    setStatusBar(m_linkStatus);

    m_view = std::make_unique<MainWindowView>(
        *m_model, *m_fields, *m_panel, *m_boxes, m_monitorTimer,
        [this](Page page) { showPage(page); },
        [this](const TorqueSample& sample) { emit torqueSampleReceived(sample); });
    m_dispatcher = std::make_unique<ResponseDispatcher>(*m_view, *m_connection, m_profile);
    m_commands = std::make_unique<PageCommands>(*m_view, *m_connection, *m_dispatcher, m_profile);
    m_webLink = std::make_unique<WebLink>(m_profile, *m_boxes);

    wireLink();
    wireButtons();
    wireObservers();
    wireRangeMarks();
    wireFieldHelp();
    wireReview();
    wireHistory();

    showPage(m_profile.startPage);
    fitToScreen();
}

void MainWindow::fitToScreen() {
    QSize wanted = sizeHint();
    // Where the pages scroll up and down, their scroll bar takes room beside them, so that they
    // do not scroll sideways too.
    if (wanted.height() > largestClientSize(*this).height())
        wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    placeFirstGeometry(*this, wanted);
}

MainWindow::~MainWindow() {
    m_monitorTimer.stop();
    // A run of the review hands the dispatcher back as it goes.
    delete m_reviewTools;
    // The link and the dialogs refer to the boxes and the protocol objects, which go first.
    delete m_fileTools;
    delete m_aboutDialog;
    delete m_connection;
    // The model's listeners go before it does.
    delete m_fieldHelp;
    delete m_reportTools;
    delete m_rangeMarks;
    delete m_marks;
    delete m_binding;
}

void MainWindow::buildMenu() {
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(ambrel::objectName(NamedWidget::FileMenu));
    // The Save and Load windows begin where the program started, wherever the process's folder
    // is by the time they are built.
    m_fileTools = new FileTools(
        *m_model, *m_boxes, [this](const QString& text) { m_linkStatus->showProblem(text); },
        [this](const QString& text) { m_linkStatus->showNote(text); }, *this, m_fileMenu);
    // "Help" is an item of the menu bar itself, with no menu under it.
    QAction* help = menuBar()->addAction(tr("&Help"), this, &MainWindow::showAboutDialog);
    help->setObjectName(ambrel::objectName(NamedWidget::HelpAction));
    // "Tools" stands between "File" and "Help"; its log takes every torque sample the window
    // shows from the start, whether or not the chart is ever opened.
    if (m_profile.hasTorqueMonitor) {
        m_torqueTools =
            new TorqueTools(*this, m_fileMenu, std::chrono::milliseconds(kMonitorIntervalMs));
        connect(this, &MainWindow::torqueSampleReceived, &m_torqueTools->log(), &TorqueLog::add);
        buildSensorCheck();
    }
    m_connectionCheckTools =
        new ConnectionCheckTools(*this, m_profile, m_fileMenu,
                                 {[this] { return m_panel->portList()->currentText(); },
                                  [this] { return m_connection->isPortOpen(); },
                                  [this] { return m_connection->port().baudRate(); }});
    m_reportTools = new ReportTools(
        *this, m_fileMenu, *m_model,
        [this] {
            return m_torqueTools ? m_torqueTools->log().history().samples()
                                 : TorqueHistory::Samples{};
        },
        *m_boxes);
    if (m_sensorCheckTools)
        m_reportTools->setSensorCheck([this] { return m_sensorCheckTools->results(); });
}

QWidget* MainWindow::buildContent() {
    auto* content = new QWidget(this);
    content->setObjectName(ambrel::objectName(NamedWidget::Content));
    auto* layout = new QHBoxLayout(content);

    m_notebook = new Notebook(content);
    m_notebook->setObjectName(ambrel::objectName(NamedWidget::Notebook));
    for (Page page : m_profile.pages)
        m_notebook->addTab(buildPage(page, m_profile, m_digitFilter),
                           catalogueText(pageTitle(page)));
    const int pagesWidth = m_notebook->sizeHint().width();
    m_notebook->setFixedWidth(pagesWidth);
    layout->addWidget(m_notebook);
    // Once the fields of a page scroll, the pages widen by their scroll bar, and so does the
    // window where the screen has room, so that the fields never scroll sideways; they keep that
    // width, so that the pages do not change width from tab to tab.
    for (auto* fields : m_notebook->findChildren<FieldScrollArea*>())
        connect(fields, &FieldScrollArea::verticalBarShown, this, [this, pagesWidth](bool shown) {
            const int wanted = pagesWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            if (!shown || m_notebook->width() >= wanted) return;
            const int grown = wanted - m_notebook->width();
            m_notebook->setFixedWidth(wanted);
            if (centralWidget()->width() < m_content->minimumSizeHint().width())
                resize(std::min(width() + grown, largestClientSize(*this).width()), height());
        });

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
    // The page buttons and the monitor's, each wired to its page command.
    for (Command command : kAllCommands)
        if (QPushButton* commandButton = m_fields->button(command);
            commandButton && command != Command::Connect && command != Command::Close)
            connect(commandButton, &QPushButton::clicked, this, [this, command] {
                // A speed above the bike class's limit is written only when confirmed; without a
                // class nothing is asked, and the command reads the values once for itself.
                const BikeClass bikeClass = loadBikeClass(toQString(m_profile.programName));
                const std::vector<Page> pages = pagesWrittenBy(command, m_profile);
                if (bikeClass != BikeClass::NotSet && !pages.empty() &&
                    !speedLimitsAllowed(bikeClass, m_model->shown(), pages))
                    return;
                m_linkStatus->commandStarted(catalogueText(waitingName(command)));
                if (m_historyTools) m_historyTools->commandStarting(command);
                m_commands->run(command);
                m_linkStatus->commandFinished();
            });
    connect(m_panel->connectButton(), &QPushButton::clicked, this,
            &MainWindow::connectToController);
    connect(m_panel->closeButton(), &QPushButton::clicked, this, &MainWindow::closeConnection);
}

AboutDialog* MainWindow::aboutDialog() {
    if (!m_aboutDialog) m_aboutDialog = keptSecondary(new AboutDialog(this));
    return m_aboutDialog;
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
    if (m_aboutDialog) m_aboutDialog->close();
    m_fileTools->closeWindows();
    m_connection->stopScan();
    m_connection->port().close();
    QMainWindow::closeEvent(event);
}

void MainWindow::connectToController() {
    m_connection->connectToController(m_panel->portList()->currentText());
}

void MainWindow::closeConnection() { m_connection->closeConnection(); }

void MainWindow::abandonPendingOperation() { m_commands->abandonPendingOperation(); }

void MainWindow::showAboutDialog() { aboutDialog()->showInFront(); }

void MainWindow::openWebAddress() { m_webLink->openWebAddress(m_panel->webLabel()->text()); }

void MainWindow::showPage(Page page) {
    const int tab = m_profile.tabOf(page);
    if (tab < 0) return;
    m_pageChangeInCode = true;
    m_notebook->setCurrentIndex(tab);
    m_pageChangeInCode = false;
}

}  // namespace ambrel
