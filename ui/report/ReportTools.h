#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "files/TorqueHistory.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterModel.h"
#include "protocol/ParameterSet.h"
#include "report/ServiceReport.h"

class QAction;
class QMainWindow;
class QMenu;

namespace ambrel {

class MessageBoxes;
class ReportDialog;

// "File" > "Service Report…" of the main window, and the controller's values at the first Read
// Flash of each connection, which the report compares with. The dialog is built when first
// opened and kept for the window's life. The values are the model's; nothing here sends anything
// to the controller.
class ReportTools final : public QObject, private ParameterModel::Listener {
    Q_OBJECT

public:
    // The torque log's samples; none without the torque monitor.
    using TorqueSamples = std::function<TorqueHistory::Samples()>;
    using SensorCheckResults = std::function<std::vector<StepResult>()>;

    // Adds the item to the end of the file menu.
    ReportTools(QMainWindow& window, QMenu* fileMenu, const ParameterModel& model,
                TorqueSamples torque, MessageBoxes& boxes);
    // The torque-sensor check's results of this run, for its section of the report.
    void setSensorCheck(SensorCheckResults results) { m_sensorCheck = std::move(results); }
    ~ReportTools() override;

    // Null until first opened.
    ReportDialog* dialog() const;

    // "Service Report…": opens the dialog, or brings it to the front.
    void openReport();

    // A controller has answered Connect: a new connection, whose values before the service are
    // not known until its first Read Flash, and a new job in the report's header.
    void controllerIdentified(const ControllerInfo& info, const QString& port, int speed);
    // A Read Flash has completed: its values are the "before" of this connection if none are yet.
    void readFlashCompleted();
    // The window's values changed: the preview follows while the dialog is open.
    void windowChanged();

    // The report of what the window holds now, without the header.
    ServiceReport windowReport() const;

private:
    void fieldsChanged(std::span<const ParameterField* const> fields) override;

    QMainWindow& m_window;
    const ParameterModel& m_model;
    TorqueSamples m_torque;
    SensorCheckResults m_sensorCheck;
    MessageBoxes& m_boxes;
    QAction* m_action;
    QPointer<ReportDialog> m_dialog;
    std::optional<ControllerInfo> m_controller;
    QString m_port;
    int m_speed = 0;
    std::optional<ParameterSet> m_before;
    QDateTime m_beforeTaken;
};

}  // namespace ambrel
