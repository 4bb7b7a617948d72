/*
 * Implements the protocol layer's ControllerView over the main window's widgets: each override
 * forwards to the ParameterModel, the page fields, the right panel, the message boxes or the
 * monitor timer. Fixed messages and button captions pass through Qt's translation before they
 * show. Several calls then hand on to an observer set through setObservers, which lets the
 * window's tools follow what the protocol did; an observer left empty is skipped. Only references
 * are held, so the model, fields, panel, boxes and timer must outlive the view.
 */
#include "ui/window/MainWindowView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "protocol/ControllerInfoLabels.h"
#include "protocol/ParameterModel.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/QtText.h"
#include "ui/window/PageBuilder.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"

namespace ambrel {

MainWindowView::MainWindowView(ParameterModel& model, PageFields& fields, RightPanel& panel,
                               MessageBoxes& boxes, QTimer& monitorTimer, PageSwitcher showPage,
                               SampleShown sampleShown)
    : m_model(model),
      m_fields(fields),
      m_panel(panel),
      m_boxes(boxes),
      m_monitorTimer(monitorTimer),
      m_showPage(std::move(showPage)),
      m_sampleShown(std::move(sampleShown)) {}

namespace {

// The protocol layer's fixed messages, in the program's language; the ones it composes with
// values come translated already and are found in no table.
QString messageText(const std::string& text) {
    // The text itself is the lookup key in the "Messages" context; with no translation loaded, Qt
    // returns it unchanged.
    return QCoreApplication::translate("Messages", text.c_str());
}

}  // namespace

void MainWindowView::prompt(const std::string& text) { m_boxes.prompt(messageText(text)); }

void MainWindowView::plainBox(const std::string& text) { m_boxes.plain(messageText(text)); }

void MainWindowView::errorBox(const std::string& text) { m_boxes.error(messageText(text)); }

// Returns the model's shown set, the values the pages display.
ParameterSet MainWindowView::parameters() const { return m_model.shown(); }

void MainWindowView::fillFields(const FieldUpdates& updates) { m_model.write(updates); }

// The page is brought to the front before the field takes focus; a key with no widget still
// switches the page and reaches the observer.
void MainWindowView::showPageAndFocus(Page page, std::string_view key) {
    m_showPage(page);
    if (QWidget* widget = m_fields.widget(page, key)) widget->setFocus(Qt::OtherFocusReason);
    if (m_observers.fieldShown) m_observers.fieldShown(page, key);
}

// Commands with no button on the pages are skipped.
void MainWindowView::setCommandsEnabled(std::span<const Command> commands, bool enabled) {
    for (Command command : commands)
        if (QWidget* button = m_fields.button(command)) button->setEnabled(enabled);
}

void MainWindowView::showControllerInfo(const ControllerInfo& info) {
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    m_panel.infoLabel(RightPanel::Manufacturer)
        ->setText(QString::fromStdString(labels.manufacturer));
    m_panel.infoLabel(RightPanel::Model)->setText(QString::fromStdString(labels.model));
    m_panel.infoLabel(RightPanel::HardwareVersion)
        ->setText(QString::fromStdString(labels.hardwareVersion));
    m_panel.infoLabel(RightPanel::FirmwareVersion)
        ->setText(QString::fromStdString(labels.firmwareVersion));
    m_panel.infoLabel(RightPanel::NominalVoltage)
        ->setText(QString::fromStdString(labels.nominalVoltage));
    m_panel.infoLabel(RightPanel::MaxCurrent)->setText(QString::fromStdString(labels.maxCurrent));

    // The list's text is the field's value, offered or typed: it stays, selected where the new
    // list offers it.
    m_model.setItems(*findField(Page::Basic, "LBP"), labels.lowBatteryItems);
    // The identity observer runs after the labels and the low battery list are updated, so the
    // tools it reaches see the new identity already on screen.
    if (m_observers.identityShown) m_observers.identityShown(info);
}

void MainWindowView::showTorqueSample(const TorqueSample& sample) {
    // Each monitor field names a TorqueSample member by pointer; readings with no edit are
    // skipped, and sampleShown runs only after all of them are written.
    for (const MonitorField& field : kMonitorFields)
        if (auto* edit = m_fields.reading(field.reading))
            edit->setText(QString::number(sample.*field.sample.value));
    if (m_sampleShown) m_sampleShown(sample);
}

void MainWindowView::selectSpeedPosition(int position) {
    // The earlier program's one-item list has no second position; it keeps showing "1200".
    QComboBox* speeds = m_panel.speedList();
    // -1 leaves the list with nothing selected; any other position outside the list is ignored, so
    // with three items 0 to 2 select and 3 changes nothing.
    if (position >= -1 && position < speeds->count()) speeds->setCurrentIndex(position);
}

void MainWindowView::setCommandCaption(Command command, const std::string& caption) {
    // Captions use the "Buttons" translation context, apart from the messages.
    if (QPushButton* button = m_fields.button(command))
        button->setText(QCoreApplication::translate("Buttons", caption.c_str()));
}

void MainWindowView::setMonitorTimer(bool on) {
    // The observer learns the requested state, whether or not the timer was already in it.
    if (on)
        m_monitorTimer.start();
    else
        m_monitorTimer.stop();
    if (m_observers.monitorTimerSet) m_observers.monitorTimerSet(on);
}

bool MainWindowView::monitorTimerActive() const { return m_monitorTimer.isActive(); }

void MainWindowView::controllerReported(const FieldUpdates& values) {
    // The model takes the values first, so each observer reads pages that are already updated.
    m_model.controllerReported(values);
    if (m_observers.controllerReported) m_observers.controllerReported(values);
}

void MainWindowView::readFlashCompleted() {
    if (m_observers.readFlashCompleted) m_observers.readFlashCompleted();
}

void MainWindowView::entryRefused(const std::string& note) {
    // The refused note reaches the window only through this observer; the view itself shows
    // nothing.
    if (m_observers.entryRefused) m_observers.entryRefused(toQString(note));
}

// Replaces the whole set at once; calls made before this find no observers.
void MainWindowView::setObservers(Observers observers) { m_observers = std::move(observers); }

}  // namespace ambrel
