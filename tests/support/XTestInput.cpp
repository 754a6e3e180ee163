#include "XTestInput.h"
#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <dlfcn.h>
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

// How long an answer below may take: many times its usual moment, for a loaded machine.
constexpr int kAnswerMs = 10000;

// Runs the process's event loop until the watch has seen its change (false if none came in time),
// then delivers what the events read until then became.
bool processEventsUntilSeen(const PropertyChangeWatch& watch)
{
    const QDeadlineTimer deadline(kAnswerMs);
    QTimer wake; // wakes the loop at the deadline, should nothing else come
    wake.setSingleShot(true);
    wake.start(kAnswerMs);
    while (!watch.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watch.seen;
}

// A window of the process's own on its display, never shown, whose property changes mark a place
// in the stream of events the server sends the process.
Window marker()
{
    static const Window window = [] {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        return XCreateWindow(display(), DefaultRootWindow(display()), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                             CWEventMask, &attributes);
    }();
    return window;
}

// Waits until the process has read and handled every event its display's server sent it before
// now: the marker's property changes, and that comes to the process behind those events.
void throughTheProcessEvents()
{
    Display* x = display();
    const Atom mark = XInternAtom(x, "_TEST_INPUT_MARK", False);
    PropertyChangeWatch watch(marker(), mark);
    const unsigned char none = 0;
    XChangeProperty(x, marker(), mark, XA_CARDINAL, 8, PropModeReplace, &none, 0);
    XFlush(x);
    if (!processEventsUntilSeen(watch))
        qWarning("XTestInput: the display's server did not answer");
}

// Waits until the window manager has handled all the input sent it so far (a click it looks at
// before passing it on, the start of a move it makes itself) and the process every event that
// came of it: the manager is asked for the frame it would give the marker, a question it answers
// on the marker after the events before it. False if the manager takes no such question.
bool throughTheWindowManager()
{
    Display* x = display();
    const Atom request = XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!managerSupports(request))
        return false;
    PropertyChangeWatch watch(marker(), XInternAtom(x, "_NET_FRAME_EXTENTS", False));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = marker();
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x);
    if (!processEventsUntilSeen(watch))
        qWarning("XTestInput: the window manager did not answer");
    return true;
}

// Whether a window manager runs on the process's display that takes no question of the kind
// above, so that when it has taken input in cannot be known. In a Wayland session the compositor
// moves windows, and takes each motion.
bool managerTakesNoQuestions()
{
    if (input() != display())
        return false;
    Display* x = display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool runs = XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                                         False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
        && data && count == 1;
    if (data)
        XFree(data);
    return runs && !managerSupports(XInternAtom(x, "_NET_REQUEST_FRAME_EXTENTS", False));
}

// The buttons the input holds down, as the server's state masks them.
unsigned int heldButtons = 0;
constexpr unsigned int kAnyButton = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

