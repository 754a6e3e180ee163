// Keeps what Qt believes about where the program's windows lie true to the X server. Qt learns a
// window's place from the window manager's notes, and a manager that frames and places a window
// without a note (Weston's, for Xwayland) leaves Qt with the place it asked for: every position
// the program maps between the screen and its windows (a tooltip's place, where a dragged button
// lands) is then off by the frame. Each time a window is mapped, framed, given the keyboard, or its
// frame moves, the server is asked where it is, and a differing answer reaches Qt as the note the
// manager left out.
#pragma once

// Once the QApplication exists; does nothing off X11.
void AfxKeepX11WindowPositions();
