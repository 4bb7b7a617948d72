/*
 * Runs a three-step check of the torque sensor. Each Start button polls the monitor for the step's
 * length, collects the timed samples into a trace drawn on the chart, and then judges them against
 * the Torque page's settings and any earlier at-rest mean. m_running holds the step being
 * measured, and every entry point checks it. startStep refuses a second step, sampleArrived drops
 * samples outside a step, and finishStep, linkDown, closeEvent and the destructor stop the polling
 * only while a step is on. Results are kept one per step, in step order, and passed to the
 * sources' callbacks after each step.
 */
#include "ui/sensorcheck/SensorCheckDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "sensorcheck/StepTexts.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/WindowPlacement.h"
#include "ui/torque/TorqueChart.h"

namespace ambrel {

namespace {

// Besides pacing the chart, this sets the early-sample cutoff in sampleArrived: 500 * 4 / 5 = 400
// ms.
constexpr std::chrono::milliseconds kSampleInterval{500};

// The value indexes m_start, m_verdicts and the captions array alike, so each CheckStep value must
// fall within their three slots.
int indexOf(CheckStep step) { return static_cast<int>(step); }

// A label that a keyboard user can reach with Tab and a screen reader reads by its name.
QLabel* readableLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

}  // namespace

SensorCheckDialog::SensorCheckDialog(SensorCheckSources sources, QWidget* parent)
    : QDialog(parent),
      m_sources(std::move(sources)),
      m_settings(readableLabel(tr("Torque page settings"), this)),
      m_read(new QPushButton(tr("&Read Torque Page"), this)),
      m_prompt(readableLabel(tr("Step"), this)),
      m_chart(new TorqueChart(this)),
      m_figures(readableLabel(tr("Figures"), this)),
      m_reason(readableLabel(tr("Verdict and reasons"), this)),
      m_next(readableLabel(tr("What to look at next"), this)) {
    setObjectName(ambrel::objectName(NamedWidget::SensorCheckDialog));
    setWindowTitle(tr("Torque Sensor Check"));
    // The steps, the trace and the figures scroll inside the dialog where a small screen or a large
    // font leaves no room for them; Close stays in sight below them.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->addWidget(m_settings, 1);
    top->addWidget(m_read);
    layout->addLayout(top);
    connect(m_read, &QPushButton::clicked, this, [this] {
        if (m_sources.readTorquePage) m_sources.readTorquePage();
    });

    auto* steps = new QGridLayout;
    // QT_TR_NOOP only marks the captions; tr(captions[i]) translates them, in the same order as
    // the CheckStep values.
    const char* captions[] = {QT_TR_NOOP("Start &1: At rest"), QT_TR_NOOP("Start &2: Under load"),
                              QT_TR_NOOP("Start &3: Speed signal")};
    for (CheckStep step : kCheckSteps) {
        const int i = indexOf(step);
        m_start[i] = new QPushButton(tr(captions[i]), this);
        m_verdicts[i] = readableLabel(tr("%1 verdict").arg(stepName(step)), this);
        m_verdicts[i]->setText(tr("not measured"));
        steps->addWidget(m_start[i], i, 0);
        steps->addWidget(m_verdicts[i], i, 1);
        connect(m_start[i], &QPushButton::clicked, this, [this, step] { startStep(step); });
    }
    steps->setColumnStretch(1, 1);
    layout->addLayout(steps);

    QFont large = m_prompt->font();
    large.setBold(true);
    m_prompt->setFont(large);
    m_prompt->setText(tr("Start a step when the bike is ready."));
    layout->addWidget(m_prompt);

    m_chart->setSampleInterval(kSampleInterval);
    m_chart->setMinimumSize(420, 200);
    layout->addWidget(m_chart, 1);

    auto* results = new QHBoxLayout;
    results->addWidget(m_figures, 1);
    results->addWidget(m_reason, 2);
    layout->addLayout(results);
    layout->addWidget(m_next);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    outer->addWidget(buttons);

    // Fires once after the step's seconds and judges whatever samples arrived by then.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &SensorCheckDialog::finishStep);
    refreshSettings();
    fitFirstSize(*this, QSize(820, 620));
}

SensorCheckDialog::~SensorCheckDialog() {
    // finishStep cannot run after destruction, so polling that is still on is turned off here.
    if (m_running && m_sources.setPolling) m_sources.setPolling(false);
}

QPushButton* SensorCheckDialog::startButton(CheckStep step) const { return m_start[indexOf(step)]; }

QLabel* SensorCheckDialog::verdictLabel(CheckStep step) const { return m_verdicts[indexOf(step)]; }

void SensorCheckDialog::refreshSettings() {
    // With no settings callback, the settings count as unknown.
    const auto settings = m_sources.settings ? m_sources.settings() : std::nullopt;
    if (settings)
        m_settings->setText(
            tr("Torque page, as the controller last reported it: %1").arg(settingsText(*settings)));
    else
        m_settings->setText(
            tr("The Torque page's Base Voltage and Error Voltage are not known: "
               "read the page first."));
}

void SensorCheckDialog::startStep(CheckStep step) {
    if (m_running) return;
    if (m_sources.continuousGetPolling && m_sources.continuousGetPolling()) {
        m_prompt->setText(tr("Stop \"Continuous Get\" first: the check polls the monitor itself."));
        return;
    }
    refreshSettings();
    // The Speed step is the only one that can start without the Torque page's settings; finishStep
    // then judges it with default SensorSettings.
    if (step != CheckStep::Speed && !(m_sources.settings && m_sources.settings())) {
        m_prompt->setText(
            tr("The check needs the Torque page's settings: press \"Read Torque Page\"."));
        m_read->setFocus();
        return;
    }
    // Tolerances are read once per step and kept, so the step's length, prompt and judgment all
    // use the same values.
    m_tolerances = m_sources.tolerances ? m_sources.tolerances() : CheckTolerances{};
    const int seconds = stepSeconds(step, m_tolerances);
    m_running = step;
    m_trace.clear();
    m_stepStart = QDateTime::currentDateTime();
    // The chart is drawn empty with its end at start + seconds, so the axis spans the whole step.
    // For example, 10 s gives a 10000 ms timer and an end 10 s after m_stepStart.
    m_chart->setShownSpan(std::chrono::seconds(seconds));
    m_chart->showSamples(TorqueSampleRange(m_trace.cbegin(), m_trace.cend()),
                         m_stepStart.addSecs(seconds));
    setStepsEnabled(false);
    m_verdicts[indexOf(step)]->setText(tr("measuring"));
    m_figures->clear();
    m_reason->clear();
    m_next->clear();
    m_prompt->setText(tr("%1: %2. Measuring for %n s.", nullptr, seconds)
                          .arg(stepName(step), stepPrompt(step, m_tolerances)));
    if (m_sources.setPolling) m_sources.setPolling(true);
    m_stepTimer.start(seconds * 1000);
}

void SensorCheckDialog::sampleArrived(const TimedTorqueSample& sample) {
    if (!m_running) return;
    // The step's first request leaves at the polling's first tick: a sample before it answers a
    // request from before the step (the end of the step before, a "Get").
    if (m_stepStart.msecsTo(sample.time) < kSampleInterval.count() * 4 / 5) return;
    m_trace.push_back(sample);
    m_chart->showSamples(TorqueSampleRange(m_trace.cbegin(), m_trace.cend()),
                         m_stepStart.addSecs(stepSeconds(*m_running, m_tolerances)));
}

void SensorCheckDialog::linkDown() {
    // A lost link ends the step early and judges the samples gathered so far, unlike Close, which
    // discards them.
    if (m_running) finishStep();
}

void SensorCheckDialog::finishStep() {
    if (!m_running) return;
    m_stepTimer.stop();
    const CheckStep step = *m_running;
    // The step is cleared and polling stopped before judging, so a sample arriving meanwhile is
    // ignored.
    m_running.reset();
    if (m_sources.setPolling) m_sources.setPolling(false);
    setStepsEnabled(true);

    std::vector<CheckSample> samples;
    // Sample times become milliseconds since the step started.
    for (const TimedTorqueSample& entry : m_trace)
        samples.push_back({m_stepStart.msecsTo(entry.time), entry.sample});
    std::optional<int> restMean;
    // m_results holds at most one Rest result; when its verdict is NoSamples, it gives no mean.
    for (const StepResult& earlier : m_results)
        if (earlier.step == CheckStep::Rest && earlier.verdict != StepVerdict::NoSamples)
            restMean = earlier.figures.meanMv;
    const auto settings = m_sources.settings ? m_sources.settings() : std::nullopt;
    StepResult result =
        judgeStep(step, samples, restMean, settings.value_or(SensorSettings{}), m_tolerances);
    showResult(result);
    if (m_sources.stepChecked) m_sources.stepChecked(result);

    // A step measured again replaces its earlier result; the results stay in step order.
    std::erase_if(m_results, [step](const StepResult& r) { return r.step == step; });
    m_results.push_back(std::move(result));
    // The sort keeps step order after a re-measured step is appended at the end.
    std::sort(m_results.begin(), m_results.end(),
              [](const StepResult& a, const StepResult& b) { return a.step < b.step; });
    if (m_sources.checked) m_sources.checked(m_results);
}

void SensorCheckDialog::showResult(const StepResult& result) {
    const QString verdict = verdictText(result.verdict);
    m_verdicts[indexOf(result.step)]->setText(verdict);
    m_prompt->setText(tr("%1: %2").arg(stepName(result.step), verdict));
    m_figures->setText(figureLines(result).join(QLatin1Char('\n')));
    m_reason->setText(verdict + QStringLiteral(": ") + result.reasons.join(QStringLiteral("; ")));
    m_next->setText(tr("Next: %1").arg(result.next));
    // Focus moves to the verdict, so a keyboard or screen-reader user lands on the result.
    m_verdicts[indexOf(result.step)]->setFocus();
}

void SensorCheckDialog::setStepsEnabled(bool enabled) {
    for (QPushButton* button : m_start) button->setEnabled(enabled);
    // Read Torque Page is locked together with the Start buttons while a step measures.
    m_read->setEnabled(enabled);
}

void SensorCheckDialog::closeEvent(QCloseEvent* event) {
    // A step cut short is no verdict: the polling stops and the step is as before.
    if (m_running) {
        m_stepTimer.stop();
        m_verdicts[indexOf(*m_running)]->setText(tr("not measured"));
        m_running.reset();
        if (m_sources.setPolling) m_sources.setPolling(false);
        setStepsEnabled(true);
    }
    QDialog::closeEvent(event);
}

}  // namespace ambrel
