#include "PageCommands.h"

#include <algorithm>
#include <string>

#include "BlockCodec.h"
#include "CommandButtons.h"
#include "EntryChecks.h"
#include "Frames.h"
#include "SendOperations.h"

namespace ambrel {

namespace {

constexpr std::string_view kContinuousGet = "BitBtn13";
constexpr std::string_view kContinuousGetCaption = "Continuous Get";

}  // namespace

PageCommands::PageCommands(ControllerWindow& window, ResponseDispatcher& dispatcher,
                           const BuildProfile& profile)
    : m_window(window), m_dispatcher(dispatcher), m_profile(profile) {}

void PageCommands::BitBtn5Click() { read(Page::Basic); }
void PageCommands::BitBtn4Click() { write(EntryCheckList::Basic, OpWrite, Page::Basic); }
void PageCommands::BitBtn6Click() { read(Page::PedalAssist); }
void PageCommands::BitBtn7Click() {
    write(EntryCheckList::PedalAssist, OpWrite, Page::PedalAssist);
}
void PageCommands::BitBtn8Click() { read(Page::ThrottleHandle); }
void PageCommands::BitBtn9Click() {
    write(EntryCheckList::ThrottleHandle, OpWrite, Page::ThrottleHandle);
}
void PageCommands::BitBtn14Click() { read(Page::Torque); }
void PageCommands::BitBtn15Click() { write(EntryCheckList::Torque, OpWrite, Page::Torque); }

void PageCommands::BitBtn2Click() {
    m_dispatcher.setPendingOp(OpFlashRead);
    SendReadRequest(m_window, BlockBasic);
}

void PageCommands::BitBtn3Click() { write(EntryCheckList::WriteFlash, OpFlashWrite, Page::Basic); }

void PageCommands::BitBtn12Click() {
    if (!m_profile.hasTorqueMonitor) return;
    readMonitor();
    m_window.setMonitorTimer(false);
}

void PageCommands::BitBtn13Click() {
    if (!m_profile.hasTorqueMonitor) return;
    const auto buttons = monitorToggleOrder(m_profile);
    if (m_window.monitorTimerActive()) {
        m_window.setMonitorTimer(false);
        m_window.setButtonCaption(kContinuousGet, std::string(kContinuousGetCaption));
        m_window.setButtonsEnabled(buttons, true);
    } else {
        // The first request leaves at the first tick.
        m_window.setMonitorTimer(true);
        m_window.setButtonsEnabled(buttons, false);
    }
}

void PageCommands::Timer2Timer() {
    if (!m_profile.hasTorqueMonitor) return;
    readMonitor();
    m_blinkFlag = m_blinkFlag == 0 ? 1 : 0;
    m_window.setButtonCaption(
        kContinuousGet, m_blinkFlag == 1 ? std::string(kContinuousGetCaption) : std::string());
}

void PageCommands::TabbedNotebook1Click() { m_dispatcher.setPendingOp(OpIdle); }

void PageCommands::read(Page page) {
    if (!hasPage(page)) return;
    m_dispatcher.setPendingOp(OpRead);
    SendReadRequest(m_window, static_cast<std::uint8_t>(blockCode(page)));
}

void PageCommands::readMonitor() {
    m_dispatcher.setPendingOp(OpRead);
    SendReadRequest(m_window, BlockTqMonitor);
}

void PageCommands::write(EntryCheckList checks, PendingOp op, Page page) {
    if (!hasPage(page) || !passes(checks)) return;
    const PendingOp before = m_dispatcher.pendingOp();
    m_dispatcher.setPendingOp(op);
    auto error = SendBlock(m_window, page);
    if (!error) return;
    // A value the wire field cannot carry, or a list with nothing picked, is refused like a
    // failed check: nothing was sent, so the pending operation stays what it was. It is put back
    // before the box, which lets events run while it is open. A text that is not an integer
    // ends the command with the value already stored.
    if (error->kind != FieldError::Kind::NotAnInteger) m_dispatcher.setPendingOp(before);
    showFieldError(m_window, *error);
}

bool PageCommands::passes(EntryCheckList checks) {
    const auto failure = checkEntries(checks, m_window.parameters(), m_dispatcher.maxCurrent());
    if (!failure) return true;
    if (failure->kind == EntryCheckFailure::Kind::NotAnInteger)
        m_window.errorBox(failure->message);
    else
        m_window.prompt(failure->message);
    return false;
}

bool PageCommands::hasPage(Page page) const {
    return std::find(m_profile.pages.begin(), m_profile.pages.end(), page) != m_profile.pages.end();
}

}  // namespace ambrel
