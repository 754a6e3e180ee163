/*
 * Turns a key code into an X keyboard indicator's name and asks the display for its state.
 */
#include "LockKeys.h"
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

bool AfxIsKeyToggled(UINT vk)
{
    const char* indicator = vk == VK_CAPITAL ? "Caps Lock" : vk == VK_NUMLOCK ? "Num Lock" : vk == VK_SCROLL ? "Scroll Lock" : nullptr;
    // Null when Qt runs on another platform, such as Wayland; the key then counts as off.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!indicator || !x11)
        return false;
    Display* display = x11->display();
    Bool on = False;
    if (!XkbGetNamedIndicator(display, XInternAtom(display, indicator, False), nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}
