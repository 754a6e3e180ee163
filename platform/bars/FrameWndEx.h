// The extended frame: a docking manager for its panes, the pane menu, and the workspace
// (window placement, bars) restored when it loads and saved when it closes.
#pragma once
#include "DockingManager.h"
#include "FrameWnd.h"
#include "StyleBits.h"

class CBasePane;

class CFrameWndEx : public CFrameWnd {
public:
    CFrameWndEx();
    ~CFrameWndEx() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    bool PreCreateWindow(CREATESTRUCT& cs) override;

    void DockPane(CBasePane* pBar, UINT nDockBarID = 0, const QRect* lpRect = nullptr);
    bool EnableAutoHidePanes(DWORD dwDockStyle);
    void EnablePaneMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeLabel,
                        UINT uiViewToolbarsMenuEntryID, bool bContextMenuShowsToolbarsOnly = false,
                        bool bViewMenuShowsToolbarsOnly = false);

    CDockingManager* GetDockingManager() { return &m_dockManager; }
    // Shows the docking manager's pane menu, if the frame agrees (AFX_WM_TOOLBARMENU).
    void ShowPaneMenu(CWnd* pPane, const QPoint& point) override;

    // Gives the window its stored normal rectangle and the show state it is to open in.
    void RestoreWindowPlacement(const QRect& rectNormal, int nShowCmd);

    // The bar or pane with this child identifier, or null.
    CBasePane* GetPane(UINT nID) const;
    void ShowPane(CBasePane* pBar, bool bShow);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // View Toolbar and View Status Bar: show or hide the bar of that identifier, checked while shown.
    void OnPaneCheck(UINT nID);
    void OnUpdatePaneMenu(CCmdUI* pCmdUI);

    void OnClose() override;
    // Whether a bar that was right-clicked shows the pane menu: yes.
    virtual LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam);

private:
    CDockingManager m_dockManager;
};
