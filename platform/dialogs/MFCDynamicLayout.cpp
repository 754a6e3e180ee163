/*
 * Filters the host's resize events and sets each held control's geometry anew from its starting
 * rectangle plus percentages of the host's growth.
 */
#include "MFCDynamicLayout.h"

#include <QEvent>

CMFCDynamicLayout::CMFCDynamicLayout(QWidget* host)
    : QObject(host)
    , m_host(host)
    , m_start(host->size())
{
    host->installEventFilter(this);
}

void CMFCDynamicLayout::AddItem(QWidget* control, const CDialogLayoutEntry& entry)
{
    if (entry.moveX == 0 && entry.moveY == 0 && entry.sizeX == 0 && entry.sizeY == 0)
        return;
    m_items.push_back({control, control->geometry(), entry});
}

void CMFCDynamicLayout::Adjust()
{
    // Measured from the start, not from the last size, so truncated fractions do not add up: 51
    // pixels wider at moveX 50 moves a control by 25, and at the start size it is back where it
    // began.
    const QSize delta = m_host->size() - m_start;
    for (const Item& item : m_items) {
        // The QPointer is null once the control is destroyed.
        if (!item.control)
            continue;
        const QPoint move(delta.width() * item.shares.moveX / 100, delta.height() * item.shares.moveY / 100);
        const QSize grow(delta.width() * item.shares.sizeX / 100, delta.height() * item.shares.sizeY / 100);
        item.control->setGeometry(QRect(item.start.topLeft() + move, item.start.size() + grow));
    }
}

bool CMFCDynamicLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        Adjust();
    return false;
}
