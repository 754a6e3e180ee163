#include "XTestInput.h"
#include <QGuiApplication>
#include <QTest>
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

void button(bool down)
{
    XTestFakeButtonEvent(display(), Button1, down, CurrentTime);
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

void click(const QPoint& screenPos, int count)
{
    moveTo(screenPos);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display(), Button1, True, CurrentTime);
        XTestFakeButtonEvent(display(), Button1, False, CurrentTime);
        settle(60);
    }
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
