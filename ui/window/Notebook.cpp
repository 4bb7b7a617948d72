/*
 * Gives every tab of the page notebook the room of a mark icon whether it shows one or not, so a
 * mark appearing changes no tab's width; Notebook installs this bar in place of the default one.
 */
#include "ui/window/Notebook.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>

#include "ui/common/QtText.h"

namespace ambrel {

MarkRoomTabBar::MarkRoomTabBar(QWidget* parent) : QTabBar(parent) {}

QSize MarkRoomTabBar::tabSizeHint(int index) const {
    QSize hint = QTabBar::tabSizeHint(index);
    // Example: a plain tab 80 wide, with an icon room of 20, reports 100, the same as a tab with
    // an icon.
    if (tabIcon(index).isNull()) hint.rwidth() += iconRoom();
    return hint;
}

int MarkRoomTabBar::iconRoom() const {
    // -1 means not yet measured; the cached width is reused only while font, style and icon size
    // are unchanged.
    if (m_iconRoom >= 0 && m_roomFont == font() && m_roomStyle == style() &&
        m_roomIconSize == iconSize())
        return m_iconRoom;
    // Measured on a bar of its own, so that this bar's tabs are never touched for it.
    QTabBar probe;
    probe.setStyle(style());
    probe.setFont(font());
    probe.setIconSize(iconSize());
    probe.addTab(catalogueText("Torque"));
    const int plain = probe.sizeHint().width();
    QPixmap pixmap(iconSize());
    pixmap.fill(Qt::transparent);
    probe.setTabIcon(0, QIcon(pixmap));
    // Clamped to 0 so a style where an icon adds no width never shrinks a tab.
    m_iconRoom = std::max(0, probe.sizeHint().width() - plain);
    m_roomFont = font();
    m_roomStyle = style();
    m_roomIconSize = iconSize();
    return m_iconRoom;
}

Notebook::Notebook(QWidget* parent) : QTabWidget(parent) { setTabBar(new MarkRoomTabBar(this)); }

}  // namespace ambrel
