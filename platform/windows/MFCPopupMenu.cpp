#include "MFCPopupMenu.h"
#include "ActionCmdUI.h"
#include "Wnd.h"

CMFCPopupMenu::CMFCPopupMenu(const std::vector<CMenuTemplateItem>& items, CWnd* pTarget)
    : m_pTarget(pTarget)
    , m_targetWidget(pTarget->GetSafeHwnd())
{
    setAttribute(Qt::WA_DeleteOnClose);
    addItems(this, items);
}

void CMFCPopupMenu::addItems(QMenu* menu, const std::vector<CMenuTemplateItem>& items)
{
    for (const CMenuTemplateItem& item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
        } else if (item.isPopup()) {
            addItems(menu->addMenu(item.strText), item.subItems);
        } else {
            QAction* action = menu->addAction(item.strText);
            const UINT nID = item.nID;
            action->setData(nID);
            connect(action, &QAction::triggered, this, [this, nID] {
                if (m_targetWidget)
                    m_pTarget->SendMessage(WM_COMMAND, nID);
            });
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateItems(menu); });
}

void CMFCPopupMenu::updateItems(QMenu* menu)
{
    if (!m_targetWidget)
        return;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        CActionCmdUI state(action);
        state.m_nID = action->data().toUInt();
        state.DoUpdate(m_pTarget, true);
    }
}

void CMFCPopupMenu::popupAt(const QPoint& screenPos, bool bRightAlign)
{
    QPoint pos = screenPos;
    if (bRightAlign)
        pos.rx() -= sizeHint().width();
    popup(pos);
}
