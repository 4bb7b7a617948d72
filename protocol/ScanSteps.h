#pragma once

// The baud scan's steps without a port or a clock: which candidate speed comes next, what a
// position of the "Bandrate:" list stands for, and the order of one baud-switch request's steps,
// each carried out by the link that runs the scan.

#include <cstdint>
#include <span>

#include "protocol/BuildProfile.h"

namespace ambrel {

// The position the scan tries after `current` (-1: nothing selected): the next one, and after
// the last the first; the same position again when the profile's scan does not advance.
int nextScanPosition(const BuildProfile& profile, int current);
// Speed of a "Bandrate:" position in bit/s, 0 when there is no such position.
int speedAtPosition(const BuildProfile& profile, int position);

// What the scan asks of its link, one step at a time.
class ScanStepLink {
public:
    // A blocking pause of the thread that runs the scan.
    virtual void scanPause(int milliseconds) = 0;
    // The baud-switch request, going out at `candidateSpeed` (the line's speed when the request's
    // steps began); false when it could not be sent.
    virtual bool sendScanRequest(std::span<const std::uint8_t> request, int candidateSpeed) = 0;
    virtual int scanLineSpeed() const = 0;
    // The line at another speed; a request sent before leaves at the speed it was sent at.
    virtual void setScanLineSpeed(int speed) = 0;
    virtual void selectScanPosition(int position) = 0;
    // The scan timer: the next tick after `milliseconds`; stopping it cancels the tick.
    virtual void startScanTimer(int milliseconds) = 0;
    virtual void stopScanTimer() = 0;

protected:
    ~ScanStepLink() = default;
};

// One baud-switch request: pause kBaudSwitchPauseMs, send the request for the switch speed,
// pause kBaudSwitchPauseMs again, move the line to the switch speed, start the timer for the
// profile's scan interval. False when the request could not be sent: the steps after it do not
// run.
bool runBaudSwitch(const BuildProfile& profile, ScanStepLink& link);
// One tick of the scan timer at `position` (-1: nothing selected): the next candidate speed when
// the profile's scan advances, the timer stopped, then runBaudSwitch.
bool runScanTick(const BuildProfile& profile, int position, ScanStepLink& link);

}  // namespace ambrel
