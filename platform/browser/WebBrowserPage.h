// The control's page: silent mode (no dialogs of the page's own), navigation and new-window
// decisions reported to the host.
#pragma once
#include <QWebEnginePage>

class DWebBrowserEvents2;

class WebBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebBrowserPage(QObject* parent = nullptr);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // The host that the control's events go to; the page raises those of navigation itself.
    void setEventSink(DWebBrowserEvents2* sink) { m_sink = sink; }
    DWebBrowserEvents2* eventSink() const { return m_sink; }

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    bool m_silent = false;
    DWebBrowserEvents2* m_sink = nullptr;
};
