/*
 * Runs Write Selected: the plan's pages are written one after another, then every page the
 * controller answered is read back and compared. start takes the dispatcher's answers, so
 * blockAcknowledged, blockRead and answerDamaged arrive here instead of at the view. Each send
 * sets m_awaiting, and expected admits one answer, only for the awaited page. A refusal stops
 * further writes, but the read-back still runs over m_answered. Every end passes through finish,
 * which hands the answers back, clears a pending Read or Write, and reports the end line and
 * whether all changes were verified.
 */
#include "protocol/SelectedWrite.h"

#include <algorithm>
#include <utility>

#include "protocol/Frames.h"
#include "protocol/RejectionMessages.h"
#include "protocol/SendOperations.h"
#include "protocol/ValueMeaning.h"

namespace ambrel {

namespace {

std::string pageName(Page page) { return std::string(pageTitle(page)); }

// "Start Current (Pedal Assist)": the field's plain name, with its page, since two pages hold a
// Start Current.
std::string fieldName(const ParameterField& field) {
    return std::string(field.name) + " (" + pageName(field.page) + ")";
}

std::string changesText(std::size_t count) {
    // Gives "1 change" and "3 changes".
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

const FieldValue* valueOf(const FieldUpdates& values, const ParameterField& field) {
    // The lookup is by field address. nullptr means the read block did not carry the field, which
    // blockRead counts as not taken.
    for (const auto& [f, value] : values)
        if (f == &field) return &value;
    return nullptr;
}

}  // namespace

std::string notTakenText(const ParameterField& field, const std::string& sent,
                         const std::string& held) {
    return std::string(field.name) + " did not take: sent " + sent + ", the controller holds " +
           held;
}

SelectedWrite::SelectedWrite(ControllerLink& link, ResponseDispatcher& dispatcher,
                             SelectedWriteListener& listener)
    : m_link(link), m_dispatcher(dispatcher), m_listener(listener) {}

SelectedWrite::~SelectedWrite() {
    // Without this, the dispatcher would keep handing answers to an object that no longer exists.
    if (running()) m_dispatcher.handAnswersTo(nullptr);
}

void SelectedWrite::start(SelectedWritePlan plan) {
    // A start while running, or with a plan that is not ok, is ignored without any listener call.
    if (running() || !plan.ok()) return;
    m_plan = std::move(plan);
    // There is one state per plan page, indexed like m_plan.pages. m_answered collects the indices
    // of acknowledged pages in order.
    m_states.assign(m_plan.pages.size(), PageWriteState::Waiting);
    m_notTaken.clear();
    m_answered.clear();
    m_current = 0;
    m_awaiting = false;
    m_phase = Phase::Writing;
    // Answers are taken before the first send, so the first acknowledgement already comes here.
    m_dispatcher.handAnswersTo(this);
    writeNext();
}

void SelectedWrite::stop(const std::string& reason) {
    if (!running()) return;
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i] == PageWriteState::Waiting) setState(i, PageWriteState::NotWritten);
    finish(stopLine(reason), false);
}

void SelectedWrite::answerMissing() {
    // A time-out counts only while an answer is awaited; a late call after the answer or after
    // finish does nothing.
    if (!running() || !m_awaiting) return;
    // Integer division: 5000 ms reads as "5 s".
    stop("No answer from the controller within " + std::to_string(kAnswerTimeoutMs / 1000) + " s.");
}

void SelectedWrite::writeNext() {
    // After the last page, the read-back starts over m_answered from its first entry.
    if (m_current == m_plan.pages.size()) {
        m_phase = Phase::Reading;
        m_current = 0;
        readNext();
        return;
    }
    const PageWrite& write = m_plan.pages[m_current];
    setState(m_current, PageWriteState::Writing);
    m_listener.line(pageName(write.page) + ": writing " + changesText(write.changes.size()));
    // The pending operation is set before the send, so the dispatcher takes the next frame as an
    // acknowledgement.
    m_dispatcher.setPendingOperation(PendingOperation::Write);
    sent(trySendWriteRequest(m_link, static_cast<std::uint8_t>(blockCode(write.page)),
                             write.payload));
}

