#include "WinAppEx.h"
#include "AfxWin.h"
#include "CommandManager.h"
#include "ContextMenuManager.h"
#include "FrameWindow.h"
#include "FrameWndEx.h"
#include "KeyboardManager.h"
#include "MFCToolBar.h"
#include "SettingsStore.h"
#include "ShowStates.h"
#include "StoredValues.h"
#include "TooltipManager.h"
#include "WindowManagerState.h"
#include "X11WindowPositions.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
// The layout version written with every saved workspace.
constexpr int kControlBarMajor = 14;
constexpr int kControlBarMinor = 12;
} // namespace

const CRuntimeClass CWinAppEx::runtimeClass = CRuntimeClass::identified<CWinAppEx>("CWinAppEx", &CWinApp::runtimeClass);

const CRuntimeClass* CWinAppEx::GetRuntimeClass() const { return &runtimeClass; }

CWinAppEx* AfxGetAppEx()
{
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->IsKindOf(RUNTIME_CLASS<CWinAppEx>()) ? static_cast<CWinAppEx*>(pApp) : nullptr;
}

CWinAppEx::CWinAppEx(bool bResourceSmartUpdate)
    : m_strRegSection(u"Workspace"_s)
    , m_bResourceSmartUpdate(bResourceSmartUpdate)
{
}

CWinAppEx::~CWinAppEx() = default;

bool CWinAppEx::InitContextMenuManager()
{
    if (m_pContextMenuManager)
        return false;
    m_pContextMenuManager = std::make_unique<CContextMenuManager>();
    return true;
}

bool CWinAppEx::InitKeyboardManager()
{
    if (m_pKeyboardManager)
        return false;
    m_pKeyboardManager = std::make_unique<CKeyboardManager>();
    return true;
}

bool CWinAppEx::InitTooltipManager()
{
    if (m_pTooltipManager)
        return false;
    m_pTooltipManager = std::make_unique<CTooltipManager>();
    return true;
}

CContextMenuManager* CWinAppEx::GetContextMenuManager()
{
    if (!m_pContextMenuManager)
        InitContextMenuManager();
    return m_pContextMenuManager.get();
}

void CWinAppEx::EnableTaskbarInteraction(bool bEnable)
{
    // Only possible before the main window exists.
    if (!m_pMainWnd)
        m_bTaskbarInteraction = bEnable;
}

QString CWinAppEx::GetRegSectionPath(const QString& szSectionAdd) const
{
    QString path = u"SOFTWARE\\"_s;
    if (!m_pszRegistryKey.isEmpty())
        path += m_pszRegistryKey + u'\\';
    path += m_pszProfileName + u'\\' + m_strRegSection;
    if (!szSectionAdd.isEmpty())
        path += u'\\' + szSectionAdd;
    return path;
}

int CWinAppEx::GetInt(const StoredInteger& value) { return CSettingsStore::ReadValueAt(GetRegSectionPath(), value); }

bool CWinAppEx::WriteInt(const StoredInteger& value, int nValue)
{
    return CSettingsStore::WriteValueAt(GetRegSectionPath(), value, nValue);
}

void CWinAppEx::PreLoadState() {}

bool CWinAppEx::LoadState(CFrameWndEx* pFrame)
{
    const QString section = GetRegSectionPath();
    const CSettingsStore::Batch batch(section);
    PreLoadState();

    CSettingsStore version(false, true);
    if (version.Open(GetRegSectionPath(Stored::ControlBarMajor.place.key.toString()))) {
        m_iSavedVersionMajor = version.Read(Stored::ControlBarMajor);
        m_iSavedVersionMinor = version.Read(Stored::ControlBarMinor);
    }
    const bool bVersionRead = m_iSavedVersionMajor != Stored::ControlBarMajor.dflt
                              && m_iSavedVersionMinor != Stored::ControlBarMinor.dflt;
    version.Close();

    CMFCToolBar::LoadParameters(section);
    GetCmdMgr()->LoadState(section);

    // A bar takes its images from its resource whenever its buttons are set, so a changed
    // resource leaves no earlier images to reset.
    for (CMFCToolBar* pToolBar : CMFCToolBar::GetAllToolbars()) {
        if (pToolBar->GetSafeHwnd() && pToolBar->GetTopLevelFrame() == pFrame)
            pToolBar->LoadState(section);
    }

    // The frame has no classic or torn-off bars to restore.
    CDockingManager* pDockManager = pFrame->GetDockingManager();
    if (bVersionRead) {
        pDockManager->LoadState(section, pFrame->m_nIDHelp);
        pDockManager->SetDockState();
    }

    QRect rect;
    int flags = 0;
    int showCmd = SW_SHOWNORMAL;
    const bool embedded = m_cmdInfo && (m_cmdInfo->m_bRunEmbedded || m_cmdInfo->m_bRunAutomated);
    if (!embedded && LoadWindowPlacement(rect, flags, showCmd))
        pFrame->RestoreWindowPlacement(rect, showCmd);

    if (m_pContextMenuManager)
        m_pContextMenuManager->LoadState(section);
    if (m_pKeyboardManager)
        m_pKeyboardManager->LoadState(section, pFrame);

    m_iSavedVersionMajor = kControlBarMajor;
    m_iSavedVersionMinor = kControlBarMinor;
    return true;
}

