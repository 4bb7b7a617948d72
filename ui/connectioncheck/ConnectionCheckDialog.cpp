/*
 * Shows the connection check's report line by line while a ConnectionCheck runs on a worker thread
 * of its own. check() stops any earlier check, resets the lines and labels, moves a new
 * ConnectionCheck to a fresh QThread and queues run() onto it. The check's lineReady feeds
 * addLine, which keeps m_lines and the text view in step, and its finished feeds onFinished, which
 * ends the thread and writes the outcome. stop() is the one place a thread ends, and check(),
 * onFinished, closeEvent and the destructor all go through it.
 */
#include "ui/connectioncheck/ConnectionCheckDialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "diagnostics/ConnectionCheck.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/WindowPlacement.h"

namespace ambrel {

ConnectionCheckDialog::ConnectionCheckDialog(const BuildProfile& profile, QWidget* parent)
    : QDialog(parent),
      m_profile(profile),
      m_port(new QLabel(this)),
      m_report(new QPlainTextEdit(this)),
      m_state(new QLabel(this)) {
    setObjectName(ambrel::objectName(NamedWidget::ConnectionCheckDialog));
    setWindowTitle(QCoreApplication::translate("ConnectionCheckDialog", "Check Connection"));
    m_port->setObjectName(ambrel::objectName(NamedWidget::ConnectionCheckPort));
    m_report->setObjectName(ambrel::objectName(NamedWidget::ConnectionCheckReport));
    m_report->setReadOnly(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_report->setAccessibleName(
        QCoreApplication::translate("ConnectionCheckDialog", "Connection check report"));
    // With no lines yet this sets the guide description rather than an empty report.
    describeReport();
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_state->setObjectName(ambrel::objectName(NamedWidget::ConnectionCheckState));
    m_state->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(QCoreApplication::translate("ConnectionCheckDialog", "Copy Report"),
                                QDialogButtonBox::ActionRole);
    m_copy->setObjectName(ambrel::objectName(NamedWidget::CopyReportButton));
    m_copy->setAccessibleDescription(QCoreApplication::translate(
        "ConnectionCheckDialog",
        "Puts the report on the clipboard as plain text, for a support request"));
    m_again =
        buttons->addButton(QCoreApplication::translate("ConnectionCheckDialog", "Check Again"),
                           QDialogButtonBox::ActionRole);
    m_again->setObjectName(ambrel::objectName(NamedWidget::CheckAgainButton));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(ambrel::objectName(NamedWidget::ConnectionCheckCloseButton));
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(reportText()); });
    // Check Again repeats the last check with the port text, held state and speed saved then; it
    // does not read the window's Port field again.
    connect(m_again, &QPushButton::clicked, this,
            [this] { check(m_portText, m_heldByWindow, m_answeredAt); });
    // Close goes through close() and so through closeEvent, which stops a running check and shows
    // "Stopped.".
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_port);
    layout->addWidget(m_report, 1);
    layout->addWidget(m_state);
    layout->addWidget(buttons);
    fitFirstSize(*this, QSize(720, 480));
}

// A QThread destroyed while it still runs ends the program, so the thread is ended and joined here
// before the dialog's children are deleted.
ConnectionCheckDialog::~ConnectionCheckDialog() { stop(); }

void ConnectionCheckDialog::check(const QString& portText, bool heldByWindow, qint32 answeredAt) {
    // The old check is cut off first, so none of its lines can land in the new report.
    stop();
    m_portText = portText;
    m_heldByWindow = heldByWindow;
    // The speed is kept only for a port the window holds: check("COM3", false, 9600) stores 0, so
    // outcomeText never names a speed for a port the check opened itself.
    m_answeredAt = heldByWindow ? answeredAt : 0;
    m_lines.clear();
    m_report->clear();
    describeReport();
    m_port->setText(QCoreApplication::translate("ConnectionCheckDialog", "Port: %1")
                        .arg(portText.isEmpty()
                                 ? QCoreApplication::translate("ConnectionCheckDialog", "(none)")
                                 : portText));
    m_state->setText(QCoreApplication::translate("ConnectionCheckDialog", "Checking…"));
    m_again->setEnabled(false);

    m_thread = new QThread(this);
    auto* check = new ConnectionCheck(m_profile);
    check->moveToThread(m_thread);
    // A QPointer, so it turns null once the check is deleted at the thread's end, and stop() can
    // test it.
    m_check = check;
    connect(m_thread, &QThread::finished, check, &QObject::deleteLater);
    // The check lives on the worker thread, so these connections are queued and addLine and
    // onFinished run on the dialog's thread.
    connect(check, &ConnectionCheck::lineReady, this, &ConnectionCheckDialog::addLine);
    connect(check, &ConnectionCheck::finished, this, &ConnectionCheckDialog::onFinished);
    m_thread->start();
    // The lambda runs on the check's thread once that thread's event loop starts, with copies of
    // the arguments; it passes the stored speed, which is already 0 for a port the window does not
    // hold.
    QMetaObject::invokeMethod(check, [check, portText, heldByWindow, answeredAt = m_answeredAt] {
        check->run(portText, heldByWindow, answeredAt);
    });
}

