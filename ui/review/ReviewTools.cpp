/*
 * Runs "Review Changes": it lists every field whose shown value differs from the controller's,
 * turns the ticked rows into a write plan, and hands the plan to a SelectedWrite whose listener
 * callbacks report back into the dialog. Model changes, connect and close notices, and the end of
 * a run all lead to refresh(), which does nothing while a run goes on, so the list stays fixed
 * under it. m_reported records the pages the controller has reported since the last connected().
 * The dialog is made on first open and held in a QPointer.
 */
#include "ui/review/ReviewTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include "protocol/CommandButtons.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/ToolsMenu.h"
#include "ui/review/ReviewDialog.h"

namespace ambrel {

namespace {

// NotTaken, and any value outside the listed cases, falls through to "did not take".
QString stateText(PageWriteState state) {
    switch (state) {
        case PageWriteState::Waiting:
            return QCoreApplication::translate("ReviewTools", "waiting");
        case PageWriteState::Writing:
            return QCoreApplication::translate("ReviewTools", "writing");
        case PageWriteState::Written:
            return QCoreApplication::translate("ReviewTools", "written");
        case PageWriteState::Refused:
            return QCoreApplication::translate("ReviewTools", "refused");
        case PageWriteState::NotWritten:
            return QCoreApplication::translate("ReviewTools", "not written");
        case PageWriteState::Verifying:
            return QCoreApplication::translate("ReviewTools", "reading back");
        case PageWriteState::Verified:
            return QCoreApplication::translate("ReviewTools", "written and verified");
        case PageWriteState::NotTaken:
            break;
    }
    return QCoreApplication::translate("ReviewTools", "did not take");
}

}  // namespace

// Parented to the window, so Qt deletes the tool with it; m_run is built last and receives this
// object as the listener for its events.
ReviewTools::ReviewTools(QMainWindow& window, QMenu* after, ParameterModel& model,
                         ResponseDispatcher& dispatcher, ControllerLink& link,
                         CommandSwitch setCommandsEnabled, PollingCheck monitorPolling,
                         WriteConfirmation confirmWrite)
    : QObject(&window),
      m_window(window),
      m_model(model),
      m_dispatcher(dispatcher),
      m_setCommandsEnabled(std::move(setCommandsEnabled)),
      m_monitorPolling(std::move(monitorPolling)),
      m_confirmWrite(std::move(confirmWrite)),
      m_run(link, dispatcher, *this) {
    m_action = toolsMenu(window, after)
                   ->addAction(QCoreApplication::translate("ReviewTools", "&Review Changes…"), this,
                               &ReviewTools::openReview);
    m_action->setObjectName(ambrel::objectName(NamedWidget::ReviewChangesAction));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_action->setShortcutContext(Qt::WindowShortcut);
    m_action->setEnabled(false);
    // awaitingAnswer() arms this single-shot timer with the run's timeout, and finished() stops
    // it; if it fires first, the run is told that no answer came.
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] { m_run.answerMissing(); });
    // Paired with removeListener in the destructor; the model then calls fieldsChanged, which
    // relists the changes.
    m_model.addListener(*this);
}

ReviewTools::~ReviewTools() { m_model.removeListener(*this); }

void ReviewTools::fieldsChanged(std::span<const ParameterField* const>) { refresh(); }

ReviewDialog* ReviewTools::dialog() const { return m_dialog; }

void ReviewTools::openReview() {
    // Guards the shortcut as well as the menu item, because the action may still fire from code
    // while disabled.
    if (!m_connected) return;
    if (!m_dialog) {
        m_dialog = new ReviewDialog(&m_window);
        connect(m_dialog, &ReviewDialog::writeRequested, this, &ReviewTools::writeSelected);
        // Closing the dialog ends a run: nothing is sent behind the technician's back.
        connect(m_dialog, &QDialog::finished, this, [this] {
            m_run.stop(
                toStdString(QCoreApplication::translate("ReviewTools", "The review was closed.")));
        });
    }
    refresh();
    showInFront(*m_dialog);
    // Whatever had the focus when it was last closed (the log, while the list was disabled for
    // a run), it opens on the changes.
    if (m_dialog->list()->isEnabled()) m_dialog->list()->setFocus(Qt::ActiveWindowFocusReason);
}

// Also skipped while a run goes on, so the rows and ticks the run was planned from stay put until
// finished().
void ReviewTools::refresh() {
    if (!m_dialog || m_run.running()) return;
    const ParameterSet& shown = m_model.shown();
    std::vector<ReviewPage> pages;
    for (Page page : m_model.profile().pages) {
        ReviewPage review{page, m_reported.test(static_cast<std::size_t>(page)), {}};
        for (const ParameterField& field : pageFields(page)) {
            const std::optional<FieldValue> controller = m_model.controllerValue(field);
            // A field the controller has never reported has nothing to compare against, so it gets
            // no row.
            if (!controller) continue;
            if (!sameMeaning(field, *controller, shown[field]))
                review.changes.push_back(FieldDifference{&field, *controller, shown[field]});
        }
        // A page drops out only when it is reported and has no changes. For example, a reported
        // page with two differing fields lists two rows. An unreported page stays listed even when
        // empty, so its row can say it must be read first.
        if (review.reported && review.changes.empty()) continue;
        pages.push_back(std::move(review));
    }
    m_dialog->setPages(pages);
}

