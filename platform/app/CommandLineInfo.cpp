/*
 * Turns arguments, one ParseParam call at a time, into a shell command, a file name and mode
 * flags. One table of switches serves both IsKnownSwitch and ParseParam, so the two cannot
 * disagree. State builds up across calls, so argument order matters.
 */
#include "CommandLineInfo.h"

using namespace Qt::StringLiterals;

namespace {

struct Switch {
    QLatin1StringView name;
    CCommandLineInfo::ShellCommand command;
    // The flag the switch sets, if any.
    bool CCommandLineInfo::*flag;
};

constexpr Switch switches[] = {
    {"Register"_L1, CCommandLineInfo::AppRegister, nullptr},
    {"Regserver"_L1, CCommandLineInfo::AppRegister, nullptr},
    {"RegisterPerUser"_L1, CCommandLineInfo::AppRegister, &CCommandLineInfo::m_bRegisterPerUser},
    {"RegserverPerUser"_L1, CCommandLineInfo::AppRegister, &CCommandLineInfo::m_bRegisterPerUser},
    {"Unregister"_L1, CCommandLineInfo::AppUnregister, nullptr},
    {"Unregserver"_L1, CCommandLineInfo::AppUnregister, nullptr},
    {"UnregisterPerUser"_L1, CCommandLineInfo::AppUnregister, &CCommandLineInfo::m_bRegisterPerUser},
    {"UnregserverPerUser"_L1, CCommandLineInfo::AppUnregister, &CCommandLineInfo::m_bRegisterPerUser},
    {"Embedding"_L1, CCommandLineInfo::FileNothing, &CCommandLineInfo::m_bRunEmbedded},
    {"Automation"_L1, CCommandLineInfo::FileNothing, &CCommandLineInfo::m_bRunAutomated},
};

const Switch* findSwitch(QStringView name)
{
    for (const Switch& s : switches) {
        // The whole name must match, so "registerperuser" finds its own row and never stops at
        // "Register".
        if (name.compare(s.name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

} // namespace

bool CCommandLineInfo::IsKnownSwitch(QStringView name) { return findSwitch(name) != nullptr; }

void CCommandLineInfo::ParseParam(const QString& pszParam, bool bFlag, bool)
{
    if (!bFlag) {
        // Once a name is stored, later ones are dropped. A command from an earlier switch stands:
        // Embedding, then a file, leaves FileNothing with the name kept.
        if (m_strFileName.isEmpty()) {
            m_strFileName = pszParam;
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        }
        return;
    }
    // Unknown switches are ignored.
    if (const Switch* s = findSwitch(pszParam)) {
        // The last known switch decides the command, but flags are never cleared: RegisterPerUser
        // then Unregister gives AppUnregister with m_bRegisterPerUser still true.
        m_nShellCommand = s->command;
        if (s->flag)
            this->*(s->flag) = true;
    }
}
