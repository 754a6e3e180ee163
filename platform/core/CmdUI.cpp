#include "CmdUI.h"
#include "CmdTarget.h"

void CCmdUI::Enable(bool bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int) {}

void CCmdUI::SetText(const QString&) {}

bool CCmdUI::DoUpdate(CCmdTarget* pTarget, bool bDisableIfNoHndler)
{
    if (m_nID == 0 || !pTarget)
        return true;
    m_bEnableChanged = false;
    m_bContinueRouting = false;
    const bool handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr) && !m_bContinueRouting;
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
