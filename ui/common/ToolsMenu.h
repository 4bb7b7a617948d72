#pragma once

class QMainWindow;
class QMenu;

namespace ambrel {

// The window's "Tools" menu, for the tools that put their items into it; made right after `after`
// in the menu bar when the window has none yet.
QMenu* toolsMenu(QMainWindow& window, QMenu* after);

}  // namespace ambrel
