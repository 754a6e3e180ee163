/*
 * Ties each CWnd to one Qt widget and routes messages to its handlers. Creation fills a
 * CREATESTRUCT, lets PreCreateWindow change or refuse it, makes and attaches the widget, applies
 * the styles and then sends WM_CREATE. Messages go through WindowProc to the class's message map,
 * then to DefWindowProc if nothing took them; WM_COMMAND goes to OnCommand instead of the map.
 * Lookups, parent walks and teardown share the static widget map, so an entry must not outlive its
 * widget. When a widget ends before its CWnd does, its destroyed signal leads to PostNcDestroy.
 */
#include "Wnd.h"
#include "CmdUI.h"
#include "CommandMessage.h"
#include "MessageMap.h"
#include "RedrawFlags.h"
#include "ShowStates.h"
#include "StyleBits.h"
#include "WindowMessages.h"
#include "WindowStyles.h"
#include "WndEventBridge.h"
#include <QHash>
#include <QWidget>

namespace {
// The windows that own widgets, by widget.
QHash<const QWidget*, CWnd*>& permanentMap()
{
    static QHash<const QWidget*, CWnd*> map;
    return map;
}
} // namespace

const CRuntimeClass CWnd::runtimeClass = CRuntimeClass::dynamic<CWnd>("CWnd", &CCmdTarget::runtimeClass);

const CRuntimeClass* CWnd::GetRuntimeClass() const { return &runtimeClass; }

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd) {
        QWidget* widget = m_hWnd;
        // The map entry goes before the widget, so the destroyed handler set in Attach finds no
        // match and does not call PostNcDestroy on an object already being destructed.
        permanentMap().remove(widget);
        m_hWnd = nullptr;
        delete widget;
    }
}

CWnd* CWnd::FromHandlePermanent(const QWidget* hWnd) { return permanentMap().value(hWnd, nullptr); }

CWnd* CWnd::FromWidgetOrAncestor(const QWidget* widget)
{
    // Plain Qt widgets have no map entry, so the walk climbs past them.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (CWnd* pWnd = FromHandlePermanent(w))
            return pWnd;
    }
    return nullptr;
}

bool CWnd::PreCreateWindow(CREATESTRUCT&) { return true; }

bool CWnd::Create(const QString& lpszClassName, const QString& lpszWindowName, DWORD dwStyle, const QRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

bool CWnd::CreateEx(DWORD dwExStyle, const QString& lpszClassName, const QString& lpszWindowName, DWORD dwStyle,
                    const QRect& rect, CWnd* pParentWnd, UINT nID, void* lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = rect.x();
    cs.y = rect.y();
    cs.cx = rect.width();
    cs.cy = rect.height();
    cs.hwndParent = pParentWnd;
    cs.lpCreateParams = lpParam;
    // The hook may rewrite the record, so creation goes on from cs and not from the arguments.
    if (!PreCreateWindow(cs))
        return false;
    return CreateFromStruct(cs, nID);
}

bool CWnd::CreateFromStruct(CREATESTRUCT& cs, UINT nID)
{
    QWidget* parent = cs.hwndParent ? cs.hwndParent->GetSafeHwnd() : nullptr;
    m_dwStyle = cs.style;
    m_nID = nID;
    QWidget* widget = CreateWidget(cs, parent);
    if (!widget)
        return false;
    // Attached before the styles and WM_CREATE, so that a handler already finds the window through
    // GetSafeHwnd and the map.
    Attach(widget);
    AfxApplyWindowStyles(widget, cs);
    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // The window never came to exist: it goes, and the object stays with its creator.
        SendMessage(WM_DESTROY);
        // Unmapped first, as in the destructor: otherwise the destroyed handler would run
        // PostNcDestroy, and a class that owns itself would delete an object its creator still
        // holds.
        permanentMap().remove(widget);
        m_hWnd = nullptr;
        delete widget;
        return false;
    }
    // A window without a parent is not shown here, even with WS_VISIBLE; it waits for ShowWindow.
    // m_hWnd is tested again because the widget may have gone during WM_CREATE, and the result is
    // then false.
    if (m_hWnd && (cs.style & WS_VISIBLE) && parent)
        m_hWnd->show();
    return m_hWnd != nullptr;
}

QWidget* CWnd::CreateWidget(const CREATESTRUCT&, QWidget* parent) { return new QWidget(parent); }

void CWnd::Attach(QWidget* widget)
{
    m_hWnd = widget;
    permanentMap().insert(widget, this);
    widget->installEventFilter(new WndEventBridge(this, widget));
    // The widget is already being destructed when this runs, so its address serves only as a map
    // key. A missing entry means that the destructor or a failed creation has done the unmapping
    // itself.
    QObject::connect(widget, &QObject::destroyed, widget, [this, widget] {
        // The widget went with its parent: the window ends here too.
        if (permanentMap().value(widget) == this) {
            permanentMap().remove(widget);
            m_hWnd = nullptr;
            // Last, since PostNcDestroy may delete this object.
            OnNcDestroy();
        }
    });
}

bool CWnd::DestroyWindow()
{
    // Held in a local because deleting the widget can delete this object too, through
    // PostNcDestroy; no member may be touched after that. WM_DESTROY is sent first, while handlers
    // can still use the widget.
    QWidget* widget = m_hWnd;
    if (!widget)
        return false;
    SendMessage(WM_DESTROY);
    widget->hide();
    delete widget; // its destroyed signal ends this window, and its children's windows, synchronously
    return true;
}

