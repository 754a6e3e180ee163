/*
 * Reorders the items of a chosen context menu and sets how popup menus open. The list is only a
 * view: row n stands for item n of the vector that GetMenuItems returns, separators included. A
 * move reads that vector again, swaps two neighbours, stores it with SetMenuItems and refills the
 * list. The shadow and animation controls skip the manager and write straight to static settings
 * of CMFCPopupMenu.
 */
#include "CustomizeMenuPage.h"
#include "CommandIds.h"
#include "ContextMenuManager.h"
#include "CustomizeStrings.h"
#include "MFCPopupMenu.h"
#include "StringTable.h"
#include "WorkspaceRecord.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The animation choices in the order the combo lists them.
constexpr CMFCPopupMenu::ANIMATION_TYPE kAnimations[] = {CMFCPopupMenu::NO_ANIMATION, CMFCPopupMenu::UNFOLD,
                                                         CMFCPopupMenu::SLIDE, CMFCPopupMenu::FADE};
// Runs parallel to kAnimations: the combo is filled from this array and its index is looked up in
// the other, so a new choice must go to the same place in both.
constexpr UINT kAnimationNames[] = {AFX_IDS_CUSTOMIZE_ANIMATION_NONE, AFX_IDS_CUSTOMIZE_ANIMATION_UNFOLD,
                                    AFX_IDS_CUSTOMIZE_ANIMATION_SLIDE, AFX_IDS_CUSTOMIZE_ANIMATION_FADE};

} // namespace

CCustomizeMenuPage::CCustomizeMenuPage(CContextMenuManager* pManager, bool bShadows, bool bAnimations, QWidget* parent)
    : QWidget(parent)
    , m_pManager(pManager)
    , m_menus(new QComboBox(this))
    , m_items(new QListWidget(this))
{
    auto* up = new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_MOVE_UP), this);
    auto* down = new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_MOVE_DOWN), this);
    auto* reset = new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_RESET), this);
    auto* shadows = new QCheckBox(AfxLoadString(AFX_IDS_CUSTOMIZE_MENU_SHADOWS), this);
    auto* animations = new QComboBox(this);

    auto* form = new QFormLayout;
    auto* menusLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_CONTEXT_MENUS), this);
    menusLabel->setBuddy(m_menus);
    form->addRow(menusLabel, m_menus);
    auto* itemsLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_MENU_ITEMS), this);
    itemsLabel->setBuddy(m_items);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {up, down, reset})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* itemsRow = new QHBoxLayout;
    itemsRow->addWidget(m_items, 1);
    itemsRow->addLayout(buttons);
    auto* animationsLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_MENU_ANIMATIONS), this);
    animationsLabel->setBuddy(animations);
    auto* animationsRow = new QHBoxLayout;
    animationsRow->addWidget(animationsLabel);
    animationsRow->addWidget(animations, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(itemsLabel);
    layout->addLayout(itemsRow, 1);
    layout->addWidget(shadows);
    layout->addLayout(animationsRow);
    // Hidden options are still filled and connected below, so the rest of the constructor needs no
    // separate case for them.
    shadows->setVisible(bShadows);
    animationsLabel->setVisible(bAnimations);
    animations->setVisible(bAnimations);

    if (m_pManager) {
        // The menu's resource id goes along as item data, where currentMenu finds it, so the order
        // of the combo carries no meaning.
        for (const auto& [uiMenuResId, name] : m_pManager->GetMenuNames())
            m_menus->addItem(name, uiMenuResId);
    }
    // Connected after the menus are added, so filling the combo calls nothing and the first menu
    // is shown by the direct call.
    connect(m_menus, &QComboBox::currentIndexChanged, this, [this] { showItems(0); });
    showItems(0);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, [this] {
        if (m_pManager)
            m_pManager->ResetState(currentMenu());
        // Keeps the selection at its row after the reset; showItems moves it to the last row if
        // the list has become shorter.
        showItems(m_items->currentRow());
    });

    // The state is set before the signal is connected, so that showing the setting does not write
    // it back.
    shadows->setChecked(CMFCPopupMenu::AreMenuShadowsEnabled());
    connect(shadows, &QCheckBox::toggled, this, [](bool bOn) { CMFCPopupMenu::EnableMenuShadows(bOn); });
    for (const UINT nTextID : kAnimationNames)
        animations->addItem(AfxLoadString(nTextID));
    // The position in kAnimations is the combo's row: FADE stands at 3 and selects the fourth
    // entry. A type not in the table shows row 0 but stays in force until the user picks another,
    // as the handler is connected only afterwards.
    const auto current = std::find(std::begin(kAnimations), std::end(kAnimations), CMFCPopupMenu::GetAnimationType());
    animations->setCurrentIndex(current == std::end(kAnimations) ? 0 : int(current - std::begin(kAnimations)));
    connect(animations, &QComboBox::currentIndexChanged, this, [](int index) {
        if (index >= 0 && index < int(std::size(kAnimations)))
            CMFCPopupMenu::SetAnimationType(kAnimations[index]);
    });
}

// Without a selected menu the data is empty and the result is 0.
UINT CCustomizeMenuPage::currentMenu() const { return m_menus->currentData().toUInt(); }

void CCustomizeMenuPage::showItems(int selectedRow)
{
    m_items->clear();
    if (!m_pManager)
        return;
    for (const CButtonRecord& item : m_pManager->GetMenuItems(currentMenu())) {
        const QString text = item.nID == ID_SEPARATOR ? AfxLoadString(AFX_IDS_CUSTOMIZE_SEPARATOR)
                                                      : AfxLoadCommandName(item.nID);
        // An item without a name shows its number. Leaving it out would shift the rows that
        // moveSelected uses as indices.
        new QListWidgetItem(text.isEmpty() ? QString::number(item.nID) : text, m_items);
    }
    // With five items, row 7 becomes 4 and row -1 becomes 0. An empty list is passed over because
    // clamp needs a lower bound no greater than the upper.
    if (m_items->count() > 0)
        m_items->setCurrentRow(std::clamp(selectedRow, 0, m_items->count() - 1));
}

void CCustomizeMenuPage::moveSelected(int step)
{
    const int row = m_items->currentRow();
    std::vector<CButtonRecord> items = m_pManager ? m_pManager->GetMenuItems(currentMenu()) : std::vector<CButtonRecord>{};
    const int to = row + step;
    // Moving row 0 up gives -1, and moving the last of five down gives 5; both end here. Without a
    // manager the vector is empty, so this check also returns before the pointer is used below.
    if (row < 0 || to < 0 || to >= int(items.size()))
        return;
    std::swap(items[size_t(row)], items[size_t(to)]);
    m_pManager->SetMenuItems(currentMenu(), items);
    // The selection goes with the moved item, so repeated clicks carry it further.
    showItems(to);
}
