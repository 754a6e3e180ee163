// Keeps what Qt believes about where the program's windows lie true to the X server. Qt learns a
// window's place from the window manager's notes, and a manager that frames and places a window
// without a note (Weston's, for Xwayland) leaves Qt with the place it asked for: every position
// the program maps between the screen and its windows (a tooltip's place, where a dragged button
// lands) is then off by the frame. Each time a window is mapped, framed, given the keyboard, or its
// frame moves, the server is asked where it is, and a differing answer reaches Qt as the note the
// manager left out.
#pragma once
#include <QPoint>

class QWindow;

// Once the QApplication exists; does nothing off X11.
void AfxKeepX11WindowPositions();

// The place a top-level window is to ask for at its next start to come back where it is, from
// the corner of its normal rectangle as the window knows it and whether it is in its normal state
// now. A manager that keeps a window's corner where the window asked, as its static gravity asks,
// gives the window's own place; one that puts its frame's corner there instead (Weston's, for
// Xwayland) gives a place that much further up and to the left, as learnt when it first placed the
// window. A window that its manager has not placed yet gives the place it asked for, and so does
// one without a window handle yet (null).
QPoint AfxPlaceToAskFor(const QWindow* window, const QPoint& normalCorner, bool normalNow);
