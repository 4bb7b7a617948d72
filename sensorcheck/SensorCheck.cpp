/*
 * Judges each step of the torque-sensor check from the samples captured during that step. Rest and
 * load share voltageFigures, which gives the mean, the extremes and the count of samples outside
 * the band, and they share bandReason. The speed step instead counts pulses from the signal
 * accumulator and averages the duty cycle. Each judge copies the samples into the trace and fills
 * the figures, one reason sentence per criterion and a verdict. It also picks a single next-action
 * text, choosing the first failing criterion in a fixed priority. judgeStep dispatches by step,
 * and overallVerdict folds all the step results into one.
 */
#include "sensorcheck/SensorCheck.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ambrel {

namespace {

QString text(const char* source) { return QCoreApplication::translate("SensorCheck", source); }
// A count in a sentence: one text for exactly one, another for every other count, each
// translated with the count so that a language with more plural forms has them.
QString counted(int n, const char* one, const char* many) {
    // Passing n to translate replaces %n with the count and lets a translation pick the matching
    // plural form; the remaining %1..%3 are filled by the caller with arg.
    return QCoreApplication::translate("SensorCheck", n == 1 ? one : many, nullptr, n);
}

// lround rounds halves away from zero: a sum of 1001 over 2 samples gives 501, and -1001 over 2
// gives -501. Callers must pass a count above zero.
int roundedMean(long long sum, int count) {
    return static_cast<int>(std::lround(static_cast<double>(sum) / count));
}

// Mean, lowest, highest and the band of "TqVoltate(mV):".
void voltageFigures(std::span<const CheckSample> samples, const SensorSettings& settings,
                    StepFigures& figures) {
    // Requires at least one sample, because front() seeds the extremes. The sum is a long long so
    // that many millivolt readings cannot overflow an int.
    long long sum = 0;
    figures.lowestMv = samples.front().sample.torqueVoltage;
    figures.highestMv = figures.lowestMv;
    for (const CheckSample& entry : samples) {
        const int mv = entry.sample.torqueVoltage;
        sum += mv;
        figures.lowestMv = std::min(figures.lowestMv, mv);
        figures.highestMv = std::max(figures.highestMv, mv);
        // Every sample outside the band is counted, but the post-increment compares with 0 only
        // for the first one, so firstOutsideMv keeps the first. With a band of 500..4000 and
        // readings 800, 4200, 4300, outsideBand is 2 and firstOutsideMv is 4200.
        if (!settings.insideBand(mv) && figures.outsideBand++ == 0) figures.firstOutsideMv = mv;
    }
    figures.samples = static_cast<int>(samples.size());
    figures.meanMv = roundedMean(sum, figures.samples);
    figures.spreadMv = figures.highestMv - figures.lowestMv;
}

QString bandReason(const StepFigures& figures, const SensorSettings& settings) {
    if (figures.outsideBand == 0)
        return text("every sample is inside the Error Voltage band %1 to %2 mV")
            .arg(settings.errorMinMv)
            .arg(settings.errorMaxMv);
    return counted(figures.outsideBand,
                   QT_TRANSLATE_N_NOOP("SensorCheck",
                                       "%n sample outside the Error Voltage band "
                                       "%1 to %2 mV, the first %3 mV"),
                   QT_TRANSLATE_N_NOOP("SensorCheck",
                                       "%n samples outside the Error Voltage band "
                                       "%1 to %2 mV, the first %3 mV"))
        .arg(settings.errorMinMv)
        .arg(settings.errorMaxMv)
        .arg(figures.firstOutsideMv);
}

QString noSamplesNext() {
    return text(
        "Too few samples arrived: check that the controller is switched on and its "
        "cable plugged in, then start the step again.");
}

// Used by rest and load for an empty span and by speed for fewer than two samples; the reason
// tells "no samples" from a single sample. All other figures stay zero.
StepResult noSamples(CheckStep step, std::span<const CheckSample> samples) {
    StepResult result;
    result.step = step;
    result.verdict = StepVerdict::NoSamples;
    result.figures.samples = static_cast<int>(samples.size());
    result.trace.assign(samples.begin(), samples.end());
    result.reasons << (samples.empty() ? text("no samples")
                                       : text("only one sample: the pulses cannot be counted"));
    result.next = noSamplesNext();
    return result;
}

}  // namespace

