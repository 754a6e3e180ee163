#include "CommandLineInfo.h"

using namespace Qt::StringLiterals;

void CCommandLineInfo::ParseParam(const QString& pszParam, bool bFlag, bool)
{
    if (!bFlag) {
        if (m_strFileName.isEmpty()) {
            m_strFileName = pszParam;
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        }
        return;
    }
    struct Switch {
        QLatin1StringView name;
        ShellCommand command;
        bool perUser;
    };
    static constexpr Switch registration[] = {
        {"Register"_L1, AppRegister, false},        {"Regserver"_L1, AppRegister, false},
        {"RegisterPerUser"_L1, AppRegister, true},  {"RegserverPerUser"_L1, AppRegister, true},
        {"Unregister"_L1, AppUnregister, false},    {"Unregserver"_L1, AppUnregister, false},
        {"UnregisterPerUser"_L1, AppUnregister, true}, {"UnregserverPerUser"_L1, AppUnregister, true},
    };
    for (const Switch& s : registration) {
        if (pszParam.compare(s.name, Qt::CaseInsensitive) == 0) {
            m_nShellCommand = s.command;
            m_bRegisterPerUser = s.perUser;
            return;
        }
    }
    if (pszParam.compare("Embedding"_L1, Qt::CaseInsensitive) == 0) {
        m_bRunEmbedded = true;
        m_nShellCommand = FileNothing;
    } else if (pszParam.compare("Automation"_L1, Qt::CaseInsensitive) == 0) {
        m_bRunAutomated = true;
        m_nShellCommand = FileNothing;
    }
}
