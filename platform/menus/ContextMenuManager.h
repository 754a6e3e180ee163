// Keeps the popup menus that windows show on right-click, by resource number and by name,
// shows them, and keeps each one's items as the user arranged them in the workspace key
// "MFCToolBar-0<menu number in hexadecimal>".
#pragma once
#include "MenuTemplate.h"
#include "Object.h"
#include <QString>
#include <map>
#include <vector>

class CWnd;
class QMenu;
struct CButtonRecord;

class CContextMenuManager : public CObject {
public:
    // Loads menu resource uiMenuResId and keeps it under that number and lpszName; false when
    // the menu cannot be loaded or the number is already registered.
    bool AddMenu(const QString& lpszName, UINT uiMenuResId);
    // Shows the first submenu of the registered menu at x, y (screen coordinates; -1, -1 places
    // it 5 pixels inside the owner's client area). With bOwnMessage its commands and update
    // requests go to the owner, else to the owner's frame.
    bool ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, bool bOwnMessage = false,
                       bool bRightAlign = false);

    // The registered menus' names, by resource number.
    std::map<UINT, QString> GetMenuNames() const;

    // The items of a registered menu's popup in order, separators included; setting them
    // arranges the resource's items so (commands the resource lacks are left out).
    std::vector<CButtonRecord> GetMenuItems(UINT uiMenuResId) const;
    bool SetMenuItems(UINT uiMenuResId, const std::vector<CButtonRecord>& items);
    // Puts back the resource's items.
    bool ResetState(UINT uiMenuResId);

    // Loading skips a menu whose resource has changed since its items were stored.
    bool LoadState(const QString& strProfileName);
    bool SaveState(const QString& strProfileName) const;

private:
    struct Entry {
        QString name;
        std::vector<CMenuTemplateItem> resource; // as loaded; its first item is the popup
        std::vector<CMenuTemplateItem> popup;    // the popup's items as shown
    };
    static std::vector<UINT> commandsOf(const std::vector<CMenuTemplateItem>& items);
    std::map<UINT, Entry> m_menus;
};
