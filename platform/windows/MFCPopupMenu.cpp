/*
 * Builds a Qt menu from template items and connects it to a target window. Before a menu or
 * submenu shows, the target is asked for the state of its commands; a chosen command is sent to
 * the target as WM_COMMAND; and a move of the highlight changes the message in the target's
 * top-level frame. Each of these first tests m_targetWidget.
 */
#include "MFCPopupMenu.h"
#include "ActionCmdUI.h"
#include "FrameWnd.h"
#include "afxres.h"
#include <QEvent>

CMFCPopupMenu::CMFCPopupMenu(const std::vector<CMenuTemplateItem>& items, CWnd* pTarget)
    : m_pTarget(pTarget)
    , m_targetWidget(pTarget->GetSafeHwnd())
{
    // Closing deletes the menu, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    addItems(this, items);
    // Closing ends the highlight, whichever way the menu goes.
    connect(this, &QMenu::aboutToHide, this, [this] {
        m_highlighted = nullptr;
        showMessage(AFX_IDS_IDLEMESSAGE);
    });
}

void CMFCPopupMenu::addItems(QMenu* menu, const std::vector<CMenuTemplateItem>& items)
{
    for (const CMenuTemplateItem& item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
        } else if (item.isPopup()) {
            // Submenus are filled by the same call and connected to this one object, so the
            // highlight is tracked in one place at every depth.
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
    connect(menu, &QMenu::hovered, this, [this](QAction* action) { showPrompt(action); });
}

void CMFCPopupMenu::updateItems(QMenu* menu)
{
    if (!m_targetWidget)
        return;
    for (QAction* action : menu->actions()) {
        // Submenu entries carry no command; their own items are updated when that submenu is about
        // to show.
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
    // The given x is then the right edge: x 500 with a width of 120 opens the menu at 380.
    if (bRightAlign)
        pos.rx() -= sizeHint().width();
    popup(pos);
}

bool CMFCPopupMenu::event(QEvent* e)
{
    // QMenu goes first because it moves the active action, which is compared with the last one
    // below.
    const bool result = QMenu::event(e);
    // The menu reports a new highlight, but not its loss: seen after the pointer or a key moves it.
    switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::KeyPress:
        if (isVisible() && activeAction() != m_highlighted)
            showPrompt(activeAction());
        break;
    default:
        break;
    }
    return result;
}

void CMFCPopupMenu::showPrompt(QAction* highlighted)
{
    // Drops repeated reports of one item, but lets null through to bring back the idle message.
    if (highlighted && highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    // A submenu's entry has no prompt of its own.
    const UINT nID = !highlighted        ? AFX_IDS_IDLEMESSAGE
                     : highlighted->menu() ? ID_SEPARATOR
                                           : highlighted->data().toUInt();
    showMessage(nID);
}

void CMFCPopupMenu::showMessage(UINT nID)
{
    if (!m_targetWidget)
        return;
    if (CFrameWnd* frame = m_pTarget->GetTopLevelFrame())
        frame->SetMessageText(nID);
}
