/*
 * Implements each ControllerWindow call as a short forward to one part of the main window. Text
 * from the protocol side arrives as std::string and is converted with QString::fromStdString;
 * controls are found by name through PageFields::control, and a name with no control, or with a
 * widget of another type, is skipped without error. Page changes go through the PageSwitcher given
 * at construction.
 */
#include "WindowBridge.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Connection.h"
#include "ControllerInfoLabels.h"
#include "MessageBoxes.h"
#include "PageBuilder.h"
#include "PageFields.h"
#include "QtText.h"
#include "RightPanel.h"

namespace ambrel {

WindowBridge::WindowBridge(PageFields& fields, RightPanel& panel, MessageBoxes& boxes,
                           Connection& connection, QTimer& monitorTimer, PageSwitcher showPage)
    : m_fields(fields),
      m_panel(panel),
      m_boxes(boxes),
      m_connection(connection),
      m_monitorTimer(monitorTimer),
      m_showPage(std::move(showPage)) {}

void WindowBridge::prompt(const std::string& text) { m_boxes.prompt(QString::fromStdString(text)); }

void WindowBridge::plainBox(const std::string& text) {
    m_boxes.plain(QString::fromStdString(text));
}

void WindowBridge::errorBox(const std::string& text) {
    m_boxes.error(QString::fromStdString(text));
}

// Reads the fields afresh on each call; nothing is cached here.
ParameterSet WindowBridge::parameters() const { return m_fields.values(); }

void WindowBridge::fillFields(const FieldUpdates& updates) { m_fields.apply(updates); }

// The page comes forward before the focus is set; a name with no control leaves the focus where it
// was.
void WindowBridge::showPageAndFocus(Page page, std::string_view control) {
    m_showPage(page);
    if (QWidget* widget = m_fields.control(control)) widget->setFocus(Qt::OtherFocusReason);
}

void WindowBridge::setButtonsEnabled(std::span<const std::string_view> controls, bool enabled) {
    for (std::string_view control : controls)
        if (QWidget* button = m_fields.control(control)) button->setEnabled(enabled);
}

void WindowBridge::showControllerInfo(const ControllerInfo& info) {
    // controllerInfoLabels turns the info into display strings, and the six panel labels take them
    // one to one.
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    m_panel.infoLabel(RightPanel::Manufacturer)
        ->setText(QString::fromStdString(labels.manufacturer));
    m_panel.infoLabel(RightPanel::Model)->setText(QString::fromStdString(labels.model));
    m_panel.infoLabel(RightPanel::HardwareVer)->setText(QString::fromStdString(labels.hardwareVer));
    m_panel.infoLabel(RightPanel::FirmwareVer)->setText(QString::fromStdString(labels.firmwareVer));
    m_panel.infoLabel(RightPanel::NominalVoltage)
        ->setText(QString::fromStdString(labels.nominalVoltage));
    m_panel.infoLabel(RightPanel::MaxCurrent)->setText(QString::fromStdString(labels.maxCurrent));

    // Emptying the list empties its text too; the refilled list has no selection.
    if (auto* lowBattery = qobject_cast<QComboBox*>(m_fields.control("ComboBox3"))) {
        lowBattery->clear();
        for (const std::string& item : labels.lowBatteryItems)
            lowBattery->addItem(QString::fromStdString(item));
        lowBattery->setCurrentIndex(-1);
        lowBattery->setEditText(QString());
    }
}

void WindowBridge::showTqSample(const TqSample& sample) {
    const int values[] = {sample.speedSignalAcc, sample.speedSigLevel, sample.levelHTime,
                          sample.levelLTime, sample.tqVoltate};
    int i = 0;
    // Values pair with kMonitorFields by position; i advances even when a control is missing or is
    // not a line edit, so each later field still gets its own value.
    for (const MonitorField& field : kMonitorFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(m_fields.control(field.control)))
            edit->setText(QString::number(values[i]));
        ++i;
    }
}

void WindowBridge::selectSpeedPosition(int position) {
    // The earlier program's one-item list has no second position; it keeps showing "1200".
    QComboBox* speeds = m_panel.speedList();
    // -1 is accepted and clears the selection; any position at or past count is ignored, e.g.
    // position 1 on a one-item list.
    if (position >= -1 && position < speeds->count()) speeds->setCurrentIndex(position);
}

void WindowBridge::setButtonCaption(std::string_view control, const std::string& caption) {
    if (auto* button = qobject_cast<QPushButton*>(m_fields.control(control)))
        button->setText(QString::fromStdString(caption));
}

void WindowBridge::setMonitorTimer(bool on) {
    // start() uses the interval already set on the timer and restarts it if it is running.
    if (on)
        m_monitorTimer.start();
    else
        m_monitorTimer.stop();
}

bool WindowBridge::monitorTimerActive() const { return m_monitorTimer.isActive(); }

// The link calls pass straight to the connection, results included.
bool WindowBridge::send(std::span<const std::uint8_t> bytes) { return m_connection.send(bytes); }

void WindowBridge::pause(int milliseconds) { m_connection.pause(milliseconds); }

std::string WindowBridge::reopenPort() { return m_connection.reopenPort(); }

void WindowBridge::stopScanTimer() { m_connection.stopScanTimer(); }

}  // namespace ambrel