bool CWinAppEx::SaveState(CFrameWndEx* pFrame)
{
    if (!pFrame->GetSafeHwnd())
        return false;
    // The placement is part of the workspace; should the workspace's save fail, the placement
    // is tried once more on its own, so that at least the window comes back where it was.
    return saveWorkspace(pFrame) || storePlacementOf(pFrame);
}

bool CWinAppEx::saveWorkspace(CFrameWndEx* pFrame)
{
    const QWidget* window = pFrame->GetSafeHwnd();
    const QString section = GetRegSectionPath();
    CSettingsStore::Batch batch(section);

    CSettingsStore version(false, false);
    if (version.CreateKey(GetRegSectionPath(Stored::ControlBarMajor.place.key.toString()))) {
        version.Write(Stored::ControlBarMajor, kControlBarMajor);
        version.Write(Stored::ControlBarMinor, kControlBarMinor);
    }
    version.Close();

    CMFCToolBar::SaveParameters(section);
    GetCmdMgr()->SaveState(section);

    // The summary of classic bars, of which the frame has none, goes through the profile.
    const QString summary = m_strRegSection + u'\\' + Stored::SummaryBars.place.key;
    const QSize screen = window->screen()->size();
    WriteProfileInt(summary, Stored::SummaryBars.place.name.toString(), 0);
    WriteProfileInt(summary, Stored::SummaryScreenWidth.place.name.toString(), screen.width());
    WriteProfileInt(summary, Stored::SummaryScreenHeight.place.name.toString(), screen.height());

    pFrame->GetDockingManager()->SaveState(section, pFrame->m_nIDHelp);
    for (CMFCToolBar* pToolBar : CMFCToolBar::GetAllToolbars()) {
        if (pToolBar->GetSafeHwnd() && pToolBar->GetTopLevelFrame() == pFrame)
            pToolBar->SaveState(section);
    }

    // Torn-off menus are never kept; keys that an earlier version left go.
    CSettingsStore tearOff(false, false);
    for (int n = 0; tearOff.DeleteKey(GetRegSectionPath(Stored::TearOffId.place.keyUnder({}, QString::number(n)))); ++n) {
    }

    storePlacementOf(pFrame);

    if (m_pContextMenuManager)
        m_pContextMenuManager->SaveState(section);
    if (m_pKeyboardManager)
        m_pKeyboardManager->SaveState(section, pFrame);
    return batch.End();
}

bool CWinAppEx::storePlacementOf(CFrameWndEx* pFrame)
{
    const QWidget* window = pFrame->GetSafeHwnd();
    // A minimised window comes back in its normal state, even one that was maximised before
    // (which Qt still reports as maximised while it is minimised).
    const bool maximised = window->isMaximized() && !window->isMinimized();
    const bool normalNow = !window->isMaximized() && !window->isMinimized() && !window->isFullScreen()
                           && !IsZoomedByWindowManager(window->internalWinId());
    // Kept as the place to ask for, so that the window comes back where it is under a window
    // manager that puts its frame where the window asks to be.
    QRect normal = static_cast<const FrameWindow*>(window)->normalRect();
    normal.moveTopLeft(AfxPlaceToAskFor(window->windowHandle(), normal.topLeft(), normalNow));
    // A Wayland client is never told where its windows lie (Qt says the screen's corner): the
    // place stored stays the one an earlier run knew, and only the size and the state are new.
    QRect stored;
    int nFlags = 0, nShowCmd = 0;
    if (QGuiApplication::platformName().startsWith(u"wayland"_s) && LoadWindowPlacement(stored, nFlags, nShowCmd))
        normal.moveTopLeft(stored.topLeft());
    return StoreWindowPlacement(normal, 0, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

bool CWinAppEx::LoadWindowPlacement(QRect& rectNormalPosition, int& nFlags, int& nShowCmd)
{
    CSettingsStore store(false, true);
    if (!store.Open(GetRegSectionPath(Stored::MainWindowRect.place.key.toString())))
        return false;
    const std::optional<QRect> rect = store.Read(Stored::MainWindowRect);
    if (!rect)
        return false;
    rectNormalPosition = *rect;
    nFlags = store.Read(Stored::PlacementFlags);
    nShowCmd = store.Read(Stored::ShowCmd);
    return true;
}

bool CWinAppEx::StoreWindowPlacement(const QRect& rectNormalPosition, int nFlags, int nShowCmd)
{
    CSettingsStore store(false, false);
    return store.CreateKey(GetRegSectionPath(Stored::MainWindowRect.place.key.toString()))
           && store.Write(Stored::MainWindowRect, rectNormalPosition) && store.Write(Stored::PlacementFlags, nFlags)
           && store.Write(Stored::ShowCmd, nShowCmd);
}
