#include "View.h"
#include "CmdUI.h"
#include "CommandIds.h"
#include "CreateContext.h"
#include "Document.h"
#include "MessageMap.h"
#include "StyleBits.h"
#include "WindowMessages.h"
#include "WndMessages.h"

const CRuntimeClass CView::runtimeClass = CRuntimeClass::identified<CView>("CView", &CWnd::runtimeClass);

const CRuntimeClass* CView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CView::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CREATE<&CView::OnCreate>(),
        ON_UPDATE_COMMAND_UI_RANGE<&CView::OnUpdateNextPaneMenu>(ID_NEXT_PANE, ID_PREV_PANE),
        {WM_INITIALUPDATE, 0, 0, 0, [](CCmdTarget& t, UINT, WPARAM, LPARAM) -> LRESULT {
             static_cast<CView&>(t).OnInitialUpdateMessage();
             return 0;
         }},
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CView::GetMessageMap() const { return GetThisMessageMap(); }

CView::CView() = default;

bool CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A requested border becomes a sunken client edge.
    if (cs.style & WS_BORDER) {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::PreCreateWindow(cs);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams); pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnInitialUpdateMessage() { OnInitialUpdate(); }

// Next and previous pane move between the panes of a split window; a view that fills its
// frame alone has none to move to, so both stay disabled and are never carried out.
void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) { pCmdUI->Enable(false); }

void CView::OnInitialUpdate()
{
    if (m_hWnd)
        m_hWnd->update();
}

bool CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::PostNcDestroy() { delete this; }
