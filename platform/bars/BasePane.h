// A bar or pane of a frame: answers the idle update, knows its alignment, and keeps its place
// and visibility in the workspace.
#pragma once
#include "Wnd.h"
#include <QRect>

class CFrameWnd;

class CBasePane : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Whether the pane is shown, or will be once its frame is.
    bool IsVisible() const { return m_hWnd && !m_hWnd->isHidden(); }

    // Brings the pane's items up to date with the command states of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler);

    // The pane's keys "Pane-<n>" and "BasePane-<n>" below the workspace key strProfileName,
    // n being nIndex (the pane's identifier when -1) followed by uiID in hexadecimal unless it
    // is -1. Loading only reads them; SetDockState then puts the pane where they say.
    virtual bool SaveState(const QString& strProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    virtual bool LoadState(const QString& strProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    virtual void SetDockState();

    // The CBRS_ALIGN_ bit of the frame edge the pane is docked at, and its row there.
    virtual DWORD GetCurrentAlignment() const;
    virtual int GetRowIndex() const { return 0; }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
    void OnIdleUpdateCmdUI(WPARAM wParam);
    // Right-clicking a bar shows its frame's pane menu, when the frame agrees.
    void OnContextMenu(CWnd* pWnd, QPoint point);

    // What LoadState read; the pane keeps its own defaults for what it did not find.
    bool m_bRecentVisibleState = true;
    DWORD m_dwRecentAlignment = 0;
    bool m_bStateLoaded = false;
};
