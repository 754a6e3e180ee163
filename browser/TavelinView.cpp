/*
 * Turns the right mouse button into the edit popup and prepares the browser before its first page.
 * PreTranslateMessage swallows presses and double-clicks, so just the release reaches OnRButtonUp,
 * which shares OnContextMenu with the real context-menu message.
 */
#include "TavelinView.h"
#include "AfxWin.h"
#include "ContextMenuManager.h"
#include "MessageMap.h"
#include "PageZoom.h"
#include "StartPage.h"
#include "WinAppEx.h"
#include "WindowMessages.h"
#include "WndMessages.h"
#include "resource.h"

const CRuntimeClass CTavelinView::runtimeClass =
    CRuntimeClass::dynamic<CTavelinView>("CTavelinView", &CHtmlView::runtimeClass, 0xFFFF);

const CRuntimeClass* CTavelinView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CTavelinView::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CONTEXTMENU<&CTavelinView::OnContextMenu>(),
        ON_WM_RBUTTONUP<&CTavelinView::OnRButtonUp>(),
    };
    static constexpr AFX_MSGMAP map{&CHtmlView::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CTavelinView::GetMessageMap() const { return GetThisMessageMap(); }

CTavelinView::CTavelinView() = default;

CTavelinView::~CTavelinView() = default;

bool CTavelinView::PreCreateWindow(CREATESTRUCT& cs) { return CHtmlView::PreCreateWindow(cs); }

bool CTavelinView::PreTranslateMessage(MSG* pMsg)
{
    // The page never sees a right-button press or double-click; the release goes through.
    if (pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONDBLCLK)
        return true;
    return CHtmlView::PreTranslateMessage(pMsg);
}

void CTavelinView::OnInitialUpdate()
{
    // The base class goes first; silent mode and the kept zoom are then set before navigation, so
    // the start page already opens under both.
    CHtmlView::OnInitialUpdate();
    if (IWebBrowser2* browser = GetBrowser())
        browser->put_Silent(VARIANT_TRUE);
    KeepPageZoom(GetBrowserControl());
    Navigate2(PortalStartPage(), 0, QString(), QString());
}

void CTavelinView::OnRButtonUp(UINT, QPoint point)
{
    // Mouse messages carry client coordinates, while WM_CONTEXTMENU carries screen ones, which
    // OnContextMenu expects.
    ClientToScreen(point);
    OnContextMenu(this, point);
}

void CTavelinView::OnContextMenu(CWnd*, QPoint point)
{
    // The identifier must be the one CTavelinApp::PreLoadState registered the menu under.
    if (CWinAppEx* pApp = AfxGetAppEx())
        pApp->GetContextMenuManager()->ShowPopupMenu(IDR_EDIT_POPUP, point.x(), point.y(), this, true, false);
}
