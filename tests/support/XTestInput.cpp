#include "XTestInput.h"
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <QTest>
#include <algorithm>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

namespace {

Display* display() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }

// Where the keys and the pointer are pressed: the program's own display, or, in a Wayland session,
// the display the compositor takes its seat's input from (TEST_INPUT_DISPLAY), so that input
// reaches the program as a user's does, through the compositor.
Display* input()
{
    static Display* const seat = [] {
        const QByteArray name = qgetenv("TEST_INPUT_DISPLAY");
        Display* opened = name.isEmpty() ? nullptr : XOpenDisplay(name.constData());
        if (!name.isEmpty() && !opened)
            qFatal("TEST_INPUT_DISPLAY %s cannot be opened", name.constData());
        if (opened) {
            // The keyboard to the compositor's window, whatever the pointer does, as a window
            // manager would give it; the pointer off that window, at the display's far corner,
            // so that the first move enters it.
            Window root = None, parent = None, *children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(opened, DefaultRootWindow(opened), &root, &parent, &children, &count) && count)
                XSetInputFocus(opened, children[count - 1], RevertToPointerRoot, CurrentTime);
            if (children)
                XFree(children);
            const Screen* screen = DefaultScreenOfDisplay(opened);
            XTestFakeMotionEvent(opened, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1, CurrentTime);
            XFlush(opened);
        }
        return opened;
    }();
    return seat ? seat : display();
}

// Lets the server, the window manager and the program take in each step.
void settle(int ms = 30)
{
    XFlush(input());
    XFlush(display());
    QTest::qWait(ms);
}

// Whether the window manager says it takes this request (from its _NET_SUPPORTED).
bool managerSupports(Atom request)
{
    Display* x = display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool supported = false;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success && data) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        supported = std::find(atoms, atoms + count, request) != atoms + count;
        XFree(data);
    }
    return supported;
}

// Sees a property of one window change, as the process's event queue delivers it.
class PropertyChangeWatch : public QAbstractNativeEventFilter {
public:
    PropertyChangeWatch(unsigned long window, Atom property)
        : m_window(window)
        , m_property(property)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~PropertyChangeWatch() override { qGuiApp->removeNativeEventFilter(this); }

    bool seen = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
            seen = seen || (notify->window == m_window && notify->atom == m_property);
        }
        return false;
    }

private:
    const unsigned long m_window;
    const Atom m_property;
};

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
    XTestFakeButtonEvent(input(), xButton(which), down, CurrentTime);
    settle();
}

// Where a point that Qt places on the screen really is. Qt knows where its windows lie from the
// window manager's notes; Weston's X11 manager sends none when it frames and places a window, so
// that Qt's idea of a main window lags by the frame it drew. The server knows better: the window
// under the point is asked where it is.
QPoint onTheServer(const QPoint& screenPos)
{
    if (input() == display())
        return screenPos;
    QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    // Popups lie over everything; dialogs over the windows they belong to.
    std::stable_sort(windows.begin(), windows.end(), [](const QWindow* a, const QWindow* b) {
        const auto layer = [](const QWindow* w) { return w->type() == Qt::Popup ? 0 : w->transientParent() ? 1 : 2; };
        return layer(a) < layer(b);
    });
    for (QWindow* window : windows) {
        const QPoint logical = screenPos / window->devicePixelRatio();
        if (!window->isVisible() || !window->geometry().contains(logical))
            continue;
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(display(), window->winId(), DefaultRootWindow(display()), 0, 0, &x, &y, &child);
        return screenPos + QPoint(x, y) - window->geometry().topLeft() * window->devicePixelRatio();
    }
    return screenPos;
}

} // namespace

namespace XTestInput {

void moveTo(const QPoint& screenPos)
{
    const QPoint there = onTheServer(screenPos);
    XTestFakeMotionEvent(input(), -1, there.x(), there.y(), CurrentTime);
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
        XTestFakeButtonEvent(input(), xButton(which), True, CurrentTime);
        XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
        settle(60);
    }
}

void doubleClickAtOnce(const QPoint& screenPos, Qt::MouseButton which)
{
    moveTo(screenPos);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(input(), xButton(which), True, CurrentTime);
        XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
    }
    settle(60);
}

void wheel(const QPoint& screenPos, int notches)
{
    moveTo(screenPos);
    const unsigned int way = notches > 0 ? Button4 : Button5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(input(), way, True, CurrentTime);
        XTestFakeButtonEvent(input(), way, False, CurrentTime);
    }
    settle(60);
}

void keyClick(unsigned long keysym) { keyChord({keysym}); }

void keyChord(const QList<unsigned long>& keysyms)
{
    for (const unsigned long keysym : keysyms)
        XTestFakeKeyEvent(input(), XKeysymToKeycode(input(), keysym), True, CurrentTime);
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it)
        XTestFakeKeyEvent(input(), XKeysymToKeycode(input(), *it), False, CurrentTime);
    settle();
}

void keyDown(unsigned long keysym)
{
    XTestFakeKeyEvent(input(), XKeysymToKeycode(input(), keysym), True, CurrentTime);
    settle();
}

void keyUp(unsigned long keysym)
{
    XTestFakeKeyEvent(input(), XKeysymToKeycode(input(), keysym), False, CurrentTime);
    settle();
}

void press(const QPoint& screenPos, Qt::MouseButton which)
{
    moveTo(screenPos);
    button(true, which);
}

void release(Qt::MouseButton which) { button(false, which); }

void releaseAt(const QList<QPoint>& path, Qt::MouseButton which)
{
    for (const QPoint& point : path) {
        const QPoint there = onTheServer(point);
        XTestFakeMotionEvent(input(), -1, there.x(), there.y(), CurrentTime);
    }
    XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
    XFlush(input());
}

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

bool waitUntilTakenIn(unsigned long window)
{
    // The request: to take off the window a state it does not have (kept below the others),
    // which changes nothing, but which the manager answers by writing the window's states anew.
    Display* x = display();
    const Atom request = XInternAtom(x, "_NET_WM_STATE", False);
    const bool managerAnswers = managerSupports(request);
    const Atom answer = managerAnswers ? request : XInternAtom(x, "_TEST_TAKEN_IN", False);
    PropertyChangeWatch watch(window, answer);
    XFlush(input());
    if (managerAnswers) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = request;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 0; // remove
        event.xclient.data.l[1] = long(XInternAtom(x, "_NET_WM_STATE_BELOW", False));
        event.xclient.data.l[3] = 2; // from a user's tool
        XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        const unsigned char none = 0;
        XChangeProperty(x, window, answer, XA_CARDINAL, 8, PropModeReplace, &none, 0);
    }
    XFlush(x);
    if (!QTest::qWaitFor([&watch] { return watch.seen; }, 10000))
        return false;
    // The events ahead of the answer have been read; what they became is delivered now.
    QCoreApplication::processEvents();
    return true;
}

void requestClose(unsigned long window)
{
    // A window manager that takes no close requests from others (Weston's) closes a window with
    // the message its close box sends to the window itself.
    Display* x = display();
    const Window root = DefaultRootWindow(x);
    const Atom closeWindow = XInternAtom(x, "_NET_CLOSE_WINDOW", False);
    const bool managerCloses = managerSupports(closeWindow);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    if (managerCloses) {
        event.xclient.message_type = closeWindow;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // from a pager or taskbar: a user's request
        XSendEvent(x, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
    }
    settle();
}

} // namespace XTestInput
