/*
 * Builds and runs the program's main window. The constructor makes the menu, one tab for each page
 * of the build profile beside the right panel, and a PageFields over them. It then builds the
 * chain that works on these: a WindowBridge over the fields, panel, boxes, connection and timer; a
 * ResponseDispatcher fed every chunk the serial port receives; and PageCommands behind the page
 * buttons and the timer. The Save, Load and Help items only bring secondary windows to the front.
 * On the first show, FormShow fills the port list and the start-up lists, disables the page
 * buttons and loads the stored start-up values page by page.
 */
#include "TForm1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

#include "ClickableLabel.h"
#include "CommandButtons.h"
#include "Connection.h"
#include "DigitFilter.h"
#include "ModalMessageBoxes.h"
#include "PageBuilder.h"
#include "PageCommands.h"
#include "PageFields.h"
#include "ParameterFile.h"
#include "PortList.h"
#include "QtText.h"
#include "ResponseDispatcher.h"
#include "RightPanel.h"
#include "TForm3.h"
#include "TForm4.h"
#include "TForm5.h"
#include "WebLink.h"
#include "WindowBridge.h"

namespace ambrel {

namespace {

// Period of m_timer2, whose timeouts run PageCommands::Timer2Timer: two ticks a second once it is
// started.
constexpr int kMonitorIntervalMs = 500;
// Looked for in the program's own folder, not in the current folder.
constexpr char kStartupFileName[] = "system.el";

// A sizeable frame with the system menu, minimise and close, and no maximise button.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// Disabled by the start-up, in this order; buttons the program does not have are skipped. The
// start-up file's pages are filled between them: Basic after the first group, Pedal Assist after
// the second, Throttle Handle after the third.
constexpr std::string_view kStartupDisabledFirst[] = {"BitBtn5", "BitBtn4", "BitBtn3", "BitBtn2"};
constexpr std::string_view kStartupDisabledBeforePedalAssist[] = {"BitBtn7", "BitBtn6"};
constexpr std::string_view kStartupDisabledBeforeThrottleHandle[] = {"BitBtn8", "BitBtn9"};
constexpr std::string_view kStartupDisabledLast[] = {"BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15",
                                                     "BitBtn11"};

// The lists the start-up empties and fills from the parameter map.
constexpr std::string_view kStartupLists[] = {"WD", "SMM"};

// A view over the chunk's bytes, with no copy. It is valid only while the chunk lives, which
// covers the dispatcher call it is passed to.
std::span<const std::uint8_t> bytesOf(const QByteArray& chunk) {
    return {reinterpret_cast<const std::uint8_t*>(chunk.constData()),
            static_cast<std::size_t>(chunk.size())};
}

}  // namespace

// Without injected boxes, modal boxes are made for this window using the profile's program name.
TForm1::TForm1(const BuildProfile& profile, std::unique_ptr<MessageBoxes> boxes, QWidget* parent)
    : QMainWindow(parent, kFrame),
      m_profile(profile),
      m_boxes(boxes ? std::move(boxes)
                    : std::make_unique<ModalMessageBoxes>(this, toQString(profile.programName))),
      m_digitFilter(new DigitFilter(this)),
      m_connection(new Connection(profile, this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Controller System"));
    // Only the interval is set here; nothing in the constructor starts the timer.
    m_timer2.setInterval(kMonitorIntervalMs);

    buildMenu();
    m_content = buildContent();
    setCentralWidget(m_content);
    // PageFields searches m_content's descendants, so the pages must be built and in place first.
    m_fields = std::make_unique<PageFields>(m_content);

    // Order matters: the bridge needs the fields and the panel, the dispatcher needs the bridge,
    // the page commands need both, and wireButtons below needs m_commands.
    m_bridge = std::make_unique<WindowBridge>(*m_fields, *m_panel, *m_boxes, *m_connection,
                                              m_timer2, [this](Page page) { showPage(page); });
    m_dispatcher = std::make_unique<ResponseDispatcher>(*m_bridge, m_profile);
    m_commands = std::make_unique<PageCommands>(*m_bridge, *m_dispatcher, m_profile);
    m_webLink = std::make_unique<WebLink>(m_profile, *m_boxes);

    QComboBox* speeds = m_panel->speedList();
    // The connection reaches the panel's speed list only through these two functions, which read
    // and set its index.
    m_connection->setSpeedList([speeds] { return speeds->currentIndex(); },
                               [speeds](int position) { speeds->setCurrentIndex(position); });
    connect(&m_connection->port(), &SerialPort::chunkReceived, this,
            [this](const QByteArray& chunk) { m_dispatcher->Comm1ReceiveData(bytesOf(chunk)); });
    connect(m_connection, &Connection::errorBox, this,
            [this](const QString& text) { m_boxes->error(text); });
    connect(m_connection, &Connection::plainBox, this,
            [this](const QString& text) { m_boxes->plain(text); });
    connect(m_connection, &Connection::closeButtonEnabled, m_panel->closeButton(),
            &QWidget::setEnabled);
    // When the link closes, the buttons named by closeDisableOrder for this profile are disabled.
    connect(m_connection, &Connection::linkClosed, this, [this] {
        const auto buttons = closeDisableOrder(m_profile);
        m_bridge->setButtonsEnabled(buttons, false);
    });
    connect(&m_timer2, &QTimer::timeout, this, [this] { m_commands->Timer2Timer(); });
    wireButtons();

    // The secondary windows live as long as this one; closing this one ends the program even
    // while one of them is open.
    m_form3 = new TForm3(this);
    m_form4 = new TForm4(
        m_profile, [this] { return m_fields->values(); }, *m_boxes, this);
    m_form5 = new TForm5(
        m_profile, [this](const FieldUpdates& updates) { m_fields->apply(updates); }, *m_boxes,
        this);
    // All three start hidden and appear only through the menu items.
    for (QWidget* secondary : {static_cast<QWidget*>(m_form3), static_cast<QWidget*>(m_form4),
                               static_cast<QWidget*>(m_form5)}) {
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
        secondary->hide();
    }

    // Shows the start page before the first show; FormShow shows it again.
    showPage(m_profile.startPage);
}

TForm1::~TForm1() {
    // The timer is stopped first so that no timeout reaches PageCommands while the objects it uses
    // are torn down.
    m_timer2.stop();
    // The link and the dialogs refer to the boxes and the protocol objects, which go first.
    delete m_form5;
    delete m_form4;
    delete m_form3;
    delete m_connection;
}

void TForm1::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction* save = file->addAction(QStringLiteral("Save"), this, &TForm1::Save1Click);
    save->setObjectName(QStringLiteral("Save1"));
    QAction* load = file->addAction(QStringLiteral("Load"), this, &TForm1::Load1Click);
    load->setObjectName(QStringLiteral("Load1"));
    // "Help" is an item of the menu bar itself, with no menu under it.
    QAction* help = menuBar()->addAction(QStringLiteral("Help"), this, &TForm1::Help1Click);
    help->setObjectName(QStringLiteral("Help1"));
}

QWidget* TForm1::buildContent() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Panel0"));
    auto* layout = new QHBoxLayout(content);

