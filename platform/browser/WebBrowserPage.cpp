#include "WebBrowserPage.h"
#include "BrowserProfile.h"
#include "WebBrowser.h"
#include <QCoreApplication>
#include <QWebEngineCertificateError>

using namespace Qt::StringLiterals;

namespace {

// The question the engine asks through javaScriptConfirm when a page that holds on to its
// visitors (a beforeunload handler) is to be left, in the engine's own words.
QString leaveQuestion()
{
    return QCoreApplication::translate("QWebEnginePage",
                                       "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// The schemes whose pages the engine shows itself. A link to any other (mailto:, a scheme of
// another program) the engine would hand to the desktop, which starts a program for the page.
bool shownByTheEngine(const QUrl& url)
{
    static const QStringList schemes{u"http"_s, u"https"_s, u"file"_s, u"about"_s, u"data"_s, u"blob"_s,
                                     u"qrc"_s, u"view-source"_s, u"chrome-error"_s};
    return schemes.contains(url.scheme(), Qt::CaseInsensitive);
}

} // namespace

WebBrowserPage::WebBrowserPage(QObject* parent)
    : QWebEnginePage(BrowserProfile::instance(), parent)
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
    // Unasked, a page is left: a page that asks on every unload must not keep the user's
    // Reload, links and Back from working.
    if (m_silent)
        return msg == leaveQuestion();
    return QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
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
    // The host hears of every request; the control shows pages and starts no other program.
    return !cancel && shownByTheEngine(url);
}
