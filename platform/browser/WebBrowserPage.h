// The control's page: silent mode (no dialogs of the page's own), navigation and new-window
// decisions reported to the host, links to other programs handed on, and what the page did
// that the user should hear of said in the host's status text.
#pragma once
#include "PlayingFilms.h"
#include <QElapsedTimer>
#include <QPointer>
#include <QWebEnginePage>

class DWebBrowserEvents2;
class QWebEngineLoadingInfo;

class WebBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    // How long a press or key of the user's makes what the page starts the user's own: the span
    // the engine gives a click's activation of a page.
    static constexpr qint64 kUserActivationMs = 5000;

    explicit WebBrowserPage(QObject* parent = nullptr);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // The host that the control's events go to; the page raises those of navigation itself.
    void setEventSink(DWebBrowserEvents2* sink) { m_sink = sink; }
    DWebBrowserEvents2* eventSink() const { return m_sink; }
    // The page that opened this one's window; it speaks for a page that has no host of its own.
    void setOpener(WebBrowserPage* opener) { m_opener = opener; }

    // Tells the user, in the status text of the host (or of the opener's host), what became of
    // something the page or the user started. Said again once a load under way has ended, so
    // that the engine's own word on that load does not hide it.
    void say(const QString& text);

    // A press or key of the user's reached the page.
    void noteUserInput();
    // Whether the user pressed or typed in the page within the activation span, or started the
    // navigation to url (through its redirects) that way.
    bool startedByUser(const QUrl& url) const;

signals:
    // The user pressed or typed in the page.
    void userInput();

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    bool userActedRecently() const;
    // A link to a scheme the engine does not show, which reaches the page only when the user's
    // click or key led to it.
    void followLinkOutside(const QUrl& url);
    void loadEnded(const QWebEngineLoadingInfo& info);

    bool m_silent = false;
    DWebBrowserEvents2* m_sink = nullptr;
    QPointer<WebBrowserPage> m_opener;
    QMetaObject::Connection m_sayAfterLoad;
    QElapsedTimer m_sinceUserInput;
    QUrl m_userNavigation;    // the latest navigation the user started, as it was redirected
    QUrl m_linkHandedOutside; // the latest link to another program that the user followed
    PlayingFilms m_films;
};
