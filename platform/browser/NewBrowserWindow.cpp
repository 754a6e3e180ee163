#include "NewBrowserWindow.h"
#include "WebBrowserPage.h"

NewBrowserWindow::NewBrowserWindow(WebBrowserControl* opener)
{
    // Made a window as it joins the opener, so the opener never takes it for its page's widget.
    setParent(opener, Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    page()->setSilent(opener->page()->isSilent());
    resize(opener->size());
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(page(), &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
}
