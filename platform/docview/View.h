// A view: the frame's client window that shows a document and takes commands before it.
#pragma once
#include "Wnd.h"

class CCmdUI;
class CDocument;

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    CDocument* GetDocument() const { return m_pDocument; }
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual void OnInitialUpdate();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // Adds the view to the document named in the create context; without one, creation still
    // succeeds.
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnInitialUpdateMessage();
    void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);
    // Deletes the view, so it must be made with new.
    void PostNcDestroy() override;

private:
    friend class CDocument;
    // Not owned: the destructor only calls RemoveView on it, and null means there is nothing to
    // leave.
    CDocument* m_pDocument = nullptr;
};
