/*
 * Keeps two versions of each registered menu: the resource as loaded, which stays unchanged, and
 * the popup's items as now arranged. Showing a menu and listing its items use the arranged
 * version, while rearranging, resetting and the check against stored state go back to the
 * resource. Menus must be added before LoadState, since loading and saving walk only the
 * registered ones. A stored arrangement refers to items by command number, and SetMenuItems looks
 * each one up again in the resource.
 */
#include "ContextMenuManager.h"
#include "FrameWnd.h"
#include "MFCPopupMenu.h"
#include "PaneState.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "WorkspaceRecord.h"
#include <QPointer>

using namespace Qt::StringLiterals;

bool CContextMenuManager::AddMenu(const QString& lpszName, UINT uiMenuResId)
{
    if (m_menus.contains(uiMenuResId))
        return false;
    std::optional<std::vector<CMenuTemplateItem>> menu = AfxLoadMenu(uiMenuResId);
    if (!menu)
        return false;
    std::vector<CMenuTemplateItem> popup;
    // When the resource's first item is not a submenu, the popup stays empty and ShowPopupMenu
    // refuses it.
    if (!menu->empty() && menu->front().isPopup())
        popup = menu->front().subItems;
    m_menus.emplace(uiMenuResId, Entry{lpszName, std::move(*menu), std::move(popup)});
    return true;
}

bool CContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, bool bOwnMessage,
                                        bool bRightAlign)
{
    const auto it = m_menus.find(uiMenuResId);
    if (it == m_menus.end() || !pWndOwner || !pWndOwner->GetSafeHwnd())
        return false;
    const std::vector<CMenuTemplateItem>& items = it->second.popup;
    if (items.empty())
        return false;

    QPoint pos(x, y);
    if (x == -1 && y == -1) {
        pos = QPoint(5, 5);
        pWndOwner->ClientToScreen(pos);
    }
    // Without bOwnMessage, an owner that has no top-level frame gets no menu, as nothing would
    // take the commands.
    CWnd* target = bOwnMessage ? pWndOwner : static_cast<CWnd*>(pWndOwner->GetTopLevelFrame());
    if (!target)
        return false;
    // The menu deletes itself on closing (its constructor sets WA_DeleteOnClose). popupAt returns
    // while it is still open, so true means shown, not that a command was chosen.
    auto* menu = new CMFCPopupMenu(items, target);
    menu->popupAt(pos, bRightAlign);
    return true;
}

std::map<UINT, QString> CContextMenuManager::GetMenuNames() const
{
    std::map<UINT, QString> names;
    for (const auto& [uiMenuResId, entry] : m_menus)
        names.emplace(uiMenuResId, entry.name);
    return names;
}

std::vector<CButtonRecord> CContextMenuManager::GetMenuItems(UINT uiMenuResId) const
{
    std::vector<CButtonRecord> items;
    if (const auto it = m_menus.find(uiMenuResId); it != m_menus.end()) {
        for (const UINT nID : commandsOf(it->second.popup))
            items.push_back({nID});
    }
    return items;
}

bool CContextMenuManager::SetMenuItems(UINT uiMenuResId, const std::vector<CButtonRecord>& items)
{
    const auto it = m_menus.find(uiMenuResId);
    if (it == m_menus.end() || it->second.resource.empty())
        return false;
    const std::vector<CMenuTemplateItem>& available = it->second.resource.front().subItems;
    std::vector<CMenuTemplateItem> popup;
    // With commands 10, 11 and 12 in the resource, the list 12, 0, 99, 10 gives 12, a separator
    // and 10: a 0 adds a separator, and the unknown 99 is dropped.
    for (const CButtonRecord& item : items) {
        if (item.nID == 0) {
            popup.emplace_back();
            continue;
        }
        const auto found = std::find_if(available.begin(), available.end(), [&item](const CMenuTemplateItem& candidate) {
            return !candidate.isPopup() && candidate.nID == item.nID;
        });
        if (found != available.end())
            popup.push_back(*found);
    }
    it->second.popup = std::move(popup);
    return true;
}

bool CContextMenuManager::ResetState(UINT uiMenuResId)
{
    const auto it = m_menus.find(uiMenuResId);
    if (it == m_menus.end() || it->second.resource.empty())
        return false;
    it->second.popup = it->second.resource.front().subItems;
    return true;
}

std::vector<UINT> CContextMenuManager::commandsOf(const std::vector<CMenuTemplateItem>& items)
{
    // One number for each item, in order, so that comparing two lists shows added, removed and
    // moved commands.
    std::vector<UINT> commands;
    for (const CMenuTemplateItem& item : items)
        commands.push_back(item.isPopup() ? 0 : item.nID);
    return commands;
}

bool CContextMenuManager::LoadState(const QString& strProfileName)
{
    for (auto& [uiMenuResId, entry] : m_menus) {
        CSettingsStore store(false, true);
        // A menu without a stored key keeps the items it has now.
        if (entry.resource.empty() || !store.Open(PaneStateKey(strProfileName, Stored::Buttons.place, 0, uiMenuResId)))
            continue;
        // A record without the original list is still applied. If 10, 11 was stored and the
        // resource now has 10, 12, the stored arrangement is ignored.
        const auto original = store.Read(Stored::OriginalItems);
        if (original && *original != commandsOf(entry.resource.front().subItems))
            continue;
        if (const auto items = store.Read(Stored::Buttons))
            SetMenuItems(uiMenuResId, *items);
    }
    return true;
}

bool CContextMenuManager::SaveState(const QString& strProfileName) const
{
    bool bSaved = true;
    for (const auto& [uiMenuResId, entry] : m_menus) {
        if (entry.resource.empty())
            continue;
        CSettingsStore store(false, false);
        if (!store.CreateKey(PaneStateKey(strProfileName, Stored::Buttons.place, 0, uiMenuResId))) {
            // One failure makes the result false, but the remaining menus are still saved.
            bSaved = false;
            continue;
        }
        store.Write(Stored::BarName, entry.name);
        store.Write(Stored::Buttons, GetMenuItems(uiMenuResId));
        store.Write(Stored::OriginalItems, commandsOf(entry.resource.front().subItems));
        store.Close();
        // A popup is kept like a bar that is never docked or shown.
        bSaved &= SavePaneRecord(strProfileName, 0, uiMenuResId, {});
    }
    return bSaved;
}
