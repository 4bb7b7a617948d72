#include "CommandButtons.h"

#include <algorithm>
#include <optional>
#include <span>

namespace ambrel {

namespace {

struct Button {
    std::string_view control;
    std::optional<Page> page = std::nullopt;  // the page the button belongs to, if any
    bool monitor = false;                     // "Get" and "Continuous Get"
};

constexpr Button kConnect{"BitBtn1"};
constexpr Button kClose{"BitBtn11"};
constexpr Button kReadFlash{"BitBtn2"};
constexpr Button kWriteFlash{"BitBtn3"};
constexpr Button kBasicWrite{"BitBtn4", Page::Basic};
constexpr Button kBasicRead{"BitBtn5", Page::Basic};
constexpr Button kPedalRead{"BitBtn6", Page::PedalAssist};
constexpr Button kPedalWrite{"BitBtn7", Page::PedalAssist};
constexpr Button kThrottleRead{"BitBtn8", Page::ThrottleHandle};
constexpr Button kThrottleWrite{"BitBtn9", Page::ThrottleHandle};
constexpr Button kGet{"BitBtn12", Page::Torque, true};
constexpr Button kContinuousGet{"BitBtn13", Page::Torque, true};
constexpr Button kTorqueRead{"BitBtn14", Page::Torque};
constexpr Button kTorqueWrite{"BitBtn15", Page::Torque};

// The identity response enables and "Close" disables the same buttons in the same order.
constexpr Button kIdentityOrder[] = {kClose,      kThrottleWrite, kThrottleRead,  kPedalWrite,
                                     kPedalRead,  kBasicRead,     kBasicWrite,    kWriteFlash,
                                     kReadFlash,  kGet,           kContinuousGet, kTorqueRead,
                                     kTorqueWrite};

// "Continuous Get" itself stays enabled: it is the one way to stop the polling.
constexpr Button kMonitorOrder[] = {
    kClose,      kThrottleWrite, kThrottleRead, kPedalWrite,  kPedalRead, kBasicRead, kBasicWrite,
    kWriteFlash, kReadFlash,     kTorqueRead,   kTorqueWrite, kConnect,   kGet};

bool present(const Button& button, const BuildProfile& profile) {
    if (button.monitor && !profile.hasTorqueMonitor) return false;
    if (button.page &&
        std::find(profile.pages.begin(), profile.pages.end(), *button.page) == profile.pages.end())
        return false;
    return true;
}

std::vector<std::string_view> filtered(std::span<const Button> buttons,
                                       const BuildProfile& profile) {
    std::vector<std::string_view> controls;
    for (const Button& button : buttons)
        if (present(button, profile)) controls.push_back(button.control);
    return controls;
}

}  // namespace

std::vector<std::string_view> identityEnableOrder(const BuildProfile& profile) {
    return filtered(kIdentityOrder, profile);
}

std::vector<std::string_view> closeDisableOrder(const BuildProfile& profile) {
    return filtered(kIdentityOrder, profile);
}

std::vector<std::string_view> monitorToggleOrder(const BuildProfile& profile) {
    return filtered(kMonitorOrder, profile);
}

}  // namespace ambrel
