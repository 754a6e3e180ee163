/*
 * Speaks to the window manager over the program's own X connection. Properties read through
 * property() tell what the manager reports, and sendToRoot() carries the requests as client
 * messages to the root window. A request returns before the manager has acted on it, so a caller
 * has to poll isMaximised(), activeWindow() or the origins for its effect. The searches by process
 * compare _NET_WM_PID, either on the managed windows or on the root's direct children.
 */
#include "WindowManagerRequests.h"
#include <QGuiApplication>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace WindowManagerRequests {

namespace {

// Needs a running QGuiApplication on the X11 platform; on other platforms the interface is null.
Display* display() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(); }

// False makes the server create a name it does not know yet, so the result can be used in a
// request as well as in a comparison.
Atom atom(const char* name) { return XInternAtom(display(), name, False); }

// A property's items of the given type; empty when the window has none.
template <typename T>
QList<T> property(Window window, const char* name, Atom type)
{
    // When the property exists with another type, Xlib still reports success but with a count of
    // 0, so the list stays empty. The loop below suits properties of 32-bit items.
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<T> items;
    // Up to 4 MB: an icon's several images.
    if (XGetWindowProperty(display(), window, atom(name), 0, 1 << 20, False, type, &actualType, &format, &count, &after,
                           &data) == Success && data) {
        // Xlib hands 32-bit items over as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            items << T(values[i]);
        // Xlib allocated the buffer, and it has to be freed even when the count is 0.
        XFree(data);
    }
    return items;
}

void sendToRoot(Window window, const char* message, const QList<long>& data)
{
    // Zeroed first, so that values the caller leaves out go as 0: minimise() sends 3, 0, 0, 0, 0.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (int i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    // The manager is the client that selects SubstructureRedirect on the root, so this mask is
    // what brings the message to it.
    XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // XSendEvent() only queues the message; without the flush it could stay in the buffer while
    // the test waits for its effect.
    XFlush(display());
}

// The windows the window manager manages: its list of them, or, where it keeps none (Weston's
// X11 window manager), every window below the root that it has given a state.
QList<Window> managedWindows()
{
    const Window root = DefaultRootWindow(display());
    // Asks whether the list is supported, not whether it is empty: a manager that keeps one but
    // has no windows yet must give an empty result, not start the tree walk.
    if (property<Atom>(root, "_NET_SUPPORTED", XA_ATOM).contains(atom("_NET_CLIENT_LIST")))
        return property<Window>(root, "_NET_CLIENT_LIST", XA_WINDOW);
    // The walk goes down through windows without WM_STATE, such as frames, and stops at one that
    // has it, so the children of a managed window are not listed.
    QList<Window> managed, pending{root};
    while (!pending.isEmpty()) {
        const Window window = pending.takeLast();
        Window rootReturn = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display(), window, &rootReturn, &parent, &children, &count))
            continue;
        for (unsigned int i = 0; i < count; ++i) {
            if (property<long>(children[i], "WM_STATE", atom("WM_STATE")).isEmpty())
                pending << children[i];
            else
                managed << children[i];
        }
        if (children)
            XFree(children);
    }
    return managed;
}

} // namespace

QList<unsigned long> windowsOf(qint64 pid)
{
    QList<unsigned long> windows;
    for (Window client : managedWindows()) {
        // A window without the property gives an empty list, which equals no one-item list, so it
        // is passed over.
        if (property<qint64>(client, "_NET_WM_PID", XA_CARDINAL) == QList<qint64>{pid})
            windows << client;
    }
    return windows;
}

// The first value adds the states (1) or removes them (0). Both directions go in one message, so
// the manager gets them as one change.
void setMaximised(unsigned long window, bool maximised)
{
    // 2: the request comes from a user (pager or taskbar).
    sendToRoot(window, "_NET_WM_STATE",
               {maximised ? 1 : 0, long(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
}

bool isMaximised(unsigned long window)
{
    const QList<Atom> states = property<Atom>(window, "_NET_WM_STATE", XA_ATOM);
    return states.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT")) && states.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

void minimise(unsigned long window)
{
    const int iconic = 3; // IconicState, the ICCCM's request to iconify
    sendToRoot(window, "WM_CHANGE_STATE", {iconic});
}

void activate(unsigned long window)
{
    const long fromAPager = 2;
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {fromAPager, CurrentTime, 0});
}

void move(unsigned long window, const QPoint& origin)
{
    // Static gravity: the position is the client area's own. x and y given; from a user (2).
    const long flags = 10 | (1 << 8) | (1 << 9) | (2 << 12);
    // Width and height would be bits 10 and 11. They stay clear, so the two zeros are ignored and
    // the window keeps its size.
    sendToRoot(window, "_NET_MOVERESIZE_WINDOW", {flags, origin.x(), origin.y(), 0, 0});
}

QPoint clientOrigin(unsigned long window)
{
    int x = 0, y = 0;
    Window child = None;
    // Translates the window's own (0, 0) to the root, which holds however many frames lie between.
    XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &x, &y, &child);
    return {x, y};
}

QPoint frameOrigin(unsigned long window)
{
    // Climbs until the parent is the root: from client to frame, where it stops. The position read
    // afterwards is relative to the parent, so only this outermost window's position is a screen
    // position.
    Window outermost = window;
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display(), outermost, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        outermost = parent;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display(), outermost, &attributes))
        return {};
    return {attributes.x, attributes.y};
}

unsigned long activeWindow()
{
    const QList<Window> active = property<Window>(DefaultRootWindow(display()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // A property that holds None gives the same 0 as a missing one.
    return active.isEmpty() ? 0 : active.constFirst();
}

QList<unsigned long> popupMenusOf(qint64 pid)
{
    QList<unsigned long> popups;
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    // The direct children are enough, because the manager puts no frame around override-redirect
    // windows. They come bottom first, so a submenu lying over its menu follows it in the result.
    if (!XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count))
        return popups;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display(), children[i], &attributes) && attributes.override_redirect
            && attributes.map_state == IsViewable
            && property<qint64>(children[i], "_NET_WM_PID", XA_CARDINAL) == QList<qint64>{pid}
            && !property<Atom>(children[i], "_NET_WM_WINDOW_TYPE", XA_ATOM).contains(atom("_NET_WM_WINDOW_TYPE_TOOLTIP")))
            popups << children[i];
    }
    if (children)
        XFree(children);
    return popups;
}

QList<unsigned long> icon(unsigned long window)
{
    // A 16 by 16 image takes 2 + 256 = 258 items, and the next image starts right after.
    return property<unsigned long>(window, "_NET_WM_ICON", XA_CARDINAL);
}

} // namespace WindowManagerRequests
