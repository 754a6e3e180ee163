#include "CrashedPageReloader.h"
#include "WebBrowser.h"
#include "WebBrowserPage.h"

using namespace Qt::StringLiterals;

CrashedPageReloader::CrashedPageReloader(WebBrowserPage* page)
    : QObject(page)
    , m_page(page)
{
    m_clock.start();
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, [this] {
        if (const std::function<void()> recovery = std::exchange(m_recovery, nullptr))
            recovery();
        else
            m_page->triggerAction(QWebEnginePage::Reload);
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this](QWebEnginePage::RenderProcessTerminationStatus status) {
        if (status != QWebEnginePage::NormalTerminationStatus)
            rendererEnded();
    });
}

void CrashedPageReloader::Reset()
{
    disconnect(m_givenUpReport);
    m_pending.stop();
    m_reloads.clear();
}

void CrashedPageReloader::RecoverWith(std::function<void()> action) { m_recovery = std::move(action); }

void CrashedPageReloader::rendererEnded()
{
    if (m_recovery) {
        m_pending.start(0);
        return;
    }
    const qint64 now = m_clock.elapsed();
    while (!m_reloads.empty() && now - m_reloads.front() >= kWindowMs)
        m_reloads.pop_front();
    if (m_reloads.size() >= size_t(kMaxReloads)) {
        m_pending.stop();
        // Said now, and again once the engine has reported the failed load that the end of
        // the renderer brings, whose own status text would hide it.
        showGivenUp();
        m_givenUpReport = connect(m_page, &QWebEnginePage::loadFinished, this, &CrashedPageReloader::showGivenUp,
                                  Qt::SingleShotConnection);
        return;
    }
    // The reload waits for the event loop even when it is due at once: the engine is still
    // reporting the old renderer's end, and a new renderer starts with the reload.
    m_pending.start(int(m_reloads.size()) * kPauseStepMs);
    m_reloads.push_back(now);
}

void CrashedPageReloader::showGivenUp()
{
    // The engine's own texts are Chinese, as the program is.
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->StatusTextChange(u"此网页多次意外终止，已停止重新加载。请点击“重新加载”重试。"_s);
}
