#include "FrameWndEx.h"
#include "AfxWin.h"
#include "WinAppEx.h"
#include <QWidget>

const CRuntimeClass CFrameWndEx::runtimeClass =
    CRuntimeClass::dynamic<CFrameWndEx>("CFrameWndEx", &CFrameWnd::runtimeClass);

const CRuntimeClass* CFrameWndEx::GetRuntimeClass() const { return &runtimeClass; }

CFrameWndEx::CFrameWndEx() = default;

CFrameWndEx::~CFrameWndEx() = default;

static CWinAppEx* appEx()
{
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->IsKindOf(RUNTIME_CLASS<CWinAppEx>()) ? static_cast<CWinAppEx*>(pApp) : nullptr;
}

bool CFrameWndEx::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // The stored placement is applied once the window exists, with the rest of the workspace
    // (LoadState), and before it is first shown.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return true;
}

bool CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return false;
    if (CWinAppEx* pApp = appEx())
        pApp->LoadState(this);
    return true;
}

void CFrameWndEx::RestoreWindowPlacement(const QRect& rectNormal, int nShowCmd)
{
    if (m_hWnd)
        m_hWnd->setGeometry(rectNormal);
    m_nShowCmd = nShowCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW;
}

void CFrameWndEx::DockPane(CBasePane* pBar, UINT nDockBarID, const QRect* lpRect)
{
    m_dockManager.DockPane(pBar, nDockBarID, lpRect);
}

bool CFrameWndEx::EnableAutoHidePanes(DWORD dwDockStyle) { return m_dockManager.EnableAutoHidePanes(dwDockStyle); }

// The view-menu settings have nothing to act on: the frame shows no menu.
void CFrameWndEx::EnablePaneMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeLabel,
                                 UINT /*uiViewToolbarsMenuEntryID*/, bool bContextMenuShowsToolbarsOnly,
                                 bool /*bViewMenuShowsToolbarsOnly*/)
{
    m_dockManager.EnablePaneContextMenu(bEnable, uiCustomizeCmd, strCustomizeLabel, bContextMenuShowsToolbarsOnly);
}

void CFrameWndEx::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (CWinAppEx* pAppEx = appEx(); pAppEx && pApp->m_pMainWnd == this)
        pAppEx->SaveState(this);
    CFrameWnd::OnClose();
}
