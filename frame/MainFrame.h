// The main window: caption, toolbar and status bar around the portal view, the stored visual
// style, and the bar customisation services.
#pragma once
#include "FrameWndEx.h"
#include "MFCMenuBar.h"
#include "MFCStatusBar.h"
#include "MFCToolBar.h"
#include "StyleBits.h"

class CMainFrame : public CFrameWndEx {
public:
    CMainFrame();
    ~CMainFrame() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    bool LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CMFCToolBar& toolBar() { return m_toolBar; }
    CMFCStatusBar& statusBar() { return m_statusBar; }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnToolbarCustomize();
    void OnVisualStyle(UINT id);

    CMFCMenuBar m_menuBar;
    CMFCToolBar m_toolBar;
    CMFCStatusBar m_statusBar;
};
