/*
 * Gives the program its application object: a per-user profile in the settings store, the list of
 * document templates, and start-up and exit. The store path is built from the registry key and
 * profile name, so SetRegistryKey has to run before profile values can be read or written.
 * Templates have to be added before ProcessShellCommand, because opening, creating and registering
 * all go through the first one. ParseCommandLine fills the command info, ProcessShellCommand acts
 * on it and keeps a copy, and ExitInstance uses that copy to decide whether settings are saved.
 */
#include "WinApp.h"
#include "AfxWin.h"
#include "CommandIds.h"
#include "CommandMessage.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "MessageMap.h"
#include "RecentFileList.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "ShellRegistration.h"
#include "WindowMessages.h"
#include "Wnd.h"
#include <QCoreApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

const CRuntimeClass CWinApp::runtimeClass = CRuntimeClass::identified<CWinApp>("CWinApp", &CWinThread::runtimeClass);

const CRuntimeClass* CWinApp::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CWinApp::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND<&CWinApp::OnAppExit>(ID_APP_EXIT),
    };
    // A command without an entry here is looked up next in CCmdTarget's map.
    static constexpr AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const { return GetThisMessageMap(); }

// Exit closes the main window as its close box would, and the run ends with it.
void CWinApp::OnAppExit()
{
    // The close box's path: the frame closes once the key, click or menu that carried the command
    // is over, since closing destroys the window they are being delivered to.
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(WM_CLOSE);
}

CWinApp::CWinApp(const QString& lpszAppName)
    : m_pszAppName(lpszAppName)
{
    AfxRegisterApp(this);
}

CWinApp::~CWinApp()
{
    // The templates are destroyed while this object is still the registered application; left to
    // the member's own destruction, they would go after it is unregistered.
    m_templates.clear();
    AfxRegisterApp(nullptr);
}

bool CWinApp::InitInstance()
{
    // Restart-manager registration has no counterpart here; the flags stay as configured.
    return true;
}

