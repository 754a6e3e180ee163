#include "WebBrowserControl.h"
#include "BrowserKeys.h"
#include "BrowserProfile.h"
#include "ComResults.h"
#include "CrashedPageReloader.h"
#include "FindInPageDialog.h"
#include "FreedMemoryReturn.h"
#include "FullScreenMode.h"
#include "HungPageGuard.h"
#include "NewBrowserWindow.h"
#include "SettingsStore.h"
#include "WebBrowserEventSource.h"
#include "WebBrowserPage.h"
#include "Wnd.h"
#include <QApplication>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <algorithm>

using namespace Qt::StringLiterals;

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
    // What will not last beyond this run, said once the first page is there, so that the
    // engine's own loading texts do not hide it.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        QStringList lost;
        if (const QString store = CSettingsStore::LastSaveProblem(); !store.isEmpty())
            lost << u"设置无法保存：%1。"_s.arg(store);
        if (const QString profile = BrowserProfile::fallbackReason(); !profile.isEmpty())
            lost << profile;
        if (!lost.isEmpty())
            m_page->say(lost.join(u' '));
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
    if (!request.isUserInitiated())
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

HRESULT WebBrowserControl::TranslateAccelerator(const MSG* pMsg)
{
    const std::optional<BrowserKey> key = AfxBrowserKeyOf(pMsg);
    if (!key)
        return S_FALSE;
    // The key is for the control whose page the widget shows: this one's, one of a window it
    // opened, or its page shown full screen.
    for (QWidget* widget = pMsg->hwnd; widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<QWebEngineView*>(widget))
            if (WebBrowserControl* control = showing(view->page()))
                return control->carryOutKey(*key) ? S_OK : S_FALSE;
    }
    return S_FALSE;
}

bool WebBrowserControl::carryOutKey(BrowserKey key)
{
    switch (key) {
    case BrowserKey::Reload:
        Refresh();
        return true;
    case BrowserKey::ReloadFromServer:
        carryOut([this] { m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache); });
        return true;
    case BrowserKey::Back:
        GoBack();
        return true;
    case BrowserKey::Forward:
        GoForward();
        return true;
    case BrowserKey::Stop:
        // Without a load to stop, Escape is the page's.
        if (!m_page->isLoading())
            return false;
        m_page->triggerAction(QWebEnginePage::Stop);
        return true;
    case BrowserKey::ZoomIn:
        zoomBy(1);
        return true;
    case BrowserKey::ZoomOut:
        zoomBy(-1);
        return true;
    case BrowserKey::ZoomReset:
        zoomTo(100);
        return true;
    case BrowserKey::Find:
    case BrowserKey::FindNext:
    case BrowserKey::FindPrevious:
        find(key);
        return true;
    case BrowserKey::CloseWindow:
        // The main window is closed by its own means; Ctrl+W there is the page's.
        if (!isWindow())
            return false;
        close();
        return true;
    }
    return false;
}

void WebBrowserControl::find(BrowserKey key)
{
    if (!m_findBox)
        m_findBox = std::make_unique<FindInPageDialog>(m_page);
    if (key == BrowserKey::Find || !m_findBox->FindAgain(key == BrowserKey::FindPrevious))
        m_findBox->ShowOver(window());
}

void WebBrowserControl::setZoomPercent(int percent)
{
    if (std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end() || percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    m_page->setZoomFactor(percent / 100.0);
    emit zoomChanged(percent);
}

void WebBrowserControl::zoomBy(int direction)
{
    const auto next = direction > 0 ? std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), m_zoomPercent)
                                    : std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), m_zoomPercent);
    if (direction > 0)
        zoomTo(next != kZoomSteps.end() ? *next : m_zoomPercent);
    else
        zoomTo(next != kZoomSteps.begin() ? *std::prev(next) : m_zoomPercent);
}

void WebBrowserControl::zoomTo(int percent)
{
    setZoomPercent(percent);
    m_page->say(u"缩放 %1%"_s.arg(m_zoomPercent));
}

WebBrowserControl* WebBrowserControl::showing(QWebEnginePage* page)
{
    return page ? qobject_cast<WebBrowserControl*>(page->parent()) : nullptr;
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
