/*
 * Builds the main window and keeps its look in step with the stored style. The constructor reads
 * the style into theApp, OnCreate makes and docks the bars and then applies it, and later style
 * commands go through the same handler, OnVisualStyle, which also writes the choice back. The
 * order matters: the bars must exist before they are docked or redrawn.
 */
#include "MainFrame.h"
#include "BarStyles.h"
#include "CommandIds.h"
#include "IndicatorIds.h"
#include "MessageMap.h"
#include "ProgramSettings.h"
#include "MFCPopupMenu.h"
#include "MFCToolBarsCustomizeDialog.h"
#include "MFCVisualManagers.h"
#include "RedrawFlags.h"
#include "StringTable.h"
#include "StyleBits.h"
#include "TavelinApp.h"
#include "VisualStyleTable.h"
#include "WaitCursor.h"
#include "WindowIds.h"
#include "WndMessages.h"
#include "resource.h"
#include <QApplication>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The leading separator is the pane for messages; the lock-key indicators follow it.
const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};
} // namespace

const CRuntimeClass CMainFrame::runtimeClass =
    CRuntimeClass::dynamic<CMainFrame>("CMainFrame", &CFrameWndEx::runtimeClass);

const CRuntimeClass* CMainFrame::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CMainFrame::GetThisMessageMap()
{
    // One handler takes the whole range of styles, so no other command's identifier may lie
    // between ID_STYLE_WIN2000 and ID_STYLE_WIN7.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CREATE<&CMainFrame::OnCreate>(),
        ON_COMMAND<&CMainFrame::OnToolbarCustomize>(ID_TOOLBAR_CUSTOMIZE),
        ON_COMMAND_RANGE<&CMainFrame::OnVisualStyle>(ID_STYLE_WIN2000, ID_STYLE_WIN7),
    };
    static constexpr AFX_MSGMAP map{&CFrameWndEx::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CMainFrame::GetMessageMap() const { return GetThisMessageMap(); }

CMainFrame::CMainFrame()
{
    theApp.m_nVisualStyle = static_cast<UINT>(theApp.GetInt(Stored::ApplicationLook));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWndEx::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWndEx::PreCreateWindow(cs))
        return false;
    cs.hMenu = nullptr;
    // Assigned, not combined, so WS_THICKFRAME and FWS_ADDTOTITLE from LoadFrame's default are
    // dropped: the border cannot be dragged and the framework does not add the document's name to
    // the title.
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    SetTitle(u"Quillora影视大全"_s);
    return true;
}

// Returning -1 makes window creation fail, so a frame that lacks one of its bars does not stay
// open.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1)
        return -1;

    CMFCPopupMenu::SetForceMenuFocus(false);

    // The buttons are loaded just when CreateEx succeeds, as the || stops at the first failure.
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT,
                            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                            QMargins(1, 1, 1, 1), AFX_IDW_TOOLBAR)
        || !m_toolBar.LoadToolBar(theApp.m_bHighColorToolbar ? IDR_FRAME_HICOLOR : IDR_FRAME, 0, 0, false, 0, 0, 0))
        return -1;

    QString strToolBarName;
    AfxLoadString(IDS_TOOLBAR_NAME, strToolBarName);
    m_toolBar.SetWindowText(strToolBarName);

    QString strCustomize;
    AfxLoadString(IDS_CUSTOMIZE_LABEL, strCustomize);

    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    m_statusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)));

    DockPane(&m_toolBar);
    CDockingManager::SetDockingMode(DT_SMART, AFX_SDT_DEFAULT);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);

    // Calls the command handler directly, so the stored style is applied just as a chosen one
    // would be, including the write back to the store.
    OnVisualStyle(theApp.m_nVisualStyle);

    // Puts the customise entry in the pane menu; choosing it sends ID_TOOLBAR_CUSTOMIZE, which
    // ends in OnToolbarCustomize.
    EnablePaneMenu(true, ID_TOOLBAR_CUSTOMIZE, strCustomize, ID_VIEW_TOOLBAR, false, false);
    CMFCToolBar::EnableQuickCustomization(true);
    return 0;
}

void CMainFrame::OnToolbarCustomize()
{
    // The dialog would collect commands from the frame's menus too; the frame has none.
    auto pDlgCust = std::make_unique<CMFCToolBarsCustomizeDialog>(this, true, 0x0F, nullptr);
    // Once open, the dialog deletes itself as its window ends; one that did not open is ours.
    if (pDlgCust->Create())
        pDlgCust.release();
}

void CMainFrame::OnVisualStyle(UINT id)
{
    CWaitCursor wait;
    theApp.m_nVisualStyle = id;

    const VisualStyle& style = VisualStyleFor(id);
    if (style.bThemedTabs)
        CMFCVisualManagerWindows::m_b3DTabsXPTheme = true;
    // Chosen before the manager is installed, so an Office 2007 manager starts in the right
    // colours. Without a scheme the last one chosen stays in force.
    if (style.scheme)
        CMFCVisualManagerOffice2007::SetStyle(*style.scheme);
    CMFCVisualManager::SetDefaultManager(style.pManager);
    if (style.bSmartDocking)
        CDockingManager::SetDockingMode(DT_SMART, AFX_SDT_DEFAULT);

    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    // Stores the identifier as given, not the entry found: one without a style of its own is kept
    // and gets the same fallback at the next start.
    theApp.WriteInt(Stored::ApplicationLook, static_cast<int>(theApp.m_nVisualStyle));
}
