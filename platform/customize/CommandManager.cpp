/*
 * Holds the user's image choices in two in-memory tables keyed by command number and copies them
 * to and from a key of the settings store. The setters change memory only, so a choice outlives
 * the process only after SaveState. LoadState belongs before the user's first change, as a stored
 * table replaces the one in memory whole.
 */
#include "CommandManager.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "WorkspaceRecord.h"

using namespace Qt::StringLiterals;

namespace {
QString keyOf(const QString& strProfileName) { return Stored::CommandsWithoutImages.place.keyUnder(strProfileName); }
} // namespace

CCommandManager* GetCmdMgr()
{
    static CCommandManager manager;
    return &manager;
}

void CCommandManager::EnableMenuItemImage(UINT uiCmd, bool bEnable)
{
    if (bEnable)
        m_lstCommandsWithoutImages.erase(uiCmd);
    else
        m_lstCommandsWithoutImages.insert(uiCmd);
}

void CCommandManager::SetUserImage(UINT uiCmd, int iUserImage)
{
    // A negative number withdraws the image, matching the -1 that GetUserImage gives for none:
    // SetUserImage(5, -1) erases the entry of command 5.
    if (iUserImage < 0)
        ClearUserImage(uiCmd);
    else
        m_mapUserImages[uiCmd] = DWORD(iUserImage);
}

int CCommandManager::GetUserImage(UINT uiCmd) const
{
    const auto it = m_mapUserImages.find(uiCmd);
    return it == m_mapUserImages.end() ? -1 : int(it->second);
}

bool CCommandManager::LoadState(const QString& strProfileName)
{
    CSettingsStore store(false, true);
    if (!store.Open(keyOf(strProfileName)))
        return false;
    // The two values are read independently: one that can't be read leaves its table as it was,
    // and the result is still true.
    if (const auto commands = store.Read(Stored::CommandsWithoutImages))
        m_lstCommandsWithoutImages = {commands->begin(), commands->end()};
    if (auto images = store.Read(Stored::MenuUserImages))
        m_mapUserImages = std::move(*images);
    return true;
}

bool CCommandManager::SaveState(const QString& strProfileName) const
{
    CSettingsStore store(false, false);
    if (!store.CreateKey(keyOf(strProfileName)))
        return false;
    store.Write(Stored::CommandsWithoutImages, std::vector<UINT>(m_lstCommandsWithoutImages.begin(), m_lstCommandsWithoutImages.end()));
    return store.Write(Stored::MenuUserImages, m_mapUserImages);
}
