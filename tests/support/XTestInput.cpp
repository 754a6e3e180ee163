#include "XTestInput.h"
#include <QGuiApplication>
#include <QTest>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display* display() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }

// Lets the server, the window manager and the program take in each step.
void settle(int ms = 30)
{
    XFlush(display());
    QTest::qWait(ms);
}

unsigned int xButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return Button3;
    case Qt::MiddleButton:
        return Button2;
    default:
        return Button1;
    }
}

void button(bool down, Qt::MouseButton which = Qt::LeftButton)
{
    XTestFakeButtonEvent(display(), xButton(which), down, CurrentTime);
    settle();
}

} // namespace

namespace XTestInput {

void moveTo(const QPoint& screenPos)
{
    XTestFakeMotionEvent(display(), -1, screenPos.x(), screenPos.y(), CurrentTime);
    settle();
}

void drag(const QPoint& from, const QPoint& to)
{
    moveTo(from);
    button(true);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * i / steps);
    button(false);
}

void click(const QPoint& screenPos, int count, Qt::MouseButton which)
{
    moveTo(screenPos);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display(), xButton(which), True, CurrentTime);
        XTestFakeButtonEvent(display(), xButton(which), False, CurrentTime);
        settle(60);
    }
}

void doubleClickAtOnce(const QPoint& screenPos, Qt::MouseButton which)
{
    moveTo(screenPos);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(display(), xButton(which), True, CurrentTime);
        XTestFakeButtonEvent(display(), xButton(which), False, CurrentTime);
    }
    settle(60);
}

void keyClick(unsigned long keysym) { keyChord({keysym}); }

void keyChord(const QList<unsigned long>& keysyms)
{
    for (const unsigned long keysym : keysyms)
        XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), keysym), True, CurrentTime);
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it)
        XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), *it), False, CurrentTime);
    settle();
}

void keyDown(unsigned long keysym)
{
    XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), keysym), True, CurrentTime);
    settle();
}

void keyUp(unsigned long keysym)
{
    XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), keysym), False, CurrentTime);
    settle();
}

void press(const QPoint& screenPos, Qt::MouseButton which)
{
    moveTo(screenPos);
    button(true, which);
}

void release(Qt::MouseButton which) { button(false, which); }

bool indicator(const char* name)
{
    Bool on = False;
    XkbGetNamedIndicator(display(), XInternAtom(display(), name, False), nullptr, &on, nullptr, nullptr);
    return on;
}

void setIndicator(const char* name, bool on)
{
    XkbSetNamedIndicator(display(), XInternAtom(display(), name, False), True, on, False, nullptr);
    settle();
}

void requestClose(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display(), "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or taskbar: a user's request
    XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    settle();
}

} // namespace XTestInput
