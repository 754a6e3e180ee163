// Table entries for the window messages that the program's windows handle.
#pragma once
#include "MessageMap.h"
#include "WindowMessages.h"
#include "Wnd.h"
#include <QPoint>

template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_WM_CREATE()
{
    return {WM_CREATE, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM, LPARAM lParam) -> LRESULT {
                return (static_cast<afx_detail::ClassOf<F>&>(t).*F)(reinterpret_cast<LPCREATESTRUCT>(lParam));
            }};
}

// pWnd is the window the request came from; the point is in screen coordinates, (-1, -1) from the keyboard.
template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_WM_CONTEXTMENU()
{
    return {WM_CONTEXTMENU, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (static_cast<afx_detail::ClassOf<F>&>(t).*F)(reinterpret_cast<CWnd*>(wParam),
                                                            QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
                return 0;
            }};
}

// The point is in the window's client coordinates.
template <auto F>
constexpr AFX_MSGMAP_ENTRY ON_WM_RBUTTONUP()
{
    return {WM_RBUTTONUP, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (static_cast<afx_detail::ClassOf<F>&>(t).*F)(static_cast<UINT>(wParam),
                                                            QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
                return 0;
            }};
}