    m_notebook = new QTabWidget(content);
    m_notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
    for (Page page : m_profile.pages)
        m_notebook->addTab(buildPage(page, m_profile, m_digitFilter), toQString(pageTitle(page)));
    // Both columns are fixed to their natural width, so neither stretches with the window.
    m_notebook->setFixedWidth(m_notebook->sizeHint().width());
    layout->addWidget(m_notebook);

    m_panel = new RightPanel(m_profile, webAddressLabelText(), content);
    m_panel->setFixedWidth(m_panel->sizeHint().width());
    layout->addWidget(m_panel);

    // A click on a tab, the current one included, and a page change by the keyboard give up the
    // pending operation; pages brought to the front by the program do not.
    connect(m_notebook->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int) { TabbedNotebook1Click(); });
    // m_pageChangeInCode, set only by showPage, stops pages that the program brings forward from
    // reaching TabbedNotebook1Click.
    connect(m_notebook, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_pageChangeInCode) TabbedNotebook1Click();
    });
    connect(m_panel->webLabel(), &ClickableLabel::clicked, this, &TForm1::Label3Click);
    return content;
}

void TForm1::wireButtons() {
    // A button absent from this profile's pages gives nullptr from control and is skipped. handler
    // is a PageCommands member pointer, called on m_commands at click time.
    auto wire = [this](std::string_view control, auto handler) {
        if (auto* button = qobject_cast<QPushButton*>(m_fields->control(control)))
            connect(button, &QPushButton::clicked, this,
                    [this, handler] { (m_commands.get()->*handler)(); });
    };
    wire("BitBtn5", &PageCommands::BitBtn5Click);
    wire("BitBtn4", &PageCommands::BitBtn4Click);
    wire("BitBtn6", &PageCommands::BitBtn6Click);
    wire("BitBtn7", &PageCommands::BitBtn7Click);
    wire("BitBtn8", &PageCommands::BitBtn8Click);
    wire("BitBtn9", &PageCommands::BitBtn9Click);
    wire("BitBtn14", &PageCommands::BitBtn14Click);
    wire("BitBtn15", &PageCommands::BitBtn15Click);
    wire("BitBtn2", &PageCommands::BitBtn2Click);
    wire("BitBtn3", &PageCommands::BitBtn3Click);
    wire("BitBtn12", &PageCommands::BitBtn12Click);
    wire("BitBtn13", &PageCommands::BitBtn13Click);
    // The connect and close buttons go to this window's own handlers, which pass the chosen port
    // to the connection.
    connect(m_panel->connectButton(), &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(m_panel->closeButton(), &QPushButton::clicked, this, &TForm1::BitBtn11Click);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // m_shown makes FormShow run only on the first show, not on every later one.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    m_timer2.stop();
    // The secondary windows are closed with the main window because they do not end the program
    // themselves.
    m_form3->close();
    m_form4->close();
    m_form5->close();
    m_connection->stopScan();
    // The scan and the port are stopped before Qt's own close handling runs.
    m_connection->port().close();
    QMainWindow::closeEvent(event);
}

void TForm1::FormShow() {
    showPage(m_profile.startPage);

    QComboBox* ports = m_panel->portList();
    ports->clear();
    ports->addItems(Searchcomm());
    // The first port found is selected; when none is found, the choice is left empty at -1.
    ports->setCurrentIndex(ports->count() > 0 ? 0 : -1);
    m_panel->speedList()->setCurrentIndex(0);

    for (std::string_view key : kStartupLists) {
        // Both keys are looked up on the Basic page and filled with the items the parameter map
        // lists for them.
        const ParameterField* field = findField(Page::Basic, key);
        auto* list = qobject_cast<QComboBox*>(m_fields->control(field->control));
        list->clear();
        for (std::string_view item : field->items) list->addItem(toQString(item));
        // An index of -1 leaves the list blank until a value is written to it.
        list->setCurrentIndex(-1);
    }

    // Each group is disabled before the next page is filled, following the interleaving the
    // disabled-button arrays describe.
    m_bridge->setButtonsEnabled(kStartupDisabledFirst, false);
    m_connection->stopScan();
    m_timer2.stop();
    // PortOpened is 0: the link has not been opened yet.
    const FieldUpdates stored = m_profile.readsStartupFile ? readStartupFile() : FieldUpdates{};
    // Example: an update for a Throttle Handle field is skipped by the first two fills and written
    // only by the third.
    fillPage(stored, Page::Basic);
    m_bridge->setButtonsEnabled(kStartupDisabledBeforePedalAssist, false);
    fillPage(stored, Page::PedalAssist);
    m_bridge->setButtonsEnabled(kStartupDisabledBeforeThrottleHandle, false);
    fillPage(stored, Page::ThrottleHandle);
    m_bridge->setButtonsEnabled(kStartupDisabledLast, false);
}

FieldUpdates TForm1::readStartupFile() const {
    // Read once, whole, and released at once; a missing, unreadable or partial file is no error:
    // every missing value takes its default.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString::fromLatin1(kStartupFileName));
    return readParameterFile(path, m_profile);
}

void TForm1::fillPage(const FieldUpdates& stored, Page page) {
    FieldUpdates updates;
    // Keeps, in the file's order, only the updates whose field belongs to page.
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(updates),
                 [page](const auto& update) { return update.first->page == page; });
    m_fields->apply(updates);
}

