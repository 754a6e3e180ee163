/*
 * Routes the idle update message of a pane to the virtual OnUpdateCmdUI, which does nothing here
 * and is the place for derived panes to refresh their items.
 */
#include "BasePane.h"
#include "FrameWnd.h"

const CRuntimeClass CBasePane::runtimeClass = CRuntimeClass::identified<CBasePane>("CBasePane", &CWnd::runtimeClass);

const CRuntimeClass* CBasePane::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CBasePane::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        {WM_IDLEUPDATECMDUI, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM wParam, LPARAM) -> LRESULT {
             static_cast<CBasePane&>(t).OnIdleUpdateCmdUI(wParam);
             return 0;
         }},
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CBasePane::GetMessageMap() const { return GetThisMessageMap(); }

void CBasePane::OnIdleUpdateCmdUI(WPARAM wParam)
{
    // A pane that is hidden or has no parent frame skips the update, so its items can be out of
    // date until the first idle update after it shows.
    if (CFrameWnd* target = GetParentFrame(); target && IsWindowVisible())
        OnUpdateCmdUI(target, wParam != 0);
}

void CBasePane::OnUpdateCmdUI(CFrameWnd*, bool) {}
