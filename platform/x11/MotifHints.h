// What an X11 window manager is told a top-level window's frame offers, from its styles (WS_*).
#pragma once
#include "AfxTypes.h"
#include <qwindowdefs.h>

// Sets the window's Motif hints: moving always, and closing, resizing by the border, minimising
// and maximising, the title and the window menu as its styles allow. Does nothing off X11 or
// before the window has its X11 window.
void AfxSetMotifHints(WId window, DWORD style);
