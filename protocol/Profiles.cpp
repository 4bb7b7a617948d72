/*
 * Builds the two build profiles as function-local statics, each made once on first call and
 * returned by reference for the rest of the run, which lets holders such as ParameterModel and
 * ResponseDispatcher keep a const reference to them.
 */
#include "protocol/Profiles.h"

namespace ambrel {

const BuildProfile& ambrelProfile() {
    // Four pages with checksums checked; Torque is both the start page and the last chain page,
    // and because hasTorqueMonitor is set, a flash read ends with a monitor reading after Torque.
    static const BuildProfile profile{
        .programName = "Ambrel",
        .versionLabel = "Vezozerezi Diziz V2.0",
        .pages = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque},
        .startPage = Page::Torque,
        .speedItems = {"1200", "9600", "19200", "38400", "115200"},
        .prefixDeviceName = true,
        .switchSpeed = 9600,
        .scanIntervalMs = 200,
        .scanAdvancesSpeed = true,
        .verifyChecksums = true,
        .lastChainPage = Page::Torque,
        .hasTorqueMonitor = true,
        .useLegacyFileDefaults = false,
        .readsStartupFile = false,
        .webLink = WebLinkStyle::ShellOpen,
    };
    return profile;
}

const BuildProfile& legacyProfile() {
    // The speed list has one item, so after an identity response ResponseDispatcher skips
    // selecting speed position 1 and leaves the list as it is.
    static const BuildProfile profile{
        .programName = "Ambrel-legacy",
        .versionLabel = "Vezozerezi Diziz V1.0",
        .pages = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle},
        .startPage = Page::Basic,
        .speedItems = {"1200"},
        .prefixDeviceName = false,
        .switchSpeed = 1200,
        .scanIntervalMs = 500,
        .scanAdvancesSpeed = false,
        .verifyChecksums = false,
        .lastChainPage = Page::ThrottleHandle,
        .hasTorqueMonitor = false,
        .useLegacyFileDefaults = true,
        .readsStartupFile = true,
        .webLink = WebLinkStyle::BrowserAutomation,
    };
    return profile;
}

}  // namespace ambrel
