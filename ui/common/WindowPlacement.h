#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace ambrel {

// Where a top-level window goes on its screen. A window's frame (title bar and borders) is known
// only once the window manager has framed it; before that an allowance stands for it, so that a
// window's first size and place leave room for a title bar.

// The room the frame takes around the window's own area: the real frame once it is known, else
// the allowance for a title bar and borders at the window's font.
QMargins frameMarginsOf(const QWidget& window);

// The client area of a window that wants `wanted` on a screen whose free area is `available`,
// with `frame` around it: the size bounded so that the frame fits too, centred in the free area.
QRect placedWithin(const QRect& available, QSize wanted, const QMargins& frame);

// The largest size of the window's own area whose frame fits the free area of its screen.
QSize largestClientSize(const QWidget& window);

// The first size of a dialog: the size it was designed for, bounded so that the dialog with its
// frame fits its screen's free area. Where its first place, once framed, would stand out of the
// free area, the dialog moves inside it once.
void fitFirstSize(QWidget& window, QSize designed);

// The first size and place of a main window: its size hint bounded by the screen, centred in the
// screen's free area, frame included. Once the window manager has framed the window, a frame
// larger than the allowance that would push the window off the screen moves and shrinks it once.
void placeFirstGeometry(QWidget& window, QSize wanted);

// Moves the window, frame included, back inside its screen's free area where it is out.
void keepOnScreen(QWidget& window);

// Makes room beside the main window's central widget for a dock on the left or right: the window
// widens by the dock's width as far as the screen allows, and the dock gives way where it does
// not, so that the central widget keeps the width it asks for. Where even the whole screen's width
// has no room for the dock beside it, the dock floats at the screen's right edge instead, and
// docks again at a later call that finds room. Returns the width the window had.
int makeRoomForDock(QMainWindow& window, QDockWidget& dock);

}  // namespace ambrel
