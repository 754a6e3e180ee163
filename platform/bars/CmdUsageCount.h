// How often each command was chosen from a bar or a popup menu, kept with the toolbar options.
#pragma once
#include "AfxTypes.h"
#include <map>
#include <utility>

class CMFCCmdUsageCount {
public:
    void AddCmd(UINT uiCmd);
    UINT GetCount(UINT uiCmd) const;
    void Reset() { m_CmdUsage.clear(); }

    // The counts as the store keeps them ("CommandsUsage").
    const std::map<UINT, DWORD>& Counts() const { return m_CmdUsage; }
    void SetCounts(std::map<UINT, DWORD> counts) { m_CmdUsage = std::move(counts); }

private:
    std::map<UINT, DWORD> m_CmdUsage;
};
