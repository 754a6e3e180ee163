#include "NewBrowserWindow.h"
#include "WebBrowserPage.h"
#include <QStyle>
#include <algorithm>

NewBrowserWindow::NewBrowserWindow(WebBrowserControl* opener)
{
    // Made a window as it joins the opener, so the opener never takes it for its page's widget.
    setParent(opener, Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    page()->setSilent(opener->page()->isSilent());
    page()->setOpener(opener->page());
    setZoomPercent(opener->zoomPercent());
    cascadeFrom(opener->window());
    resize(opener->size());
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page(), &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
}

// One caption down and right of the opener's window, so that its caption still shows; a window of
// the window manager's placing would start at the screen's corner.
void NewBrowserWindow::cascadeFrom(const QWidget* openerWindow)
{
    const int caption = std::max(openerWindow->geometry().top() - openerWindow->frameGeometry().top(),
                                 style()->pixelMetric(QStyle::PM_TitleBarHeight));
    move(openerWindow->frameGeometry().topLeft() + QPoint(caption, caption));
}
