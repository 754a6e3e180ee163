// The web browser control: the browser interface (IWebBrowser2) on a web view, whose events
// go to the host that Advise names, with the windows it opens for its page.
#pragma once
#include "ComResults.h"
#include "HostedWebView.h"
#include "HtmlDocument.h"
#include "WebBrowser.h"
#include "WebBrowserPage.h"
#include "ZoomSteps.h"
#include <array>
#include <functional>
#include <memory>

struct MSG;
enum class BrowserKey;

class CrashedPageReloader;
class FindInPageDialog;
class FullScreenMode;
class HungPageGuard;
class QWebEngineNewWindowRequest;

class WebBrowserControl : public HostedWebView, public IWebBrowser2 {
    Q_OBJECT
public:
    explicit WebBrowserControl(QWidget* parent = nullptr);
    ~WebBrowserControl() override;

    void Advise(DWebBrowserEvents2* sink);

    HRESULT Navigate2(const QVariant& url, const QVariant& flags, const QVariant& targetFrameName,
                      const QVariant& postData, const QVariant& headers) override;
    HRESULT GoBack() override;
    HRESULT GoForward() override;
    HRESULT Refresh() override;
    HRESULT put_Silent(VARIANT_BOOL bSilent) override;
    // The document of the page the user works in: that of a window this control opened while
    // it is the active window, else this control's own (also while it is full screen).
    HRESULT get_Document(IHTMLDocument2** ppDocument) override;

    // The control's own keys (reload, history, stop, zoom, find), for a key that went to this
    // control's page or to that of a window it opened; S_OK when the key was taken.
    HRESULT TranslateAccelerator(const MSG* pMsg);

    // The zoom of the page, one of kZoomSteps.
    int zoomPercent() const { return m_zoomPercent; }
    // One of kZoomSteps; any other value is ignored.
    void setZoomPercent(int percent);
    // The next step in or (direction < 0) out, said in the host's status text.
    void zoomBy(int direction);

    // The control whose page this is.
    static WebBrowserControl* showing(QWebEnginePage* page);

    // This control's own page, wherever it is shown. QWebEngineView::page() would make a new,
    // empty page while this one is shown full screen, in a view of its own.
    WebBrowserPage* page() const { return m_page; }

signals:
    void zoomChanged(int percent);

private:
    bool carryOutKey(BrowserKey key);
    // Zooms to one of the steps and says so in the host's status text.
    void zoomTo(int percent);
    // Shows the Find box, or finds again with it once it holds something.
    void find(BrowserKey key);
    // Starts what the user asked of the page, which neither a renderer that ended again and
    // again nor one that no longer answers keeps from being carried out.
    void carryOut(const std::function<void()>& request);
    void openNewWindow(QWebEngineNewWindowRequest& request);
    // The control whose window is the active one: this, or one of the windows it opened.
    WebBrowserControl* activeControl();

    WebBrowserPage* m_page;
    HtmlDocument m_document;
    FullScreenMode* m_fullScreen;
    CrashedPageReloader* m_reloader;
    HungPageGuard* m_hungGuard;
    int m_zoomPercent = 100;
    std::unique_ptr<FindInPageDialog> m_findBox;
};
