#include "FullScreenMode.h"
#include "FullScreenWindow.h"
#include <QWebEngineView>

namespace {
// A window manager that never gives the window the whole screen leaves the page waiting no
// longer than this.
constexpr int kEnterWithinMs = 1000;
} // namespace

FullScreenMode::FullScreenMode(QWebEngineView* view, QWebEnginePage* page)
    : QObject(view)
    , m_view(view)
    , m_page(page)
{
    m_enterAnyway.setSingleShot(true);
    m_enterAnyway.setInterval(kEnterWithinMs);
    connect(&m_enterAnyway, &QTimer::timeout, this, &FullScreenMode::enter);
    connect(page, &QWebEnginePage::fullScreenRequested, this,
            [this](QWebEngineFullScreenRequest request) { toggle(request); });
}

FullScreenMode::~FullScreenMode() { delete m_window; }

void FullScreenMode::toggle(QWebEngineFullScreenRequest& request)
{
    if (request.toggleOn() && !m_window) {
        // Owned by the view, so that the view's windows see its input and it goes with them.
        m_window = new FullScreenWindow(m_page, m_view);
        m_entering = request;
        connect(m_window, &FullScreenWindow::filled, this, &FullScreenMode::enter);
        m_enterAnyway.start();
        m_window->showFullScreen();
        return;
    }
    request.accept();
    if (!request.toggleOn() && m_window) {
        m_view->setPage(m_page);
        // The request may come from the full-screen window's own Escape action.
        m_window->deleteLater();
        m_window.clear();
    }
}

void FullScreenMode::enter()
{
    m_enterAnyway.stop();
    if (m_entering) {
        m_entering->accept();
        m_entering.reset();
    }
}
