// Raises the browser events (DWebBrowserEvents2) of loading, status text and title to the
// host that the page's event sink names, from the page's signals.
#pragma once
#include <QObject>
#include <QString>

class WebBrowserPage;

class WebBrowserEventSource : public QObject {
    Q_OBJECT
public:
    explicit WebBrowserEventSource(WebBrowserPage* page);

private:
    void raiseStatusText(const QString& text);
    void raiseLoadFinished(bool ok);

    WebBrowserPage* m_page;
    QString m_loadingText;
};