// Waits until the server's pointer holds the buttons the input holds: until then a grab holds the
// input back, as a window manager's does on each click it sees before the window (jwm's on every
// managed window, dwm's on one without the keyboard), and the process has not had it. No event
// says when a grab lets go, so the server is asked again after a moment. The process reads no
// event meanwhile, and so takes in what was held back together: a double-click's second press is
// let go of only after the first click, which the program would otherwise answer alone.
void untilTheButtonsAreTakenIn()
{
    Display* x = display();
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        Window root = None, child = None;
        int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
        unsigned int mask = 0;
        XQueryPointer(x, DefaultRootWindow(x), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
        if ((mask & kAnyButton) == heldButtons)
            return;
        if (deadline.hasExpired()) {
            qWarning("XTestInput: the pointer's buttons never came to the input's");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// In a Wayland session: waits until the compositor has passed on all the input sent to its seat's
// display, over a Wayland connection of the process's own (libwayland-client, loaded only here,
// as only a Wayland session has a use for it). Each round trip is made twice: the server writes
// its answer and what it passes on in one go, the answer possibly first, and answers the second
// question only after it has written everything it had to.
void throughTheCompositor()
{
    XSync(input(), False);
    XSync(input(), False);
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    struct Wayland {
        void* display = nullptr;
        int (*roundtrip)(void*) = nullptr;
    };
    static const Wayland wayland = [] {
        Wayland opened;
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            qFatal("XTestInput: no libwayland-client for the Wayland session: %s", dlerror());
        const auto connect = reinterpret_cast<void* (*)(const char*)>(dlsym(library, "wl_display_connect"));
        opened.roundtrip = reinterpret_cast<int (*)(void*)>(dlsym(library, "wl_display_roundtrip"));
        opened.display = connect ? connect(nullptr) : nullptr;
        if (!opened.display || !opened.roundtrip)
            qFatal("XTestInput: the Wayland compositor cannot be reached");
        return opened;
    }();
    for (int i = 0; i < 2; ++i)
        if (wayland.roundtrip(wayland.display) < 0)
            qFatal("XTestInput: the Wayland compositor went away");
}

// Waits until the input sent so far has been taken in: by the server, by the window manager when
// it answers, by the compositor in a Wayland session, and by this process, which has handled the
// events that came of it. Another process's windows take theirs in their own time.
void settle()
{
    if (input() != display()) {
        throughTheCompositor();
        throughTheProcessEvents();
        return;
    }
    XFlush(display());
    // The buttons first: a question to the manager would come before presses it has yet to let
    // go of (a double-click's second press comes to it only once it has let go of the first), and
    // keep them waiting.
    untilTheButtonsAreTakenIn();
    if (!throughTheWindowManager())
        throughTheProcessEvents();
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

// The server's state mask of a button.
unsigned int buttonMask(unsigned int xButton) { return Button1Mask << (xButton - Button1); }

// Where the input last put the pointer, as the caller gave it; and the last press, its button,
// place and time.
QPoint pointerAt;
struct Press {
    unsigned int button = 0;
    QPoint at;
    QElapsedTimer since;
} lastPress;

// A press that begins a click of its own must not make a double-click with the press before it:
// the program, the web engine and the window manager each pair presses of a button near one place
// that come within their double-click time (400 ms in the tests' jwmrc, Qt's own by default), and
// only the time tells them apart, so the rest of that time is waited out.
void pressAfresh(unsigned int xButton)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const int near = std::max(2 * hints->mouseDoubleClickDistance(), hints->startDragDistance());
    if (lastPress.since.isValid() && lastPress.button == xButton && (pointerAt - lastPress.at).manhattanLength() <= near) {
        const qint64 rest = std::max(hints->mouseDoubleClickInterval(), 400) + 50 - lastPress.since.elapsed();
        if (rest > 0)
            QTest::qWait(int(rest));
    }
}

void pressed(unsigned int xButton)
{
    lastPress.button = xButton;
    lastPress.at = pointerAt;
    lastPress.since.start();
}

void button(bool down, Qt::MouseButton which = Qt::LeftButton)
{
    if (down)
        pressAfresh(xButton(which));
    XTestFakeButtonEvent(input(), xButton(which), down, CurrentTime);
    if (down) {
        pressed(xButton(which));
        heldButtons |= buttonMask(xButton(which));
    } else {
        heldButtons &= ~buttonMask(xButton(which));
    }
    settle();
}

// Where a point that Qt places on the screen really is. Qt knows where its windows lie from the
// window manager's notes; Weston's X11 manager sends none when it frames and places a window, so
// that Qt's idea of a main window lags by the frame it drew. The server knows better: the window
// under the point is asked where it is, and given with its place there.
QPoint onTheServer(const QPoint& screenPos, Window* asked = nullptr, QPoint* place = nullptr)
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
        if (asked)
            *asked = window->winId();
        if (place)
            *place = QPoint(x, y);
        return screenPos + QPoint(x, y) - window->geometry().topLeft() * window->devicePixelRatio();
    }
    return screenPos;
}

// The window of the server's top level that holds this one: the manager's frame around it, or the
// window itself.
Window topLevelOf(Window window)
{
    Display* x = display();
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x, window, &root, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return window;
        window = parent;
    }
}

// Sees a window's ConfigureNotify, as the process's event queue delivers it.
class ConfigureWatch : public QAbstractNativeEventFilter {
public:
    explicit ConfigureWatch(unsigned long window)
        : m_window(window)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~ConfigureWatch() override { qGuiApp->removeNativeEventFilter(this); }

    bool seen = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY)
            seen = seen || static_cast<const xcb_configure_notify_event_t*>(message)->window == m_window;
        return false;
    }

private:
    const unsigned long m_window;
};

// The top level the server has uppermost at a point of the screen.
Window uppermostAt(const QPoint& rootPos)
{
    Display* x = display();
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        // Bottom to top.
        for (unsigned int i = count; i-- > 0 && found == None;) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable
                && attributes.c_class == InputOutput
                && QRect(attributes.x, attributes.y, attributes.width, attributes.height).contains(rootPos))
                found = children[i];
        }
    }
    if (children)
        XFree(children);
    return found;
}

