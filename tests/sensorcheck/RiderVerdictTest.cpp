// The virtual controller's rider profiles and sensor faults, sampled as the monitor polls them,
// get the verdicts a technician expects of such a bike.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/ControllerResponses.h"
#include "protocol/Frames.h"
#include "sensorcheck/SensorCheck.h"
#include "sim/ControllerModel.h"

namespace ambrel {
namespace {

using sim::RiderProfile;

// Expected outcome of one rider case: the verdicts of the rest, load and speed steps, all run in
// turn on one model, and a text that must appear in the reasons or next advice of the first
// failing step. An empty reason is contained in any string, so it holds even when no step fails.
struct RiderCase {
    const char* name;
    const char* fault;  // a sensor fault, or empty
    StepVerdict rest;
    StepVerdict load;
    StepVerdict speed;
    const char* reason;  // part of a reason of the first failing step
};

class RiderVerdicts : public ::testing::TestWithParam<RiderCase> {};

// Samples every 500 ms for the step's seconds, the profile chosen at the step's start.
std::vector<CheckSample> measure(sim::ControllerModel& model, RiderProfile profile, double& nowMs,
                                 int seconds) {
    // The profile is set at the step's start time, and every sample is taken at an offset from
    // that same time.
    model.setRider(profile, nowMs);
    std::vector<CheckSample> samples;
    // ms runs 0, 500, … up to seconds*1000 inclusive, so a 3-second step gives 7 samples and a
    // 5-second step 11; each CheckSample stores its offset within the step, not the model time.
    for (int ms = 0; ms <= seconds * 1000; ms += 500) {
        const Bytes payload = model.tqSample(nowMs + ms);
        samples.push_back({ms, decodeTorqueSample(payload)});
    }
    // Moves one poll interval past the last sample so the next step starts after it: rest starting
    // at 1000 with 3 s leaves nowMs at 4500, where load begins.
    nowMs += seconds * 1000 + 500;
    return samples;
}

TEST_P(RiderVerdicts, eachStepJudgedAsTheBikeIs) {
    const RiderCase& row = GetParam();
    sim::ControllerModel model;
    // An empty fault string leaves the model without sensor faults; a non-empty one must parse or
    // the case stops.
    if (*row.fault) {
        sim::SensorFaults faults;
        ASSERT_TRUE(sim::parseSensorFault(row.fault, faults));
        model.setSensorFaults(faults);
    }
    // The band comes from the model's own torque block through sensorBand, so the verdicts follow
    // whatever the model holds; the Offset and OutOfBand reasons quote Base Voltage 750 mV and a
    // 200 to 4800 mV band taken from it.
    const auto band = sim::sensorBand(model.block(BlockTorque));
    const SensorSettings settings{band.baseVoltageMv, band.errorMinMv, band.errorMaxMv};
    const CheckTolerances tolerances;
    double nowMs = 1000;

    const StepResult rest =
        judgeRest(measure(model, RiderProfile::Rest, nowMs, 3), settings, tolerances);
    // Load is judged against the rest step's mean, so a fault that shifts the rest reading also
    // moves the reference for the rise.
    const StepResult load = judgeLoad(measure(model, RiderProfile::Load, nowMs, 3),
                                      rest.figures.meanMv, settings, tolerances);
    const StepResult speed =
        judgeSpeed(measure(model, RiderProfile::Turning, nowMs, 5), tolerances);

    EXPECT_EQ(rest.verdict, row.rest) << rest.reasons.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(load.verdict, row.load) << load.reasons.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(speed.verdict, row.speed) << speed.reasons.join(QLatin1Char('|')).toStdString();
    // Stays empty when no step fails, which only an empty row.reason can match.
    QString reasons;
    for (const StepResult* result : {&rest, &load, &speed})
        if (result->verdict == StepVerdict::Fail) {
            // The first failing step's reasons and its next text are joined with '|' into one
            // string, so row.reason may come from either.
            reasons = result->reasons.join(QLatin1Char('|')) + QLatin1Char('|') + result->next;
            break;
        }
    EXPECT_TRUE(reasons.contains(QString::fromUtf8(row.reason))) << reasons.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ProfilesAndFaults, RiderVerdicts,
    ::testing::Values(RiderCase{"Sound", "", StepVerdict::Pass, StepVerdict::Pass,
                                StepVerdict::Pass, ""},
                      RiderCase{"Stuck", "stuck", StepVerdict::Pass, StepVerdict::Fail,
                                StepVerdict::Pass, "stuck"},
                      RiderCase{"Noisy", "noisy", StepVerdict::Fail, StepVerdict::Pass,
                                StepVerdict::Pass, "The reading wanders at rest"},
                      RiderCase{"Offset", "offset", StepVerdict::Fail, StepVerdict::Pass,
                                StepVerdict::Pass, "mV above Base Voltage 750 mV; tolerance 80 mV"},
                      RiderCase{"OutOfBand", "out-of-band", StepVerdict::Fail, StepVerdict::Fail,
                                StepVerdict::Pass,
                                "outside the Error Voltage band 200 to 4800 mV, the first 4900 mV"},
                      RiderCase{"NoSpeedPulses", "no-pulses", StepVerdict::Pass, StepVerdict::Pass,
                                StepVerdict::Fail, "0 pulses counted"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel
