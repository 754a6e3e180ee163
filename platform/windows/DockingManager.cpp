/*
 * Keeps the docking settings it is given: the mode and theme, the auto-hide styles, and the
 * options of the pane context menu.
 */
#include "DockingManager.h"

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme)
{
    // Smart docking also docks at once while dragging.
    m_dockModeGlobal = (dockMode & DT_SMART) ? (dockMode | DT_IMMEDIATE) : dockMode;
    m_smartDockingTheme = theme;
}

bool CDockingManager::DockPane(CBasePane*, UINT, const QRect*) { return false; }

bool CDockingManager::EnableAutoHidePanes(DWORD dwStyle)
{
    // Styles add up over calls: 1 and then 4 leave 5, and a later call takes none away.
    m_dwEnabledAutoHideStyle |= dwStyle;
    return true;
}

void CDockingManager::EnablePaneContextMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeText,
                                            bool bToolbarsOnly)
{
    m_bPaneContextMenu = bEnable;
    m_uiCustomizeCmd = uiCustomizeCmd;
    m_strCustomizeText = strCustomizeText;
    m_bPaneMenuToolbarsOnly = bToolbarsOnly;
}