void ConnectionCheckDialog::stop() {
    if (!m_thread) return;
    // After this, a check that is being ended sends no more lines or finished to the dialog.
    if (m_check) disconnect(m_check, nullptr, this, nullptr);
    // The check goes with the thread's end, and its port with it.
    m_thread->quit();
    // quit() takes effect only once run() has returned to the thread's event loop, so this wait
    // can hold the window until the check ends.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

// The copy goes to a support desk: in English whatever the window speaks.
QString ConnectionCheckDialog::reportText() const {
    return QStringLiteral("Connection check of %1\n").arg(m_portText) + ambrel::reportText(m_lines);
}

// The line is kept in m_lines for the copied report and the outcome, and shown at once; the
// description is refreshed after it so that it holds every line so far.
void ConnectionCheckDialog::addLine(const CheckLine& line) {
    m_lines.append(line);
    m_report->appendPlainText(lineText(line));
    describeReport();
}

void ConnectionCheckDialog::describeReport() {
    // A screen reader says the description when the report takes the focus: the lines so far.
    m_report->setAccessibleDescription(
        m_lines.isEmpty()
            ? QCoreApplication::translate("ConnectionCheckDialog",
                                          "One line per check: OK, WARNING or PROBLEM, what was "
                                          "found, and the fix")
            : m_report->toPlainText());
}

// stop() comes before the signal, so a listener to checkFinished sees isRunning() false and the
// outcome already in the state label.
void ConnectionCheckDialog::onFinished() {
    stop();
    m_state->setText(outcomeText());
    m_again->setEnabled(true);
    emit checkFinished();
}

QString ConnectionCheckDialog::outcomeText() const {
    const CheckOutcome outcome = outcomeOf(m_lines);
    // For a port the window holds, the state tells of the window's link unless a line reports a
    // port problem: answeredAt 9600 gives "…answered it at 9600 bit/s.", 0 gives "…no controller
    // has answered it yet.".
    if (m_heldByWindow && outcome != CheckOutcome::PortProblem)
        return m_answeredAt > 0 ? QCoreApplication::translate(
                                      "ConnectionCheckDialog",
                                      "Done: the main window holds the port, and the controller "
                                      "answered it at %1 bit/s.")
                                      .arg(m_answeredAt)
                                : QCoreApplication::translate(
                                      "ConnectionCheckDialog",
                                      "Done: the main window holds the port; no controller has "
                                      "answered it yet.");
    switch (outcome) {
        case CheckOutcome::ControllerAnswered:
            return QCoreApplication::translate("ConnectionCheckDialog",
                                               "Done: the controller answered.");
        case CheckOutcome::PortProblem:
            return QCoreApplication::translate(
                "ConnectionCheckDialog",
                "Done: the port has a problem; see the lines marked PROBLEM.");
        case CheckOutcome::NoAnswer:
            return QCoreApplication::translate(
                "ConnectionCheckDialog", "Done: the port is usable, but no controller answered.");
    }
    // An outcome outside the three cases leaves the state label empty.
    return {};
}

void ConnectionCheckDialog::closeEvent(QCloseEvent* event) {
    stop();
    // A finished check keeps its outcome; only a check closed before any line or still "Checking…"
    // shows "Stopped.".
    if (m_lines.isEmpty() ||
        m_state->text() == QCoreApplication::translate("ConnectionCheckDialog", "Checking…"))
        m_state->setText(QCoreApplication::translate("ConnectionCheckDialog", "Stopped."));
    m_again->setEnabled(true);
    QDialog::closeEvent(event);
}

}  // namespace ambrel
