// The application object: its names, its profile in the per-user store, its document
// templates, the command line, and start-up and shut-down.
#pragma once
#include "CommandLineInfo.h"
#include "SettingsStore.h"
#include "StoredValue.h"
#include "WinAppBase.h"
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CDocTemplate;
class CDocument;
class CRecentFileList;

// Restart manager aspects, for m_dwRestartManagerSupportFlags
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS = 0x3F;

class CWinApp : public CWinAppBase {
public:
    explicit CWinApp(const QString& lpszAppName = QString());
    ~CWinApp() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    bool InitInstance() override;
    int ExitInstance() override;
    bool OnIdle(long lCount) override;

    // Profile: values below Software\<registry key>\<profile name>\<section>.
    void SetRegistryKey(const QString& lpszRegistryKey);
    QString GetAppRegistryKey() const;
    // The store key of a profile section; empty while no registry key is set.
    QString ProfileSectionPath(const QString& lpszSection) const;
    int GetProfileInt(const QString& lpszSection, const QString& lpszEntry, int nDefault);
    bool WriteProfileInt(const QString& lpszSection, const QString& lpszEntry, int nValue);
    QString GetProfileString(const QString& lpszSection, const QString& lpszEntry, const QString& lpszDefault);
    // A declared value (StoredValues.h) of a profile section: valid, or its default.
    template <typename Declared> auto GetProfileValue(const Declared& value) const
    {
        const QString key = ProfileSectionPath(value.place.key.toString());
        return key.isEmpty() ? value.from(nullptr) : CSettingsStore::ReadValueAt(key, value);
    }
    template <typename Declared, typename T> bool WriteProfileValue(const Declared& value, const T& v)
    {
        const QString key = ProfileSectionPath(value.place.key.toString());
        return !key.isEmpty() && CSettingsStore::WriteValueAt(key, value, v);
    }
    // Without an entry the whole section goes; with an entry but no value, the entry goes.
    bool WriteProfileString(const QString& lpszSection, const QString& lpszEntry, const QString& lpszValue);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();

    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocument* OpenDocumentFile(const QString& lpszFileName);
    void AddToRecentFileList(const QString& lpszPathName) override;
    void CloseAllDocuments(bool bEndSession) override;

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    bool ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Shell identity: the desktop entry and window class the desktop groups the windows by.
    void SetAppID(const QString& lpszAppID) { m_pszAppID = lpszAppID; }
    QString GetAppID() const { return m_pszAppID; }

    QString GetAppName() const override { return m_pszAppName; }

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    QString m_pszAppName;
    QString m_pszExeName;
    QString m_pszRegistryKey;
    QString m_pszProfileName;
    QString m_pszAppID;
    DWORD m_dwRestartManagerSupportFlags = 0;
    int m_nNumPreviewPages = 0;
    // What the command line asked for, once it has been carried out; the framework looks at it again at exit.
    std::optional<CCommandLineInfo> m_cmdInfo;
    QStringList m_arguments; // the command line, the program first

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // Registers (or removes) the program with the desktop for the current user; true on success.
    virtual bool Register();
    virtual bool Unregister();

private:
    QString desktopId() const;
    UINT registrationResourceId() const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
};
