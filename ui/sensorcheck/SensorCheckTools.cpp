/*
 * Puts the sensor check behind a "Tools" menu action and forwards the window's samples, link loss
 * and Torque-page reports to the dialog once it exists. The action is disabled at first, enabled
 * by connected() and disabled again by linkDown(). The dialog is built on the first openCheck()
 * from a copy of the sources. In that copy, the checked callback is wrapped so this object also
 * keeps the latest results.
 */
#include "ui/sensorcheck/SensorCheckTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"
#include "ui/common/ToolsMenu.h"
#include "ui/sensorcheck/SensorCheckDialog.h"

namespace ambrel {

SensorCheckTools::SensorCheckTools(QMainWindow& window, QMenu* after, SensorCheckSources sources)
    : QObject(&window), m_sources(std::move(sources)) {
    // The results are kept here too, for the report, whatever becomes of the dialog.
    auto checked = m_sources.checked;
    // The caller's callback is copied out before being replaced, so it still runs after this
    // object has stored the whole list; m_results is overwritten each time, not appended to.
    m_sources.checked = [this, checked](const std::vector<StepResult>& results) {
        m_results = results;
        if (checked) checked(results);
    };
    m_action =
        toolsMenu(window, after)
            ->addAction(QCoreApplication::translate("SensorCheckTools", "Torque &Sensor Check…"),
                        this, &SensorCheckTools::openCheck);
    m_action->setObjectName(ambrel::objectName(NamedWidget::SensorCheckAction));
    m_action->setEnabled(false);
}

// m_dialog is a QPointer, so if the dialog was destroyed elsewhere it reads as null here and
// nothing is deleted twice.
SensorCheckTools::~SensorCheckTools() { delete m_dialog; }

SensorCheckDialog* SensorCheckTools::dialog() const { return m_dialog; }

void SensorCheckTools::openCheck() {
    // Without a parent: a window the main window can come in front of. The destructor ends it.
    if (!m_dialog) m_dialog = new SensorCheckDialog(m_sources);
    m_dialog->refreshSettings();
    showInFront(*m_dialog);
}

std::vector<StepResult> SensorCheckTools::results() const { return m_results; }

void SensorCheckTools::connected() { m_action->setEnabled(true); }

void SensorCheckTools::linkDown() {
    m_action->setEnabled(false);
    if (m_dialog) m_dialog->linkDown();
}

void SensorCheckTools::sampleArrived(const TimedTorqueSample& sample) {
    if (m_dialog) m_dialog->sampleArrived(sample);
}

void SensorCheckTools::torqueReported() {
    if (m_dialog) m_dialog->refreshSettings();
}

}  // namespace ambrel
