// Keeps the popup menus that windows show on right-click, by resource number and by name,
// and shows them.
#pragma once
#include "MenuTemplate.h"
#include "Object.h"
#include <QString>
#include <map>

class CWnd;
class QMenu;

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

private:
    struct Entry {
        QString name;
        std::vector<CMenuTemplateItem> items;
    };
    std::map<UINT, Entry> m_menus;
};
