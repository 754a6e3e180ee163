// A view that hosts the web browser control over its client area: passes the control's
// status text to the frame and runs Cut, Copy and Paste on its page.
#pragma once
#include "View.h"
#include "WebBrowser.h"
#include <QPointer>

class WebBrowserControl;

class CHtmlView : public CView, public DWebBrowserEvents2 {
public:
    CHtmlView();
    ~CHtmlView() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    // Each parent frame's accelerators first, then the control's own keys.
    bool PreTranslateMessage(MSG* pMsg) override;

    // The control's browser interface; null while the view has no control.
    IWebBrowser2* GetBrowser() const;
    WebBrowserControl* GetBrowserControl() const;
    void Navigate2(const QString& lpszURL, DWORD dwFlags = 0, const QString& lpszTargetFrameName = QString(),
                   const QString& lpszHeaders = QString());

    // The page's status text goes to the frame's message pane.
    virtual void OnStatusTextChange(const QString& lpszText);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);

private:
    void StatusTextChange(const QString& text) override { OnStatusTextChange(text); }

    // The editing command's state on the current page's document; 0 without a document.
    DWORD QueryEditCommand(DWORD nCmdID) const;
    void ExecEditCommand(DWORD nCmdID);

protected:
    // The control's browser interface, as the view's handlers call it; valid while m_wndBrowser lives.
    IWebBrowser2* m_pBrowserApp = nullptr;

private:
    // Cleared by itself when the control goes first.
    QPointer<WebBrowserControl> m_wndBrowser;
};
