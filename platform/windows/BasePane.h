// A bar or pane of a frame: answers the idle update and knows its alignment.
#pragma once
#include "Wnd.h"

class CFrameWnd;

class CBasePane : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    // Whether the pane is shown, or will be once its frame is.
    bool IsVisible() const { return m_hWnd && !m_hWnd->isHidden(); }

    // Brings the pane's items up to date with the command states of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
    void OnIdleUpdateCmdUI(WPARAM wParam);
};
