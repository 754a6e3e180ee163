/*
 * Loads menu templates once, keeps them by resource number, and builds a fresh popup from the kept
 * items each time one is shown.
 */
#include "ContextMenuManager.h"
#include "FrameWnd.h"
#include "MFCPopupMenu.h"
#include <QPointer>

bool CContextMenuManager::AddMenu(const QString& lpszName, UINT uiMenuResId)
{
    if (m_menus.contains(uiMenuResId))
        return false;
    std::optional<std::vector<CMenuTemplateItem>> menu = AfxLoadMenu(uiMenuResId);
    if (!menu)
        return false;
    m_menus.emplace(uiMenuResId, Entry{lpszName, std::move(*menu)});
    return true;
}

bool CContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, bool bOwnMessage,
                                        bool bRightAlign)
{
    const auto it = m_menus.find(uiMenuResId);
    if (it == m_menus.end() || !pWndOwner || !pWndOwner->GetSafeHwnd())
        return false;
    const std::vector<CMenuTemplateItem>& items = it->second.items;
    // A menu resource is a bar whose first entry holds the popup, so that entry must have a
    // submenu to show.
    if (items.empty() || !items.front().isPopup())
        return false;

    QPoint pos(x, y);
    if (x == -1 && y == -1) {
        pos = QPoint(5, 5);
        pWndOwner->ClientToScreen(pos);
    }
    CWnd* target = bOwnMessage ? pWndOwner : static_cast<CWnd*>(pWndOwner->GetTopLevelFrame());
    if (!target)
        return false;
    // The menu deletes itself on closing. Showing it does not wait for a choice, so true means
    // that it was opened.
    auto* menu = new CMFCPopupMenu(items.front().subItems, target);
    menu->popupAt(pos, bRightAlign);
    return true;
}
