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

}  // namespace ambrel
