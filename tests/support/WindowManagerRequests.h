// Requests to the test display's window manager, made as its caption buttons and a taskbar
// make them, and what it reports back about a window. Windows are X11 window ids.
#pragma once
#include <QList>
#include <QPoint>

namespace WindowManagerRequests {

// The windows the manager holds for a process (from its client list and their _NET_WM_PID).
QList<unsigned long> windowsOf(qint64 pid);
// Asks the manager to maximise a window, or to bring a maximised one back to its normal size.
void setMaximised(unsigned long window, bool maximised);
// Whether the manager reports the window maximised both ways.
bool isMaximised(unsigned long window);
// Asks the manager to minimise (iconify) a window.
void minimise(unsigned long window);
// Asks the manager to show and activate a window, as a task bar does for a click on it.
void activate(unsigned long window);
// Asks the manager to move a window so that its client area starts at origin, as a user's drag does.
void move(unsigned long window, const QPoint& origin);
// Where the window's client area starts on the screen.
QPoint clientOrigin(unsigned long window);
// Where the manager's frame around the window starts on the screen (the window's own place when
// it has none).
QPoint frameOrigin(unsigned long window);
// The window the manager reports active (_NET_ACTIVE_WINDOW); 0 when none. The manager writes it
// once it has placed and focused a window, the last step of taking one in.
unsigned long activeWindow();
// A process's popup menus that show: its mapped windows that the manager leaves alone
// (override-redirect), tooltips aside, in stacking order.
QList<unsigned long> popupMenusOf(qint64 pid);
// The icon the manager shows for the window (_NET_WM_ICON: each image's width, height, then its
// pixels); empty when it has none.
QList<unsigned long> icon(unsigned long window);

} // namespace WindowManagerRequests
