// The portal view: hosts the browser, keeps right-button presses from the page, shows the
// edit popup, and opens the portal's start page in silent mode.
#pragma once
#include "HtmlView.h"

class CTavelinView : public CHtmlView {
public:
    CTavelinView();
    ~CTavelinView() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    void OnContextMenu(CWnd* pWnd, QPoint point);
    void OnRButtonUp(UINT nFlags, QPoint point);
};
