/*
 * Builds the application object and runs its start and end. InitInstance sets up common controls,
 * OLE, the settings key and the framework's managers, then registers one document template and
 * lets the command line open the first document. The navigation commands share activeBrowser,
 * which walks afresh from the current thread to the active view and gives null when a link in that
 * chain is absent.
 */
#include "TavelinApp.h"
#include "AboutDlg.h"
#include "AfxWin.h"
#include "CommandIds.h"
#include "ContextMenuManager.h"
#include "MessageMap.h"
#include "MFCToolTipCtrl.h"
#include "MainFrame.h"
#include "ShowStates.h"
#include "SingleDocTemplate.h"
#include "StringTable.h"
#include "TavelinDoc.h"
#include "TavelinView.h"
#include "TooltipManager.h"
#include "resource.h"
#include "ToolTipTypes.h"

using namespace Qt::StringLiterals;

// The framework needs its one application object built before AfxWinMain runs, hence a global.
CTavelinApp theApp;

const AFX_MSGMAP* CTavelinApp::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND<&CTavelinApp::OnAboutCommand>(ID_APP_ABOUT),
        ON_COMMAND<&CWinApp::OnFileNew>(ID_FILE_NEW),
        ON_COMMAND<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
        ON_COMMAND<&CTavelinApp::OnNavBack>(ID_NAV_BACK),
        ON_COMMAND<&CTavelinApp::OnNavForward>(ID_NAV_FORWARD),
        ON_COMMAND<&CTavelinApp::OnNavReload>(ID_NAV_RELOAD),
    };
    static constexpr AFX_MSGMAP map{&CWinAppEx::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CTavelinApp::GetMessageMap() const { return GetThisMessageMap(); }

CTavelinApp::CTavelinApp()
    : CWinAppEx(true)
    , m_bHighColorToolbar(true)
{
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS;
    // Windows expects the application ID before the first window is shown, so the constructor sets
    // it.
    SetAppID(u"Tavelin.AppID.NoVersion"_s);
}

CTavelinApp::~CTavelinApp() = default;

bool CTavelinApp::InitInstance()
{
    INITCOMMONCONTROLSEX initCtrls;
    initCtrls.dwSize = sizeof(initCtrls);
    initCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&initCtrls);

    CWinAppEx::InitInstance();

    // Returning false from InitInstance ends the program without entering the message loop.
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_OLE_INIT_FAILED);
        return false;
    }
    AfxEnableControlContainer();
    EnableTaskbarInteraction(false);
    // Comes before LoadStdProfileSettings, which reads from under this key, a list of up to 4
    // recent files among the rest.
    SetRegistryKey(u"应用程序向导生成的本地应用程序"_s);
    LoadStdProfileSettings(4);

    // These come first because SetTooltipParams below needs the tooltip manager and PreLoadState
    // the context menu manager.
    InitContextMenuManager();
    InitKeyboardManager();
    InitTooltipManager();
    CMFCToolTipInfo ttParams;
    ttParams.m_bVislManagerTheme = true;
    GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS<CMFCToolTipCtrl>(), &ttParams);

    auto* pDocTemplate = new CSingleDocTemplate(IDR_FRAME, RUNTIME_CLASS<CTavelinDoc>(), RUNTIME_CLASS<CMainFrame>(),
                                                RUNTIME_CLASS<CTavelinView>());
    // The framework owns the template from here on, so nothing in this class deletes it.
    AddDocTemplate(pDocTemplate);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;

    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return true;
}

int CTavelinApp::ExitInstance()
{
    AfxOleTerm(false);
    return CWinAppEx::ExitInstance();
}

void CTavelinApp::PreLoadState()
{
    QString strName;
    AfxLoadString(IDS_EDIT_POPUP_NAME, strName);
    GetContextMenuManager()->AddMenu(strName, IDR_EDIT_POPUP);
}

// The box's result does not matter: a box that cannot be made ends the command without a word.
void CTavelinApp::OnAboutCommand()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

// The browser of the main window's active view, if there is one.
static IWebBrowser2* activeBrowser()
{
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread ? pThread->GetMainWnd() : nullptr;
    // The kind checks here and below make the casts valid; a window or view of another class
    // counts as no browser.
    if (!pMainWnd || !pMainWnd->IsKindOf(RUNTIME_CLASS<CFrameWnd>()))
        return nullptr;
    CView* pView = static_cast<CFrameWnd*>(pMainWnd)->GetActiveView();
    if (!pView || !pView->IsKindOf(RUNTIME_CLASS<CTavelinView>()))
        return nullptr;
    return static_cast<CTavelinView*>(pView)->GetBrowser();
}

// Does nothing without a browser. The result of GoBack is dropped, so having no earlier page
// passes silently.
void CTavelinApp::OnNavBack()
{
    if (IWebBrowser2* browser = activeBrowser())
        browser->GoBack();
}

void CTavelinApp::OnNavForward()
{
    if (IWebBrowser2* browser = activeBrowser())
        browser->GoForward();
}

void CTavelinApp::OnNavReload()
{
    if (IWebBrowser2* browser = activeBrowser())
        browser->Refresh();
}
