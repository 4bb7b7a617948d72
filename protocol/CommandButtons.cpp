#include "protocol/CommandButtons.h"

#include <span>

#include "protocol/PageTable.h"

namespace ambrel {

namespace {

// A page's buttons are left out with the page (the page table says whose they are), the
// monitor's without the torque monitor.
struct Button {
    Command command;
    bool monitor = false;  // "Get" and "Continuous Get"
};

constexpr Button kConnect{Command::Connect};
constexpr Button kClose{Command::Close};
constexpr Button kReadFlash{Command::ReadFlash};
constexpr Button kWriteFlash{Command::WriteFlash};
constexpr Button kBasicWrite{Command::WriteBasic};
constexpr Button kBasicRead{Command::ReadBasic};
constexpr Button kPedalRead{Command::ReadPedalAssist};
constexpr Button kPedalWrite{Command::WritePedalAssist};
constexpr Button kThrottleRead{Command::ReadThrottleHandle};
constexpr Button kThrottleWrite{Command::WriteThrottleHandle};
constexpr Button kGet{Command::GetTorque, true};
constexpr Button kContinuousGet{Command::ContinuousGet, true};
constexpr Button kTorqueRead{Command::ReadTorque};
constexpr Button kTorqueWrite{Command::WriteTorque};

// The identity response enables and "Close" disables the same buttons in the same order.
constexpr Button kIdentityOrder[] = {kClose,      kThrottleWrite, kThrottleRead,  kPedalWrite,
                                     kPedalRead,  kBasicRead,     kBasicWrite,    kWriteFlash,
                                     kReadFlash,  kGet,           kContinuousGet, kTorqueRead,
                                     kTorqueWrite};

// "Continuous Get" itself stays enabled: it is the one way to stop the polling.
constexpr Button kMonitorOrder[] = {
    kClose,      kThrottleWrite, kThrottleRead, kPedalWrite,  kPedalRead, kBasicRead, kBasicWrite,
    kWriteFlash, kReadFlash,     kTorqueRead,   kTorqueWrite, kConnect,   kGet};

// The programs have always disabled the buttons at start-up in these groups, with the pages
// filled in between: a start-up file's values reach each page while its buttons are off.
constexpr Command kStartupFirst[] = {Command::ReadBasic, Command::WriteBasic, Command::WriteFlash,
                                     Command::ReadFlash};
constexpr Command kStartupBeforePedalAssist[] = {Command::WritePedalAssist,
                                                 Command::ReadPedalAssist};
constexpr Command kStartupBeforeThrottleHandle[] = {Command::ReadThrottleHandle,
                                                    Command::WriteThrottleHandle};
constexpr Command kStartupLast[] = {Command::GetTorque, Command::ContinuousGet, Command::ReadTorque,
                                    Command::WriteTorque, Command::Close};

constexpr Button kSelectedWriteOrder[] = {kConnect,    kThrottleWrite, kThrottleRead,  kPedalWrite,
                                          kPedalRead,  kBasicRead,     kBasicWrite,    kWriteFlash,
                                          kReadFlash,  kGet,           kContinuousGet, kTorqueRead,
                                          kTorqueWrite};

bool present(const Button& button, const BuildProfile& profile) {
    if (button.monitor && !profile.hasTorqueMonitor) return false;
    const PageRow* row = pageRowOf(button.command);
    if (row && !profile.hasPage(row->page)) return false;
    return true;
}

std::vector<Command> filtered(std::span<const Button> buttons, const BuildProfile& profile) {
    std::vector<Command> commands;
    for (const Button& button : buttons)
        if (present(button, profile)) commands.push_back(button.command);
    return commands;
}

}  // namespace

std::vector<Command> identityEnableOrder(const BuildProfile& profile) {
    return filtered(kIdentityOrder, profile);
}

std::vector<Command> closeDisableOrder(const BuildProfile& profile) {
    return filtered(kIdentityOrder, profile);
}

std::span<const Command> startupDisableGroup(int group) {
    static constexpr std::span<const Command> kGroups[] = {
        kStartupFirst, kStartupBeforePedalAssist, kStartupBeforeThrottleHandle, kStartupLast};
    return kGroups[group];
}

std::vector<Command> monitorToggleOrder(const BuildProfile& profile) {
    return filtered(kMonitorOrder, profile);
}

std::vector<Command> selectedWriteOrder(const BuildProfile& profile) {
    return filtered(kSelectedWriteOrder, profile);
}

}  // namespace ambrel
