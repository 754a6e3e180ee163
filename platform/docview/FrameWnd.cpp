/*
 * Builds a frame window from a resource set, puts a view in it, and passes commands and keys on.
 * LoadFrame creates the window, and the WM_CREATE handler OnCreate makes the view from the
 * CCreateContext; InitialUpdateFrame then picks the active view, updates the descendants and shows
 * the frame. The active view is what the caption, the current document and the command routing
 * start from. A destroyed frame deletes itself in PostNcDestroy, so frames must be on the heap.
 */
#include "FrameWnd.h"
#include "AcceleratorTable.h"
#include "AppStrings.h"
#include "CmdUI.h"
#include "CommandMessage.h"
#include "CreateContext.h"
#include "Document.h"
#include "FrameWindow.h"
#include "Icon.h"
#include "IndicatorIds.h"
#include "LockKeys.h"
#include "MenuTemplate.h"
#include "MessageMap.h"
#include "ShowStates.h"
#include "StringTable.h"
#include "StyleBits.h"
#include "View.h"
#include "VirtualKeyCodes.h"
#include "VirtualKeys.h"
#include "WinAppBase.h"
#include "WindowIds.h"
#include "WindowMessages.h"
#include "WndMessages.h"
#include <QWidget>

using namespace Qt::StringLiterals;

const CRuntimeClass CFrameWnd::runtimeClass = CRuntimeClass::dynamic<CFrameWnd>("CFrameWnd", &CWnd::runtimeClass);

const CRuntimeClass* CFrameWnd::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CFrameWnd::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CREATE<&CFrameWnd::OnCreate>(),
        ON_UPDATE_COMMAND_UI<&CFrameWnd::OnUpdateKeyIndicator>(ID_INDICATOR_CAPS),
        ON_UPDATE_COMMAND_UI<&CFrameWnd::OnUpdateKeyIndicator>(ID_INDICATOR_NUM),
        ON_UPDATE_COMMAND_UI<&CFrameWnd::OnUpdateKeyIndicator>(ID_INDICATOR_SCRL),
    };
    static constexpr AFX_MSGMAP map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CFrameWnd::GetMessageMap() const { return GetThisMessageMap(); }

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::SetAccelerators(std::vector<ACCEL> table) { m_accelTable = std::move(table); }

bool CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The proposed title is the first field of the resource set's document string.
    m_strTitle = AfxLoadString(nIDResource).section(QLatin1Char('\n'), 0, 0);

    // A resource set without a menu fails the whole load, before any window exists; a missing icon
    // or key table is tolerated further down.
    const std::optional<std::vector<CMenuTemplateItem>> menu = AfxLoadMenu(nIDResource);
    if (!menu)
        return false;

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.lpszName = m_strTitle;
    // Points into the local menu, which therefore has to outlive CreateFromStruct.
    cs.hMenu = &*menu;
    cs.hwndParent = pParentWnd;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
        return false;
    // Read again because an override of PreCreateWindow may have changed m_strTitle.
    cs.lpszName = m_strTitle;
    if (!CreateFromStruct(cs, 0))
        return false;
    m_nIDHelp = nIDResource;
    if (const QIcon icon = AfxLoadIcon(nIDResource); !icon.isNull())
        m_hWnd->setWindowIcon(icon);
    // Without a key table in the resource set, the table already held stays in force.
    if (std::optional<std::vector<ACCEL>> keys = AfxLoadAccelerators(nIDResource))
        m_accelTable = std::move(*keys);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return true;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return true; }

QWidget* CFrameWnd::CreateWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* window = new FrameWindow(this, parent);
    // Keeps QMainWindow from popping up its own menu of toolbars and dock widgets on a right
    // click.
    window->setContextMenuPolicy(Qt::PreventContextMenu);
    return window;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // By the WM_CREATE convention, -1 makes the window's creation fail, so a view that cannot be
    // made fails LoadFrame as well.
    return OnCreateClient(lpcs, pContext) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a context or a view class is valid and simply starts without a view.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return true;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    // Any CWnd will do as the pane, not only a CView; InitialUpdateFrame checks for that before it
    // makes the pane the active view.
    if (!object || !object->IsKindOf(RUNTIME_CLASS<CWnd>())) {
        delete object;
        return nullptr;
    }
    auto* pView = static_cast<CWnd*>(object);
    if (!pView->Create(QString(), QString(), AFX_WS_DEFAULT_VIEW, QRect(), this, nID, pContext)) {
        delete pView;
        return nullptr;
    }
    // The cast relies on CreateWidget having made a QMainWindow; an override has to keep to that.
    static_cast<QMainWindow*>(m_hWnd.data())->setCentralWidget(pView->GetSafeHwnd());
    return pView;
}

