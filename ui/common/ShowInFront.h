#pragma once

#include <QWidget>

namespace ambrel {

// Shows a secondary window without making it modal; one that is already open (or minimised)
// comes to the front instead of a second one opening.
inline void showInFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

// A secondary window lives as long as the main window; closing the main window ends the program
// even while one of them is open.
template <typename Window>
Window* keptSecondary(Window* window) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
    return window;
}

}  // namespace ambrel
