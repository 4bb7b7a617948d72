#pragma once

// Walks a window's menus as a user going through every item would.

#include <QAction>
#include <QList>
#include <QMenu>

namespace ambrel::test {

// Every item of the menus, opened or triggered: each window and tool the menus open is built.
inline void triggerEveryItem(const QList<QAction*>& items) {
    for (QAction* item : items) {
        if (QMenu* menu = item->menu()) {
            emit menu->aboutToShow();
            triggerEveryItem(menu->actions());
        } else if (!item->isSeparator() && item->isEnabled()) {
            item->trigger();
        }
    }
}

}  // namespace ambrel::test
