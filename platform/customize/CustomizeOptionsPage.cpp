/*
 * Shows the toolbar and menu options as check boxes that act as soon as they are toggled. Each box
 * takes its first state from a static getter and passes later changes to the matching static
 * setter, so the options belong to the classes and not to one frame. The frame is only searched
 * for a menu bar.
 */
#include "CustomizeOptionsPage.h"
#include "CustomizeStrings.h"
#include "FrameWnd.h"
#include "MFCMenuBar.h"
#include "MFCToolBar.h"
#include "StringTable.h"
#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// A check box that shows an option and sets it.
QCheckBox* addOption(QVBoxLayout* layout, UINT nTextID, bool bValue, void (*setter)(bool))
{
    auto* box = new QCheckBox(AfxLoadString(nTextID));
    // Set before connecting, so that showing the option's value does not call its setter.
    box->setChecked(bValue);
    QObject::connect(box, &QCheckBox::toggled, box, setter);
    layout->addWidget(box);
    return box;
}

bool hasMenuBar(const CFrameWnd* pFrame)
{
    // A null frame, or one without a window, counts as having no menu bar.
    if (!pFrame || !pFrame->GetSafeHwnd())
        return false;
    // findChildren goes through all levels, so a menu bar nested inside another child is found
    // too. Widgets with no permanent CWnd give null and are passed over.
    for (const QWidget* child : pFrame->GetSafeHwnd()->findChildren<QWidget*>()) {
        if (const CWnd* pWnd = CWnd::FromHandlePermanent(child); pWnd && pWnd->IsKindOf(RUNTIME_CLASS<CMFCMenuBar>()))
            return true;
    }
    return false;
}

} // namespace

CCustomizeOptionsPage::CCustomizeOptionsPage(const CFrameWnd* pFrame, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The menu bar's options act on nothing in a frame without one.
    const bool bMenuBar = hasMenuBar(pFrame);
    addOption(layout, AFX_IDS_CUSTOMIZE_RECENT_MENUS, CMFCMenuBar::IsRecentlyUsedMenus(), &CMFCMenuBar::SetRecentlyUsedMenus)
        ->setEnabled(bMenuBar);
    addOption(layout, AFX_IDS_CUSTOMIZE_FULL_MENUS, CMFCMenuBar::IsShowAllMenusAfterDelay(),
              &CMFCMenuBar::SetShowAllMenusAfterDelay)
        ->setEnabled(bMenuBar);
    addOption(layout, AFX_IDS_CUSTOMIZE_LARGE_ICONS, CMFCToolBar::IsLargeIcons(), &CMFCToolBar::SetLargeIcons);
    QCheckBox* tooltips =
        addOption(layout, AFX_IDS_CUSTOMIZE_TOOLTIPS, CMFCToolBar::GetShowTooltips(), &CMFCToolBar::SetShowTooltips);
    QCheckBox* shortcutKeys = addOption(layout, AFX_IDS_CUSTOMIZE_SHORTCUT_KEYS, CMFCToolBar::GetShowShortcutKeys(),
                                        &CMFCToolBar::SetShowShortcutKeys);
    // Shortcut keys show inside the ScreenTips: without them there is nothing to show them in.
    shortcutKeys->setEnabled(tooltips->isChecked());
    // The signal comes only on a change, which is why the line above sets the first state by hand.
    connect(tooltips, &QCheckBox::toggled, shortcutKeys, &QWidget::setEnabled);
    layout->addStretch();
}
