// What the command line asks for: a new document, a file to open, or (un)registering the program.
#pragma once
#include <QString>
#include <QStringList>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing, AppRegister, AppUnregister };

    virtual ~CCommandLineInfo() = default;
    // One argument after the program name; bFlag when it started with '-' or '/' (which is removed).
    virtual void ParseParam(const QString& pszParam, bool bFlag, bool bLast);

    // Whether the framework knows this switch name ("Register", "Embedding", ...).
    static bool IsKnownSwitch(QStringView name);

    bool IsRegistration() const { return m_nShellCommand == AppRegister || m_nShellCommand == AppUnregister; }

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    bool m_bRegisterPerUser = false;
};
