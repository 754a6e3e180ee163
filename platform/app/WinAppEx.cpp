#include "WinAppEx.h"
#include "AfxWin.h"
#include "ContextMenuManager.h"
#include "FrameWndEx.h"
#include "KeyboardManager.h"
#include "SettingsStore.h"
#include "TooltipManager.h"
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

// Smart update compares stored toolbar layouts with the resources; the workspace stores none yet.
CWinAppEx::CWinAppEx(bool /*bResourceSmartUpdate*/)
    : m_strRegSection(u"Workspace"_s)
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

int CWinAppEx::GetInt(const QString& lpszEntry, int nDefault)
{
    return CSettingsStore::ReadValueAt(GetRegSectionPath(), lpszEntry, nDefault);
}

bool CWinAppEx::WriteInt(const QString& lpszEntry, int nValue)
{
    return CSettingsStore::WriteValueAt(GetRegSectionPath(), lpszEntry, nValue);
}

void CWinAppEx::PreLoadState() {}

bool CWinAppEx::LoadState(CFrameWndEx* pFrame)
{
    PreLoadState();
    QRect rect;
    int flags = 0;
    int showCmd = SW_SHOWNORMAL;
    const bool embedded = m_cmdInfo && (m_cmdInfo->m_bRunEmbedded || m_cmdInfo->m_bRunAutomated);
    if (!embedded && LoadWindowPlacement(rect, flags, showCmd))
        pFrame->RestoreWindowPlacement(rect, showCmd);
    return true;
}

bool CWinAppEx::SaveState(CFrameWndEx* pFrame)
{
    CSettingsStore version(false, false);
    if (version.CreateKey(GetRegSectionPath(u"ControlBarVersion"_s))) {
        version.Write(u"Major"_s, kControlBarMajor);
        version.Write(u"Minor"_s, kControlBarMinor);
    }
    QWidget* window = pFrame->GetSafeHwnd();
    if (!window)
        return false;
    // A minimised window comes back in its normal state, even one that was maximised before
    // (which Qt still reports as maximised while it is minimised).
    const bool maximised = window->isMaximized() && !window->isMinimized();
    return StoreWindowPlacement(window->normalGeometry(), 0, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

bool CWinAppEx::LoadWindowPlacement(QRect& rectNormalPosition, int& nFlags, int& nShowCmd)
{
    CSettingsStore store(false, true);
    if (!store.Open(GetRegSectionPath(u"WindowPlacement"_s)) || !store.Read(u"MainWindowRect"_s, rectNormalPosition))
        return false;
    store.Read(u"Flags"_s, nFlags);
    store.Read(u"ShowCmd"_s, nShowCmd);
    return rectNormalPosition.isValid();
}

bool CWinAppEx::StoreWindowPlacement(const QRect& rectNormalPosition, int nFlags, int nShowCmd)
{
    CSettingsStore store(false, false);
    return store.CreateKey(GetRegSectionPath(u"WindowPlacement"_s)) && store.Write(u"MainWindowRect"_s, rectNormalPosition)
           && store.Write(u"Flags"_s, nFlags) && store.Write(u"ShowCmd"_s, nShowCmd);
}
