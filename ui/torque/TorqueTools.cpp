/*
 * Owns the torque log, adds a Tools menu to the main window's bar after a given menu, and opens a
 * single chart dialog on demand.
 */
#include "ui/torque/TorqueTools.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/ObjectNames.h"
#include "ui/torque/TorqueChartDialog.h"
#include "ui/torque/TorqueLog.h"

namespace ambrel {

TorqueTools::TorqueTools(QMainWindow& window, QMenu* after,
                         std::chrono::milliseconds sampleInterval)
    : QObject(&window), m_log(new TorqueLog(this)) {
    m_log->setSampleInterval(sampleInterval);
    QMenuBar* bar = window.menuBar();
    m_menu = new QMenu(QCoreApplication::translate("TorqueTools", "&Tools"), bar);
    m_menu->setObjectName(ambrel::objectName(NamedWidget::ToolsMenu));
    const QList<QAction*> items = bar->actions();
    const qsizetype at = items.indexOf(after->menuAction());
    // Inserts before the menu that follows `after`. With File, Edit, Help and after = Edit, Tools
    // goes before Help. If `after` is last or not in the bar, nullptr appends Tools at the end.
    bar->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, m_menu);
    m_chartAction = m_menu->addAction(QCoreApplication::translate("TorqueTools", "Torque &Chart…"),
                                      this, &TorqueTools::openChart);
    m_chartAction->setObjectName(ambrel::objectName(NamedWidget::TorqueChartAction));
}

// The dialog has no parent, so no QObject tree deletes it. The QPointer is null once the dialog is
// gone, and deleting null does nothing.
TorqueTools::~TorqueTools() { delete m_chartDialog; }

TorqueChartDialog* TorqueTools::chartDialog() const { return m_chartDialog; }

void TorqueTools::openChart() {
    // Without a parent: a window the main window can come in front of. The destructor ends it.
    if (!m_chartDialog) m_chartDialog = new TorqueChartDialog(*m_log);
    // Runs both for a newly built dialog and for one already open.
    m_chartDialog->showInFront();
}

}  // namespace ambrel
