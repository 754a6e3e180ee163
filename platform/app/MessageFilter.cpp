#include "MessageFilter.h"
#include "AfxWin.h"
#include "VirtualKeys.h"
#include "WindowMessages.h"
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
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (const std::optional<bool> taken = keyAlreadyDecided(e))
            return *taken;
        const bool alt = e->modifiers() & Qt::AltModifier;
        msg.message = event->type() == QEvent::KeyRelease ? (alt ? WM_SYSKEYUP : WM_KEYUP)
                                                          : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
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
    // An event that a widget ignores goes on to its parent, the same event: the first offer
    // already walked from the first receiver up through that parent.
    auto* input = static_cast<QInputEvent*>(event);
    if (event == m_offered.event && event->type() == m_offered.type && input->timestamp() == m_offered.time
        && m_offered.to && msg.hwnd != m_offered.to && msg.hwnd->isAncestorOf(m_offered.to))
        return false;
    m_offered = {event, event->type(), input->timestamp(), msg.hwnd};
    CWinThread* pThread = AfxGetThread();
    const bool taken = pThread && pThread->PreTranslateMessage(&msg);
    if (msg.message == WM_RBUTTONDOWN)
        m_rightPressTaken = taken ? watched : nullptr;
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* e = static_cast<QKeyEvent*>(event);
        m_keyDown = {e->key(), e->nativeScanCode(), e->timestamp(), taken};
        // The widget keeps the key for itself, so no shortcut fires for it either.
        if (taken)
            event->accept();
    }
    return taken;
}

std::optional<bool> MessageFilter::keyAlreadyDecided(const QKeyEvent* e)
{
    if (!m_keyDown || e->key() != m_keyDown->key || e->nativeScanCode() != m_keyDown->scanCode)
        return std::nullopt;
    switch (e->type()) {
    case QEvent::KeyPress:
        // The press that follows its shortcut check was decided by that check.
        if (e->timestamp() != m_keyDown->time)
            return std::nullopt;
        return m_keyDown->taken;
    case QEvent::KeyRelease:
        // A taken key is taken whole: the page never sees its release either.
        if (!m_keyDown->taken)
            return std::nullopt;
        if (!e->isAutoRepeat())
            m_keyDown.reset();
        return true;
    default:
        return std::nullopt;
    }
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
