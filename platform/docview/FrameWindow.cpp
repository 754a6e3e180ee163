#include "FrameWindow.h"
#include "WindowManagerState.h"
#include "WindowMessages.h"
#include "Wnd.h"
#include <QCloseEvent>

FrameWindow::FrameWindow(CWnd* pFrame, QWidget* parent)
    : QMainWindow(parent)
    , m_pFrame(pFrame)
{
}

QRect FrameWindow::normalRect() const
{
    // A window opened maximised has not been in its normal state yet: Qt's own record holds the
    // rectangle it was given.
    return m_normalRect.isValid() ? m_normalRect : normalGeometry();
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // The frame decides, and may destroy this widget: it does so after the event is done.
    event->ignore();
    m_pFrame->PostMessage(WM_CLOSE);
}

void FrameWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    noteNormalRect();
}

void FrameWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    noteNormalRect();
}

void FrameWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        noteNormalRect();
}

void FrameWindow::noteNormalRect()
{
    // The window manager's new size can reach the window well before its word that the window
    // is now maximised: ask the window manager itself, or the maximised size would pass for
    // the normal one.
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        || IsZoomedByWindowManager(internalWinId()))
        return;
    m_normalRect = geometry();
}
