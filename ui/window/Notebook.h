#pragma once

#include <QFont>
#include <QSize>
#include <QTabBar>
#include <QTabWidget>

namespace ambrel {

// The tab bar of the page notebook: every tab keeps room for the mark icon whether it shows one
// or not, so that a mark appearing on a tab moves neither that tab nor the ones beside it.
class MarkRoomTabBar final : public QTabBar {
    Q_OBJECT

public:
    explicit MarkRoomTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;

private:
    // The width an icon adds to a tab in the bar's style, font and icon size.
    int iconRoom() const;

    mutable int m_iconRoom = -1;
    mutable QFont m_roomFont;
    mutable QStyle* m_roomStyle = nullptr;
    mutable QSize m_roomIconSize;
};

// The page notebook: a QTabWidget with the tab bar above.
class Notebook final : public QTabWidget {
    Q_OBJECT

public:
    explicit Notebook(QWidget* parent = nullptr);
};

}  // namespace ambrel
