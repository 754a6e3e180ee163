#include "WebBrowserEventSource.h"
#include "WebBrowser.h"
#include "WebBrowserPage.h"
#include <QWebEngineLoadingInfo>

using namespace Qt::StringLiterals;

WebBrowserEventSource::WebBrowserEventSource(WebBrowserPage* page)
    : QObject(page)
    , m_page(page)
{
    // A hovered link's address shows while the pointer is on it; then the load under way, if any.
    connect(page, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
        raiseStatusText(url.isEmpty() && m_page->isLoading() ? m_loadingText : url);
    });
    // The page being opened, which is the link followed: requestedUrl() stays the first page's.
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        m_loadingText = u"正在打开网页 "_s + info.url().toString() + u"..."_s;
        raiseStatusText(m_loadingText);
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this] { raiseStatusText(u"完成"_s); });
}

void WebBrowserEventSource::raiseStatusText(const QString& text)
{
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->StatusTextChange(text);
}