StepResult judgeRest(std::span<const CheckSample> samples, const SensorSettings& settings,
                     const CheckTolerances& tolerances) {
    if (samples.empty()) return noSamples(CheckStep::Rest, samples);
    StepResult result;
    result.step = CheckStep::Rest;
    result.trace.assign(samples.begin(), samples.end());
    StepFigures& f = result.figures;
    voltageFigures(samples, settings, f);

    // The offset is signed, and the tolerance test is inclusive. With Base Voltage 750 and
    // tolerance 80, a mean of 830 passes and 831 fails.
    const int offset = f.meanMv - settings.baseVoltageMv;
    const bool nearBase = std::abs(offset) <= tolerances.restToleranceMv;
    const bool quiet = f.spreadMv <= tolerances.restSpreadMv;
    const bool inBand = f.outsideBand == 0;

    // The sentence is chosen by the sign of the offset so that the figure shown is always
    // positive.
    if (offset > 0)
        result.reasons << text("rest %1 mV is %2 mV above Base Voltage %3 mV; tolerance %4 mV")
                              .arg(f.meanMv)
                              .arg(offset)
                              .arg(settings.baseVoltageMv)
                              .arg(tolerances.restToleranceMv);
    else if (offset < 0)
        result.reasons << text("rest %1 mV is %2 mV below Base Voltage %3 mV; tolerance %4 mV")
                              .arg(f.meanMv)
                              .arg(-offset)
                              .arg(settings.baseVoltageMv)
                              .arg(tolerances.restToleranceMv);
    else
        result.reasons << text("rest %1 mV is Base Voltage exactly; tolerance %2 mV")
                              .arg(f.meanMv)
                              .arg(tolerances.restToleranceMv);
    result.reasons << text("spread %1 mV (%2 to %3 mV); largest %4 mV")
                          .arg(f.spreadMv)
                          .arg(f.lowestMv)
                          .arg(f.highestMv)
                          .arg(tolerances.restSpreadMv);
    result.reasons << bandReason(f, settings);

    result.verdict = nearBase && quiet && inBand ? StepVerdict::Pass : StepVerdict::Fail;
    // Only one piece of advice is given, in this priority: a band fault first, then a noisy
    // reading, then a rest reading away from Base Voltage.
    if (!inBand)
        result.next = text(
            "A reading outside the Error Voltage band is a fault to the "
            "controller: check the sensor's plug and cable for a loose contact "
            "or a short, and its supply.");
    else if (!quiet)
        result.next = text(
            "The reading wanders at rest: check the sensor's cable, its screen "
            "and ground for interference, and the plug for a loose contact.");
    else if (!nearBase)
        result.next = text(
            "Check that nothing touches the pedals or the chain, then the "
            "sensor's mounting; if the sensor is sound, its rest reading is the "
            "value for Base Voltage.");
    else
        result.next = text("Go on with the load step.");
    return result;
}

