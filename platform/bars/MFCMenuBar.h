// The frame's menu bar; a frame that never creates its window shows no menu.
#pragma once
#include "BasePane.h"

class CMFCMenuBar : public CBasePane {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Menus that first show their recently used items, and the rest after a pause (process-wide
    // options kept with the toolbar options).
    static void SetRecentlyUsedMenus(bool bOn) { m_bRecentlyUsedMenus = bOn; }
    static bool IsRecentlyUsedMenus() { return m_bRecentlyUsedMenus; }
    static void SetShowAllMenusAfterDelay(bool bOn) { m_bShowAllMenusDelay = bOn; }
    static bool IsShowAllMenusAfterDelay() { return m_bShowAllMenusDelay; }

private:
    static inline bool m_bRecentlyUsedMenus = true;
    static inline bool m_bShowAllMenusDelay = true;
};