// In a Wayland session, after a move to `there`, onto a window of the process's that the server
// had at `place`: whether the pointer missed the window because the compositor had yet to tell
// the server where it put the window (it does so as it next draws the screen, a moment after a
// new window has taken the keyboard); if so, how far the window has moved since, once it has.
std::optional<QPoint> movedMeanwhile(Window window, const QPoint& place, const QPoint& there)
{
    // A window once found where the server has it is told of from then on.
    static QSet<Window> placed;
    if (placed.contains(window))
        return std::nullopt;
    Display* x = display();
    Window root = None, child = None;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(x, DefaultRootWindow(x), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    const Window top = topLevelOf(window);
    // The window is waited on through its frame, the manager's window, whose events the process
    // may ask for; its own windows have theirs chosen by Qt.
    if ((QPoint(rootX, rootY) == there && child == top) || top == None || top == window) {
        placed.insert(window);
        return std::nullopt;
    }
    const auto placeNow = [x, window] {
        int atX = 0, atY = 0;
        Window under = None;
        XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &atX, &atY, &under);
        return QPoint(atX, atY);
    };
    // A window the server has under another there is missed rightly; one that has moved already
    // is moved onto again at once.
    if (placeNow() == place && uppermostAt(there) != top)
        return std::nullopt;
    ConfigureWatch watch(top);
    XSelectInput(x, top, StructureNotifyMask);
    XSync(x, False);
    // Bounded closer than the answers above: a window the compositor shows somewhere the server
    // never hears of stays where it is.
    constexpr int kPlacedMs = 3000;
    const QDeadlineTimer deadline(kPlacedMs);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(kPlacedMs);
    while (placeNow() == place && !watch.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    XSelectInput(x, top, NoEventMask);
    const QPoint moved = placeNow() - place;
    if (moved.isNull())
        return std::nullopt;
    placed.insert(window);
    return moved;
}

} // namespace

namespace XTestInput {

void moveTo(const QPoint& screenPos)
{
    Window window = None;
    QPoint place;
    QPoint there = onTheServer(screenPos, &window, &place);
    XTestFakeMotionEvent(input(), -1, there.x(), there.y(), CurrentTime);
    pointerAt = screenPos;
    settle();
    // Only a move with no button held: while one is, the pointer belongs to where it was pressed,
    // and in a drag and drop the server's pointer stays behind.
    if (window == None || heldButtons != 0)
        return;
    if (const std::optional<QPoint> moved = movedMeanwhile(window, place, there)) {
        there += *moved;
        XTestFakeMotionEvent(input(), -1, there.x(), there.y(), CurrentTime);
        settle();
    }
}

void drag(const QPoint& from, const QPoint& to)
{
    // A window manager that moves a window itself, and cannot be asked when it has taken the
    // input in, is given time: dwm reads where the pointer is once it has the press, and then
    // takes one motion in each sixtieth of a second, by the motions' times, dropping any that
    // comes closer to the one before (the last included), so that the window would stop short of
    // where the drag ends.
    const bool spaced = managerTakesNoQuestions();
    moveTo(from);
    button(true);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        if (spaced)
            QTest::qWait(30);
        moveTo(from + (to - from) * i / steps);
    }
    button(false);
}

void click(const QPoint& screenPos, int count, Qt::MouseButton which)
{
    moveTo(screenPos);
    pressAfresh(xButton(which));
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(input(), xButton(which), True, CurrentTime);
        pressed(xButton(which));
        XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
        settle();
    }
}

void doubleClickAtOnce(const QPoint& screenPos, Qt::MouseButton which)
{
    moveTo(screenPos);
    pressAfresh(xButton(which));
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(input(), xButton(which), True, CurrentTime);
        pressed(xButton(which));
        XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
    }
    settle();
}

void wheel(const QPoint& screenPos, int notches)
{
    moveTo(screenPos);
    const unsigned int way = notches > 0 ? Button4 : Button5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(input(), way, True, CurrentTime);
        XTestFakeButtonEvent(input(), way, False, CurrentTime);
    }
    settle();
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
        pointerAt = point;
    }
    XTestFakeButtonEvent(input(), xButton(which), False, CurrentTime);
    heldButtons &= ~buttonMask(xButton(which));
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
    // The events ahead of the answer have been read once it comes; what they became is delivered
    // then.
    return processEventsUntilSeen(watch);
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
