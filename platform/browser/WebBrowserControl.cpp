#include "WebBrowserControl.h"
#include "FullScreenWindow.h"
#include "WebBrowserPage.h"
#include "Wnd.h"
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

using namespace Qt::StringLiterals;

// The command target of the page shown: the editing commands of the page.
class WebBrowserControl::Document : public IHTMLDocument2 {
public:
    explicit Document(QWebEnginePage* page)
        : m_page(page)
    {
    }

    HRESULT QueryStatus(const GUID* pguidCmdGroup, ULONG cCmds, OLECMD prgCmds[]) override
    {
        if (!pguidCmdGroup || *pguidCmdGroup != CGID_MSHTML)
            return OLECMDERR_E_UNKNOWNGROUP;
        for (ULONG i = 0; i < cCmds; ++i) {
            const std::optional<QWebEnginePage::WebAction> action = webAction(prgCmds[i].cmdID);
            prgCmds[i].cmdf = action ? OLECMDF_SUPPORTED | (isEnabled(*action) ? OLECMDF_ENABLED : 0) : 0;
        }
        return S_OK;
    }

    HRESULT Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD, QVariant*, QVariant*) override
    {
        if (!pguidCmdGroup || *pguidCmdGroup != CGID_MSHTML)
            return OLECMDERR_E_UNKNOWNGROUP;
        const std::optional<QWebEnginePage::WebAction> action = webAction(nCmdID);
        if (!action)
            return OLECMDERR_E_NOTSUPPORTED;
        if (!isEnabled(*action))
            return OLECMDERR_E_DISABLED;
        m_page->triggerAction(*action);
        return S_OK;
    }

private:
    static std::optional<QWebEnginePage::WebAction> webAction(DWORD nCmdID)
    {
        switch (nCmdID) {
        case IDM_COPY:
            return QWebEnginePage::Copy;
        case IDM_CUT:
            return QWebEnginePage::Cut;
        case IDM_PASTE:
            return QWebEnginePage::Paste;
        default:
            return std::nullopt;
        }
    }

    // Copying and cutting need a selection; pasting needs something on the clipboard.
    bool isEnabled(QWebEnginePage::WebAction action) const
    {
        if (action == QWebEnginePage::Paste) {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && !data->formats().isEmpty();
        }
        return m_page->hasSelection();
    }

    QWebEnginePage* m_page;
};

WebBrowserControl::WebBrowserControl(QWidget* parent)
    : QWebEngineView(parent)
    , m_page(new WebBrowserPage(this))
    , m_document(std::make_unique<Document>(m_page))
{
    setPage(m_page);
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // Pop-ups that a script opens on its own are blocked; those the user asked for are not.
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    connectPage();
}

WebBrowserControl::~WebBrowserControl()
{
    Advise(nullptr);
    delete m_fullScreen;
    // Windows the user opened from this page go with it, before the engine's profile does.
    qDeleteAll(m_newWindows);
}

void WebBrowserControl::Advise(DWebBrowserEvents2* sink)
{
    m_page->setEventSink(sink);
}

void WebBrowserControl::connectPage()
{
    connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString& url) { raiseStatusText(url); });
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        raiseStatusText(u"正在打开网页 "_s + m_page->requestedUrl().toString() + u"..."_s);
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->DownloadBegin();
    });
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->ProgressChange(progress, 100);
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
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
        sink->CommandStateChange(CSC_NAVIGATEBACK, history()->canGoBack());
        sink->CommandStateChange(CSC_NAVIGATEFORWARD, history()->canGoForward());
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (DWebBrowserEvents2* sink = m_page->eventSink())
            sink->TitleChange(title);
    });
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { openNewWindow(request); });
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        if (request.toggleOn() && !m_fullScreen) {
            m_fullScreen = new FullScreenWindow(m_page);
        } else if (!request.toggleOn() && m_fullScreen) {
            setPage(m_page);
            // The request may come from the full-screen window's own Escape action.
            m_fullScreen->deleteLater();
            m_fullScreen.clear();
        }
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A crashed page is shown again instead of a blank view.
                if (status != QWebEnginePage::NormalTerminationStatus)
                    QTimer::singleShot(0, m_page, [this] { m_page->triggerAction(QWebEnginePage::Reload); });
            });
}

void WebBrowserControl::raiseStatusText(const QString& text)
{
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->StatusTextChange(text);
}

void WebBrowserControl::openNewWindow(QWebEngineNewWindowRequest& request)
{
    bool cancel = false;
    if (DWebBrowserEvents2* sink = m_page->eventSink())
        sink->NewWindow2(&cancel);
    if (cancel || !request.isUserInitiated())
        return;
    // A plain window of the control's own, with the same silence.
    auto* window = new WebBrowserControl;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->m_page->setSilent(m_page->isSilent());
    window->resize(size());
    connect(window->m_page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
    connect(window->m_page, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
    request.openIn(window->m_page);
    m_newWindows.removeIf([](const QPointer<WebBrowserControl>& closed) { return closed.isNull(); });
    m_newWindows.append(window);
    window->show();
}

HRESULT WebBrowserControl::Navigate2(const QVariant& url, const QVariant&, const QVariant&, const QVariant&,
                                     const QVariant&)
{
    const QUrl target = QUrl::fromUserInput(url.toString());
    if (!target.isValid())
        return E_INVALIDARG;
    m_page->load(target);
    return S_OK;
}

HRESULT WebBrowserControl::GoBack()
{
    if (!history()->canGoBack())
        return E_FAIL;
    back();
    return S_OK;
}

HRESULT WebBrowserControl::GoForward()
{
    if (!history()->canGoForward())
        return E_FAIL;
    forward();
    return S_OK;
}

HRESULT WebBrowserControl::Refresh()
{
    reload();
    return S_OK;
}

HRESULT WebBrowserControl::put_Silent(VARIANT_BOOL bSilent)
{
    m_page->setSilent(bSilent != VARIANT_FALSE);
    return S_OK;
}

HRESULT WebBrowserControl::get_Document(IHTMLDocument2** ppDocument)
{
    const bool hasDocument = m_page->url().isValid() && !m_page->url().isEmpty();
    *ppDocument = hasDocument ? m_document.get() : nullptr;
    return hasDocument ? S_OK : S_FALSE;
}

void WebBrowserControl::contextMenuEvent(QContextMenuEvent* event)
{
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard || m_menuKeyPressed;
    m_menuKeyPressed = false;
    passContextMenuToHost(fromKeyboard ? QPoint(-1, -1) : event->globalPos());
    event->accept();
}

void WebBrowserControl::passContextMenuToHost(const QPoint& screenPos)
{
    if (CWnd* host = CWnd::FromWidgetOrAncestor(parentWidget()))
        host->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(host), MAKELPARAM(screenPos.x(), screenPos.y()));
}

bool WebBrowserControl::event(QEvent* event)
{
    // The page is drawn and fed input by a child widget, made and remade by the engine: watch it.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool WebBrowserControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        m_menuKeyPressed = key->key() == Qt::Key_Menu
                           || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    } else if (event->type() == QEvent::MouseButtonPress) {
        m_menuKeyPressed = false;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The page gets its mouseup first; then the release asks for a context menu.
        const QPoint screenPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        QTimer::singleShot(0, this, [this, screenPos] { passContextMenuToHost(screenPos); });
    }
    return QWebEngineView::eventFilter(watched, event);
}
