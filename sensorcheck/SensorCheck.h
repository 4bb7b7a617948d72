#pragma once

// The verdicts of the guided torque-sensor check. Each step is measured for a few seconds with
// the torque monitor's samples and judged against the Torque page's settings (as the controller
// reported them) and the shop's tolerances:
//  - rest: the mean of "TqVoltate(mV):" within the rest tolerance of Base Voltage, its spread
//    within the shop's largest, every sample inside the Error Voltage band;
//  - load: the peak risen at least the shop's minimum above the rest mean (Base Voltage when rest
//    was not measured), every sample inside the band;
//  - speed signal: "SpeedSignalACC:" counted up, and the duty cycle of "LevelHTime(ms):" and
//    "LevelLTime(ms):" inside the shop's band.
// A step without samples gets no verdict. Every figure is kept, so the technician judges too.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/ControllerResponses.h"
#include "sensorcheck/CheckSettings.h"
#include "sensorcheck/SensorSettings.h"

namespace ambrel {

enum class CheckStep { Rest, Load, Speed };
inline constexpr CheckStep kCheckSteps[] = {CheckStep::Rest, CheckStep::Load, CheckStep::Speed};

enum class StepVerdict { Pass, Fail, NoSamples };

// A monitor sample and when it arrived, in milliseconds from the step's start.
struct CheckSample {
    std::int64_t ms = 0;
    TorqueSample sample;
};

struct StepFigures {
    int samples = 0;
    // "TqVoltate(mV):" over the step, the mean rounded to whole millivolts.
    int meanMv = 0;
    int lowestMv = 0;
    int highestMv = 0;
    int spreadMv = 0;
    int outsideBand = 0;     // samples outside the Error Voltage band
    int firstOutsideMv = 0;  // the first of them
    // Load: the reference the rise is measured from, and the rise of the peak above it.
    int referenceMv = 0;
    bool referenceIsRest = false;  // the rest step's mean; otherwise Base Voltage
    int riseMv = 0;
    // Speed signal: pulses counted (SpeedSignalACC from the first sample to the last, across
    // its 16-bit wrap), whether SpeedSigLevel changed, and the mean duty cycle of the samples
    // that reported pulse times, in whole percent.
    int pulses = 0;
    bool levelChanged = false;
    std::optional<int> dutyPercent;
};

struct StepResult {
    CheckStep step = CheckStep::Rest;
    StepVerdict verdict = StepVerdict::NoSamples;
    StepFigures figures;
    QStringList reasons;  // one sentence each, with the figures it judged
    QString next;         // what to look at next
    std::vector<CheckSample> trace;
};

StepResult judgeRest(std::span<const CheckSample> samples, const SensorSettings& settings,
                     const CheckTolerances& tolerances);
// restMean: the rest step's mean of this check, when it was measured.
StepResult judgeLoad(std::span<const CheckSample> samples, std::optional<int> restMean,
                     const SensorSettings& settings, const CheckTolerances& tolerances);
StepResult judgeSpeed(std::span<const CheckSample> samples, const CheckTolerances& tolerances);

// The step's verdict from its samples; restMean is used by the load step only.
StepResult judgeStep(CheckStep step, std::span<const CheckSample> samples,
                     std::optional<int> restMean, const SensorSettings& settings,
                     const CheckTolerances& tolerances);

// The verdict of the whole check: Fail when a step failed, else NoSamples when a step had none,
// else Pass.
StepVerdict overallVerdict(std::span<const StepResult> results);

}  // namespace ambrel
