#include "MessageFilter.h"
#include "AfxWin.h"
#include "VirtualKeys.h"
#include "WinThread.h"
#include "Wnd.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QTimer>

namespace {

UINT mouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    const UINT base = button == Qt::RightButton ? WM_RBUTTONDOWN : button == Qt::MiddleButton ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    switch (type) {
    case QEvent::MouseButtonPress:
        return base;
    case QEvent::MouseButtonRelease:
        return base + 1;
    default:
        return base + 2;
    }
}

} // namespace

bool MessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    MSG msg;
    msg.hwnd = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        msg.message = mouseMessage(event->type(), e->button());
        const QPoint pos = e->position().toPoint();
        msg.lParam = MAKELPARAM(pos.x(), pos.y());
        msg.pt = e->globalPosition().toPoint();
        msg.modifiers = e->modifiers();
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        const bool alt = e->modifiers() & Qt::AltModifier;
        msg.message = event->type() == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                                        : (alt ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = AfxVirtualKeyFromQt(e->key());
        msg.modifiers = e->modifiers();
        break;
    }
    case QEvent::ContextMenu:
        // The request that Qt makes of a right press goes with the press, if a window took it.
        if (watched == m_rightPressTaken && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) {
            m_rightPressTaken = nullptr;
            return true;
        }
        return false;
    case QEvent::WindowActivate:
        scheduleIdle();
        return false;
    default:
        return false;
    }
    scheduleIdle();
    // An event that a widget ignores goes on to its parent; the first offer already walked
    // from the first receiver up through that parent.
    auto* input = static_cast<QInputEvent*>(event);
    if (m_offeredTo && event->type() == m_offeredType && input->timestamp() == m_offeredTime
        && msg.hwnd->isAncestorOf(m_offeredTo))
        return false;
    m_offeredTo = msg.hwnd;
    m_offeredType = event->type();
    m_offeredTime = input->timestamp();
    CWinThread* pThread = AfxGetThread();
    const bool taken = pThread && pThread->PreTranslateMessage(&msg);
    if (msg.message == WM_RBUTTONDOWN)
        m_rightPressTaken = taken ? watched : nullptr;
    return taken;
}

void MessageFilter::scheduleIdle()
{
    if (m_idleScheduled)
        return;
    m_idleScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_idleScheduled = false;
        if (CWinThread* pThread = AfxGetThread())
            pThread->OnIdle(0);
    });
}

void AfxInstallMessageFilter()
{
    static QPointer<MessageFilter> filter;
    if (filter)
        return;
    filter = new MessageFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}
