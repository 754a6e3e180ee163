/*
 * Tallies command use by identifier, skipping separators; a command never counted reads as 0.
 */
#include "CmdUsageCount.h"
#include "CommandIds.h"

void CMFCCmdUsageCount::AddCmd(UINT uiCmd)
{
    if (uiCmd != ID_SEPARATOR)
        ++m_CmdUsage[uiCmd];
}

UINT CMFCCmdUsageCount::GetCount(UINT uiCmd) const
{
    const auto it = m_CmdUsage.find(uiCmd);
    return it == m_CmdUsage.end() ? 0 : it->second;
}
