/*
 * Fills a view's window with a web browser control and joins it to the frame around it. Creating
 * the window makes the control and registers the view for its events; from then on status text
 * flows out to the frame, while navigation and the editing commands flow in through the control's
 * browser interface. The command handlers and their menu updates fetch the page's document afresh
 * on each call, so none is kept across a navigation. Without a live control, GetBrowser gives null
 * and these calls do nothing.
 */
#include "HtmlView.h"
#include "CmdUI.h"
#include "CommandIds.h"
#include "ComResults.h"
#include "FrameWnd.h"
#include "MessageMap.h"
#include "StyleBits.h"
#include "WebBrowserControl.h"
#include "WndMessages.h"
#include <QVBoxLayout>
#include <QWidget>

const CRuntimeClass CHtmlView::runtimeClass = CRuntimeClass::dynamic<CHtmlView>("CHtmlView", &CView::runtimeClass);

const CRuntimeClass* CHtmlView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CHtmlView::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CREATE<&CHtmlView::OnCreate>(),
        ON_COMMAND<&CHtmlView::OnEditCopy>(ID_EDIT_COPY),
        ON_COMMAND<&CHtmlView::OnEditCut>(ID_EDIT_CUT),
        ON_COMMAND<&CHtmlView::OnEditPaste>(ID_EDIT_PASTE),
        ON_UPDATE_COMMAND_UI<&CHtmlView::OnUpdateEditCopy>(ID_EDIT_COPY),
        ON_UPDATE_COMMAND_UI<&CHtmlView::OnUpdateEditCut>(ID_EDIT_CUT),
        ON_UPDATE_COMMAND_UI<&CHtmlView::OnUpdateEditPaste>(ID_EDIT_PASTE),
    };
    static constexpr AFX_MSGMAP map{&CView::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CHtmlView::GetMessageMap() const { return GetThisMessageMap(); }

CHtmlView::CHtmlView() = default;

CHtmlView::~CHtmlView()
{
    // The control may outlive the view by a little: it must not call a view that is gone.
    if (m_wndBrowser)
        m_wndBrowser->Advise(nullptr);
}

bool CHtmlView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the view's own painting out of the area that the child control covers.
    cs.style |= WS_CLIPCHILDREN;
    return CView::PreCreateWindow(cs);
}

int CHtmlView::OnCreate(LPCREATESTRUCT lpcs)
{
    // On failure no control is made, and both browser pointers stay null.
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    auto* control = new WebBrowserControl(m_hWnd);
    // The layout keeps the control over the whole client area at every size.
    auto* layout = new QVBoxLayout(m_hWnd);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the control a child of the view's widget, which deletes it; the view itself
    // never does.
    layout->addWidget(control);
    control->Advise(this);
    m_wndBrowser = control;
    m_pBrowserApp = control;
    return 0;
}

// m_pBrowserApp keeps its old value after the control is destroyed, so the QPointer decides
// whether it may be handed out.
IWebBrowser2* CHtmlView::GetBrowser() const { return m_wndBrowser ? m_pBrowserApp : nullptr; }

WebBrowserControl* CHtmlView::GetBrowserControl() const { return m_wndBrowser.data(); }

bool CHtmlView::PreTranslateMessage(MSG* pMsg)
{
    // From the nearest frame outwards: the first to take the message ends the walk, so an inner
    // frame's key wins over an outer one's.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame; pFrame = pFrame->GetParentFrame()) {
        if (pFrame->PreTranslateMessage(pMsg))
            return true;
    }
    return m_wndBrowser && m_wndBrowser->TranslateAccelerator(pMsg) == S_OK;
}

void CHtmlView::Navigate2(const QString& lpszURL, DWORD dwFlags, const QString& lpszTargetFrameName,
                          const QString& lpszHeaders)
{
    // Without a control the request is dropped, not kept for later. The empty fourth argument is
    // the post data.
    if (IWebBrowser2* browser = GetBrowser())
        browser->Navigate2(QVariant(lpszURL), QVariant(static_cast<int>(dwFlags)), QVariant(lpszTargetFrameName),
                           QVariant(), QVariant(lpszHeaders));
}

DWORD CHtmlView::QueryEditCommand(DWORD nCmdID) const
{
    IHTMLDocument2* document = nullptr;
    IWebBrowser2* browser = GetBrowser();
    if (!browser || browser->get_Document(&document) != S_OK || !document)
        return 0;
    OLECMD cmd{nCmdID, 0};
    // Copy with a selection gives SUPPORTED | ENABLED, 1 | 2 = 3, and the caller's mask leaves 2;
    // without one it gives 1, the mask leaves 0 and the item is greyed.
    return SUCCEEDED(document->QueryStatus(&CGID_MSHTML, 1, &cmd)) ? cmd.cmdf : 0;
}

void CHtmlView::ExecEditCommand(DWORD nCmdID)
{
    IHTMLDocument2* document = nullptr;
    // The result is ignored: HtmlDocument checks the state again and refuses a disabled command.
    if (IWebBrowser2* browser = GetBrowser(); browser && browser->get_Document(&document) == S_OK && document)
        document->Exec(&CGID_MSHTML, nCmdID, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr);
}

void CHtmlView::OnEditCopy() { ExecEditCommand(IDM_COPY); }
void CHtmlView::OnEditCut() { ExecEditCommand(IDM_CUT); }
void CHtmlView::OnEditPaste() { ExecEditCommand(IDM_PASTE); }
void CHtmlView::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(QueryEditCommand(IDM_COPY) & OLECMDF_ENABLED); }
void CHtmlView::OnUpdateEditCut(CCmdUI* pCmdUI) { pCmdUI->Enable(QueryEditCommand(IDM_CUT) & OLECMDF_ENABLED); }
void CHtmlView::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(QueryEditCommand(IDM_PASTE) & OLECMDF_ENABLED); }

void CHtmlView::OnStatusTextChange(const QString& lpszText)
{
    CFrameWnd* frame = GetParentFrame();
    // The page says that a link was left once the pointer has gone on, maybe straight onto a
    // button whose prompt the pane shows by then: that prompt stays.
    if (frame && !(lpszText.isEmpty() && frame->IsPromptShown()))
        frame->SetMessageText(lpszText);
}