StepResult judgeLoad(std::span<const CheckSample> samples, std::optional<int> restMean,
                     const SensorSettings& settings, const CheckTolerances& tolerances) {
    if (samples.empty()) return noSamples(CheckStep::Load, samples);
    StepResult result;
    result.step = CheckStep::Load;
    result.trace.assign(samples.begin(), samples.end());
    StepFigures& f = result.figures;
    voltageFigures(samples, settings, f);
    // Without a rest mean the rise is measured from Base Voltage, and referenceIsRest records
    // which reference was used for the texts.
    f.referenceIsRest = restMean.has_value();
    f.referenceMv = restMean.value_or(settings.baseVoltageMv);
    // The rise is taken from the peak, not the mean. With a rest mean of 760 and a peak of 1100
    // the rise is 340, which passes a minimum of 300. The rise is negative when the peak stays
    // below the reference.
    f.riseMv = f.highestMv - f.referenceMv;

    const bool rose = f.riseMv >= tolerances.minimumRiseMv;
    const bool inBand = f.outsideBand == 0;
    // A peak under its reference is said to be below it, by a positive figure.
    const char* riseText =
        f.referenceIsRest
            ? (f.riseMv >= 0 ? QT_TRANSLATE_NOOP("SensorCheck",
                                                 "peak %1 mV is %2 mV above the rest mean %3 mV; "
                                                 "minimum rise %4 mV")
                             : QT_TRANSLATE_NOOP("SensorCheck",
                                                 "peak %1 mV is %2 mV below the rest mean %3 mV; "
                                                 "minimum rise %4 mV"))
            : (f.riseMv >= 0 ? QT_TRANSLATE_NOOP("SensorCheck",
                                                 "peak %1 mV is %2 mV above Base Voltage %3 mV "
                                                 "(rest not measured); minimum rise %4 mV")
                             : QT_TRANSLATE_NOOP("SensorCheck",
                                                 "peak %1 mV is %2 mV below Base Voltage %3 mV "
                                                 "(rest not measured); minimum rise %4 mV"));
    result.reasons << text(riseText)
                          .arg(f.highestMv)
                          .arg(std::abs(f.riseMv))
                          .arg(f.referenceMv)
                          .arg(tolerances.minimumRiseMv);
    result.reasons << bandReason(f, settings);

    result.verdict = rose && inBand ? StepVerdict::Pass : StepVerdict::Fail;
    if (!inBand)
        result.next = text(
            "Under load the reading left the Error Voltage band, where the "
            "controller sees a fault: check the sensor's supply and cable, and "
            "whether Error Voltage Max suits this sensor.");
    else if (!rose && f.spreadMv == 0)
        result.next = text(
                          "The reading did not move at all (%1 mV): the sensor is stuck or its "
                          "signal wire is open; check the plug, then the sensor.")
                          .arg(f.highestMv);
    else if (!rose)
        result.next = text(
            "The reading rose too little: check that the pedal was loaded while "
            "the step ran, then the sensor's mounting and cable.");
    else
        result.next = text("Go on with the speed signal step.");
    return result;
}

