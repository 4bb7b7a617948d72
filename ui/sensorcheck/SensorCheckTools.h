#pragma once

#include <QObject>
#include <QPointer>

#include "files/TorqueHistory.h"
#include "ui/sensorcheck/SensorCheckSources.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class SensorCheckDialog;

// "Tools" > "Torque Sensor Check…": enabled once the controller answered, the dialog built when
// first opened, beside the main window. The window hands it every monitor sample it shows.
class SensorCheckTools final : public QObject {
    Q_OBJECT

public:
    // Adds the item to the window's "Tools" menu, made right after `after` when there is none.
    SensorCheckTools(QMainWindow& window, QMenu* after, SensorCheckSources sources);
    ~SensorCheckTools() override;

    QAction* checkAction() const { return m_action; }
    // Null until first opened.
    SensorCheckDialog* dialog() const;
    void openCheck();
    // The steps measured so far, in step order; empty before the check was first opened.
    std::vector<StepResult> results() const;

    void connected();
    // Close, or the device gone: a running step ends with what it has.
    void linkDown();
    void sampleArrived(const TimedTorqueSample& sample);
    // The controller reported the Torque page, or values of it.
    void torqueReported();

private:
    SensorCheckSources m_sources;
    QAction* m_action;
    QPointer<SensorCheckDialog> m_dialog;
    std::vector<StepResult> m_results;
};

}  // namespace ambrel
