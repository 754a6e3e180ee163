#include "KeyboardManager.h"
#include "FrameWnd.h"
#include "SettingsStore.h"
#include "WorkspaceRecord.h"

using namespace Qt::StringLiterals;

namespace {
QString keyOf(const QString& strProfileName) { return strProfileName + u"\\Keyboard-0"_s; }
} // namespace

bool CKeyboardManager::LoadState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    CSettingsStore store(false, true);
    QByteArray data;
    if (!pDefaultFrame || !store.Open(keyOf(strProfileName)) || !store.Read(u"Accelerators"_s, data))
        return false;
    auto table = ReadAcceleratorRecords(data);
    if (!table)
        return false;
    pDefaultFrame->SetAccelerators(std::move(*table));
    return true;
}

bool CKeyboardManager::SaveState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    if (!pDefaultFrame)
        return false;
    return CSettingsStore::WriteValueAt(keyOf(strProfileName), u"Accelerators"_s,
                                        WriteAcceleratorRecords(pDefaultFrame->GetAccelerators()));
}
