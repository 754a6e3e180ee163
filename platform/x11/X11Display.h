// The X display the application runs on, or null off X11.
#pragma once
#include <QGuiApplication>
#include <X11/Xlib.h>

inline Display* AfxX11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
