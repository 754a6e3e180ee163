#include "X11WindowPositions.h"
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <memory>
#include <optional>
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
        case XCB_MAP_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
            rememberAsked(window);
            noteMappedUnframed(window);
            check(window);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (topLevel(reparent->window)) {
                rememberAsked(reparent->window);
                watchFrame(reparent->parent, reparent->window);
            }
            check(reparent->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            // The frame moved, and the window in it with it, which the window is not told.
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            const auto framed = m_frames.constFind(configure->window);
            if (framed != m_frames.cend()) {
                noteFrameMoved(*framed, QPoint(configure->x, configure->y));
                check(*framed);
            }
            break;
        }
        case XCB_FOCUS_IN:
            check(reinterpret_cast<const xcb_focus_in_event_t*>(event)->event);
            break;
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
            m_placements.remove(window);
            m_frames.removeIf([window](const auto& entry) { return entry.value() == window; });
            break;
        }
        default:
            break;
        }
        return false;
    }

    QPoint placeToAskFor(xcb_window_t window, const QPoint& normalCorner, bool normalNow) const
    {
        const auto placement = m_placements.constFind(window);
        if (placement == m_placements.cend())
            return normalCorner;
        // Closed before its manager placed it: the place it asked for still holds.
        if (!placement->decided)
            return placement->asked;
        // The window's own idea of its place can lag the manager's last move by a note on its way.
        const QPoint corner = normalNow ? rootPosition(window).value_or(normalCorner) : normalCorner;
        return corner - placement->shift;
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

    std::optional<QPoint> rootPosition(xcb_window_t window) const
    {
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, window, root(), 0, 0),
                                            nullptr),
            &free);
        if (!place)
            return std::nullopt;
        return QPoint(place->dst_x, place->dst_y);
    }

    // Where a window asked to be, before the manager's first word on where it is.
    void rememberAsked(xcb_window_t window)
    {
        if (const QWindow* known = topLevel(window); known && !m_placements.contains(window))
            m_placements.insert(window, {known->geometry().topLeft() * known->devicePixelRatio(), false, {}});
    }

    // A manager that keeps a window where it asked to be has it there once it has framed it. One
    // that puts its frame's corner there instead (Weston's) frames it first and then moves the
    // frame to its place: the window then lies further down and right than it asked, by no more
    // than its place in the frame.
    void noteFramedPlace(xcb_window_t window, const QPoint& place)
    {
        const auto placement = m_placements.find(window);
        if (placement != m_placements.end() && place == placement->asked && m_frames.key(window, XCB_WINDOW_NONE))
            placement->decided = true;
    }

    // A manager frames a window before it maps it. One that maps it unframed (dwm, sway's X11
    // manager) moves the window itself, and Qt is told each place: where it is, it is.
    void noteMappedUnframed(xcb_window_t window)
    {
        const auto placement = m_placements.find(window);
        if (placement != m_placements.end() && !m_frames.key(window, XCB_WINDOW_NONE))
            placement->decided = true;
    }

    void noteFrameMoved(xcb_window_t window, const QPoint& frame)
    {
        const auto placement = m_placements.find(window);
        if (placement == m_placements.end() || placement->decided)
            return;
        placement->decided = true;
        // A window shown maximised or full screen is placed by the manager as it sees fit: its
        // place says nothing of where a window asking to be somewhere goes.
        const QWindow* known = topLevel(window);
        if (!known || (known->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const std::optional<QPoint> place = rootPosition(window);
        if (!place)
            return;
        const QPoint shift = *place - placement->asked, inFrame = *place - frame;
        if (shift.x() >= 0 && shift.y() >= 0 && shift.x() <= inFrame.x() && shift.y() <= inFrame.y())
            placement->shift = shift;
    }

    void check(xcb_window_t window)
    {
        const QWindow* known = topLevel(window);
        if (!known)
            return;
        // The server is held from the question to the note: a manager that moved or resized the
        // window in between would have its own notes arrive before ours, and the window would
        // be left believing the place and size it had before.
        xcb_grab_server(m_connection);
        const xcb_get_geometry_cookie_t sizeAsked = xcb_get_geometry(m_connection, window);
        const std::optional<QPoint> place = rootPosition(window);
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> size(
            xcb_get_geometry_reply(m_connection, sizeAsked, nullptr), &free);
        if (place)
            noteFramedPlace(window, *place);
        const QPoint believed = known->geometry().topLeft() * known->devicePixelRatio();
        if (place && size && *place != believed) {
            // The note a window manager sends when it moves a framed window: the place in the
            // root's coordinates, the size as it is.
            xcb_configure_notify_event_t note{};
            note.response_type = XCB_CONFIGURE_NOTIFY;
            note.event = window;
            note.window = window;
            note.x = place->x();
            note.y = place->y();
            note.width = size->width;
            note.height = size->height;
            xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&note));
        }
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
    }

    struct Placement {
        QPoint asked; // where the window asked its corner to be, as it was first mapped
        bool decided = false;
        QPoint shift; // how far from there the manager put it, by placing its frame there
    };

    xcb_connection_t* m_connection;
    QHash<xcb_window_t, xcb_window_t> m_frames; // frame -> the program's window in it
    QHash<xcb_window_t, Placement> m_placements;
};

std::unique_ptr<WindowPositionCheck>& theCheck()
{
    static std::unique_ptr<WindowPositionCheck> check;
    return check;
}

} // namespace

void AfxKeepX11WindowPositions()
{
    std::unique_ptr<WindowPositionCheck>& check = theCheck();
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (check || !x11 || !x11->connection())
        return;
    check = std::make_unique<WindowPositionCheck>(x11->connection());
    qGuiApp->installNativeEventFilter(check.get());
}

QPoint AfxPlaceToAskFor(const QWindow* window, const QPoint& normalCorner, bool normalNow)
{
    const std::unique_ptr<WindowPositionCheck>& check = theCheck();
    if (!check || !window)
        return normalCorner;
    const qreal ratio = window->devicePixelRatio();
    return check->placeToAskFor(window->winId(), normalCorner * ratio, normalNow) / ratio;
}
