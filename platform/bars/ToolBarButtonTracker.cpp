#include "ToolBarButtonTracker.h"
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>

CMFCToolBar::ButtonTracker::ButtonTracker(CMFCToolBar& bar, QWidget* widget)
    : QObject(widget)
    , m_bar(bar)
{
    m_hoverTimer.setSingleShot(true);
    QObject::connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        if (m_hovered && m_hovered->underMouse())
            m_bar.OnButtonHover(m_bar.commandOf(m_hovered->defaultAction()), m_hovered->defaultAction());
    });
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        child->installEventFilter(this);
}

bool CMFCToolBar::ButtonTracker::eventFilter(QObject* watched, QEvent* event)
{
    // While a button is hovered the whole application is watched: after a modal box, a popup or
    // a grab Qt may never tell the button that the pointer left it, and the pointer then moves
    // over another widget.
    if (event->type() == QEvent::MouseMove && m_hovered && watched != m_hovered
        && !m_hovered->rect().contains(m_hovered->mapFromGlobal(QCursor::pos()))) {
        m_hovered->setAttribute(Qt::WA_UnderMouse, false);
        m_hovered->update();
        leave();
    }
    if (watched == parent())
        return barEvent(event);
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (!m_hovered)
            qApp->installEventFilter(this);
        m_hovered = button;
        m_bar.OnButtonEnter(m_bar.commandOf(button->defaultAction()));
        m_hoverTimer.start(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button));
        return false;
    case QEvent::Leave:
        if (button == m_hovered)
            leave();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        m_hoverTimer.stop();
        m_bar.OnButtonPress();
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || !CMFCToolBar::IsDragPress(press->modifiers()))
            return false;
        // The press picks the button up instead of clicking it.
        m_pickedUp = button;
        m_pressPos = press->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove:
        // The pressed button keeps the pointer until the release, wherever it goes.
        if (button != m_pickedUp)
            return false;
        if (!m_bDragging
            && (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressPos).manhattanLength()
                   >= QApplication::startDragDistance()) {
            m_bDragging = true;
            QApplication::setOverrideCursor(Qt::DragMoveCursor);
        }
        return true;
    case QEvent::MouseButtonRelease: {
        if (button != m_pickedUp)
            return false;
        m_pickedUp = nullptr;
        if (m_bDragging) {
            m_bDragging = false;
            QApplication::restoreOverrideCursor();
            const int index = m_bar.indexOf(button->defaultAction());
            const QPoint dropped = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // Moving rebuilds the bar, this button included: not from within its own event.
            QTimer::singleShot(0, parent(), [this, index, dropped] { m_bar.MoveButton(index, dropped); });
        }
        return true;
    }
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

bool CMFCToolBar::ButtonTracker::barEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    case QEvent::Hide:
        leave();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!drag->mimeData()->hasFormat(QString::fromLatin1(kCommandMimeType)))
            return false;
        // A command is copied onto the bar: the list it came from keeps it.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        bool bNumber = false;
        const UINT nID = drop->mimeData()->data(QString::fromLatin1(kCommandMimeType)).toUInt(&bNumber);
        if (!bNumber || !m_bar.DropCommand(nID, drop->position().toPoint()))
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    default:
        return false;
    }
}

void CMFCToolBar::ButtonTracker::leave()
{
    m_hoverTimer.stop();
    m_hovered = nullptr;
    qApp->removeEventFilter(this);
    m_bar.OnButtonLeave();
}