StepResult judgeSpeed(std::span<const CheckSample> samples, const CheckTolerances& tolerances) {
    // Two samples are the least that can be differenced to count pulses.
    if (samples.size() < 2) return noSamples(CheckStep::Speed, samples);
    StepResult result;
    result.step = CheckStep::Speed;
    result.trace.assign(samples.begin(), samples.end());
    StepFigures& f = result.figures;
    f.samples = static_cast<int>(samples.size());
    // Masking to 16 bits counts across the accumulator's wrap. A first value of 65530 and a last
    // of 4 give -65526 & 0xFFFF = 10 pulses.
    f.pulses =
        (samples.back().sample.speedSignalAcc - samples.front().sample.speedSignalAcc) & 0xFFFF;
    long long dutySum = 0;
    int timed = 0;
    for (const CheckSample& entry : samples) {
        const TorqueSample& s = entry.sample;
        // levelChanged is set when any sample's level differs from the first sample's level.
        if (s.speedSignalLevel != samples.front().sample.speedSignalLevel) f.levelChanged = true;
        const int period = s.levelHighTime + s.levelLowTime;
        // Samples without pulse times (a period of 0 or less) are left out of the duty mean and
        // are not counted in timed.
        if (period <= 0) continue;
        // With a high time of 30 and a low time of 70, this sample adds 300 tenths. The mean over
        // the timed samples is then divided by 10 and rounded, giving 30 %.
        dutySum += std::lround(1000.0 * s.levelHighTime / period);  // tenths of a percent
        ++timed;
    }
    // When no sample was timed, dutyPercent stays empty, so dutyInside is false and the step fails
    // even though pulses arrived.
    if (timed > 0)
        f.dutyPercent = static_cast<int>(std::lround(static_cast<double>(dutySum) / timed / 10.0));

    // The time span comes from the arrival times of the first and last samples and is shown with
    // one decimal.
    const double seconds = static_cast<double>(samples.back().ms - samples.front().ms) / 1000.0;
    result.reasons << counted(f.pulses,
                              QT_TRANSLATE_N_NOOP("SensorCheck", "%n pulse counted in %1 s"),
                              QT_TRANSLATE_N_NOOP("SensorCheck", "%n pulses counted in %1 s"))
                          .arg(seconds, 0, 'f', 1);
    result.reasons << (f.levelChanged ? text("SpeedSigLevel changed")
                                      : text("SpeedSigLevel did not change"));
    // Both ends of the duty band are inclusive.
    const bool dutyInside = f.dutyPercent && *f.dutyPercent >= tolerances.dutyMinPercent &&
                            *f.dutyPercent <= tolerances.dutyMaxPercent;
    if (!f.dutyPercent)
        result.reasons << text("no pulse times reported; duty cycle band %1 to %2 %")
                              .arg(tolerances.dutyMinPercent)
                              .arg(tolerances.dutyMaxPercent);
    else
        result.reasons << (dutyInside ? text("duty cycle %1 % is inside the band %2 to %3 %")
                                      : text("duty cycle %1 % is outside the band %2 to %3 %"))
                              .arg(*f.dutyPercent)
                              .arg(tolerances.dutyMinPercent)
                              .arg(tolerances.dutyMaxPercent);

    const bool pulses = f.pulses > 0;
    // levelChanged appears in the reasons but does not affect the verdict.
    result.verdict = pulses && dutyInside ? StepVerdict::Pass : StepVerdict::Fail;
    // No pulses outranks an uneven duty cycle. The advice names the wheel or the cranks according
    // to the shop's speed source.
    if (!pulses)
        result.next = tolerances.speedSource == SpeedSignalSource::Wheel
                          ? text(
                                "No speed pulses arrived: check that the wheel turned, the "
                                "magnet on the wheel, its gap to the speed sensor and the "
                                "sensor's cable.")
                          : text(
                                "No speed pulses arrived: check that the cranks turned, the "
                                "speed sensor's magnet, its gap and the sensor's cable.");
    else if (!dutyInside)
        result.next = text(
            "The pulses are uneven: check the speed sensor's gap to its magnet "
            "and the magnet's place.");
    else
        result.next = text("The speed signal is sound.");
    return result;
}

StepResult judgeStep(CheckStep step, std::span<const CheckSample> samples,
                     std::optional<int> restMean, const SensorSettings& settings,
                     const CheckTolerances& tolerances) {
    switch (step) {
        case CheckStep::Rest:
            return judgeRest(samples, settings, tolerances);
        case CheckStep::Load:
            return judgeLoad(samples, restMean, settings, tolerances);
        case CheckStep::Speed:
            return judgeSpeed(samples, tolerances);
    }
    // Reached only for a CheckStep value outside the named cases, which returns a default result
    // of Rest with NoSamples.
    return {};
}

// A Fail returns at once, so it outranks NoSamples. An empty span gives Pass.
StepVerdict overallVerdict(std::span<const StepResult> results) {
    StepVerdict verdict = StepVerdict::Pass;
    for (const StepResult& result : results) {
        if (result.verdict == StepVerdict::Fail) return StepVerdict::Fail;
        if (result.verdict == StepVerdict::NoSamples) verdict = StepVerdict::NoSamples;
    }
    return verdict;
}

}  // namespace ambrel