void ReviewTools::connected() {
    m_connected = true;
    // Pages reported on an earlier connection do not count for this one.
    m_reported.reset();
    m_action->setEnabled(true);
    // Another connection, perhaps another controller: nothing of the last review holds for it.
    if (m_dialog) m_dialog->reset();
    refresh();
}

void ReviewTools::pagesReported(const FieldUpdates& values) { notePages(values); }

void ReviewTools::notePages(const FieldUpdates& values) {
    // Entries with a null field are skipped. Several values on one page simply set the same bit
    // again.
    for (const auto& [field, value] : values)
        if (field) m_reported.set(static_cast<std::size_t>(field->page));
}

void ReviewTools::linkClosed() {
    m_connected = false;
    m_action->setEnabled(false);
    // Unlike portGone(), this also turns the action off, because no controller is reachable until
    // the next connected().
    m_run.stop(toStdString(QCoreApplication::translate("ReviewTools", "The port was closed.")));
}

void ReviewTools::portGone() {
    m_run.stop(toStdString(QCoreApplication::translate(
        "ReviewTools", "The port is gone: the device was unplugged or closed.")));
}

void ReviewTools::writeSelected() {
    if (!m_dialog || m_run.running() || !m_connected) return;
    // The lines and marks of the attempt before are no longer true.
    m_dialog->clearLines();
    m_dialog->clearStatuses();
    refresh();
    if (m_monitorPolling()) {
        m_dialog->addLine(
            QCoreApplication::translate("ReviewTools",
                                        "Stop \"Continuous Get\" first: its requests would cross "
                                        "the writes."));
        return;
    }
    const std::vector<const ParameterField*> chosen = m_dialog->chosen();
    ParameterSet controller;
    // Every controller value on each page that a chosen field lies on goes into the plan's input,
    // not just the chosen fields. A page with several chosen fields is gathered again each time
    // with the same values.
    for (const ParameterField* field : chosen)
        for (const ParameterField& other : pageFields(field->page))
            if (auto value = m_model.controllerValue(other)) controller[other] = *value;
    SelectedWritePlan plan = planSelectedWrite(controller, m_model.shown(), chosen,
                                               m_dispatcher.maxCurrent(), m_model.profile());
    // When the plan has problems, each one is logged and marked on its row, and nothing reaches
    // the link.
    if (!plan.ok()) {
        for (const PlanProblem& problem : plan.problems) {
            m_dialog->addLine(QCoreApplication::translate("ReviewTools", "%1: %2")
                                  .arg(catalogueText(pageTitle(problem.field->page)),
                                       toQString(problem.message)));
            m_dialog->markField(*problem.field, toQString(problem.message));
        }
        m_dialog->addLine(QCoreApplication::translate("ReviewTools", "Nothing was sent."));
        return;
    }
    if (m_confirmWrite) {
        ParameterSet sent;
        std::vector<Page> pages;
        // The confirmation sees every value the plan would send, merged across its pages, together
        // with the list of those pages.
        for (const PageWrite& write : plan.pages) {
            for (const auto& [field, value] : write.sent) sent[*field] = value;
            pages.push_back(write.page);
        }
        if (!m_confirmWrite(sent, pages)) {
            m_dialog->addLine(QCoreApplication::translate("ReviewTools", "Nothing was sent."));
            return;
        }
    }
    // The dialog's input and the window's command buttons named by selectedWriteOrder are locked
    // before the run starts; finished() unlocks both.
    m_dialog->setRunning(true);
    m_setCommandsEnabled(selectedWriteOrder(m_model.profile()), false);
    m_run.start(std::move(plan));
}

void ReviewTools::line(const std::string& text) {
    if (m_dialog) m_dialog->addLine(toQString(text));
}

void ReviewTools::pageStateChanged(Page page, PageWriteState state) {
    if (m_dialog) m_dialog->setPageStatus(page, stateText(state));
}

void ReviewTools::fieldFailed(const ParameterField& field) {
    if (m_dialog)
        m_dialog->markField(field, QCoreApplication::translate("ReviewTools", "did not take"));
}

void ReviewTools::controllerReported(const FieldUpdates& values) {
    // Values the run accepted also count as reports of their pages. The model's update then calls
    // fieldsChanged, but refresh() waits for finished().
    notePages(values);
    m_model.controllerReported(values);
}

void ReviewTools::awaitingAnswer(int timeoutMs) { m_answerTimer.start(timeoutMs); }

void ReviewTools::finished(const std::string&, bool) {
    m_answerTimer.stop();
    if (m_dialog) m_dialog->setRunning(false);
    // After Close the buttons stay as Close left them.
    if (m_connected) m_setCommandsEnabled(selectedWriteOrder(m_model.profile()), true);
    // The rows the run wrote go, the others show what the controller holds now; the run's
    // statuses stay on them.
    refresh();
}

}  // namespace ambrel
