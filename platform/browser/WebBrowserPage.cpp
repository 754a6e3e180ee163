#include "WebBrowserPage.h"
#include "WebBrowser.h"
#include <QWebEngineCertificateError>

WebBrowserPage::WebBrowserPage(QObject* parent)
    : QWebEnginePage(parent)
{
    connect(this, &QWebEnginePage::certificateError, this, [this](QWebEngineCertificateError error) {
        // Nobody is asked in silent mode: a bad certificate is refused.
        if (m_silent)
            error.rejectCertificate();
    });
}

void WebBrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    if (!m_silent)
        QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool WebBrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    return !m_silent && QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool WebBrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                                      QString* result)
{
    return !m_silent && QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

bool WebBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    bool cancel = false;
    if (m_sink && isMainFrame)
        m_sink->BeforeNavigate2(url.toString(), &cancel);
    return !cancel;
}
