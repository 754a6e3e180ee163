// Keeps what Qt believes about where the program's windows lie true to the X server. Qt learns a
// window's place from the window manager's notes, and a manager that frames and places a window
// without a note (Weston's, for Xwayland) leaves Qt with the place it asked for: every position
// the program maps between the screen and its windows (a tooltip's place, where a dragged button
// lands) is then off by the frame. Each time a window is mapped, framed, given the keyboard, or its
// frame moves, the server is asked where it is, and a differing answer reaches Qt as the note the
// manager left out.
#pragma once
#include <QPoint>

class QWidget;

// Once the QApplication exists; does nothing off X11.
void AfxKeepX11WindowPositions();

// How far from where a top-level window asked to be the window manager put it when it first
// framed it: (0, 0) where the manager keeps the window's corner where the window asked, as the
// window's static gravity asks; the frame's border and title bar where it puts its frame's
// corner there instead (Weston's, for Xwayland). Asking for a place that much further up and to
// the left brings the window back where it was.
QPoint AfxPlacementShift(const QWidget* window);
