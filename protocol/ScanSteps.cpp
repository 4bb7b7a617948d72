/*
 * Steps of the baud scan, each carried out through a ScanStepLink so that they run without a real
 * port or timer. A tick first picks the next candidate speed when the profile advances and stops
 * the timer. runBaudSwitch then sends the switch request at the candidate speed, moves the line to
 * the switch speed and restarts the timer.
 */
#include "protocol/ScanSteps.h"

#include <optional>

#include "protocol/BlockCodec.h"
#include "protocol/Frames.h"
#include "protocol/SendOperations.h"

namespace ambrel {

int nextScanPosition(const BuildProfile& profile, int current) {
    if (!profile.scanAdvancesSpeed) return current;
    const int last = static_cast<int>(profile.speedItems.size()) - 1;
    // With three speeds, -1 or 2 goes to 0, 0 to 1 and 1 to 2.
    return (current < 0 || current >= last) ? 0 : current + 1;
}

int speedAtPosition(const BuildProfile& profile, int position) {
    if (position < 0 || position >= static_cast<int>(profile.speedItems.size())) return 0;
    // A list entry that is not a number gives 0, just like a position outside the list.
    return toInt32(profile.speedItems[position]).value_or(0);
}

bool runBaudSwitch(const BuildProfile& profile, ScanStepLink& link) {
    const Bytes request = BaudSwitchRequest(profile.switchSpeed);
    // The candidate is read before the pauses, so the request goes out at the speed the steps
    // began with.
    const int candidate = link.scanLineSpeed();
    link.scanPause(kBaudSwitchPauseMs);
    if (!link.sendScanRequest(request, candidate)) return false;
    link.scanPause(kBaudSwitchPauseMs);
    // The line changes speed only after the request has gone and the second pause has passed.
    link.setScanLineSpeed(profile.switchSpeed);
    link.startScanTimer(profile.scanIntervalMs);
    return true;
}

bool runScanTick(const BuildProfile& profile, int position, ScanStepLink& link) {
    if (profile.scanAdvancesSpeed) {
        const int next = nextScanPosition(profile, position);
        link.selectScanPosition(next);
        link.setScanLineSpeed(speedAtPosition(profile, next));
    }
    // The timer is stopped before the blocking steps; runBaudSwitch starts it again only when the
    // send succeeds.
    link.stopScanTimer();
    return runBaudSwitch(profile, link);
}

}  // namespace ambrel
