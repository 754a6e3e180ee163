// Arranges a frame's panes, and holds the process-wide docking mode and the frame's pane-menu
// settings.
#pragma once
#include "AfxTypes.h"
#include "WorkspaceRecord.h"
#include <QRect>
#include <QString>
#include <vector>

class CBasePane;
class CMFCToolBar;
class CFrameWnd;

using AFX_DOCK_TYPE = UINT;
constexpr AFX_DOCK_TYPE DT_IMMEDIATE = 1;
constexpr AFX_DOCK_TYPE DT_STANDARD = 2;
constexpr AFX_DOCK_TYPE DT_SMART = 0x80;
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };

class CDockingManager {
public:
    // The frame whose panes this manager arranges.
    void Create(CFrameWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

    static void SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
    // The process's docking mode as kept: smart docking carries DT_IMMEDIATE with it.
    static AFX_DOCK_TYPE GetDockingMode() { return m_dockModeGlobal; }
    static AFX_SMARTDOCK_THEME GetSmartDockingTheme() { return m_smartDockingTheme; }

    // The frame enables no dock site, so a pane stays where its creation put it.
    bool DockPane(CBasePane* pBar, UINT nDockBarID = 0, const QRect* lpRect = nullptr);
    // Kept only: the frame has no docking panes that could hide.
    bool EnableAutoHidePanes(DWORD dwStyle);

    // The frame's panes: its bars, in the order they were made; and of them, its toolbars.
    std::vector<CBasePane*> GetPanes() const;
    std::vector<CMFCToolBar*> GetToolBars() const;

    // The layout of the frame's bars in "DockingManager-<uiID>", with the pane keys of every
    // pane that is not a toolbar (toolbars keep their own). Loading only reads; SetDockState
    // then applies what was read.
    bool SaveState(const QString& strProfileName, UINT uiID);
    bool LoadState(const QString& strProfileName, UINT uiID);
    void SetDockState();

    void EnablePaneContextMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeText,
                               bool bToolbarsOnly = false);
    // The pane menu at point (screen coordinates): the toolbars by title, checked while shown,
    // then the customise entry; its commands go to the frame. False when it is not enabled.
    bool OnPaneContextMenu(const QPoint& point);

private:
    CFrameWnd* m_pParentWnd = nullptr;
    std::vector<CDockedBarRecord> m_storedBars; // as LoadState read them
    DWORD m_dwEnabledAutoHideStyle = 0;
    bool m_bPaneContextMenu = false;
    UINT m_uiCustomizeCmd = 0;
    QString m_strCustomizeText;
    bool m_bPaneMenuToolbarsOnly = false;

    static inline AFX_DOCK_TYPE m_dockModeGlobal = DT_STANDARD;
    static inline AFX_SMARTDOCK_THEME m_smartDockingTheme = AFX_SDT_DEFAULT;
};
