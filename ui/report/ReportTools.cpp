/*
 * Adds the Service Report item to the main window's file menu and supplies the dialog with the
 * window's report. It keeps the connected controller's details and the controller's values at the
 * first Read Flash of each connection, which windowReport puts next to the model's current values.
 * The dialog is built on first open, parented to the main window and held through a QPointer.
 * Model changes (as a ParameterModel listener), controllerIdentified and readFlashCompleted all
 * end in windowChanged, which schedules a preview only while the dialog is visible.
 */
#include "ui/report/ReportTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/report/ReportDialog.h"

namespace ambrel {

ReportTools::ReportTools(QMainWindow& window, QMenu* fileMenu, const ParameterModel& model,
                         TorqueSamples torque, MessageBoxes& boxes)
    : QObject(&window),
      m_window(window),
      m_model(model),
      m_torque(std::move(torque)),
      m_boxes(boxes) {
    m_action = fileMenu->addAction(QCoreApplication::translate("ReportTools", "Service Re&port…"),
                                   this, &ReportTools::openReport);
    m_action->setObjectName(ambrel::objectName(NamedWidget::ServiceReportAction));
    // Registered for the object's whole life: the destructor removes the listener from the same
    // model.
    m_model.addListener(*this);
}

ReportTools::~ReportTools() { m_model.removeListener(*this); }

void ReportTools::fieldsChanged(std::span<const ParameterField* const>) { windowChanged(); }

ReportDialog* ReportTools::dialog() const { return m_dialog; }

void ReportTools::openReport() {
    // The program name is built from data and size, so it does not rely on a terminating null.
    if (!m_dialog)
        m_dialog = new ReportDialog(
            QString::fromUtf8(m_model.profile().programName.data(),
                              static_cast<qsizetype>(m_model.profile().programName.size())),
            [this] { return windowReport(); }, m_boxes, &m_window);
    showInFront(*m_dialog);
}

void ReportTools::controllerIdentified(const ControllerInfo& info, const QString& port, int speed) {
    m_controller = info;
    m_port = port;
    m_speed = speed;
    // A new connection forgets the old "before", so the next Read Flash takes it anew.
    m_before.reset();
    m_beforeTaken = {};
    // Only the job's fields are cleared; the shop's stay.
    if (m_dialog) m_dialog->startNewJob();
    windowChanged();
}

void ReportTools::readFlashCompleted() {
    // Only the first Read Flash of a connection sets "before"; later ones leave it as it is.
    if (!m_before) {
        m_before = m_model.controllerValues();
        m_beforeTaken = QDateTime::currentDateTime();
    }
    windowChanged();
}

void ReportTools::windowChanged() {
    // A hidden dialog is not scheduled; its showEvent redraws on opening.
    if (m_dialog && m_dialog->isVisible()) m_dialog->schedulePreview();
}

ServiceReport ReportTools::windowReport() const {
    const BuildProfile& profile = m_model.profile();
    ServiceReport report;
    report.created = QDateTime::currentDateTime();
    report.program = QString::fromUtf8(profile.programName.data(),
                                       static_cast<qsizetype>(profile.programName.size())) +
                     QStringLiteral(" " AMBREL_VERSION);
    report.pages = profile.pages;
    report.shown = m_model.shown();
    report.values = m_model.controllerValues();
    report.controller = m_controller;
    // The port and speed go into the report only when a controller has answered Connect.
    if (report.controller) {
        report.port = m_port;
        report.speed = m_speed;
        report.valuesSource = QCoreApplication::translate(
            "ReportTools",
            "The values the controller reported; a field changed in the window but not written "
            "is listed apart.");
    } else {
        report.valuesSource = QCoreApplication::translate(
            "ReportTools", "The values the window's pages show; no controller is connected.");
    }
    if (m_before) {
        report.before = m_before;
        report.beforeSource = QCoreApplication::translate(
                                  "ReportTools",
                                  "Before: the controller's values at the first Read Flash of "
                                  "this connection, %1.")
                                  .arg(timeWithOffset(m_beforeTaken));
    } else {
        report.beforeSource =
            QCoreApplication::translate("ReportTools", "no Read Flash in this connection yet.");
    }
    // Either source may be unset, and its section of the report is then left as the report's
    // default.
    if (m_torque) report.torque = m_torque();
    if (m_sensorCheck) report.sensorCheck = m_sensorCheck();
    return report;
}

}  // namespace ambrel
