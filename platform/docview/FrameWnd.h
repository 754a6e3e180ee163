// A top-level frame window: loads its resource set (title, icon, menu, keys), hosts the view
// and the bars, routes commands view - document - frame - application, translates its keys.
#pragma once
#include "LockKeys.h"
#include "StyleBits.h"
#include "WindowIds.h"
#include "Wnd.h"
#include <vector>

struct ACCEL;
class CCmdUI;
class CView;
class CDocument;
struct CCreateContext;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    CFrameWnd* AsFrameWnd() override { return this; }

    virtual bool LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew);
    CDocument* GetActiveDocument() const;

    virtual void InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(bool bAddToTitle);
    void SetTitle(const QString& lpszTitle) { m_strTitle = lpszTitle; }
    QString GetTitle() const { return m_strTitle; }

    // The message pane of the status bar: a text, or the prompt of a command (the idle message
    // for AFX_IDS_IDLEMESSAGE).
    virtual void SetMessageText(const QString& lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar() const;
    // Whether the pane shows the prompt of a command that a bar or a menu points at.
    bool IsPromptShown() const { return m_bPromptShown; }

    // The frame's key table, as loaded with its resource set or as the user changed it.
    const std::vector<ACCEL>& GetAccelerators() const { return m_accelTable; }
    void SetAccelerators(std::vector<ACCEL> table);

    // Brings every bar and pane up to date with the command states (the idle update).
    void OnIdleUpdateCmdUI();

    // The menu of the frame's panes, for a right click at point (screen coordinates) on the pane
    // pPane: a frame with a docking manager has one (CFrameWndEx), a plain frame none.
    virtual void ShowPaneMenu(CWnd* pPane, const QPoint& point);

    UINT m_nIDHelp = 0; // the resource set the frame was loaded from

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual bool OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void OnClose() override;
    void PostNcDestroy() override;
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    QString m_strTitle;
    std::vector<ACCEL> m_accelTable;
    bool m_bPromptShown = false;
    int m_nShowCmd = -1; // the show state that the restored workspace asks for

private:
    QPointer<QWidget> m_activeView; // the active view's widget: gone with the view
    CLockKeyState m_lockKeys;       // read once per idle pass, for all the indicators
};
