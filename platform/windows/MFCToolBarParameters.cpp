// The options of every bar and popup menu, kept together in the key "MFCToolBarParameters":
// the bars' own, the menus' (which the menu classes hold) and the commands' usage counts.
#include "MFCToolBar.h"
#include "MFCMenuBar.h"
#include "MFCPopupMenu.h"
#include "SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {
// Loading and saving share this helper, so they cannot drift apart on the key's path.
QString parametersKey(const QString& strProfileName) { return strProfileName + u"\\MFCToolBarParameters"_s; }
} // namespace

// Reads one value ahead of the rest, so that buttons built afterwards get the right size at once.
// It does not go through SetLargeIcons, so existing bars are not redrawn.
void CMFCToolBar::LoadLargeIconsState(const QString& strProfileName)
{
    m_bLargeIcons = CSettingsStore::ReadValueAt(parametersKey(strProfileName), u"LargeIcons"_s, int(m_bLargeIcons)) != 0;
}

// Returns false without touching any option if the key cannot be opened, as on a first run.
bool CMFCToolBar::LoadParameters(const QString& strProfileName)
{
    CSettingsStore store(false, true);
    if (!store.Open(parametersKey(strProfileName)))
        return false;
    // Stored flags are integers and any value but 0 counts as true; value starts from the default
    // so that a missing entry keeps it.
    const auto read = [&store](const QString& name, bool bDefault) {
        int value = bDefault;
        store.Read(name, value);
        return value != 0;
    };
    m_bShowTooltips = read(u"Tooltips"_s, m_bShowTooltips);
    m_bShowShortcutKeys = read(u"ShortcutKeys"_s, m_bShowShortcutKeys);
    // Goes through the setter because bars that already exist must be rebuilt when the size
    // changes; an equal value costs nothing.
    SetLargeIcons(read(u"LargeIcons"_s, m_bLargeIcons));
    // Only an animation the menus know; any other number leaves the option as it is.
    int animation = CMFCPopupMenu::GetAnimationType();
    // The range check comes before the cast, so a number outside the enumeration does not reach
    // the menus.
    if (store.Read(u"MenuAnimation"_s, animation) && CMFCPopupMenu::IsAnimationType(animation))
        CMFCPopupMenu::SetAnimationType(CMFCPopupMenu::ANIMATION_TYPE(animation));
    CMFCMenuBar::SetRecentlyUsedMenus(read(u"RecentlyUsedMenus"_s, CMFCMenuBar::IsRecentlyUsedMenus()));
    CMFCPopupMenu::EnableMenuShadows(read(u"MenuShadows"_s, CMFCPopupMenu::AreMenuShadowsEnabled()));
    CMFCMenuBar::SetShowAllMenusAfterDelay(read(u"ShowAllMenusAfterDelay"_s, CMFCMenuBar::IsShowAllMenusAfterDelay()));
    QByteArray usage;
    // Without a stored record the usage counts gathered so far stay in place.
    if (store.Read(u"CommandsUsage"_s, usage))
        m_UsageCount.Deserialize(usage);
    return true;
}

// The value names must match those in LoadParameters, or an option silently falls back to its
// default at the next start.
bool CMFCToolBar::SaveParameters(const QString& strProfileName)
{
    CSettingsStore store(false, false);
    if (!store.CreateKey(parametersKey(strProfileName)))
        return false;
    store.Write(u"Tooltips"_s, int(m_bShowTooltips));
    store.Write(u"ShortcutKeys"_s, int(m_bShowShortcutKeys));
    store.Write(u"LargeIcons"_s, int(m_bLargeIcons));
    store.Write(u"MenuAnimation"_s, int(CMFCPopupMenu::GetAnimationType()));
    store.Write(u"RecentlyUsedMenus"_s, int(CMFCMenuBar::IsRecentlyUsedMenus()));
    store.Write(u"MenuShadows"_s, int(CMFCPopupMenu::AreMenuShadowsEnabled()));
    store.Write(u"ShowAllMenusAfterDelay"_s, int(CMFCMenuBar::IsShowAllMenusAfterDelay()));
    return store.Write(u"CommandsUsage"_s, m_UsageCount.Serialize());
}
