// The user's choices of command images: commands shown without their image, and images the
// user gave to commands, kept in the workspace key "CommandManager".
#pragma once
#include "AfxTypes.h"
#include <QString>
#include <map>
#include <set>

class CCommandManager {
public:
    void EnableMenuItemImage(UINT uiCmd, bool bEnable = true);
    bool IsMenuItemWithoutImage(UINT uiCmd) const { return m_lstCommandsWithoutImages.contains(uiCmd); }
    void SetUserImage(UINT uiCmd, int iUserImage);
    void ClearUserImage(UINT uiCmd) { m_mapUserImages.erase(uiCmd); }
    int GetUserImage(UINT uiCmd) const;   // -1 without one

    bool LoadState(const QString& strProfileName);
    bool SaveState(const QString& strProfileName) const;

private:
    std::set<UINT> m_lstCommandsWithoutImages;
    std::map<UINT, DWORD> m_mapUserImages;
};

// The process's command manager.
CCommandManager* GetCmdMgr();
