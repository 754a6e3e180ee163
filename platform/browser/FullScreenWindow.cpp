#include "FullScreenWindow.h"
#include "HostedWebView.h"
#include <QAction>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

FullScreenWindow::FullScreenWindow(QWebEnginePage* page, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_view(new HostedWebView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setPage(page);
    auto* leave = new QAction(this);
    leave->setShortcut(Qt::Key_Escape);
    leave->setShortcutContext(Qt::WindowShortcut);
    connect(leave, &QAction::triggered, page, [page] { page->triggerAction(QWebEnginePage::ExitFullScreen); });
    addAction(leave);
}

void FullScreenWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_view->page()->triggerAction(QWebEnginePage::ExitFullScreen);
}

void FullScreenWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size the window has now, not the event's: the resize that a window shown in full
    // screen gets first is the one it was due before, delivered after it took the screen's size.
    if (!m_filled && screen() && size() == screen()->size()) {
        m_filled = true;
        emit filled();
    }
}

void FullScreenWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window manager busy mapping the window may answer with the state it had in mind, not
    // full screen (Weston's X11 manager does under load): the window asks again, a few times.
    if (event->type() == QEvent::WindowStateChange && !m_filled && !isFullScreen() && m_askedAgain < kAskAgain) {
        ++m_askedAgain;
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}
