/*
 * Turns the link's events into one LinkStatus record and shows the text that linkStatusText makes
 * of it in an elided label that fills the bar. A note sent through showMessage takes the label's
 * place until it expires; the messageChanged signal calls showCurrent, which falls back to the
 * line. While a request waits for its answer, a 100 ms timer calls update again so that the waited
 * time counts on in the line. follow wires the connection's scan and request events in. A caller
 * brackets each command with commandStarted and commandFinished so that the requests sent
 * meanwhile carry the command's name.
 */
#include "ui/window/LinkStatusBar.h"

#include <QFileInfo>
#include <QLabel>

#include "link/Connection.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

// How often the seconds of a wait are counted on.
constexpr int kTickMs = 100;

}  // namespace

LinkStatusBar::LinkStatusBar(const BuildProfile& profile, QWidget* parent)
    : QStatusBar(parent),
      m_shown(new ElidedLabel({}, this)),
      m_recording(new ElidedLabel({}, this)),
      m_checkLink(new QLabel(this)) {
    setObjectName(ambrel::objectName(NamedWidget::LinkStatus));
    setSizeGripEnabled(false);
    m_shown->setObjectName(ambrel::objectName(NamedWidget::LinkStatusLine));
    m_shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_recording->setObjectName(ambrel::objectName(NamedWidget::RecordingStatusLine));
    m_recording->setAccessibleName(tr("Recording"));
    m_recording->hide();
    // Permanent, so that a note does not hide them: the bar's own message area is left without
    // room, and the note shows in the line's label, cut short like the line.
    addPermanentWidget(m_shown, 1);
    addPermanentWidget(m_recording);
    m_checkLink->setObjectName(ambrel::objectName(NamedWidget::CheckConnectionLink));
    m_checkLink->setText(QStringLiteral("<a href=\"check\">%1</a>").arg(tr("Check Connection…")));
    m_checkLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_checkLink->setAccessibleName(tr("Check Connection…"));
    m_checkLink->setAccessibleDescription(
        tr("Checks the port, its driver and permissions, and the controller's answer"));
    m_checkLink->hide();
    connect(m_checkLink, &QLabel::linkActivated, this, &LinkStatusBar::connectionCheckRequested);
    addPermanentWidget(m_checkLink);
    connect(this, &QStatusBar::messageChanged, this, &LinkStatusBar::showCurrent);

    // When a scan moves through the speeds, one cycle sends one request per speed item, so three
    // items give 3. Otherwise each cycle sends a single request.
    m_status.requestsPerCycle =
        profile.scanAdvancesSpeed ? static_cast<int>(profile.speedItems.size()) : 1;
    m_status.lineSpeed = profile.switchSpeed;
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &LinkStatusBar::update);
    // Builds the first line before any event arrives, so the bar is never blank.
    update();
}

QString LinkStatusBar::lineText() const { return m_lineText; }

QString LinkStatusBar::shownText() const { return m_shown->text(); }

QString LinkStatusBar::recordingText() const {
    // Goes by visibility rather than by the label's text.
    return m_recording->isHidden() ? QString() : m_recording->text();
}

void LinkStatusBar::scanRequestSent(int speed) {
    // Only the first request of a new scan resets the count. Later requests at other speeds add to
    // it.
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
    m_waiting = false;
    update();
}

void LinkStatusBar::portGone() {
    m_status.phase = LinkStatus::Phase::PortGone;
    m_waiting = false;
    update();
}

void LinkStatusBar::commandStarted(const QString& name) { m_command = name; }

void LinkStatusBar::commandFinished() { m_command.clear(); }

void LinkStatusBar::requestSent() {
    // The wait is named by the running command first, then by the pending chain, and last by the
    // request before.
    QString name = m_command;
    if (name.isEmpty()) name = m_chain;
    if (name.isEmpty()) name = m_waitingFor;
    // The poll sends a request every tick whether or not the last one was answered.
    if (m_waiting && !m_status.polling && !m_waitingFor.isEmpty() && name != m_waitingFor)
        showNote(toQString(replacedCommandText(toStdString(name), toStdString(m_waitingFor))));
    m_waitingFor = name;
    m_waiting = true;
    // Each request restarts the clock, so the waited time belongs to the latest request only.
    m_waited.start();
    update();
}

