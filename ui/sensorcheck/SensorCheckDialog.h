#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "files/TorqueHistory.h"
#include "ui/sensorcheck/SensorCheckSources.h"

class QLabel;
class QPushButton;

namespace ambrel {

class TorqueChart;

// "Torque Sensor Check": three steps, each started by the technician and measured for the shop's
// seconds with the monitor's own polling: its prompt, its live trace (the torque chart), its
// figures, PASS or FAIL with the reasons, and what to look at next. The settings judged are the
// controller's last reported Torque page; when they are unknown the dialog says so and offers the
// read. It never polls while "Continuous Get" does.
class SensorCheckDialog final : public QDialog {
    Q_OBJECT

public:
    SensorCheckDialog(SensorCheckSources sources, QWidget* parent = nullptr);
    ~SensorCheckDialog() override;

    // Starts a step's measurement (its button); refused with a line when it cannot run.
    void startStep(CheckStep step);
    // A monitor sample the window showed; taken while a step measures.
    void sampleArrived(const TimedTorqueSample& sample);
    // The link went down: a running step ends with what it has.
    void linkDown();
    // The Torque page's settings may have changed (a read, a write).
    void refreshSettings();

    bool measuring() const { return m_running.has_value(); }
    const std::vector<StepResult>& results() const { return m_results; }
    QPushButton* startButton(CheckStep step) const;
    QPushButton* readButton() const { return m_read; }
    QLabel* settingsLabel() const { return m_settings; }
    QLabel* promptLabel() const { return m_prompt; }
    QLabel* verdictLabel(CheckStep step) const;
    QLabel* figuresLabel() const { return m_figures; }
    QLabel* reasonLabel() const { return m_reason; }
    QLabel* nextLabel() const { return m_next; }
    TorqueChart* chart() const { return m_chart; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finishStep();
    void showResult(const StepResult& result);
    void setStepsEnabled(bool enabled);

    SensorCheckSources m_sources;
    QLabel* m_settings;
    QPushButton* m_read;
    std::array<QPushButton*, 3> m_start{};
    std::array<QLabel*, 3> m_verdicts{};
    QLabel* m_prompt;
    TorqueChart* m_chart;
    QLabel* m_figures;
    QLabel* m_reason;
    QLabel* m_next;
    QTimer m_stepTimer;
    std::optional<CheckStep> m_running;
    QDateTime m_stepStart;
    TorqueHistory::Samples m_trace;
    CheckTolerances m_tolerances;
    std::vector<StepResult> m_results;
};

}  // namespace ambrel
