/*
 * Gives a pane its idle command update, its right-click menu and its stored state. Messages come
 * in through the message map, which falls back to CWnd's map, and the handlers turn to the parent
 * frame, doing nothing when there is none. Saved state returns in two steps: LoadState fills the
 * members and SetDockState later acts on them, so the latter has no effect until a load has
 * succeeded.
 */
#include "BasePane.h"
#include "BarStyles.h"
#include "FrameWnd.h"
#include "MessageMap.h"
#include "PaneState.h"
#include "SettingsStore.h"
#include "ShowStates.h"
#include "StoredValues.h"
#include "WindowMessages.h"
#include "WndMessages.h"

using namespace Qt::StringLiterals;

const CRuntimeClass CBasePane::runtimeClass = CRuntimeClass::identified<CBasePane>("CBasePane", &CWnd::runtimeClass);

const CRuntimeClass* CBasePane::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CBasePane::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        {WM_IDLEUPDATECMDUI, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM wParam, LPARAM) -> LRESULT {
             static_cast<CBasePane&>(t).OnIdleUpdateCmdUI(wParam);
             return 0;
         }},
        ON_WM_CONTEXTMENU<&CBasePane::OnContextMenu>(),
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CBasePane::GetMessageMap() const { return GetThisMessageMap(); }

void CBasePane::OnIdleUpdateCmdUI(WPARAM wParam)
{
    // A hidden pane skips the update, so its items may be out of date until the first idle pass
    // after it is shown.
    if (CFrameWnd* target = GetParentFrame(); target && IsWindowVisible())
        OnUpdateCmdUI(target, wParam != 0);
}

void CBasePane::OnUpdateCmdUI(CFrameWnd*, bool) {}

void CBasePane::OnContextMenu(CWnd*, QPoint point)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // Windows passes (-1, -1) when the menu is asked for from the keyboard; it then opens 5 pixels
    // inside the pane, turned into the screen coordinates the pane menu works in.
    if (point == QPoint(-1, -1)) {
        point = QPoint(5, 5);
        ClientToScreen(point);
    }
    pFrame->ShowPaneMenu(this, point);
}

DWORD CBasePane::GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }

bool CBasePane::SaveState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (!m_hWnd)
        return false;
    PaneRecord record;
    record.dwAlignment = GetCurrentAlignment();
    record.nRowIndex = GetRowIndex();
    record.rectDocked = m_hWnd->geometry();
    record.rectFloat = QRect(m_hWnd->mapToGlobal(QPoint(0, 0)), m_hWnd->size());
    record.bVisible = IsVisible();
    return SavePaneRecord(strProfileName, nIndex == -1 ? int(m_nID) : nIndex, uiID, record);
}

bool CBasePane::LoadState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = int(m_nID);
    CSettingsStore pane(false, true);
    if (pane.Open(PaneStateKey(strProfileName, Stored::PaneId.place, nIndex, uiID))) {
        // A stored 0 counts as absent, so the earlier alignment stays.
        if (const int nAlignment = pane.Read(Stored::RecentFrameAlignment))
            m_dwRecentAlignment = DWORD(nAlignment);
    }
    CSettingsStore base(false, true);
    // Only this second key decides success; without it the pane counts as visible.
    m_bStateLoaded = base.Open(PaneStateKey(strProfileName, Stored::IsVisible.place, nIndex, uiID));
    m_bRecentVisibleState = !m_bStateLoaded || base.Read(Stored::IsVisible) != 0;
    return m_bStateLoaded;
}

void CBasePane::SetDockState()
{
    if (m_bStateLoaded)
        ShowWindow(m_bRecentVisibleState ? SW_SHOW : SW_HIDE);
}
