/*
 * Finds a command's handler by walking message tables from the object's own class up to this root,
 * whose table is empty and names no base, which ends the walk. OnCmdMsg takes the entry from
 * FindMessageEntry, then either calls its function or only reports the target.
 */
#include "CmdTarget.h"
#include "CommandMessage.h"
#include "MessageMap.h"

const CRuntimeClass CCmdTarget::runtimeClass = CRuntimeClass::identified<CCmdTarget>("CCmdTarget", &CObject::runtimeClass);

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{nullptr, {}};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            if (entry.nMessage != nMessage)
                continue;
            // Only commands are told apart by code and identifier; another message matches on its
            // number alone.
            if (nMessage != WM_COMMAND)
                return &entry;
            if (entry.nCode == nCode && nID >= entry.nID && nID <= entry.nLastID)
                return &entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!entry)
        return false;
    // A query returns before the call, so asking whether a command is handled does not run it.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return true;
    }
    entry->pfn(*this, nID, 0, reinterpret_cast<LPARAM>(pExtra));
    return true;
}