void LinkStatusBar::requestRefused() {
    m_waiting = false;
    update();
}

void LinkStatusBar::answerHandled() {
    m_waiting = false;
    update();
}

void LinkStatusBar::pendingOperationChanged(PendingOperation operation) {
    m_chain = toQString(chainWaitingName(operation));
    // Any other operation keeps the current wait.
    if (operation == PendingOperation::Idle) m_waiting = false;
    update();
}

void LinkStatusBar::pollingChanged(bool polling, int intervalMs) {
    m_status.polling = polling;
    m_status.pollIntervalMs = intervalMs;
    update();
}

void LinkStatusBar::recordingChanged(bool recording, const QString& path) {
    const QString text = tr("Recording torque to %1").arg(QFileInfo(path).fileName());
    // A stopped recording clears the text as well as hiding the label.
    m_recording->setText(recording ? text : QString());
    m_recording->setAccessibleDescription(recording ? path : QString());
    m_recording->setVisible(recording);
}

void LinkStatusBar::showProblem(const QString& text) { showMessage(text, kMessageMs); }

void LinkStatusBar::showNote(const QString& text) { showMessage(text, kMessageMs); }

void LinkStatusBar::showCurrent() {
    const QString note = currentMessage();
    // A note wins over the line for as long as it shows.
    m_shown->setText(note.isEmpty() ? m_lineText : note);
    updateAccessibleName();
}

void LinkStatusBar::updateAccessibleName() {
    setAccessibleName(tr("Link status: %1").arg(m_shown->text()));
}

void LinkStatusBar::update() {
    // A wait with no name is not counted, so the line shows no waited time for it.
    const bool counting = m_waiting && !m_waitingFor.isEmpty();
    m_status.waitingFor = counting ? toStdString(m_waitingFor) : std::string();
    m_status.waitedMs = counting ? static_cast<int>(m_waited.elapsed()) : 0;
    const QString text = toQString(linkStatusText(m_status));
    // Comparing first means a tick that leaves the text as it was neither redraws the label nor
    // emits lineChanged.
    if (m_lineText != text) {
        m_lineText = text;
        showCurrent();
        emit lineChanged(text);
    }
    // Ticking stops once waitedMs reaches kNoAnswerAfterMs, while polling (which sends its own
    // requests every interval), or when the controller is not connected.
    const bool tick = counting && m_status.phase == LinkStatus::Phase::Connected &&
                      !m_status.polling && m_status.waitedMs < kNoAnswerAfterMs;
    m_checkLink->setVisible(scanAdviceDue(m_status));
    // QTimer::start restarts an active timer. Calling it on every update would keep pushing the
    // next tick back, so it only starts a timer that is not yet running.
    if (tick && !m_tick.isActive()) m_tick.start();
    if (!tick) m_tick.stop();
}

void LinkStatusBar::follow(Connection& connection) {
    connect(&connection, &Connection::scanRequestSent, this, &LinkStatusBar::scanRequestSent);
    connect(&connection, &Connection::scanAnswered, this, &LinkStatusBar::scanAnswered);
    // A scan that ends without an answer and a Close both leave the line as not connected.
    connect(&connection, &Connection::scanEnded, this, &LinkStatusBar::linkDown);
    connect(&connection, &Connection::linkClosed, this, &LinkStatusBar::linkDown);
    connect(&connection, &Connection::requestSent, this, &LinkStatusBar::requestSent);
    connect(&connection, &Connection::requestRefused, this, &LinkStatusBar::requestRefused);
    connect(&connection, &Connection::portGone, this, &LinkStatusBar::portGone);
}

}  // namespace ambrel
