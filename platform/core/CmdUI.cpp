#include "CmdUI.h"
#include "CmdTarget.h"
#include "CommandMessage.h"

void CCmdUI::Enable(bool bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = true;
}

// An item with no check state (a status pane) ignores it; items that show one override this.
void CCmdUI::SetCheck(int) {}

bool CCmdUI::DoUpdate(CCmdTarget* pTarget, bool bDisableIfNoHndler)
{
    if (m_nID == 0 || !pTarget)
        return true;
    m_bEnableChanged = false;
    const bool handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
