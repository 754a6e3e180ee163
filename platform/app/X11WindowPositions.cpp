#include "X11WindowPositions.h"
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <memory>
#include <xcb/xcb.h>

namespace {

class WindowPositionCheck : public QAbstractNativeEventFilter {
public:
    explicit WindowPositionCheck(xcb_connection_t* connection)
        : m_connection(connection)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_MAP_NOTIFY:
            check(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (topLevel(reparent->window))
                watchFrame(reparent->parent, reparent->window);
            check(reparent->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            // The frame moved, and the window in it with it, which the window is not told.
            const auto framed = m_frames.constFind(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window);
            if (framed != m_frames.cend())
                check(*framed);
            break;
        }
        case XCB_FOCUS_IN:
            check(reinterpret_cast<const xcb_focus_in_event_t*>(event)->event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static const QWindow* topLevel(xcb_window_t window)
    {
        for (const QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->handle() && w->winId() == window)
                return w;
        }
        return nullptr;
    }

    // The window manager's frame around a window: where it moves, the window goes.
    void watchFrame(xcb_window_t frame, xcb_window_t window)
    {
        m_frames.removeIf([window](const auto& entry) { return entry.value() == window; });
        if (frame == root())
            return;
        m_frames.insert(frame, window);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, frame, XCB_CW_EVENT_MASK, &mask);
    }

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    void check(xcb_window_t window)
    {
        const QWindow* known = topLevel(window);
        if (!known)
            return;
        // The server is held from the question to the note: a manager that moved or resized the
        // window in between would have its own notes arrive before ours, and the window would
        // be left believing the place and size it had before.
        xcb_grab_server(m_connection);
        const xcb_translate_coordinates_cookie_t placeAsked = xcb_translate_coordinates(m_connection, window, root(), 0, 0);
        const xcb_get_geometry_cookie_t sizeAsked = xcb_get_geometry(m_connection, window);
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
            xcb_translate_coordinates_reply(m_connection, placeAsked, nullptr), &free);
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
            xcb_get_geometry_reply(m_connection, sizeAsked, nullptr), &free);
        const QPoint believed = known->geometry().topLeft() * known->devicePixelRatio();
        if (place && size && QPoint(place->dst_x, place->dst_y) != believed) {
            // The note a window manager sends when it moves a framed window: the place in the
            // root's coordinates, the size as it is.
            xcb_configure_notify_event_t note{};
            note.response_type = XCB_CONFIGURE_NOTIFY;
            note.event = window;
            note.window = window;
            note.x = place->dst_x;
            note.y = place->dst_y;
            note.width = size->width;
            note.height = size->height;
            xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&note));
        }
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    QHash<xcb_window_t, xcb_window_t> m_frames; // frame -> the program's window in it
};

} // namespace

void AfxKeepX11WindowPositions()
{
    static std::unique_ptr<WindowPositionCheck> check;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (check || !x11 || !x11->connection())
        return;
    check = std::make_unique<WindowPositionCheck>(x11->connection());
    qGuiApp->installNativeEventFilter(check.get());
}
