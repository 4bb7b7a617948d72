#include "CommandButtons.h"

#include <optional>
#include <span>

namespace ambrel {

namespace {

struct Button {
    Command command;
    std::optional<Page> page = std::nullopt;  // the page the button belongs to, if any
    bool monitor = false;                     // "Get" and "Continuous Get"
};

constexpr Button kConnect{Command::Connect};
constexpr Button kClose{Command::Close};
constexpr Button kReadFlash{Command::ReadFlash};
constexpr Button kWriteFlash{Command::WriteFlash};
constexpr Button kBasicWrite{Command::WriteBasic, Page::Basic};
constexpr Button kBasicRead{Command::ReadBasic, Page::Basic};
constexpr Button kPedalRead{Command::ReadPedalAssist, Page::PedalAssist};
constexpr Button kPedalWrite{Command::WritePedalAssist, Page::PedalAssist};
constexpr Button kThrottleRead{Command::ReadThrottleHandle, Page::ThrottleHandle};
constexpr Button kThrottleWrite{Command::WriteThrottleHandle, Page::ThrottleHandle};
constexpr Button kGet{Command::GetTorque, Page::Torque, true};
constexpr Button kContinuousGet{Command::ContinuousGet, Page::Torque, true};
constexpr Button kTorqueRead{Command::ReadTorque, Page::Torque};
constexpr Button kTorqueWrite{Command::WriteTorque, Page::Torque};

// The identity response enables and "Close" disables the same buttons in the same order.
constexpr Button kIdentityOrder[] = {kClose,      kThrottleWrite, kThrottleRead,  kPedalWrite,
                                     kPedalRead,  kBasicRead,     kBasicWrite,    kWriteFlash,
                                     kReadFlash,  kGet,           kContinuousGet, kTorqueRead,
                                     kTorqueWrite};

// "Continuous Get" itself stays enabled: it is the one way to stop the polling.
constexpr Button kMonitorOrder[] = {
    kClose,      kThrottleWrite, kThrottleRead, kPedalWrite,  kPedalRead, kBasicRead, kBasicWrite,
    kWriteFlash, kReadFlash,     kTorqueRead,   kTorqueWrite, kConnect,   kGet};

constexpr Button kSelectedWriteOrder[] = {kConnect,    kThrottleWrite, kThrottleRead,  kPedalWrite,
                                          kPedalRead,  kBasicRead,     kBasicWrite,    kWriteFlash,
                                          kReadFlash,  kGet,           kContinuousGet, kTorqueRead,
                                          kTorqueWrite};

bool present(const Button& button, const BuildProfile& profile) {
    if (button.monitor && !profile.hasTorqueMonitor) return false;
    if (button.page && !profile.hasPage(*button.page)) return false;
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

std::vector<Command> monitorToggleOrder(const BuildProfile& profile) {
    return filtered(kMonitorOrder, profile);
}

std::vector<Command> selectedWriteOrder(const BuildProfile& profile) {
    return filtered(kSelectedWriteOrder, profile);
}

}  // namespace ambrel
