#include "MotifHints.h"
#include "StyleBits.h"
#include "X11Display.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Motif window-manager hints: the one way to tell an X11 window manager that a window may be
// maximised but not resized by its border.
constexpr unsigned long MWM_HINTS_FUNCTIONS = 1;
constexpr unsigned long MWM_HINTS_DECORATIONS = 2;
constexpr unsigned long MWM_FUNC_RESIZE = 2;
constexpr unsigned long MWM_FUNC_MOVE = 4;
constexpr unsigned long MWM_FUNC_MINIMIZE = 8;
constexpr unsigned long MWM_FUNC_MAXIMIZE = 16;
constexpr unsigned long MWM_FUNC_CLOSE = 32;
constexpr unsigned long MWM_DECOR_BORDER = 2;
constexpr unsigned long MWM_DECOR_RESIZEH = 4;
constexpr unsigned long MWM_DECOR_TITLE = 8;
constexpr unsigned long MWM_DECOR_MENU = 16;
constexpr unsigned long MWM_DECOR_MINIMIZE = 32;
constexpr unsigned long MWM_DECOR_MAXIMIZE = 64;

// The functions and decorations each style bit of a top-level window stands for.
struct StyleBit {
    DWORD style;
    unsigned long functions;
    unsigned long decorations;
};

constexpr StyleBit styleBits[] = {
    {WS_CAPTION, 0, MWM_DECOR_TITLE},
    {WS_SYSMENU, MWM_FUNC_CLOSE, MWM_DECOR_MENU},
    {WS_THICKFRAME, MWM_FUNC_RESIZE, MWM_DECOR_RESIZEH},
    {WS_MINIMIZEBOX, MWM_FUNC_MINIMIZE, MWM_DECOR_MINIMIZE},
    {WS_MAXIMIZEBOX, MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE},
};

} // namespace

void AfxSetMotifHints(WId window, DWORD style)
{
    Display* display = AfxX11Display();
    if (!display || !window)
        return;
    unsigned long hints[5] = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE, MWM_DECOR_BORDER, 0, 0};
    for (const StyleBit& bit : styleBits) {
        if (style & bit.style) {
            hints[1] |= bit.functions;
            hints[2] |= bit.decorations;
        }
    }
    const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, static_cast<Window>(window), atom, atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(display);
}
