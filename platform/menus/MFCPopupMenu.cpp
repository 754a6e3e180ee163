#include "MFCPopupMenu.h"
#include "ActionCmdUI.h"
#include "AppStrings.h"
#include "CommandIds.h"
#include "CommandMessage.h"
#include "FrameWnd.h"
#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {
constexpr int kShadowWidth = 4;
constexpr int kAnimationMs = 150;
} // namespace

CMFCPopupMenu::CMFCPopupMenu(const std::vector<CMenuTemplateItem>& items, CWnd* pTarget)
    : m_pTarget(pTarget)
    , m_targetWidget(pTarget->GetSafeHwnd())
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The window system draws no shadow of its own here: the menu keeps a band for one.
    m_bShadow = m_bMenuShadows;
    if (m_bShadow)
        setContentsMargins(0, 0, kShadowWidth, kShadowWidth);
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
    animateOpening();
}

void CMFCPopupMenu::animateOpening()
{
    const ANIMATION_TYPE type = m_AnimationType;
    if (type != UNFOLD && type != SLIDE && type != FADE)
        return;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(kAnimationMs);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, type](const QVariant& value) {
        const qreal t = value.toReal();
        if (type == FADE)
            setWindowOpacity(t);
        else // unfolds from the top left corner, or slides down from the top edge
            setMask(QRect(0, 0, type == UNFOLD ? qMax(1, int(width() * t)) : width(), qMax(1, int(height() * t))));
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        clearMask();
        setWindowOpacity(1.0);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CMFCPopupMenu::paintEvent(QPaintEvent* e)
{
    QMenu::paintEvent(e);
    if (!m_bShadow)
        return;
    // The band right and below the menu, shadowed from end to end: the window is opaque, so
    // an unshadowed corner would show the background colour, not what lies under the menu.
    QPainter painter(this);
    const QRect menu = rect().adjusted(0, 0, -kShadowWidth, -kShadowWidth);
    const QRect right(menu.right() + 1, 0, kShadowWidth, height());
    const QRect below(0, menu.bottom() + 1, menu.width(), kShadowWidth);
    QColor shadow = palette().color(QPalette::Shadow);
    shadow.setAlpha(110);
    for (const QRect& band : {right, below}) {
        painter.fillRect(band, palette().window());
        painter.fillRect(band, shadow);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(menu.adjusted(0, 0, -1, -1));
}

bool CMFCPopupMenu::event(QEvent* e)
{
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
