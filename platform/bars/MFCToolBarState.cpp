// The bar's own key in the store: its name and its buttons.
#include "MFCToolBar.h"
#include "AppWorkspace.h"
#include "PaneState.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "ToolBarResourceUpdate.h"

using namespace Qt::StringLiterals;

// Stores the bar's name and button list under its own key and puts the list back, then leaves the
// remaining pane state to CBasePane. Loading relies on LoadToolBar having run, since the button
// images and the current resource's commands come from there.
bool CMFCToolBar::SaveState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = int(m_nID);
    CSettingsStore store(false, false);
    if (!store.CreateKey(PaneStateKey(strProfileName, Stored::Buttons.place, nIndex, uiID)))
        return false;
    store.Write(Stored::BarName, GetWindowText());
    store.Write(Stored::Buttons, GetButtons());
    // The resource's list tells a new command from one the user removed: saved with resource 1, 2
    // and button 1, then loaded with resource 1, 2, 3, the bar gains 3 but not 2.
    if (const IAppWorkspace* pWorkspace = AfxGetAppWorkspace(); pWorkspace && pWorkspace->IsResourceSmartUpdate())
        store.Write(Stored::OriginalItems, m_resourceItems);
    store.Close();
    return CBasePane::SaveState(strProfileName, nIndex, uiID);
}

bool CMFCToolBar::LoadState(const QString& strProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = int(m_nID);
    CSettingsStore store(false, true);
    if (store.Open(PaneStateKey(strProfileName, Stored::Buttons.place, nIndex, uiID))) {
        auto buttons = store.Read(Stored::Buttons);
        const auto original = store.Read(Stored::OriginalItems);
        // A program update that changed the resource keeps the user's arrangement.
        if (const IAppWorkspace* pWorkspace = AfxGetAppWorkspace();
            buttons && original && pWorkspace && pWorkspace->IsResourceSmartUpdate())
            buttons = CarryOverButtons(*buttons, *original, m_resourceItems);
        // An unchanged arrangement skips the rebuild.
        if (buttons && *buttons != GetButtons())
            SetButtons(*buttons);
    }
    return CBasePane::LoadState(strProfileName, nIndex, uiID);
}
