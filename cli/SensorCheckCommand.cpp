/*
 * Runs the torque sensor check from the command line. It connects, reads the Torque page for the
 * sensor's base and error voltages, and then, for each chosen step, prompts, samples the torque
 * monitor twice a second for the step's seconds and judges the samples. The Rest step's mean
 * voltage, once it had samples, is passed to judgeStep for the steps after it. The connection, the
 * page read and each step's note go to the VisitRecording. Results print as text after each step,
 * or as one JSON document at the end, and the overall verdict becomes the exit code.
 */
#include "cli/SensorCheckCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cli/CommandController.h"
#include "cli/HistoryRecording.h"
#include "cli/StandardInput.h"
#include "cli/StopSignal.h"
#include "protocol/ControllerResponses.h"
#include "sensorcheck/SensorCheck.h"
#include "sensorcheck/StepTexts.h"

namespace ambrel::cli {

namespace {

// The window's monitor timer: the check samples as "Continuous Get" does.
constexpr int kSampleIntervalMs = 500;

// Flushed at once, so standard output keeps its order with the prompts and messages on standard
// error.
void print(const QString& text) {
    std::fputs(text.toStdString().c_str(), stdout);
    std::fflush(stdout);
}

ExitCode fail(const Messages& messages, const Failure& failure) {
    messages.error(failure.message);
    return failure.code;
}

// Keeps the order of kCheckSteps whatever order the names were given in, and takes each step at
// most once. No names means every step; a name that matches no step's option name adds nothing.
std::vector<CheckStep> chosenSteps(const CommandLine& line) {
    std::vector<CheckStep> steps;
    for (CheckStep step : kCheckSteps)
        if (line.sensorSteps.empty() ||
            std::find(line.sensorSteps.begin(), line.sensorSteps.end(),
                      stepOptionName(step).toStdString()) != line.sensorSteps.end())
            steps.push_back(step);
    return steps;
}

// The step's samples: one every 500 ms for its seconds (two a second, the first at once); a
// sample that does not come is left out.
std::optional<Failure> measure(Controller& controller, int seconds,
                               std::vector<CheckSample>& samples, const Messages& messages) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto next = start;
    // Makes seconds * 1000 / 500 requests: 5 s gives 10, sent at 0, 500, and so on up to 4500 ms
    // from the start. Zero seconds gives none.
    for (int request = 0; request < seconds * 1000 / kSampleIntervalMs; ++request) {
        // Waits in 10 ms sleeps, so a stop signal is seen within about 10 ms. The stop is checked
        // only between requests, not during one.
        if (request > 0) {
            while (Clock::now() < next && !stopRequested()) QThread::msleep(10);
            if (stopRequested()) return Failure{ExitCode::Interrupted, "stopped by a signal"};
        }
        // Deadlines advance from the start, not from each response, so a slow response does not
        // push later samples back. A response that takes longer than 500 ms makes the next request
        // go at once.
        next += std::chrono::milliseconds(kSampleIntervalMs);
        Bytes payload;
        if (auto failure = controller.session().readMonitor(payload)) {
            // Only a missing or refused answer skips the sample; any other failure ends the check.
            if (failure->code != ExitCode::NoAnswer && failure->code != ExitCode::Refused)
                return failure;
            messages.warning("sample skipped: " + failure->message);
            continue;
        }
        // ms runs from the step's start to the arrival of this response, so skipped samples leave
        // gaps in the times.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        samples.push_back({ms.count(), decodeTorqueSample(payload)});
    }
    return std::nullopt;
}

QJsonObject sampleJson(const CheckSample& entry) {
    const TorqueSample& s = entry.sample;
    return {{QStringLiteral("ms"), static_cast<qint64>(entry.ms)},
            {QStringLiteral("SpeedSignalACC"), s.speedSignalAcc},
            {QStringLiteral("SpeedSigLevel"), s.speedSignalLevel},
            {QStringLiteral("LevelHTime"), s.levelHighTime},
            {QStringLiteral("LevelLTime"), s.levelLowTime},
            {QStringLiteral("TqVoltate"), s.torqueVoltage}};
}

QJsonObject resultJson(const StepResult& result) {
    const StepFigures& f = result.figures;
    QJsonObject figures{{QStringLiteral("samples"), f.samples}};
    // A step without samples reports only its sample count. The Speed step gives pulse figures,
    // with dutyPercent null when there is none; the other steps give millivolt figures, and Load
    // adds its reference and rise.
    if (result.verdict != StepVerdict::NoSamples) {
        if (result.step == CheckStep::Speed) {
            figures.insert(QStringLiteral("pulses"), f.pulses);
            figures.insert(QStringLiteral("levelChanged"), f.levelChanged);
            figures.insert(QStringLiteral("dutyPercent"),
                           f.dutyPercent ? QJsonValue(*f.dutyPercent) : QJsonValue());
        } else {
            figures.insert(QStringLiteral("meanMv"), f.meanMv);
            figures.insert(QStringLiteral("lowestMv"), f.lowestMv);
            figures.insert(QStringLiteral("highestMv"), f.highestMv);
            figures.insert(QStringLiteral("spreadMv"), f.spreadMv);
            figures.insert(QStringLiteral("outsideBand"), f.outsideBand);
        }
        if (result.step == CheckStep::Load) {
            figures.insert(QStringLiteral("referenceMv"), f.referenceMv);
            figures.insert(QStringLiteral("referenceIsRest"), f.referenceIsRest);
            figures.insert(QStringLiteral("riseMv"), f.riseMv);
        }
    }
    QJsonArray samples;
    for (const CheckSample& entry : result.trace) samples.append(sampleJson(entry));
    return {{QStringLiteral("step"), stepOptionName(result.step)},
            {QStringLiteral("verdict"), verdictOptionName(result.verdict)},
            {QStringLiteral("reasons"), QJsonArray::fromStringList(result.reasons)},
            {QStringLiteral("next"), result.next},
            {QStringLiteral("figures"), figures},
            {QStringLiteral("samples"), samples}};
}

// In the text form, the step and verdict go on one line, then each reason, each figure line and
// the advice, each indented by two spaces.
QString resultText(const StepResult& result) {
    QString text = stepOptionName(result.step) + QStringLiteral(": ") +
                   verdictText(result.verdict) + QLatin1Char('\n');
    for (const QString& reason : result.reasons) text += QStringLiteral("  ") + reason + '\n';
    for (const QString& figure : figureLines(result)) text += QStringLiteral("  ") + figure + '\n';
    if (!result.next.isEmpty()) text += QStringLiteral("  next: ") + result.next + '\n';
    return text;
}

}  // namespace

