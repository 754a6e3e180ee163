#include "WebBrowserEventSource.h"
#include "WebBrowser.h"
#include "WebBrowserPage.h"
#include <QWebEngineHistory>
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
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->DownloadBegin();
    });
    // The page being opened, which is the link followed: requestedUrl() stays the first page's.
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        m_loadingText = u"正在打开网页 "_s + info.url().toString() + u"..."_s;
        raiseStatusText(m_loadingText);
    });
    connect(page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->ProgressChange(progress, 100);
    });
    connect(page, &QWebEnginePage::loadFinished, this, &WebBrowserEventSource::raiseLoadFinished);
    connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->TitleChange(title);
    });
}

void WebBrowserEventSource::raiseStatusText(const QString& text)
{
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->StatusTextChange(text);
}

void WebBrowserEventSource::raiseLoadFinished(bool ok)
{
    raiseStatusText(u"完成"_s);
    DWebBrowserEvents2* sink = m_page->eventSink();
    if (!sink)
        return;
    sink->DownloadComplete();
    const QString url = m_page->url().toString();
    if (ok) {
        sink->NavigateComplete2(url);
        sink->DocumentComplete(url);
    } else {
        bool cancel = false;
        sink->NavigateError(url, 0, &cancel);
    }
    sink->CommandStateChange(CSC_NAVIGATEBACK, m_page->history()->canGoBack());
    sink->CommandStateChange(CSC_NAVIGATEFORWARD, m_page->history()->canGoForward());
}
