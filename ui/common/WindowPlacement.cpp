#include "ui/common/WindowPlacement.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// Before the window manager has framed a window: a title bar as high as two lines of the
// window's text, and at least as high as the common desktops draw theirs, with thin borders.
constexpr int kLeastTitleBar = 32;
constexpr int kBorder = 4;

QRect availableOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return {};
    QRect available = screen->availableGeometry();
    // At a scale such as 1.5 the screen's pixels are not a whole number of the window's: the
    // area is rounded, and a window as wide as the rounded area would overhang by a pixel.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale)) available.adjust(0, 0, -1, -1);
    return available;
}

QSize outerSize(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// Corrects the first place once, when the real frame is known: a window manager's frame larger
// than the allowance must not push the window's bottom off the screen.
class FirstFrameWatch final : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::WindowActivate:
                if (watched == &m_window && m_window.frameGeometry() != m_window.geometry())
                    QMetaObject::invokeMethod(this, &FirstFrameWatch::correct,
                                              Qt::QueuedConnection);
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void correct() {
        if (m_done) return;
        m_done = true;
        const QRect available = availableOf(m_window);
        if (!available.isEmpty() && !available.contains(m_window.frameGeometry())) {
            const QMargins frame = frameMarginsOf(m_window);
            m_window.setGeometry(placedWithin(available, m_window.size(), frame));
        }
        deleteLater();
    }

    QWidget& m_window;
    bool m_done = false;
};

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    const int title = std::max(kLeastTitleBar, 2 * window.fontMetrics().height());
    return {kBorder, title, kBorder, kBorder};
}

QRect placedWithin(const QRect& available, QSize wanted, const QMargins& frame) {
    const QSize outer = outerSize(frame);
    const QSize size = wanted.boundedTo(available.size() - outer).expandedTo(QSize(1, 1));
    const QSize free = available.size() - size - outer;
    const QPoint frameTopLeft =
        available.topLeft() + QPoint(std::max(0, free.width() / 2), std::max(0, free.height() / 2));
    return {frameTopLeft + QPoint(frame.left(), frame.top()), size};
}

QSize largestClientSize(const QWidget& window) {
    return availableOf(window).size() - outerSize(frameMarginsOf(window));
}

void fitFirstSize(QWidget& window, QSize designed) {
    window.resize(designed.boundedTo(largestClientSize(window)));
    // Wherever the toolkit or the window manager puts it, the frame comes back inside the screen.
    new FirstFrameWatch(window);
}

void placeFirstGeometry(QWidget& window, QSize wanted) {
    // The window's own area is placed, and the window manager puts the frame around it.
    window.setGeometry(placedWithin(availableOf(window), wanted, frameMarginsOf(window)));
    new FirstFrameWatch(window);
}

void keepOnScreen(QWidget& window) {
    const QRect available = availableOf(window);
    const QRect outer = window.geometry() + frameMarginsOf(window);
    if (available.isEmpty() || available.contains(outer)) return;
    const int x = std::clamp(outer.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(outer.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
    window.move(x, y);
}

namespace {

// Marks a dock that was floated because the screen had no room beside the window (rather than by
// the technician), so that it docks again where a later showing finds room.
constexpr char kFloatedForRoom[] = "ambrelFloatedForRoom";

// Floats the dock as a window of its own at the right edge of the screen's free area, over the
// window's right-hand part, as high as the window.
void floatAtScreenEdge(QMainWindow& window, QDockWidget& dock, int dockWidth) {
    dock.setProperty(kFloatedForRoom, true);
    dock.setFloating(true);
    const QRect available = availableOf(window);
    const QMargins frame = frameMarginsOf(dock);
    const int width = std::min(dockWidth, available.width() - frame.left() - frame.right());
    const int height = std::min(window.height(), available.height() - frame.top() - frame.bottom());
    dock.setGeometry(available.right() + 1 - frame.right() - width,
                     std::max(window.y(), available.top() + frame.top()), width, height);
    keepOnScreen(dock);
}

}  // namespace

int makeRoomForDock(QMainWindow& window, QDockWidget& dock) {
    const int before = window.width();
    QWidget* central = window.centralWidget();
    if (dock.property(kFloatedForRoom).toBool()) {
        dock.setProperty(kFloatedForRoom, false);
        dock.setFloating(false);
    }
    if (!central || dock.isFloating() || window.isMaximized() || window.isFullScreen())
        return before;
    const Qt::DockWidgetArea area = window.dockWidgetArea(&dock);
    if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea) return before;

    const int separator =
        window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window);
    // What stands beside the central widget apart from this dock.
    int others = 0;
    for (QDockWidget* other : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea side = window.dockWidgetArea(other);
        if (other != &dock && other->isVisible() && !other->isFloating() &&
            (side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea))
            others += other->width() + separator;
    }
    const int centralWants = central->sizeHint().width();
    const int dockLeast = dock.minimumSizeHint().width();
    const int dockWants = std::max(dockLeast, dock.sizeHint().width());
    const int room = largestClientSize(window).width();
    if (others + centralWants + separator + dockLeast > room) {
        // Beside the pages the dock would squeeze them behind a scroll bar.
        floatAtScreenEdge(window, dock, dockWants);
        return before;
    }
    const int wanted = others + centralWants + separator + dockWants;
    const int width = std::clamp(wanted, before, std::max(before, room));
    if (width != before) window.resize(width, window.height());
    keepOnScreen(window);
    const int dockWidth =
        std::clamp(width - others - centralWants - separator, dockLeast, dockWants);
    window.resizeDocks({&dock}, {dockWidth}, Qt::Horizontal);
    return before;
}

}  // namespace ambrel
