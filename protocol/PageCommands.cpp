#include "PageCommands.h"

#include <algorithm>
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

constexpr std::string_view kContinuousGet = "BitBtn13";
constexpr std::string_view kContinuousGetCaption = "Continuous Get";

}  // namespace

PageCommands::PageCommands(ControllerWindow& window, ResponseDispatcher& dispatcher,
                           const BuildProfile& profile)
    : m_window(window), m_dispatcher(dispatcher), m_profile(profile) {}

void PageCommands::BitBtn5Click() { read(Page::Basic); }
void PageCommands::BitBtn4Click() { write(Checks::Basic, OpWrite, Page::Basic); }
void PageCommands::BitBtn6Click() { read(Page::PedalAssist); }
void PageCommands::BitBtn7Click() { write(Checks::PedalAssist, OpWrite, Page::PedalAssist); }
void PageCommands::BitBtn8Click() { read(Page::ThrottleHandle); }
void PageCommands::BitBtn9Click() { write(Checks::ThrottleHandle, OpWrite, Page::ThrottleHandle); }
void PageCommands::BitBtn14Click() { read(Page::Torque); }
void PageCommands::BitBtn15Click() { write(Checks::Torque, OpWrite, Page::Torque); }

void PageCommands::BitBtn2Click() {
    m_dispatcher.setPendingOp(OpFlashRead);
    SendReadRequest(m_window, BlockBasic);
}

void PageCommands::BitBtn3Click() { write(Checks::WriteFlash, OpFlashWrite, Page::Basic); }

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

void PageCommands::write(Checks checks, PendingOp op, Page page) {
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
    const ParameterSet values = m_window.parameters();
    for (const EntryCheck& check : rows) {
        const std::string& text = values.at(check.page, check.key).text;
        const std::optional<int> value = toInt32(text);
        if (!value) {
            m_window.errorBox(notAnIntegerMessage(text));
            return false;
        }
        const int highest = check.highest.value_or(m_dispatcher.maxCurrent());
        if (*value > highest || (check.lowest && *value < *check.lowest)) {
            m_window.prompt(std::string(check.message));
            return false;
        }
    }
    return true;
}

bool PageCommands::hasPage(Page page) const {
    return std::find(m_profile.pages.begin(), m_profile.pages.end(), page) != m_profile.pages.end();
}

}  // namespace ambrel
