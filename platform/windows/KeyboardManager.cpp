/*
 * Copies a frame's accelerator table to and from the settings store, under a key below the profile
 * name.
 */
#include "KeyboardManager.h"
#include "FrameWnd.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "WorkspaceRecord.h"

using namespace Qt::StringLiterals;

namespace {
QString keyOf(const QString& strProfileName) { return strProfileName + u"\\Keyboard-0"_s; }
} // namespace

bool CKeyboardManager::LoadState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    CSettingsStore store(false, true);
    if (!pDefaultFrame || !store.Open(keyOf(strProfileName)))
        return false;
    // The table is read in full before the frame is touched, so when the key or the value cannot
    // be read the frame keeps the accelerators it has.
    auto table = store.Read(Stored::Accelerators);
    if (!table)
        return false;
    pDefaultFrame->SetAccelerators(std::move(*table));
    return true;
}

bool CKeyboardManager::SaveState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    if (!pDefaultFrame)
        return false;
    return CSettingsStore::WriteValueAt(keyOf(strProfileName), Stored::Accelerators, pDefaultFrame->GetAccelerators());
}
