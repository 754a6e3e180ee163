// The web browser control: a web view behind the browser interface, raising the browser
// events to its host.
#pragma once
#include "WebBrowser.h"
#include <QPointer>
#include <QWebEngineView>
#include <memory>

class WebBrowserPage;
class FullScreenWindow;

class WebBrowserControl : public QWebEngineView, public IWebBrowser2 {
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
    HRESULT get_Document(IHTMLDocument2** ppDocument) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Document;
    void connectPage();
    // A context-menu request the control does not handle itself goes to its host window.
    void passContextMenuToHost(const QPoint& screenPos);
    void openNewWindow(QWebEngineNewWindowRequest& request);
    void raiseStatusText(const QString& text);

    WebBrowserPage* m_page;
    std::unique_ptr<Document> m_document;
    QPointer<FullScreenWindow> m_fullScreen;
    QList<QPointer<WebBrowserControl>> m_newWindows;
    // The page asks for a menu of its own when it takes the menu key or Shift+F10; such a
    // request comes from the keyboard, though the engine gives it a pointer position.
    bool m_menuKeyPressed = false;
};
