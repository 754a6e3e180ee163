#include "WebBrowserControl.h"
#include "BrowserProfile.h"
#include "CrashedPageReloader.h"
#include "FreedMemoryReturn.h"
#include "FullScreenMode.h"
#include "HungPageGuard.h"
#include "NewBrowserWindow.h"
#include "WebBrowserEventSource.h"
#include "WebBrowserPage.h"
#include <QApplication>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

WebBrowserControl::WebBrowserControl(QWidget* parent)
    : HostedWebView(parent)
    , m_page(new WebBrowserPage(this))
    , m_document(m_page)
    , m_fullScreen(new FullScreenMode(this, m_page))
    , m_reloader(new CrashedPageReloader(m_page))
    , m_hungGuard(new HungPageGuard(m_page, m_reloader))
{
    setPage(m_page);
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // A window that a script opens on its own is refused by the engine, which gives the script
    // null; one the user's click or key led to is asked for (openNewWindow).
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    new WebBrowserEventSource(m_page);
    ReturnFreedMemoryAfterLoads(m_page);
    // A loaded page takes the keyboard in its window, so that it scrolls from the keys at once,
    // unless the user has put the keyboard on a widget of the window that is not the page's (the
    // view that hosts it passes the keyboard on). A window that is not active (a dialog has the
    // keyboard) gets it when it is activated again.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        const QWidget* focused = window()->focusWidget();
        if (!focused || focused == this || isAncestorOf(focused) || focused->isAncestorOf(this))
            setFocus(Qt::OtherFocusReason);
    });
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { openNewWindow(request); });
    // Said once the first page is there, so that the engine's own loading texts do not hide it.
    if (const QString reason = BrowserProfile::fallbackReason(); !reason.isEmpty())
        connect(m_page, &QWebEnginePage::loadFinished, this, [this, reason] {
            if (DWebBrowserEvents2* sink = m_page->eventSink())
                sink->StatusTextChange(reason);
        }, Qt::SingleShotConnection);
}

WebBrowserControl::~WebBrowserControl()
{
    Advise(nullptr);
    // The windows that show this page or pages opened from it go first.
    delete m_fullScreen;
    qDeleteAll(findChildren<NewBrowserWindow*>(Qt::FindDirectChildrenOnly));
}

void WebBrowserControl::Advise(DWebBrowserEvents2* sink) { m_page->setEventSink(sink); }

void WebBrowserControl::openNewWindow(QWebEngineNewWindowRequest& request)
{
    bool cancel = false;
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->NewWindow2(&cancel);
    if (cancel || !request.isUserInitiated())
        return;
    auto* window = new NewBrowserWindow(this);
    request.openIn(window->page());
    window->show();
}

HRESULT WebBrowserControl::Navigate2(const QVariant& url, const QVariant&, const QVariant&, const QVariant&,
                                     const QVariant&)
{
    const QUrl target = QUrl::fromUserInput(url.toString());
    if (!target.isValid())
        return E_INVALIDARG;
    carryOut([this, target] { m_page->load(target); });
    return S_OK;
}

HRESULT WebBrowserControl::GoBack()
{
    if (!m_page->history()->canGoBack())
        return E_FAIL;
    carryOut([this] { m_page->triggerAction(QWebEnginePage::Back); });
    return S_OK;
}

HRESULT WebBrowserControl::GoForward()
{
    if (!m_page->history()->canGoForward())
        return E_FAIL;
    carryOut([this] { m_page->triggerAction(QWebEnginePage::Forward); });
    return S_OK;
}

HRESULT WebBrowserControl::Refresh()
{
    carryOut([this] { m_page->triggerAction(QWebEnginePage::Reload); });
    return S_OK;
}

void WebBrowserControl::carryOut(const std::function<void()>& request)
{
    m_reloader->Reset();
    request();
    m_hungGuard->Asked(request);
}

HRESULT WebBrowserControl::put_Silent(VARIANT_BOOL bSilent)
{
    m_page->setSilent(bSilent != VARIANT_FALSE);
    return S_OK;
}

HRESULT WebBrowserControl::get_Document(IHTMLDocument2** ppDocument)
{
    WebBrowserControl* control = activeControl();
    const QUrl url = control->m_page->url();
    const bool hasDocument = url.isValid() && !url.isEmpty();
    *ppDocument = hasDocument ? &control->m_document : nullptr;
    return hasDocument ? S_OK : S_FALSE;
}

WebBrowserControl* WebBrowserControl::activeControl()
{
    // The innermost window of a control on the way up from the active window to this one.
    WebBrowserControl* innermost = nullptr;
    for (QWidget* widget = QApplication::activeWindow(); widget; widget = widget->parentWidget()) {
        if (widget == this)
            return innermost ? innermost : this;
        if (auto* control = qobject_cast<WebBrowserControl*>(widget); control && control->isWindow() && !innermost)
            innermost = control;
    }
    return this;
}