// The widget is kept rather than the view: the QPointer clears itself when the widget dies, so no
// dangling view is left, and GetActiveView maps the widget back to its object.
void CFrameWnd::SetActiveView(CView* pViewNew) { m_activeView = pViewNew ? pViewNew->GetSafeHwnd() : nullptr; }

CView* CFrameWnd::GetActiveView() const { return static_cast<CView*>(FromHandlePermanent(m_activeView)); }

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible)
{
    // A view that was made active earlier is kept; otherwise the first pane is taken, if it is a
    // view.
    if (!GetActiveView()) {
        if (CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST); pane && pane->IsKindOf(RUNTIME_CLASS<CView>()))
            SetActiveView(static_cast<CView*>(pane));
    }
    // Sent before the frame is shown, so the views are up to date when they first appear.
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, true);
    if (bMakeVisible) {
        ActivateFrame();
        if (CView* pView = GetActiveView())
            pView->SetFocus();
    }
    // Comes after the choice of the active view, because the caption takes the document's name
    // through it.
    OnUpdateFrameTitle(pDoc != nullptr);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 means no explicit wish: the restored workspace's show state is used if there is one, else
    // SW_SHOW.
    if (nCmdShow == -1)
        nCmdShow = m_nShowCmd != -1 ? m_nShowCmd : SW_SHOW;
    ShowWindow(nCmdShow);
    if (m_hWnd) {
        m_hWnd->raise();
        m_hWnd->activateWindow();
    }
    OnIdleUpdateCmdUI();
}

void CFrameWnd::OnUpdateFrameTitle(bool bAddToTitle)
{
    // Only a frame that asks for it shows the document's name in its caption.
    QString title = m_strTitle;
    // With the frame title Editor and the document a.txt, FWS_PREFIXTITLE gives "a.txt - Editor",
    // and without it the caption is "Editor - a.txt". With no active document the frame's title
    // stands alone.
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE)) {
        if (CDocument* pDoc = GetActiveDocument())
            title = (m_dwStyle & FWS_PREFIXTITLE) ? QString(pDoc->GetTitle() + u" - "_s + m_strTitle)
                                                  : QString(m_strTitle + u" - "_s + pDoc->GetTitle());
    }
    SetWindowText(title);
}

bool CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first to handle the command ends the search, so a view can take over a command that the
    // frame or the application also handles.
    if (CView* pView = GetActiveView(); pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return true;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return true;
    CWinAppBase* pApp = AfxGetAppBase();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return false;
    const BYTE modifiers = AfxModifierFlags(pMsg->modifiers);
    for (const ACCEL& accel : m_accelTable) {
        // Strips the FVIRTKEY bit so that the modifiers compare exactly: an entry for Ctrl+S does
        // not fire on Ctrl+Shift+S. Entries without FVIRTKEY are passed over, and the first match
        // wins.
        const BYTE wanted = accel.fVirt & (FSHIFT | FCONTROL | FALT);
        if ((accel.fVirt & FVIRTKEY) && accel.key == pMsg->wParam && wanted == modifiers) {
            SendMessage(WM_COMMAND, accel.cmd);
            // The key counts as used up even if nothing handles the command.
            return true;
        }
    }
    return false;
}

void CFrameWnd::SetMessageText(const QString& lpszText)
{
    m_bPromptShown = false;
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    // The text overload clears m_bPromptShown, so the flag has to be set after this call, not
    // before.
    SetMessageText(AfxLoadCommandPrompt(nID));
    m_bPromptShown = nID != AFX_IDS_IDLEMESSAGE;
}

CWnd* CFrameWnd::GetMessageBar() const { return GetDescendantWindow(AFX_IDW_STATUS_BAR); }

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // Read before the message goes out, because the indicator handlers that it sets off look at
    // m_lockKeys.
    m_lockKeys = CLockKeyState::Read();
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, 1, 0, true);
}

void CFrameWnd::ShowPaneMenu(CWnd*, const QPoint&) {}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // Any id other than the first two counts as Scroll Lock, so a new indicator in the message map
    // needs its own case here.
    const UINT vk = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                    : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                        : VK_SCROLL;
    pCmdUI->Enable(m_lockKeys.IsToggled(vk));
}

void CFrameWnd::OnClose()
{
    CWinAppBase* pApp = AfxGetAppBase();
    if (pApp && pApp->m_pMainWnd == this) {
        // Closing the main window closes the documents, which destroy their frames, this one too.
        pApp->CloseAllDocuments(false);
        // This frame may already be deleted here, so nothing of it may be touched.
        return;
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    CWinAppBase* pApp = AfxGetAppBase();
    // The application's pointer is cleared before the object goes, and losing the main window ends
    // the message loop; other frames just go.
    if (pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    delete this;
}
