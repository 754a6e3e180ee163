#include "WebBrowserPage.h"
#include "BrowserProfile.h"
#include "OtherProgramLinks.h"
#include "PagePermissions.h"
#include "WebBrowser.h"
#include <QCoreApplication>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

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
// another program) is the page's to hand on or refuse, never the engine's.
bool shownByTheEngine(const QUrl& url)
{
    static const QStringList schemes{u"http"_s, u"https"_s, u"file"_s, u"about"_s, u"data"_s, u"blob"_s,
                                     u"qrc"_s, u"view-source"_s, u"chrome-error"_s};
    return schemes.contains(url.scheme(), Qt::CaseInsensitive);
}

// The engine hands the page a link as a QUrl, which lowers the case of what it takes for a host
// (a Thunder link's Base64) or gives nothing at all for one it cannot read (an eD2k link's
// "|file|..."). The link the user clicked, as the page wrote it, is noted where the page's own
// scripts cannot reach it.
QWebEngineScript clickedLinkNote()
{
    QWebEngineScript script;
    script.setName(u"clicked-link"_s);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setSourceCode(u"addEventListener('click', e => {"
                         u"  const link = e.composedPath().find(n => n instanceof HTMLAnchorElement || n instanceof HTMLAreaElement);"
                         u"  window.clickedLink = link ? link.href : '';"
                         u"}, true);"_s);
    return script;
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
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus || info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            loadEnded(info);
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_films.clear(); });
    DenyPermissionRequests(this);
    scripts().insert(clickedLinkNote());
    scripts().insert(PlayingFilms::script());
}

void WebBrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                              int lineNumber, const QString& sourceID)
{
    if (!m_films.take(message))
        QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

void WebBrowserPage::say(const QString& text)
{
    const auto raise = [this, text] {
        if (m_sink)
            m_sink->StatusTextChange(text);
        else if (m_opener)
            m_opener->say(text);
    };
    raise();
    disconnect(m_sayAfterLoad);
    if (isLoading())
        m_sayAfterLoad = connect(this, &QWebEnginePage::loadFinished, this, raise, Qt::SingleShotConnection);
}

void WebBrowserPage::noteUserInput()
{
    m_sinceUserInput.start();
    emit userInput();
}

bool WebBrowserPage::userActedRecently() const
{
    return m_sinceUserInput.isValid() && m_sinceUserInput.elapsed() < kUserActivationMs;
}

bool WebBrowserPage::startedByUser(const QUrl& url) const
{
    return userActedRecently() || (!m_userNavigation.isEmpty() && url == m_userNavigation);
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

bool WebBrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // What a download turns out to come from: a navigation the user started, and where the
    // server sent it on.
    if (type == NavigationTypeRedirect ? m_userNavigation.isValid() : userActedRecently())
        m_userNavigation = url;
    else if (isMainFrame)
        m_userNavigation.clear();
    // The control shows pages and starts no other program itself.
    if (shownByTheEngine(url))
        return true;
    followLinkOutside(url);
    return false;
}

void WebBrowserPage::followLinkOutside(const QUrl& url)
{
    // The engine asks about another scheme's link only when the user's click or key led to it;
    // one that a script follows on its own ends as a load that stopped (see loadEnded).
    m_linkHandedOutside = url;
    if (!OtherProgramLinks::IsHandedOn(url)) {
        say(u"本程序不打开“%1:”链接"_s.arg(url.scheme()));
        return;
    }
    runJavaScript(u"window.clickedLink"_s, QWebEngineScript::ApplicationWorld, [this, url](const QVariant& clicked) {
        // The link clicked is the one followed when it reads as the same URL, down to what
        // could not be read of it.
        const QString written = clicked.toString();
        const QUrl read(written);
        const bool same = !written.isEmpty() && read == url && read.errorString() == url.errorString();
        const QString link = same ? written : url.toString(QUrl::FullyEncoded);
        if (link.isEmpty())
            say(u"无法读取此“%1:”链接，未交给其他程序"_s.arg(url.scheme()));
        else
            OtherProgramLinks::Open(link, this, [this](const QString& text) { say(text); });
    });
}

void WebBrowserPage::loadEnded(const QWebEngineLoadingInfo& info)
{
    const QUrl& url = info.url();
    if (url.isEmpty() || shownByTheEngine(url))
        return;
    if (url == m_linkHandedOutside)
        m_linkHandedOutside.clear();
    else
        say(u"已阻止此网页自行打开“%1:”链接"_s.arg(url.scheme()));
}