void SelectedWrite::readNext() {
    // In this phase m_current is a position in m_answered, not a page index.
    if (m_current == m_answered.size()) {
        finish(verificationLine(), verified());
        return;
    }
    const std::size_t index = m_answered[m_current];
    const Page page = m_plan.pages[index].page;
    setState(index, PageWriteState::Verifying);
    m_listener.line(pageName(page) + ": reading back");
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    sent(trySendReadRequest(m_link, static_cast<std::uint8_t>(blockCode(page))));
}

bool SelectedWrite::sent(SendOutcome outcome) {
    switch (outcome) {
        case SendOutcome::Sent:
            m_awaiting = true;
            m_listener.awaitingAnswer(kAnswerTimeoutMs);
            return true;
        case SendOutcome::Refused:
            stop(kErrorSending);
            return false;
        case SendOutcome::DeviceGone:
            break;
    }
    // Both a refused send and a vanished device end the run; DeviceGone leaves the switch and
    // reaches this message.
    stop("The port is gone: the device was unplugged or closed.");
    return false;
}

bool SelectedWrite::expected(Page page) {
    if (!running() || !m_awaiting) return false;
    // m_awaiting is cleared before the page test, so a second answer to the same request is turned
    // away.
    m_awaiting = false;
    // While writing, m_current is the page's own index; while reading, it points into m_answered.
    const std::size_t index = m_phase == Phase::Writing ? m_current : m_answered[m_current];
    const Page awaited = m_plan.pages[index].page;
    if (page == awaited) return true;
    stop("The controller answered for the " + pageName(page) + " page while " + pageName(awaited) +
         " was awaited.");
    return false;
}

void SelectedWrite::blockAcknowledged(Page page, int status) {
    if (!expected(page)) return;
    if (m_phase != Phase::Writing) {
        stop("The controller acknowledged a write while " + pageName(page) +
             " was being read back.");
        return;
    }
    const PageWrite& write = m_plan.pages[m_current];
    // Refused pages are recorded too, so the read-back also shows what the controller holds for
    // them.
    m_answered.push_back(m_current);
    // For a block of N bytes, a status of N means accepted; anything else is a refusal.
    if (status == blockLength(page)) {
        setState(m_current, PageWriteState::Written);
        m_listener.line(pageName(page) + ": accepted by the controller");
        m_listener.controllerReported(write.sent);
        ++m_current;
        writeNext();
        return;
    }
    setState(m_current, PageWriteState::Refused);
    // rejectionFor maps the status to the refused field when the status names one.
    if (const auto rejection = rejectionFor(page, status)) {
        m_listener.line(pageName(page) + ": the controller refused " +
                        std::string(rejection->field->name) + ": " + rejection->message);
        m_listener.fieldFailed(*rejection->field);
    } else {
        m_listener.line(pageName(page) + ": the controller answered " + std::to_string(status) +
                        ", which is neither a field of the block nor its length");
    }
    // The pages after a refusal are not sent; what was answered is read back all the same.
    for (std::size_t i = m_current + 1; i < m_states.size(); ++i) {
        setState(i, PageWriteState::NotWritten);
        m_listener.line(pageName(m_plan.pages[i].page) + ": not written");
    }
    // The read-back begins at once, and the refused page comes last in m_answered.
    m_phase = Phase::Reading;
    m_current = 0;
    readNext();
}

void SelectedWrite::blockRead(Page page, const FieldUpdates& values) {
    if (!expected(page)) return;
    if (m_phase != Phase::Reading) {
        stop("The controller sent the " + pageName(page) + " block while a write was awaited.");
        return;
    }
    const std::size_t index = m_answered[m_current];
    const PageWrite& write = m_plan.pages[index];
    // The controller's values go to the listener before the comparison, so the window shows them
    // even when some did not take.
    m_listener.controllerReported(values);
    bool same = true;
    for (const auto& [field, sentValue] : write.sent) {
        const FieldValue* held = valueOf(values, *field);
        // Values are compared by meaning, not text. A field the read block lacks fails and is
        // reported with an empty held text.
        if (held && sameMeaning(*field, sentValue, *held)) continue;
        same = false;
        m_notTaken.push_back(field);
        m_listener.fieldFailed(*field);
        m_listener.line(pageName(page) + ": " +
                        notTakenText(*field, sentValue.text, held ? held->text : std::string()));
    }
    setState(index, same ? PageWriteState::Verified : PageWriteState::NotTaken);
    if (same) m_listener.line(pageName(page) + ": read back as written");
    ++m_current;
    readNext();
}

