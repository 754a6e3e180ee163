/*
 * Filters the events of a window's widget and sends context menu requests and right button
 * releases to the CWnd as synchronous messages, letting other events through.
 */
#include "WndEventBridge.h"
#include "WindowMessages.h"
#include "Wnd.h"
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

WndEventBridge::WndEventBridge(CWnd* pWnd, QObject* parent)
    : QObject(parent)
    , m_pWnd(pWnd)
{
}

static WPARAM mouseKeyFlags(const QMouseEvent* e)
{
    WPARAM flags = 0;
    // On a release, buttons() no longer holds the released button, so WM_RBUTTONUP comes without
    // MK_RBUTTON; with the left button and Shift still held, the flags are MK_LBUTTON | MK_SHIFT.
    if (e->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (e->buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

bool WndEventBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pWnd->GetSafeHwnd())
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        const QPoint pt = e->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : e->globalPos();
        m_pWnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pWnd), MAKELPARAM(pt.x(), pt.y()));
        // Consumed, or Qt would offer the event to the parent widget as well; DefWindowProc does
        // the passing up.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton) {
            const QPoint pt = e->position().toPoint();
            m_pWnd->SendMessage(WM_RBUTTONUP, mouseKeyFlags(e), MAKELPARAM(pt.x(), pt.y()));
        }
        // Not consumed, so the widget still gets its own release event.
        return false;
    }
    default:
        return false;
    }
}
