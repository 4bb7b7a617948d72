/*
 * Provides the texts for steps and verdicts: translated display names under the "SensorCheck"
 * context, and fixed lowercase option names that are not translated. It also builds step prompts
 * and durations from the tolerances, and the figure lines and one-line history note of a
 * StepResult. stepFromOptionName accepts only names that stepOptionName produces, so the option
 * names work as stable identifiers independent of the language.
 */
#include "sensorcheck/StepTexts.h"

#include <QCoreApplication>

namespace ambrel {

namespace {

QString text(const char* source) { return QCoreApplication::translate("SensorCheck", source); }

}  // namespace

QString stepName(CheckStep step) {
    switch (step) {
        case CheckStep::Rest:
            return text("At rest");
        case CheckStep::Load:
            return text("Under load");
        case CheckStep::Speed:
            return text("Speed signal");
    }
    return {};
}

QString stepOptionName(CheckStep step) {
    switch (step) {
        case CheckStep::Rest:
            return QStringLiteral("rest");
        case CheckStep::Load:
            return QStringLiteral("load");
        case CheckStep::Speed:
            return QStringLiteral("speed");
    }
    return {};
}

// Searches the three steps for an exact, case-sensitive match; any other name gives nullopt.
std::optional<CheckStep> stepFromOptionName(const QString& name) {
    for (CheckStep step : kCheckSteps)
        if (stepOptionName(step) == name) return step;
    return std::nullopt;
}

// Only the load and speed prompts state a duration; the rest prompt does not. The speed prompt
// follows the shop's speed source.
QString stepPrompt(CheckStep step, const CheckTolerances& tolerances) {
    switch (step) {
        case CheckStep::Rest:
            return text("Do not touch the pedals");
        case CheckStep::Load:
            return text("Stand on the pedal, crank forward, for %1 s").arg(tolerances.loadSeconds);
        case CheckStep::Speed:
            return (tolerances.speedSource == SpeedSignalSource::Wheel
                        ? text("Lift the driven wheel and turn it for %1 s")
                        : text("Turn the cranks for %1 s"))
                .arg(tolerances.speedSeconds);
    }
    return {};
}

// Returns 0 for a CheckStep value outside the named cases.
int stepSeconds(CheckStep step, const CheckTolerances& tolerances) {
    switch (step) {
        case CheckStep::Rest:
            return tolerances.restSeconds;
        case CheckStep::Load:
            return tolerances.loadSeconds;
        case CheckStep::Speed:
            return tolerances.speedSeconds;
    }
    return 0;
}

QString verdictText(StepVerdict verdict) {
    switch (verdict) {
        case StepVerdict::Pass:
            return text("PASS");
        case StepVerdict::Fail:
            return text("FAIL");
        case StepVerdict::NoSamples:
            return text("no samples");
    }
    return {};
}

QString verdictOptionName(StepVerdict verdict) {
    switch (verdict) {
        case StepVerdict::Pass:
            return QStringLiteral("pass");
        case StepVerdict::Fail:
            return QStringLiteral("fail");
        case StepVerdict::NoSamples:
            return QStringLiteral("no-samples");
    }
    return {};
}

QStringList figureLines(const StepResult& result) {
    const StepFigures& f = result.figures;
    QStringList lines;
    lines << text("Samples: %1").arg(f.samples);
    // A NoSamples result gets only its sample count, since none of its other figures were
    // computed.
    if (result.verdict == StepVerdict::NoSamples) return lines;
    switch (result.step) {
        case CheckStep::Rest:
            lines << text("Mean: %1 mV").arg(f.meanMv)
                  << text("Spread: %1 mV (%2 to %3 mV)")
                         .arg(f.spreadMv)
                         .arg(f.lowestMv)
                         .arg(f.highestMv)
                  << text("Outside the band: %1").arg(f.outsideBand);
            break;
        case CheckStep::Load:
            lines << text("Peak: %1 mV").arg(f.highestMv)
                  << (f.referenceIsRest ? text("Rise above the rest mean: %1 mV")
                                        : text("Rise above Base Voltage: %1 mV"))
                         .arg(f.riseMv)
                  << text("Outside the band: %1").arg(f.outsideBand);
            break;
        case CheckStep::Speed:
            lines << text("Pulses: %1").arg(f.pulses)
                  << (f.levelChanged ? text("SpeedSigLevel: changed")
                                     : text("SpeedSigLevel: did not change"))
                  << (f.dutyPercent ? text("Duty cycle: %1 %").arg(*f.dutyPercent)
                                    : text("Duty cycle: not reported"));
            break;
    }
    return lines;
}

QString settingsText(const SensorSettings& settings) {
    return text("Base Voltage %1 mV; Error Voltage band %2 to %3 mV")
        .arg(settings.baseVoltageMv)
        .arg(settings.errorMinMv)
        .arg(settings.errorMaxMv);
}

// The prefix and the option name are fixed text, while the verdict and figures are translated. The
// figure lines come first, then the reasons, all joined by "; ", as in "Torque sensor check: rest
// PASS; Samples: 30; Mean: 752 mV; …".
QString historyNote(const StepResult& result) {
    QStringList parts = figureLines(result);
    parts += result.reasons;
    return QStringLiteral("Torque sensor check: ") + stepOptionName(result.step) +
           QLatin1Char(' ') + verdictText(result.verdict) + QStringLiteral("; ") +
           parts.join(QStringLiteral("; "));
}

}  // namespace ambrel