int CWinApp::ExitInstance()
{
    // A run that only registers or unregisters the program leaves the stored settings untouched.
    // Without a processed command line, the settings are saved.
    if (!m_cmdInfo || !m_cmdInfo->IsRegistration())
        SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

bool CWinApp::OnIdle(long)
{
    if (CWnd* pMainWnd = GetMainWnd(); CFrameWnd* frame = pMainWnd ? pMainWnd->AsFrameWnd() : nullptr)
        frame->OnIdleUpdateCmdUI();
    // False asks for no further idle calls until new messages have been handled.
    return false;
}

void CWinApp::SetRegistryKey(const QString& lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
    // The profile name is copied here, so a later change of m_pszAppName does not move the
    // profile.
    m_pszProfileName = m_pszAppName;
}

QString CWinApp::GetAppRegistryKey() const
{
    // With registry key "Studio" and profile name "Player" this gives software\Studio\Player.
    return u"software\\"_s + m_pszRegistryKey + u'\\' + m_pszProfileName;
}

QString CWinApp::ProfileSectionPath(const QString& lpszSection) const
{
    // The empty path is the callers' sign that there is no profile: reads then return the default
    // and writes return false.
    return m_pszRegistryKey.isEmpty() ? QString() : GetAppRegistryKey() + u'\\' + lpszSection;
}

int CWinApp::GetProfileInt(const QString& lpszSection, const QString& lpszEntry, int nDefault)
{
    const QString key = ProfileSectionPath(lpszSection);
    return key.isEmpty() ? nDefault : CSettingsStore::ReadValueAt(key, lpszEntry, nDefault);
}

bool CWinApp::WriteProfileInt(const QString& lpszSection, const QString& lpszEntry, int nValue)
{
    const QString key = ProfileSectionPath(lpszSection);
    return !key.isEmpty() && CSettingsStore::WriteValueAt(key, lpszEntry, nValue);
}

QString CWinApp::GetProfileString(const QString& lpszSection, const QString& lpszEntry, const QString& lpszDefault)
{
    const QString key = ProfileSectionPath(lpszSection);
    return key.isEmpty() ? lpszDefault : CSettingsStore::ReadValueAt(key, lpszEntry, lpszDefault);
}

bool CWinApp::WriteProfileString(const QString& lpszSection, const QString& lpszEntry, const QString& lpszValue)
{
    const QString key = ProfileSectionPath(lpszSection);
    if (key.isEmpty())
        return false;
    CSettingsStore store(false, false);
    // Tested before CreateKey, so that deleting a section does not first create it. Only a null
    // entry name deletes the section; an empty one goes on as an entry.
    if (lpszEntry.isNull())
        return store.DeleteKey(key);
    if (!store.CreateKey(key))
        return false;
    // Null deletes the entry, whereas an empty but non-null string is stored as a value.
    if (lpszValue.isNull())
        return store.DeleteValue(lpszEntry);
    return store.Write(lpszEntry, lpszValue);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // The desktop policy that turns the recent-documents history off is honoured as on Windows.
    CSettingsStore policy(false, true);
    // If the policy key cannot be opened, the history counts as allowed.
    const bool historyOff = policy.Open(Stored::NoRecentDocsHistory.place.key.toString())
                            && policy.Read(Stored::NoRecentDocsHistory) != 0;
    // Without a list, AddToRecentFileList and the save at exit skip the recent files.
    if (nMaxMRU != 0 && !historyOff) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(0, Stored::RecentFile.place.key.toString(),
                                                              Stored::RecentFile.place.name.toString(),
                                                              static_cast<int>(nMaxMRU), 30);
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileValue(Stored::PreviewPages);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    // A zero count is not written, so a count stored earlier stays in place.
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(Stored::PreviewPages.place.key.toString(), Stored::PreviewPages.place.name.toString(), m_nNumPreviewPages);
}

// Takes ownership: the template must come from new, and the caller must not delete it.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(const QString& lpszFileName)
{
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(const QString& lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::CloseAllDocuments(bool bEndSession)
{
    for (const auto& pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(QString());
}

void CWinApp::OnFileOpen()
{
    // Cancelling the dialog returns an empty name, and nothing is opened.
    const QString fileName = QFileDialog::getOpenFileName(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr);
    if (!fileName.isEmpty())
        OpenDocumentFile(fileName);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const QStringList& args = m_arguments;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString param = args.at(i);
        // '/' also starts every absolute path here: it marks a switch only before a switch
        // name the framework knows ("/Register", not "/film.txt").
        const bool flag = param.size() > 1
                          && (param.startsWith(u'-')
                              || (param.startsWith(u'/') && CCommandLineInfo::IsKnownSwitch(QStringView(param).mid(1))));
        // Only one leading character goes: "--x" is passed on as the switch "-x", while a lone "-"
        // stays an ordinary parameter.
        if (flag)
            param.remove(0, 1);
        rCmdInfo.ParseParam(param, flag, i == args.size() - 1);
    }
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    // Copied before the command runs, because CWinAppEx::LoadState reads it as well as
    // ExitInstance.
    m_cmdInfo = rCmdInfo;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command is routed first so that a handler in a message map can take it; OnFileNew is
        // the fallback. Success is then judged by whether a main window exists, not by what the
        // handler did.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr && m_pMainWnd != nullptr;
    case CCommandLineInfo::AppRegister:
        // Registration is the whole run; its outcome is the exit status.
        m_nExitCode = Register() ? 0 : 1;
        return false;
    case CCommandLineInfo::AppUnregister:
        m_nExitCode = Unregister() ? 0 : 1;
        return false;
    case CCommandLineInfo::FileNothing:
        // Only an automation server could go on without a window, and this is none.
        return m_pMainWnd != nullptr;
    }
    return false;
}

// The first document template's resource set carries the desktop entry and the icon.
bool CWinApp::Register() { return AfxRegisterDesktopEntry(desktopId(), registrationResourceId()); }

// Must see the same id and template as Register did, since the id names the desktop entry to
// remove.
bool CWinApp::Unregister() { return AfxUnregisterDesktopEntry(desktopId(), registrationResourceId()); }

UINT CWinApp::registrationResourceId() const
{
    // Zero when no template has been added yet.
    return m_templates.empty() ? 0 : m_templates.front()->GetResourceID();
}

QString CWinApp::desktopId() const { return m_pszAppID.isEmpty() ? m_pszExeName : m_pszAppID; }
