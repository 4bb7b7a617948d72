#include "LinkStatusBar.h"

#include <QLabel>

#include "Connection.h"
#include "QtText.h"

namespace ambrel {

namespace {

// How often the seconds of a wait are counted on.
constexpr int kTickMs = 100;

}  // namespace

LinkStatusBar::LinkStatusBar(const BuildProfile& profile, QWidget* parent)
    : QStatusBar(parent), m_line(new QLabel(this)), m_checkLink(new QLabel(this)) {
    setObjectName(QStringLiteral("LinkStatus"));
    setSizeGripEnabled(false);
    m_line->setObjectName(QStringLiteral("LinkStatusLine"));
    m_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(m_line, 1);
    m_checkLink->setObjectName(QStringLiteral("CheckConnectionLink"));
    m_checkLink->setText(QStringLiteral("<a href=\"check\">Check Connection…</a>"));
    m_checkLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_checkLink->setAccessibleName(QStringLiteral("Check Connection…"));
    m_checkLink->setAccessibleDescription(
        QStringLiteral("Checks the port, its driver and permissions, and the controller's answer"));
    m_checkLink->hide();
    connect(m_checkLink, &QLabel::linkActivated, this, &LinkStatusBar::connectionCheckRequested);
    addPermanentWidget(m_checkLink);

    m_status.requestsPerCycle =
        profile.scanAdvancesSpeed ? static_cast<int>(profile.speedItems.size()) : 1;
    m_status.lineSpeed = profile.switchSpeed;
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &LinkStatusBar::update);
    connect(this, &QStatusBar::messageChanged, this, &LinkStatusBar::updateAccessibleName);
    update();
    updateAccessibleName();
}

QString LinkStatusBar::lineText() const { return m_line->text(); }

void LinkStatusBar::scanRequestSent(int speed) {
    if (m_status.phase != LinkStatus::Phase::Scanning) m_status.scanRequests = 0;
    m_status.phase = LinkStatus::Phase::Scanning;
    m_status.candidateSpeed = speed;
    ++m_status.scanRequests;
    update();
}

void LinkStatusBar::scanAnswered() {
    m_status.phase = LinkStatus::Phase::Connected;
    m_status.manufacturer.clear();
    m_status.model.clear();
    // The identity follows in the same event when the answer was whole; the line waits for it
    // rather than naming no controller for a moment.
    QMetaObject::invokeMethod(this, &LinkStatusBar::update, Qt::QueuedConnection);
}

void LinkStatusBar::identified(const QString& manufacturer, const QString& model) {
    m_status.phase = LinkStatus::Phase::Connected;
    m_status.manufacturer = toStdString(manufacturer);
    m_status.model = toStdString(model);
    update();
}

void LinkStatusBar::linkDown() {
    m_status.phase = LinkStatus::Phase::NotConnected;
    update();
}

void LinkStatusBar::commandStarted(const QString& name) {
    m_command = name;
    m_waited.start();
    m_clockStarted = true;
    update();
}

void LinkStatusBar::waitingChanged(bool waiting, const QString& name) {
    if (waiting) {
        const bool renamed = !name.isEmpty() && name != m_command;
        if (renamed) m_command = name;
        // A wait that no command announced counts from now.
        if (renamed || (!m_waiting && !m_clockStarted)) m_waited.start();
    }
    m_clockStarted = false;
    m_waiting = waiting;
    update();
}

void LinkStatusBar::pollingChanged(bool polling, int intervalMs) {
    m_status.polling = polling;
    m_status.pollIntervalMs = intervalMs;
    update();
}

void LinkStatusBar::showProblem(const QString& text) { showMessage(text, kMessageMs); }

void LinkStatusBar::update() {
    const bool counting = m_waiting && !m_command.isEmpty();
    m_status.waitingFor = counting ? toStdString(m_command) : std::string();
    m_status.waitedMs = counting ? static_cast<int>(m_waited.elapsed()) : 0;
    const QString text = toQString(linkStatusText(m_status));
    if (m_line->text() != text) {
        m_line->setText(text);
        updateAccessibleName();
        emit lineChanged(text);
    }
    const bool tick =
        counting && m_status.phase == LinkStatus::Phase::Connected && !m_status.polling;
    m_checkLink->setVisible(scanAdviceDue(m_status));
    if (tick && !m_tick.isActive()) m_tick.start();
    if (!tick) m_tick.stop();
}

void LinkStatusBar::follow(Connection& connection) {
    connect(&connection, &Connection::scanRequestSent, this, &LinkStatusBar::scanRequestSent);
    connect(&connection, &Connection::scanAnswered, this, &LinkStatusBar::scanAnswered);
    connect(&connection, &Connection::scanEnded, this, &LinkStatusBar::linkDown);
    connect(&connection, &Connection::linkClosed, this, &LinkStatusBar::linkDown);
}

void LinkStatusBar::updateAccessibleName() {
    const QString message = currentMessage();
    setAccessibleName(
        QStringLiteral("Link status: %1").arg(message.isEmpty() ? m_line->text() : message));
}

}  // namespace ambrel
