/*
 * Moves one frame's accelerator table between the frame and the settings store. Loading and saving
 * build the same key from the profile name, so a load finds what the last save wrote.
 */
#include "KeyboardManager.h"
#include "AcceleratorTable.h"
#include "FrameWnd.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "WorkspaceRecord.h"

using namespace Qt::StringLiterals;

namespace {
// The keys of the one frame the program has, which is frame 0.
QString keyOf(const QString& strProfileName) { return Stored::Accelerators.place.keyUnder(strProfileName, u"0"_s); }
} // namespace

bool CKeyboardManager::LoadState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    CSettingsStore store(false, true);
    if (!pDefaultFrame || !store.Open(keyOf(strProfileName)))
        return false;
    auto table = store.Read(Stored::Accelerators);
    if (!table)
        return false;
    // Reached only with a table that was read, so a failed load leaves the frame's keys alone.
    pDefaultFrame->SetAccelerators(std::move(*table));
    return true;
}

bool CKeyboardManager::SaveState(const QString& strProfileName, CFrameWnd* pDefaultFrame)
{
    if (!pDefaultFrame)
        return false;
    return CSettingsStore::WriteValueAt(keyOf(strProfileName), Stored::Accelerators, pDefaultFrame->GetAccelerators());
}
