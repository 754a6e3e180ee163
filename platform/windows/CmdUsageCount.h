// How often each command was chosen from a bar or a popup menu, kept with the toolbar options.
#pragma once
#include "AfxTypes.h"
#include <QByteArray>
#include <map>

class CMFCCmdUsageCount {
public:
    void AddCmd(UINT uiCmd);
    UINT GetCount(UINT uiCmd) const;
    void Reset() { m_CmdUsage.clear(); }

    QByteArray Serialize() const;
    // False, changing nothing, for a record that cannot be read.
    bool Deserialize(QByteArrayView data);

private:
    std::map<UINT, DWORD> m_CmdUsage;
};