ExitCode runSensorCheck(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    const QString program =
        QString::fromUtf8(controller.profile().programName.data(),
                          static_cast<qsizetype>(controller.profile().programName.size()));
    // --seconds, when given, sets the same duration for the rest, load and speed steps, over the
    // loaded tolerances.
    CheckTolerances tolerances = loadCheckTolerances(program);
    if (line.sensorSeconds)
        tolerances.restSeconds = tolerances.loadSeconds = tolerances.speedSeconds =
            *line.sensorSeconds;

    // Nothing is recorded in the visit before the controller answers.
    if (auto failure = controller.connect()) return fail(messages, *failure);
    VisitRecording visit(line, controller.profile(), messages);
    visit.begin(controller.info(), controller.device(), controller.profile().switchSpeed);
    ParameterSet values;
    messages.progress("Reading Torque");
    if (auto failure = controller.readPages({Page::Torque}, values))
        return fail(messages, *failure);
    visit.read(values, {Page::Torque}, QStringLiteral("Read"));
    const auto settings = sensorSettings(values);
    // Without numeric base and error voltages the steps cannot be judged, so the check ends with
    // Refused before any step.
    if (!settings)
        return fail(messages, Failure{ExitCode::Refused,
                                      "the Torque page's Base Voltage and "
                                      "Error Voltage are no numbers"});
    if (!line.json) print(QStringLiteral("torque page: ") + settingsText(*settings) + '\n');

    const std::vector<CheckStep> steps = chosenSteps(line);
    // A terminal on standard input means a person who sets up each step and presses Enter.
    // Otherwise the steps follow each other without waiting, and the prompt is only progress.
    const bool person = standardInputIsTerminal();
    std::vector<StepResult> results;
    std::optional<int> restMean;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CheckStep step = steps[i];
        const QString prompt = QStringLiteral("step %1 of %2, %3: %4")
                                   .arg(i + 1)
                                   .arg(steps.size())
                                   .arg(stepName(step).toLower(), stepPrompt(step, tolerances));
        if (person) {
            std::fputs(
                ("ambrel-cli: " + prompt + ". Press Enter to start.\n").toStdString().c_str(),
                stderr);
            std::fflush(stderr);
            // Input ending or a stop signal during the wait ends the check with Interrupted, after
            // closing the session and without an error message.
            if (!waitForEnter()) {
                controller.session().close();
                return ExitCode::Interrupted;
            }
        } else {
            messages.progress(prompt.toStdString());
        }
        std::vector<CheckSample> samples;
        if (auto failure = measure(controller, stepSeconds(step, tolerances), samples, messages)) {
            controller.session().close();
            return fail(messages, *failure);
        }
        StepResult result = judgeStep(step, samples, restMean, *settings, tolerances);
        // A passed step's advice is to go on with the step after it; where this run does not
        // take that step next, there is nothing to go on with.
        if (result.verdict == StepVerdict::Pass && step != CheckStep::Speed) {
            const auto following = static_cast<CheckStep>(static_cast<int>(step) + 1);
            if (i + 1 >= steps.size() || steps[i + 1] != following) result.next.clear();
        }
        // Only a Rest step with samples supplies the mean; without one, later steps are judged
        // with no rest mean.
        if (step == CheckStep::Rest && result.verdict != StepVerdict::NoSamples)
            restMean = result.figures.meanMv;
        if (!line.json) print(resultText(result));
        results.push_back(std::move(result));
    }
    controller.session().close();

    const StepVerdict verdict = overallVerdict(results);
    for (const StepResult& result : results) visit.note(historyNote(result));
    if (line.json) {
        QJsonArray stepArray;
        for (const StepResult& result : results) stepArray.append(resultJson(result));
        const QJsonObject tolerancesJson{
            {QStringLiteral("restToleranceMv"), tolerances.restToleranceMv},
            {QStringLiteral("restSpreadMv"), tolerances.restSpreadMv},
            {QStringLiteral("minimumRiseMv"), tolerances.minimumRiseMv},
            {QStringLiteral("dutyMinPercent"), tolerances.dutyMinPercent},
            {QStringLiteral("dutyMaxPercent"), tolerances.dutyMaxPercent}};
        const QJsonObject document{{QStringLiteral("baseVoltageMv"), settings->baseVoltageMv},
                                   {QStringLiteral("errorMinMv"), settings->errorMinMv},
                                   {QStringLiteral("errorMaxMv"), settings->errorMaxMv},
                                   {QStringLiteral("tolerances"), tolerancesJson},
                                   {QStringLiteral("verdict"), verdictOptionName(verdict)},
                                   {QStringLiteral("steps"), stepArray}};
        print(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    }
    // Pass maps to Success, Fail to Differences and NoSamples to NoAnswer. The return after the
    // switch only serves values outside the enum.
    switch (verdict) {
        case StepVerdict::Pass:
            return ExitCode::Success;
        case StepVerdict::Fail:
            return ExitCode::Differences;
        case StepVerdict::NoSamples:
            return ExitCode::NoAnswer;
    }
    return ExitCode::Success;
}

}  // namespace ambrel::cli
