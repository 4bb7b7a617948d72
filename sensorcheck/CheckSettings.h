#pragma once

// The shop's settings of the checks, kept in the user's settings of the program beside the shop's
// details: the torque-sensor check's tolerances, how long each step measures and what drives the
// speed signal. Every default is stated here; none hides in the check.

#include <QString>

#include "protocol/SpeedLimit.h"

namespace ambrel {

// What turns the speed sensor's magnet on this shop's bikes: the step's prompt follows it.
enum class SpeedSignalSource { Cranks, Wheel };

struct CheckTolerances {
    int restToleranceMv = 80;  // the rest mean may lie this far from Base Voltage
    int restSpreadMv = 100;    // highest minus lowest reading at rest, at most
    int minimumRiseMv = 300;   // under load the peak rises at least this far above rest
    int dutyMinPercent = 20;   // the speed signal's high time of a period, from ...
    int dutyMaxPercent = 80;   // ... to (inclusive)
    int restSeconds = 3;       // how long each step measures
    int loadSeconds = 3;
    int speedSeconds = 5;
    SpeedSignalSource speedSource = SpeedSignalSource::Cranks;

    bool operator==(const CheckTolerances&) const = default;
};

// One setting of CheckTolerances, for the message that refuses it where it is typed.
enum class ToleranceSetting {
    RestTolerance,
    RestSpread,
    MinimumRise,
    DutyMin,
    DutyMax,
    RestSeconds,
    LoadSeconds,
    SpeedSeconds,
};

inline constexpr int kLongestStepSeconds = 60;

// Why the setting's value in these tolerances makes no sense (negative, a rise of nothing, a duty
// band narrower than one percent or outside 0 to 100 %, a step of no time or over a minute);
// empty when it is good.
QString toleranceProblem(const CheckTolerances& tolerances, ToleranceSetting setting);
// The first problem of all settings; empty when all are good.
QString toleranceProblem(const CheckTolerances& tolerances);

// The settings of one program ("Ambrel", "Ambrel-legacy"); a stored value that makes no sense
// falls back to its default.
CheckTolerances loadCheckTolerances(const QString& program);
void saveCheckTolerances(const QString& program, const CheckTolerances& tolerances);

// The class of the shop's bikes, against whose speed limit every write is checked; "not set" (the
// default) checks nothing.
BikeClass loadBikeClass(const QString& program);
// "EU pedelec (25 km/h)", "US class 1 (20 mph, 32 km/h)", "not set": as the shop chooses it.
QString bikeClassName(BikeClass bikeClass);
void saveBikeClass(const QString& program, BikeClass bikeClass);

}  // namespace ambrel