void SelectedWrite::answerDamaged(Page page, const std::string& message) {
    if (!expected(page)) return;
    // A damaged answer for the awaited page ends the run with the reader's message.
    stop(message + ".");
}

void SelectedWrite::portNotReopened(const std::string& error) {
    if (!running()) return;
    // Nothing more can come on a port that did not reopen, so no answer is awaited any longer.
    m_awaiting = false;
    stop("The port did not open again: " + error);
}

void SelectedWrite::setState(std::size_t index, PageWriteState state) {
    m_states[index] = state;
    m_listener.pageStateChanged(m_plan.pages[index].page, state);
}

void SelectedWrite::finish(const std::string& endLine, bool allVerified) {
    m_phase = Phase::Idle;
    // Answers go back to the view before the listener hears of the end.
    m_dispatcher.handAnswersTo(nullptr);
    // A request of this run whose answer did not come or was damaged: a late answer belongs to
    // nothing.
    const PendingOperation pending = m_dispatcher.pendingOperation();
    // Only the two kinds this run stores are cleared; another pending operation is left as it
    // stands.
    if (pending == PendingOperation::Read || pending == PendingOperation::Write)
        m_dispatcher.setPendingOperation(PendingOperation::Idle);
    m_awaiting = false;
    m_listener.line(endLine);
    m_listener.finished(endLine, allVerified);
}

bool SelectedWrite::changeVerified(std::size_t index, const ParameterField& field) const {
    const bool readBack =
        m_states[index] == PageWriteState::Verified || m_states[index] == PageWriteState::NotTaken;
    return readBack && std::find(m_notTaken.begin(), m_notTaken.end(), &field) == m_notTaken.end();
}

bool SelectedWrite::verified() const {
    // m_notTaken is filled from each page's sent values, checked apart from its changes, so any
    // entry fails the run.
    if (!m_notTaken.empty()) return false;
    for (std::size_t i = 0; i < m_plan.pages.size(); ++i)
        for (const ParameterField* field : m_plan.pages[i].changes)
            if (!changeVerified(i, *field)) return false;
    return true;
}

std::string SelectedWrite::verificationLine() const {
    const int total = m_plan.changeCount();
    if (verified()) return writtenAndVerifiedText(total);
    // With 3 changes and one not taken, the line reads "2 of 3 changes written and verified; did
    // not take:" followed by that field with its page.
    int good = 0;
    std::vector<const ParameterField*> failed;
    for (std::size_t i = 0; i < m_plan.pages.size(); ++i)
        for (const ParameterField* field : m_plan.pages[i].changes) {
            if (changeVerified(i, *field))
                ++good;
            else
                failed.push_back(field);
        }
    // The controller's own values that came back otherwise than they went out.
    for (const ParameterField* field : m_notTaken)
        if (std::find(failed.begin(), failed.end(), field) == failed.end()) failed.push_back(field);
    std::string line = std::to_string(good) + " of " +
                       changesText(static_cast<std::size_t>(total)) +
                       " written and verified; did not take: ";
    for (std::size_t i = 0; i < failed.size(); ++i) line += (i ? ", " : "") + fieldName(*failed[i]);
    return line;
}

std::string SelectedWrite::stopLine(const std::string& reason) const {
    // The reason comes first, then every page with its state, joined by "; " and closed with a
    // full stop.
    std::string line = reason + " Write Selected stopped:";
    for (std::size_t i = 0; i < m_plan.pages.size(); ++i) {
        std::string state;
        switch (m_states[i]) {
            case PageWriteState::Waiting:
            case PageWriteState::NotWritten:
                state = "not written";
                break;
            case PageWriteState::Writing:
                // Writing at a stop means the request went out and no acknowledgement was taken.
                state = "sent, not acknowledged";
                break;
            case PageWriteState::Written:
                state = "written, not read back";
                break;
            case PageWriteState::Refused:
                state = "refused";
                break;
            case PageWriteState::Verifying:
                state = "not read back";
                break;
            case PageWriteState::Verified:
                state = "written and verified";
                break;
            case PageWriteState::NotTaken:
                state = "did not take";
                break;
        }
        line += (i ? "; " : " ") + pageName(m_plan.pages[i].page) + " " + state;
    }
    return line + ".";
}

}  // namespace ambrel
