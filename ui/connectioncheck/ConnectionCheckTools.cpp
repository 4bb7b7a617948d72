#include "ConnectionCheckTools.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ConnectionCheckDialog.h"
#include "ObjectNames.h"
#include "ShowInFront.h"

namespace ambrel {

QMenu* toolsMenu(QMainWindow& window, QMenu* after) {
    QMenuBar* bar = window.menuBar();
    for (QAction* item : bar->actions())
        if (item->menu() &&
            item->menu()->objectName() == ambrel::objectName(NamedWidget::ToolsMenu))
            return item->menu();
    auto* menu = new QMenu(QStringLiteral("&Tools"), bar);
    menu->setObjectName(ambrel::objectName(NamedWidget::ToolsMenu));
    const QList<QAction*> items = bar->actions();
    const qsizetype at = items.indexOf(after->menuAction());
    bar->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, menu);
    return menu;
}

ConnectionCheckTools::ConnectionCheckTools(QMainWindow& window, const BuildProfile& profile,
                                           QMenu* after, PortOfWindow port)
    : QObject(&window), m_window(window), m_profile(profile), m_port(std::move(port)) {
    m_action = toolsMenu(window, after)
                   ->addAction(QStringLiteral("Check C&onnection…"), this,
                               &ConnectionCheckTools::openCheck);
    m_action->setObjectName(ambrel::objectName(NamedWidget::CheckConnectionAction));
}

ConnectionCheckDialog* ConnectionCheckTools::dialog() const { return m_dialog; }

void ConnectionCheckTools::openCheck() {
    if (!m_dialog) m_dialog = new ConnectionCheckDialog(m_profile, &m_window);
    showInFront(*m_dialog);
    m_dialog->check(m_port.portText(), m_port.isOpen());
}

}  // namespace ambrel
