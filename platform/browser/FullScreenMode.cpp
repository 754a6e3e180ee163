#include "FullScreenMode.h"
#include "FullScreenWindow.h"
#include <QWebEngineFullScreenRequest>
#include <QWebEngineView>

FullScreenMode::FullScreenMode(QWebEngineView* view, QWebEnginePage* page)
    : QObject(view)
    , m_view(view)
    , m_page(page)
{
    connect(page, &QWebEnginePage::fullScreenRequested, this,
            [this](QWebEngineFullScreenRequest request) { toggle(request); });
}

FullScreenMode::~FullScreenMode() { delete m_window; }

void FullScreenMode::toggle(QWebEngineFullScreenRequest& request)
{
    request.accept();
    if (request.toggleOn() && !m_window) {
        // Owned by the view, so that the view's windows see its input and it goes with them.
        m_window = new FullScreenWindow(m_page, m_view);
    } else if (!request.toggleOn() && m_window) {
        m_view->setPage(m_page);
        // The request may come from the full-screen window's own Escape action.
        m_window->deleteLater();
        m_window.clear();
    }
}
