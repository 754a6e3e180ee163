#include "HostedWebView.h"
#include "WebBrowserControl.h"
#include "WindowMessages.h"
#include "Wnd.h"
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Where a keyboard request opens in a window other than the host's: the corner the host uses
// for its own (see CContextMenuManager::ShowPopupMenu), so that it shows over the page asked.
constexpr QPoint kKeyboardMenuOffset(5, 5);

} // namespace

HostedWebView::HostedWebView(QWidget* parent)
    : QWebEngineView(parent)
{
}

void HostedWebView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard || m_menuKeyPressed;
    m_menuKeyPressed = false;
    QPoint screenPos = event->globalPos();
    if (fromKeyboard) {
        const CWnd* host = CWnd::FromWidgetOrAncestor(parentWidget());
        const bool hostsWindow = host && host->GetSafeHwnd() && host->GetSafeHwnd()->window() == window();
        screenPos = hostsWindow ? QPoint(-1, -1) : mapToGlobal(kKeyboardMenuOffset);
    }
    requestContextMenu(screenPos);
    event->accept();
}

void HostedWebView::requestContextMenu(const QPoint& screenPos)
{
    if (m_requestPending)
        return;
    m_requestPending = true;
    QTimer::singleShot(0, this, [this, screenPos] {
        m_requestPending = false;
        passContextMenuToHost(screenPos);
    });
}

void HostedWebView::passContextMenuToHost(const QPoint& screenPos)
{
    if (CWnd* host = CWnd::FromWidgetOrAncestor(parentWidget()))
        host->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(host), MAKELPARAM(screenPos.x(), screenPos.y()));
}

bool HostedWebView::event(QEvent* event)
{
    // The page is drawn and fed input by a child widget, made, moved between views and remade
    // by the engine: watch it while it is here. Windows this view owns are not that widget.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            if (event->type() == QEvent::ChildAdded)
                child->installEventFilter(this);
            else
                child->removeEventFilter(this);
        }
    }
    return QWebEngineView::event(event);
}

bool HostedWebView::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) && event->spontaneous())
        if (auto* shown = qobject_cast<WebBrowserPage*>(page()))
            shown->noteUserInput();
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent*>(event)->modifiers() == Qt::ControlModifier)
        if (WebBrowserControl* control = WebBrowserControl::showing(page())) {
            constexpr int notch = 120;
            m_zoomWheel += static_cast<QWheelEvent*>(event)->angleDelta().y();
            for (; m_zoomWheel >= notch; m_zoomWheel -= notch)
                control->zoomBy(1);
            for (; m_zoomWheel <= -notch; m_zoomWheel += notch)
                control->zoomBy(-1);
            return true;
        }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        m_menuKeyPressed = key->key() == Qt::Key_Menu
                           || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    } else if (event->type() == QEvent::MouseButtonPress) {
        m_menuKeyPressed = false;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The page gets its mouseup first; then the release asks for a context menu.
        requestContextMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return QWebEngineView::eventFilter(watched, event);
}
