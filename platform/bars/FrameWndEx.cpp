#include "FrameWndEx.h"
#include "AppWorkspace.h"
#include "BasePane.h"
#include "CmdUI.h"
#include "CommandIds.h"
#include "MessageMap.h"
#include "MFCToolBar.h"
#include "ShowStates.h"
#include "StyleBits.h"
#include "WinAppBase.h"
#include "WindowMessages.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

// How far apart two ranges [a1, a2] and [b1, b2] are; 0 when they overlap.
qint64 gap(qint64 a1, qint64 a2, qint64 b1, qint64 b2) { return std::max<qint64>({0, b1 - a2, a1 - b2}); }

// A stored rectangle that lies on no screen (one since removed, or an edited value) is brought
// onto the nearest screen, moved and, when it is larger, shrunk to the screen's available area,
// so that the window never opens where the user cannot reach it.
QRect onNearestScreen(const QRect& rect)
{
    QRect nearest;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.intersects(rect))
            return rect;
        const qint64 dx = gap(rect.left(), rect.right(), area.left(), area.right());
        const qint64 dy = gap(rect.top(), rect.bottom(), area.top(), area.bottom());
        if (dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = area;
        }
    }
    if (nearest.isEmpty())
        return rect;
    QRect placed(rect.topLeft(), rect.size().boundedTo(nearest.size()));
    placed.moveTo(std::clamp(placed.left(), nearest.left(), nearest.right() - placed.width() + 1),
                  std::clamp(placed.top(), nearest.top(), nearest.bottom() - placed.height() + 1));
    return placed;
}

} // namespace

const CRuntimeClass CFrameWndEx::runtimeClass =
    CRuntimeClass::dynamic<CFrameWndEx>("CFrameWndEx", &CFrameWnd::runtimeClass);

const CRuntimeClass* CFrameWndEx::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CFrameWndEx::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND_RANGE<&CFrameWndEx::OnPaneCheck>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
        ON_UPDATE_COMMAND_UI_RANGE<&CFrameWndEx::OnUpdatePaneMenu>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
        {AFX_WM_TOOLBARMENU, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM wParam, LPARAM lParam) -> LRESULT {
             return static_cast<CFrameWndEx&>(t).OnToolbarContextMenu(wParam, lParam);
         }},
    };
    static constexpr AFX_MSGMAP map{&CFrameWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CFrameWndEx::GetMessageMap() const { return GetThisMessageMap(); }

CFrameWndEx::CFrameWndEx() { m_dockManager.Create(this); }

CFrameWndEx::~CFrameWndEx() = default;

bool CFrameWndEx::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // The creation record keeps the proposed place: the stored placement is applied once the
    // window exists, with the rest of the workspace (LoadState), and before it is first shown.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return true;
}

bool CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    IAppWorkspace* pWorkspace = AfxGetAppWorkspace();
    // The bars are made at their stored icon size.
    if (pWorkspace)
        CMFCToolBar::LoadLargeIconsState(pWorkspace->GetRegSectionPath());
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return false;
    if (pWorkspace)
        pWorkspace->LoadState(this);
    return true;
}

void CFrameWndEx::RestoreWindowPlacement(const QRect& rectNormal, int nShowCmd)
{
    if (m_hWnd)
        m_hWnd->setGeometry(onNearestScreen(rectNormal));
    m_nShowCmd = nShowCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW;
}

void CFrameWndEx::DockPane(CBasePane* pBar, UINT nDockBarID, const QRect* lpRect)
{
    m_dockManager.DockPane(pBar, nDockBarID, lpRect);
}

bool CFrameWndEx::EnableAutoHidePanes(DWORD dwDockStyle) { return m_dockManager.EnableAutoHidePanes(dwDockStyle); }

// The view-menu settings have nothing to act on: the frame shows no menu bar.
void CFrameWndEx::EnablePaneMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeLabel,
                                 UINT /*uiViewToolbarsMenuEntryID*/, bool bContextMenuShowsToolbarsOnly,
                                 bool /*bViewMenuShowsToolbarsOnly*/)
{
    m_dockManager.EnablePaneContextMenu(bEnable, uiCustomizeCmd, strCustomizeLabel, bContextMenuShowsToolbarsOnly);
}

CBasePane* CFrameWndEx::GetPane(UINT nID) const
{
    CWnd* pWnd = GetDescendantWindow(nID);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS<CBasePane>()) ? static_cast<CBasePane*>(pWnd) : nullptr;
}

void CFrameWndEx::ShowPane(CBasePane* pBar, bool bShow) { pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

void CFrameWndEx::OnPaneCheck(UINT nID)
{
    if (CBasePane* pBar = GetPane(nID))
        ShowPane(pBar, !pBar->IsVisible());
}

void CFrameWndEx::OnUpdatePaneMenu(CCmdUI* pCmdUI)
{
    CBasePane* pBar = GetPane(pCmdUI->m_nID);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar && pBar->IsVisible());
}

LRESULT CFrameWndEx::OnToolbarContextMenu(WPARAM, LPARAM) { return 1; }

void CFrameWndEx::ShowPaneMenu(CWnd* pPane, const QPoint& point)
{
    if (SendMessage(AFX_WM_TOOLBARMENU, reinterpret_cast<WPARAM>(pPane), MAKELPARAM(point.x(), point.y())))
        m_dockManager.OnPaneContextMenu(point);
}

void CFrameWndEx::OnClose()
{
    CWinAppBase* pApp = AfxGetAppBase();
    if (IAppWorkspace* pWorkspace = AfxGetAppWorkspace(); pWorkspace && pApp->m_pMainWnd == this)
        pWorkspace->SaveState(this);
    CFrameWnd::OnClose();
}
