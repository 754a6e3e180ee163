// What the window manager says of a top-level window's state, asked of it directly.
#pragma once
#include <qwindowdefs.h>

// Whether the window manager has the window (a top-level's X11 window) maximised (either way) or
// full screen; false off X11 or before the window has its X11 window.
bool IsZoomedByWindowManager(WId window);
