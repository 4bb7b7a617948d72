#pragma once

// The words of the sensor check: the steps' names and prompts, the verdicts, and the figures as a
// technician reads them.

#include <QString>
#include <QStringList>

#include "sensorcheck/SensorCheck.h"

namespace ambrel {

QString stepName(CheckStep step);        // "At rest", "Under load", "Speed signal"
QString stepOptionName(CheckStep step);  // "rest", "load", "speed": options and JSON
std::optional<CheckStep> stepFromOptionName(const QString& name);
// What the technician does during the step: "Do not touch the pedals".
QString stepPrompt(CheckStep step, const CheckTolerances& tolerances);
int stepSeconds(CheckStep step, const CheckTolerances& tolerances);
QString verdictText(StepVerdict verdict);        // "PASS", "FAIL", "no samples"
QString verdictOptionName(StepVerdict verdict);  // "pass", "fail", "no-samples": JSON
// The step's figures, one "name: value" line each, as the window and the report show them.
QStringList figureLines(const StepResult& result);
// Base Voltage and the band, for the check's header.
QString settingsText(const SensorSettings& settings);
// One step for the service history: "Torque sensor check: rest PASS; Samples: 40; Mean: …",
// then the reasons.
QString historyNote(const StepResult& result);

}  // namespace ambrel
