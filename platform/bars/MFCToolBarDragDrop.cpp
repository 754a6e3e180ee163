// Buttons moved by dragging them, and commands dropped onto a bar.
#include "MFCToolBar.h"
#include "WorkspaceRecord.h"
#include <QToolBar>

// Moves and drops buttons by rebuilding bars. MoveButton passes the button to DropCommand of the
// visible bar under the release point; DropCommand gets the slot from InsertionIndex and applies
// the new list with SetButtons. The static m_pDragSource and m_nDragIndex carry the origin between
// the two: a null source means a command that was not dragged off a bar, so DropCommand clears the
// pointer once it is done.
void CMFCToolBar::SetCustomizeMode(bool bSet)
{
    m_bCustomizeMode = bSet;
    for (CMFCToolBar* pToolBar : m_allToolbars) {
        if (pToolBar->m_hWnd)
            pToolBar->m_hWnd->setAcceptDrops(bSet);
    }
}

bool CMFCToolBar::IsDragPress(Qt::KeyboardModifiers modifiers)
{
    return m_bCustomizeMode || (m_bAltCustomization && (modifiers & Qt::AltModifier));
}

void CMFCToolBar::MoveButton(int index, const QPoint& globalPos)
{
    // The button tracker calls this from a timer after the release, so the bar may have been
    // rebuilt since index was taken.
    if (index < 0 || index >= int(m_buttons.size()))
        return;
    for (CMFCToolBar* target : m_allToolbars) {
        QWidget* bar = target->m_hWnd;
        if (bar && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(globalPos))) {
            m_pDragSource = this;
            m_nDragIndex = index;
            target->DropCommand(m_buttons[size_t(index)].nID, bar->mapFromGlobal(globalPos));
            return;
        }
    }
    // Dropped off every bar: the button goes.
    std::vector<CButtonRecord> buttons = GetButtons();
    buttons.erase(buttons.begin() + index);
    SetButtons(buttons);
}

bool CMFCToolBar::DropCommand(UINT nID, const QPoint& pos)
{
    std::vector<CButtonRecord> buttons = GetButtons();
    int at = InsertionIndex(pos);
    CButtonRecord moved{nID};
    if (m_pDragSource == this) {
        moved = buttons[size_t(m_nDragIndex)];
        buttons.erase(buttons.begin() + m_nDragIndex);
        // The slot was counted with the button still in the list. Moving index 1 to slot 4 of five
        // buttons erases it first, so it goes in at 3, still just before the old fifth button.
        if (at > m_nDragIndex)
            --at;
    } else if (m_pDragSource) {
        std::vector<CButtonRecord> source = m_pDragSource->GetButtons();
        source.erase(source.begin() + m_nDragIndex);
        m_pDragSource->SetButtons(source);
    }
    buttons.insert(buttons.begin() + at, moved);
    SetButtons(buttons);
    m_pDragSource = nullptr;
    return true;
}

// Before the first button whose middle lies beyond pos along the bar.
int CMFCToolBar::InsertionIndex(const QPoint& pos) const
{
    const auto* bar = qobject_cast<const QToolBar*>(m_hWnd.data());
    if (!bar)
        return 0;
    const bool bVertical = bar->orientation() == Qt::Vertical;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const QWidget* widget = bar->widgetForAction(m_buttons[i].action);
        if (widget && (bVertical ? pos.y() < widget->geometry().center().y() : pos.x() < widget->geometry().center().x()))
            return int(i);
    }
    return int(m_buttons.size());
}