// The connection opens the port named by the current text of the port list.
void TForm1::BitBtn1Click() { m_connection->BitBtn1Click(m_panel->portList()->currentText()); }

void TForm1::BitBtn11Click() { m_connection->BitBtn11Click(); }

void TForm1::TabbedNotebook1Click() { m_commands->TabbedNotebook1Click(); }

void TForm1::Save1Click() { m_form4->showInFront(); }

void TForm1::Load1Click() { m_form5->showInFront(); }

void TForm1::Help1Click() { m_form3->showInFront(); }

void TForm1::Label3Click() { m_webLink->Label3Click(m_panel->webLabel()->text()); }

// The tab index equals the page's position in the profile, because buildContent adds one tab per
// profile page in that order. Returns -1 when the page is absent.
int TForm1::tabOf(Page page) const {
    for (std::size_t i = 0; i < m_profile.pages.size(); ++i)
        if (m_profile.pages[i] == page) return static_cast<int>(i);
    return -1;
}

void TForm1::showPage(Page page) {
    const int tab = tabOf(page);
    // A page that this profile lacks is ignored.
    if (tab < 0) return;
    // The flag is raised only around setCurrentIndex, whose currentChanged signal is delivered
    // directly, inside that call.
    m_pageChangeInCode = true;
    m_notebook->setCurrentIndex(tab);
    m_pageChangeInCode = false;
}

}  // namespace ambrel