void CWnd::OnNcDestroy() { PostNcDestroy(); }

void CWnd::PostNcDestroy() {}

bool CWnd::PreTranslateMessage(MSG*) { return false; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

// True means queued, not handled, and the handler's result is lost. Anything wParam or lParam
// points at must still exist when the event loop delivers the message.
bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return false;
    // Queued on the widget: a window that ends first takes the message with it.
    return QMetaObject::invokeMethod(
        m_hWnd, [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); }, Qt::QueuedConnection);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, bool bDeep)
{
    if (!m_hWnd)
        return;
    // Without bDeep only direct child widgets are looked at, so a window nested inside a plain
    // widget is not reached.
    const QList<QWidget*> children = bDeep ? m_hWnd->findChildren<QWidget*>()
                                           : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (CWnd* pWnd = FromHandlePermanent(child))
            pWnd->SendMessage(message, wParam, lParam);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The sender of a command gets 1 if it was carried out or refused as disabled; one that nobody
    // took falls through to DefWindowProc and gives 0.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return false;
        *pResult = 1;
        return true;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return false;
    *pResult = entry->pfn(*this, 0, wParam, lParam);
    return true;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // wParam goes up unchanged, so the parent that handles the request still learns which window
    // it began at. A window without WS_CHILD ends the climb.
    case WM_CONTEXTMENU:
        // A child that does not show a context menu itself passes the request to its parent.
        if (CWnd* parent = GetParent(); parent && (m_dwStyle & WS_CHILD))
            return parent->SendMessage(message, wParam, lParam);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    default:
        return 0;
    }
}

void CWnd::OnClose() { DestroyWindow(); }

bool CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT nID = LOWORD(wParam);
    if (nID == 0)
        return false;
    // A disabled command is not carried out, whichever key or item sent it.
    CCmdUI state;
    state.m_nID = nID;
    // The update handler is asked first. A disabled command counts as handled, so it is not passed
    // on; one without an update handler goes ahead.
    if (OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr) && !state.m_bEnabled)
        return true;
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd)
        return nullptr;
    // The search starts at the parent widget; from m_hWnd it would find this window itself.
    return FromWidgetOrAncestor(m_hWnd->parentWidget());
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = GetParent(); p; p = p->GetParent()) {
        if (CFrameWnd* pFrame = p->AsFrameWnd())
            return pFrame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // Starts with this window, then each frame further out replaces the last. For a view in frame
    // A inside frame B, GetParentFrame gives A and this gives B.
    CFrameWnd* top = const_cast<CWnd*>(this)->AsFrameWnd();
    for (CWnd* p = GetParent(); p; p = p->GetParent()) {
        if (CFrameWnd* pFrame = p->AsFrameWnd())
            top = pFrame;
    }
    return top;
}

CWnd* CWnd::GetDescendantWindow(UINT nID) const { return m_hWnd ? findDescendant(m_hWnd, nID) : nullptr; }

// Each child before its own children, stopping at the first match: the frame asks for its
// status bar at every status text.
CWnd* CWnd::findDescendant(const QWidget* parent, UINT nID)
{
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        // Plain widgets are searched through as well, and if two windows share an id the first one
        // met is returned.
        if (CWnd* pWnd = FromHandlePermanent(child); pWnd && pWnd->m_nID == nID)
            return pWnd;
        if (CWnd* pWnd = findDescendant(child, nID))
            return pWnd;
    }
    return nullptr;
}

bool CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return false;
    // The result tells whether the window was visible before the call, not whether the call
    // worked.
    const bool wasVisible = m_hWnd->isVisible();
    switch (nCmdShow) {
    case SW_HIDE:
        m_hWnd->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_hWnd->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        m_hWnd->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // show() alone would leave a minimised or maximised window in that state, hence
        // showNormal() for those two.
        if (m_hWnd->isMinimized() || m_hWnd->isMaximized())
            m_hWnd->showNormal();
        else
            m_hWnd->show();
        break;
    default:
        m_hWnd->show();
        break;
    }
    return wasVisible;
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        m_hWnd->repaint();
}

bool CWnd::RedrawWindow(const QRect* lpRectUpdate, const void*, UINT flags)
{
    if (!m_hWnd)
        return false;
    // The rectangle limits only this window's own update; descendants are updated whole.
    const QList<QWidget*> widgets = (flags & RDW_ALLCHILDREN) ? m_hWnd->findChildren<QWidget*>() : QList<QWidget*>{};
    if (lpRectUpdate)
        m_hWnd->update(*lpRectUpdate);
    else
        m_hWnd->update();
    for (QWidget* w : widgets)
        w->update();
    // update() merely schedules painting, while repaint() paints before returning.
    if (flags & RDW_UPDATENOW)
        m_hWnd->repaint();
    return true;
}

bool CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->isVisible(); }

void CWnd::SetWindowText(const QString& strText)
{
    if (m_hWnd)
        m_hWnd->setWindowTitle(strText);
}

QString CWnd::GetWindowText() const { return m_hWnd ? m_hWnd->windowTitle() : QString(); }

void CWnd::ClientToScreen(QPoint& point) const
{
    // Converted in place; without a widget the point keeps its client coordinates.
    if (m_hWnd)
        point = m_hWnd->mapToGlobal(point);
}

void CWnd::SetFocus()
{
    if (m_hWnd)
        m_hWnd->setFocus();
}
