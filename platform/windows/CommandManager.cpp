/*
 * Holds two facts about commands, whether their menu image is switched off and which user image
 * they have, and moves both between memory and a settings key below the profile name. One shared
 * manager serves all callers of GetCmdMgr.
 */
#include "CommandManager.h"
#include "SettingsStore.h"
#include "WorkspaceRecord.h"

using namespace Qt::StringLiterals;

namespace {
QString keyOf(const QString& strProfileName) { return strProfileName + u"\\CommandManager"_s; }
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
    // A negative index means no image, matching the -1 that GetUserImage returns, so a value read
    // there can be passed back here.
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
    QByteArray data;
    // Each value is taken on its own: one that is missing or unreadable leaves its member as it
    // was, and the other is still loaded. True therefore means only that the key was opened.
    if (const auto commands = store.Read(u"CommandsWithoutImages"_s, data) ? ReadCommandList(data) : std::nullopt)
        m_lstCommandsWithoutImages = {commands->begin(), commands->end()};
    if (auto images = store.Read(u"MenuUserImages"_s, data) ? ReadCommandValues(data) : std::nullopt)
        m_mapUserImages = std::move(*images);
    return true;
}

bool CCommandManager::SaveState(const QString& strProfileName) const
{
    CSettingsStore store(false, false);
    if (!store.CreateKey(keyOf(strProfileName)))
        return false;
    store.Write(u"CommandsWithoutImages"_s, WriteCommandList({m_lstCommandsWithoutImages.begin(), m_lstCommandsWithoutImages.end()}));
    return store.Write(u"MenuUserImages"_s, WriteCommandValues(m_mapUserImages));
}
