#include "FrameWindow.h"
#include "Wnd.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

FrameWindow::FrameWindow(CWnd* pFrame, QWidget* parent)
    : QMainWindow(parent)
    , m_pFrame(pFrame)
{
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // The frame decides, and may destroy this widget: let it do so after the event is done.
    event->ignore();
    QTimer::singleShot(0, QCoreApplication::instance(), [self = QPointer<FrameWindow>(this)] {
        if (self)
            self->m_pFrame->SendMessage(WM_CLOSE);
    });
}
