#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class TorqueChartDialog;
class TorqueLog;
struct TorqueSample;

// The main window's "Tools" menu with "Torque Chart…", and the torque log behind it, which takes
// every sample the window shows from the window's start. The chart window is built when it is
// first opened, as a window of its own beside the main one (either can be in front), and lives
// as long as the main window.
class TorqueTools final : public QObject {
    Q_OBJECT

public:
    // Puts "Tools" into the window's menu bar right after `after`. The monitor polls every
    // sampleInterval.
    TorqueTools(QMainWindow& window, QMenu* after, std::chrono::milliseconds sampleInterval);
    // Takes the chart window with it: the window reads the log.
    ~TorqueTools() override;

    TorqueLog& log() const { return *m_log; }
    QMenu* menu() const { return m_menu; }
    QAction* chartAction() const { return m_chartAction; }
    // Null until the chart was first opened.
    TorqueChartDialog* chartDialog() const;

    // "Torque Chart…": opens the chart window, or brings it to the front.
    void openChart();

private:
    TorqueLog* m_log;
    QMenu* m_menu;
    QAction* m_chartAction;
    QPointer<TorqueChartDialog> m_chartDialog;
};

}  // namespace ambrel
