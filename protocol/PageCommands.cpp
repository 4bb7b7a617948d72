#include "PageCommands.h"

#include <optional>
#include <span>
#include <string>

#include "BlockCodec.h"
#include "CommandButtons.h"
#include "Frames.h"
#include "SendOperations.h"

namespace ambrel {

namespace {

// The entry's text as a signed 32-bit integer within inclusive bounds. The upper bound is
// compared first; both failures show the same message.
struct EntryCheck {
    Page page;
    std::string_view key;
    std::optional<int> lowest;
    std::optional<int> highest;  // none: the connected controller's MaxCurrent
    std::string_view message;
};

constexpr EntryCheck kLimitedCurrent{Page::Basic, "LC", std::nullopt, std::nullopt,
                                     "The Limited Current is out of range,Please input again."};
constexpr EntryCheck kSpdMeterSignal{Page::Basic, "SMS", 1, 36,
                                     "The SpdMeter Signal is out of range,Please input again."};
constexpr EntryCheck kPedalStartCurrent{Page::PedalAssist, "SC", 1, 100,
                                        "The Start Current is out of range,Please input again."};
constexpr EntryCheck kStartupDgree{Page::PedalAssist, "SDN", 1, 20,
                                   "The Startup Dgree is out of range,Please input again."};
constexpr EntryCheck kTimeOfStop{Page::PedalAssist, "TS", 0, 255,
                                 "The Time of stop is out of range,Please input again."};
constexpr EntryCheck kCurrentDecay{Page::PedalAssist, "CD", 1, 8,
                                   "The Current Decay is out of range,Please input again."};
constexpr EntryCheck kStopDecay{Page::PedalAssist, "SD", 0, 255,
                                "The Stop Decay is out of range,Please input again."};
constexpr EntryCheck kKeepCurrent{Page::PedalAssist, "KC", 1, 100,
                                  "The Keep Current is out of range,Please input again."};
constexpr EntryCheck kStartVoltage{Page::ThrottleHandle, "SV", 0, 50,
                                   "The Start Voltage is out of range,Please input again."};
constexpr EntryCheck kEndVoltage{Page::ThrottleHandle, "EV", 0, 50,
                                 "The End Voltage is out of range,Please input again."};
constexpr EntryCheck kThrottleStartCurrent{Page::ThrottleHandle, "SC", 1, 100,
                                           "The Start Current is out of range,Please input again."};
constexpr EntryCheck kBaseVoltage{Page::Torque, "BV", 0, 5000,
                                  "The BaseVoltage of  is out of range,Please input again."};
constexpr EntryCheck kErrorVoltageMin{
    Page::Torque, "EV0", 0, 5000, "The ErrorVoltage of Min is out of range,Please input again."};

constexpr EntryCheck kBasicChecks[] = {kLimitedCurrent, kSpdMeterSignal};
constexpr EntryCheck kPedalAssistChecks[] = {kPedalStartCurrent, kStartupDgree, kTimeOfStop,
                                             kCurrentDecay,      kStopDecay,    kKeepCurrent};
constexpr EntryCheck kThrottleHandleChecks[] = {kStartVoltage, kEndVoltage, kThrottleStartCurrent};
constexpr EntryCheck kTorqueChecks[] = {kBaseVoltage, kErrorVoltageMin};
// Nothing on the Torque page, and Keep Current after the Throttle Handle checks.
constexpr EntryCheck kWriteFlashChecks[] = {
    kLimitedCurrent, kSpdMeterSignal,       kPedalStartCurrent, kStartupDgree,
    kTimeOfStop,     kCurrentDecay,         kStopDecay,         kStartVoltage,
    kEndVoltage,     kThrottleStartCurrent, kKeepCurrent};

constexpr std::string_view kContinuousGetCaption = "Continuous Get";

}  // namespace

PageCommands::PageCommands(ControllerView& view, ControllerLink& link,
                           ResponseDispatcher& dispatcher, const BuildProfile& profile)
    : m_view(view), m_link(link), m_dispatcher(dispatcher), m_profile(profile) {}

void PageCommands::run(Command command) {
    switch (command) {
        case Command::Connect:
        case Command::Close:
            return;
        case Command::ReadFlash:
            return readAllPages();
        case Command::WriteFlash:
            return writeAllPages();
        case Command::ReadBasic:
            return readPage(Page::Basic);
        case Command::WriteBasic:
            return writePage(Page::Basic);
        case Command::ReadPedalAssist:
            return readPage(Page::PedalAssist);
        case Command::WritePedalAssist:
            return writePage(Page::PedalAssist);
        case Command::ReadThrottleHandle:
            return readPage(Page::ThrottleHandle);
        case Command::WriteThrottleHandle:
            return writePage(Page::ThrottleHandle);
        case Command::GetTorque:
            return readTorqueOnce();
        case Command::ContinuousGet:
            return toggleTorquePolling();
        case Command::ReadTorque:
            return readPage(Page::Torque);
        case Command::WriteTorque:
            return writePage(Page::Torque);
    }
}

void PageCommands::readPage(Page page) {
    if (!m_profile.hasPage(page)) return;
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    sendReadRequest(m_view, m_link, static_cast<std::uint8_t>(blockCode(page)));
}

void PageCommands::writePage(Page page) {
    switch (page) {
        case Page::Basic:
            return write(Checks::Basic, PendingOperation::Write, page);
        case Page::PedalAssist:
            return write(Checks::PedalAssist, PendingOperation::Write, page);
        case Page::ThrottleHandle:
            return write(Checks::ThrottleHandle, PendingOperation::Write, page);
        case Page::Torque:
            return write(Checks::Torque, PendingOperation::Write, page);
    }
}

void PageCommands::readAllPages() {
    m_dispatcher.setPendingOperation(PendingOperation::FlashRead);
    sendReadRequest(m_view, m_link, BlockBasic);
}

void PageCommands::writeAllPages() {
    write(Checks::WriteFlash, PendingOperation::FlashWrite, Page::Basic);
}

void PageCommands::readTorqueOnce() {
    if (!m_profile.hasTorqueMonitor) return;
    readMonitor();
    m_view.setMonitorTimer(false);
}

void PageCommands::toggleTorquePolling() {
    if (!m_profile.hasTorqueMonitor) return;
    const auto commands = monitorToggleOrder(m_profile);
    if (m_view.monitorTimerActive()) {
        m_view.setMonitorTimer(false);
        m_view.setCommandCaption(Command::ContinuousGet, std::string(kContinuousGetCaption));
        m_view.setCommandsEnabled(commands, true);
    } else {
        // The first request leaves at the first tick.
        m_view.setMonitorTimer(true);
        m_view.setCommandsEnabled(commands, false);
    }
}

void PageCommands::onMonitorTick() {
    if (!m_profile.hasTorqueMonitor) return;
    readMonitor();
    m_blinkFlag = m_blinkFlag == 0 ? 1 : 0;
    m_view.setCommandCaption(Command::ContinuousGet,
                             m_blinkFlag == 1 ? std::string(kContinuousGetCaption) : std::string());
}

void PageCommands::abandonPendingOperation() { m_dispatcher.abandonPendingOperation(); }

void PageCommands::readMonitor() {
    m_dispatcher.setPendingOperation(PendingOperation::Read);
    sendReadRequest(m_view, m_link, BlockTorqueMonitor);
}

void PageCommands::write(Checks checks, PendingOperation operation, Page page) {
    if (!m_profile.hasPage(page) || !passes(checks)) return;
    const PendingOperation before = m_dispatcher.pendingOperation();
    m_dispatcher.setPendingOperation(operation);
    auto error = sendBlock(m_view, m_link, page);
    if (!error) return;
    // A value the wire field cannot carry, or a list with nothing picked, is refused like a
    // failed check: nothing was sent, so the pending operation stays what it was. It is put back
    // before the box, which lets events run while it is open. A text that is not an integer
    // ends the command with the value already stored.
    if (error->kind != FieldError::Kind::NotAnInteger) m_dispatcher.setPendingOperation(before);
    showFieldError(m_view, *error);
}

bool PageCommands::passes(Checks checks) {
    std::span<const EntryCheck> rows;
    switch (checks) {
        case Checks::Basic:
            rows = kBasicChecks;
            break;
        case Checks::PedalAssist:
            rows = kPedalAssistChecks;
            break;
        case Checks::ThrottleHandle:
            rows = kThrottleHandleChecks;
            break;
        case Checks::Torque:
            rows = kTorqueChecks;
            break;
        case Checks::WriteFlash:
            rows = kWriteFlashChecks;
            break;
    }
    const ParameterSet values = m_view.parameters();
    for (const EntryCheck& check : rows) {
        const std::string& text = values.at(check.page, check.key).text;
        const std::optional<int> value = toInt32(text);
        if (!value) {
            m_view.errorBox(notAnIntegerMessage(text));
            return false;
        }
        const int highest = check.highest.value_or(m_dispatcher.maxCurrent());
        if (*value > highest || (check.lowest && *value < *check.lowest)) {
            m_view.prompt(std::string(check.message));
            return false;
        }
    }
    return true;
}

}  // namespace ambrel
