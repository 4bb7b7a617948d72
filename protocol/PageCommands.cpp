#include "protocol/PageCommands.h"

#include <string>

#include "protocol/BlockCodec.h"
#include "protocol/CommandButtons.h"
#include "protocol/EntryChecks.h"
#include "protocol/Frames.h"
#include "protocol/LinkStatusText.h"
#include "protocol/PageTable.h"
#include "protocol/SendOperations.h"

namespace ambrel {

namespace {

constexpr std::string_view kContinuousGetCaption = "Continuous Get";

}  // namespace

PageCommands::PageCommands(ControllerView& view, ControllerLink& link,
                           ResponseDispatcher& dispatcher, const BuildProfile& profile)
    : m_view(view), m_link(link), m_dispatcher(dispatcher), m_profile(profile) {}

void PageCommands::run(Command command) {
    if (const PageRow* row = pageRowOf(command))
        return command == row->read ? readPage(row->page) : writePage(row->page);
    switch (command) {
        case Command::ReadFlash:
            return readAllPages();
        case Command::WriteFlash:
            return writeAllPages();
        case Command::GetTorque:
            return readTorqueOnce();
        case Command::ContinuousGet:
            return toggleTorquePolling();
        default:  // Connect and Close belong to the link
            return;
    }
}

void PageCommands::readPage(Page page) {
    if (!m_profile.hasPage(page)) return;
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    sendReadRequest(m_view, m_link, static_cast<std::uint8_t>(blockCode(page)));
}

void PageCommands::writePage(Page page) {
    write(pageRow(page).checks, PendingOperation::Write, page);
}

void PageCommands::readAllPages() {
    m_dispatcher.setPendingOperation(PendingOperation::FlashRead);
    sendReadRequest(m_view, m_link, BlockBasic);
}

void PageCommands::writeAllPages() {
    write(EntryCheckList::WriteFlash, PendingOperation::FlashWrite, Page::Basic);
}

void PageCommands::readTorqueOnce() {
    if (!m_profile.hasTorqueMonitor) return;
    readMonitor();
    m_view.setMonitorTimer(false);
}

void PageCommands::toggleTorquePolling() {
    if (!m_profile.hasTorqueMonitor) return;
    if (m_view.monitorTimerActive()) {
        stopTorquePolling();
    } else {
        // The first request leaves at the first tick.
        m_view.setMonitorTimer(true);
        const auto commands = monitorToggleOrder(m_profile);
        m_view.setCommandsEnabled(commands, false);
    }
}

void PageCommands::stopTorquePolling() {
    m_view.setMonitorTimer(false);
    m_view.setCommandCaption(Command::ContinuousGet, std::string(kContinuousGetCaption));
    const auto commands = monitorToggleOrder(m_profile);
    m_view.setCommandsEnabled(commands, true);
}

void PageCommands::onMonitorTick() {
    if (!m_profile.hasTorqueMonitor) return;
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    const SendOutcome outcome = trySendReadRequest(m_link, BlockTorqueMonitor);
    m_blinkFlag = m_blinkFlag == 0 ? 1 : 0;
    if (outcome == SendOutcome::DeviceGone && m_view.monitorTimerActive()) {
        // Every later tick would fail the same way, each with a box of its own: the polling ends
        // before the one box, which lets events (and ticks) run while it is open.
        stopTorquePolling();
        m_view.plainBox(kErrorSending);
        return;
    }
    if (outcome != SendOutcome::Sent) m_view.plainBox(kErrorSending);
    m_view.setCommandCaption(Command::ContinuousGet,
                             m_blinkFlag == 1 ? std::string(kContinuousGetCaption) : std::string());
}

void PageCommands::abandonPendingOperation() { m_dispatcher.abandonPendingOperation(); }

void PageCommands::readMonitor() {
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    sendReadRequest(m_view, m_link, BlockTorqueMonitor);
}

void PageCommands::write(EntryCheckList checks, PendingOperation operation, Page page) {
    if (!m_profile.hasPage(page)) return;
    // One read of the values for the checks and the block.
    const ParameterSet values = m_view.parameters();
    if (!passes(checks, values)) return;
    const PendingOperation before = m_dispatcher.pendingOperation();
    m_dispatcher.setPendingOperation(operation);
    auto error = sendBlock(m_view, m_link, page, values);
    if (!error) return;
    // A value the wire field cannot carry, or a list with nothing picked, is refused like a
    // failed check: nothing was sent, so the pending operation stays what it was. It is put back
    // before the box, which lets events run while it is open. A text that is not an integer
    // ends the command with the value already stored.
    if (error->kind != FieldError::Kind::NotAnInteger) m_dispatcher.setPendingOperation(before);
    showFieldError(m_view, *error);
}

bool PageCommands::passes(EntryCheckList checks, const ParameterSet& values) {
    const auto failure = checkEntries(checks, values, m_dispatcher.maxCurrent());
    if (!failure) return true;
    std::optional<int> highest = failure->highest;
    m_view.entryRefused(entryRefusedText(std::string(pageTitle(failure->field->page)),
                                         accessibleName(*failure->field),
                                         EntryRange{failure->lowest, highest}));
    if (failure->kind == EntryCheckFailure::Kind::NotAnInteger)
        m_view.errorBox(failure->message);
    else
        m_view.prompt(failure->message);
    return false;
}

}  // namespace ambrel
