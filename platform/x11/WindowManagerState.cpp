/*
 * Reads the window's _NET_WM_STATE list from the X server on each call, so the answer does not
 * depend on what Qt believes about the window.
 */
#include "WindowManagerState.h"
#include "X11Display.h"
#include <algorithm>
#include <iterator>
#include <X11/Xatom.h>

bool IsZoomedByWindowManager(WId id)
{
    Display* display = AfxX11Display();
    if (!display || !id)
        return false;
    const Atom zoomed[] = {
        XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
        XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
        XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False),
    };
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, static_cast<Window>(id), XInternAtom(display, "_NET_WM_STATE", False), 0, 32,
                           False, XA_ATOM, &type, &format, &count, &remaining, &data)
            != Success
        || !data)
        return false;
    bool found = false;
    // Xlib hands over format 32 items as C longs, as wide as an Atom, even where a long has 64
    // bits.
    const auto* states = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i)
        found = std::find(std::begin(zoomed), std::end(zoomed), states[i]) != std::end(zoomed);
    // Xlib allocated the list, so it is freed on this path too.
    XFree(data);
    return found;
}
