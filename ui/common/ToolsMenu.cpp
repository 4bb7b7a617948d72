/*
 * Finds the menu bar's menu carrying the Tools objectName, or creates one and inserts it just
 * after the entry of after, so repeated calls return the same menu; after must not be null.
 */
#include "ui/common/ToolsMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/ObjectNames.h"

namespace ambrel {

QMenu* toolsMenu(QMainWindow& window, QMenu* after) {
    QMenuBar* bar = window.menuBar();
    const QString name = objectName(NamedWidget::ToolsMenu);
    for (QAction* item : bar->actions())
        if (item->menu() && item->menu()->objectName() == name) return item->menu();
    auto* menu = new QMenu(QCoreApplication::translate("ToolsMenu", "&Tools"), bar);
    menu->setObjectName(name);
    const QList<QAction*> items = bar->actions();
    const qsizetype at = items.indexOf(after->menuAction());
    // Inserting before null appends, which happens when after is last or not in the bar.
    bar->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, menu);
    return menu;
}

}  // namespace ambrel
