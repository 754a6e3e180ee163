// The options of every bar and popup menu, kept together in the key "MFCToolBarParameters":
// the bars' own, the menus' (which the menu classes hold) and the commands' usage counts.
#include "MFCToolBar.h"
#include "MFCMenuBar.h"
#include "MFCPopupMenu.h"
#include "SettingsStore.h"
#include "StoredValues.h"

using namespace Qt::StringLiterals;

namespace {
// Copies the process-wide options between one settings key and the static state of the toolbar,
// menu bar and popup menu classes. The three functions build the key from the place of
// Stored::Tooltips, and SaveParameters writes the same eight values that LoadParameters reads.
QString parametersKey(const QString& strProfileName) { return Stored::Tooltips.place.keyUnder(strProfileName); }
} // namespace

void CMFCToolBar::LoadLargeIconsState(const QString& strProfileName)
{
    // Set directly rather than through SetLargeIcons, so no bar is rebuilt; bars that get their
    // buttons later pick up the size in SetButtons.
    m_bLargeIcons = CSettingsStore::ReadValueAt(parametersKey(strProfileName), Stored::LargeIcons) != 0;
}

bool CMFCToolBar::LoadParameters(const QString& strProfileName)
{
    CSettingsStore store(false, true);
    // If the key does not open, the options and usage counts stay as they are.
    if (!store.Open(parametersKey(strProfileName)))
        return false;
    m_bShowTooltips = store.Read(Stored::Tooltips) != 0;
    m_bShowShortcutKeys = store.Read(Stored::ShortcutKeys) != 0;
    // Goes through the setter because existing bars must be rebuilt when the size differs from the
    // one they were drawn at.
    SetLargeIcons(store.Read(Stored::LargeIcons) != 0);
    CMFCPopupMenu::SetAnimationType(CMFCPopupMenu::ANIMATION_TYPE(store.Read(Stored::MenuAnimation)));
    CMFCMenuBar::SetRecentlyUsedMenus(store.Read(Stored::RecentlyUsedMenus) != 0);
    CMFCPopupMenu::EnableMenuShadows(store.Read(Stored::MenuShadows) != 0);
    CMFCMenuBar::SetShowAllMenusAfterDelay(store.Read(Stored::ShowAllMenusAfterDelay) != 0);
    // Without a readable stored value, the counts gathered so far are kept.
    if (auto usage = store.Read(Stored::CommandsUsage))
        m_UsageCount.SetCounts(std::move(*usage));
    return true;
}

bool CMFCToolBar::SaveParameters(const QString& strProfileName)
{
    CSettingsStore store(false, false);
    if (!store.CreateKey(parametersKey(strProfileName)))
        return false;
    store.Write(Stored::Tooltips, int(m_bShowTooltips));
    store.Write(Stored::ShortcutKeys, int(m_bShowShortcutKeys));
    store.Write(Stored::LargeIcons, int(m_bLargeIcons));
    store.Write(Stored::MenuAnimation, int(CMFCPopupMenu::GetAnimationType()));
    store.Write(Stored::RecentlyUsedMenus, int(CMFCMenuBar::IsRecentlyUsedMenus()));
    store.Write(Stored::MenuShadows, int(CMFCPopupMenu::AreMenuShadowsEnabled()));
    store.Write(Stored::ShowAllMenusAfterDelay, int(CMFCMenuBar::IsShowAllMenusAfterDelay()));
    return store.Write(Stored::CommandsUsage, m_UsageCount.Counts());
}
