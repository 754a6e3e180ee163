// Raises the browser's status-text event (DWebBrowserEvents2) to the host that the page's
// event sink names: a hovered link, the page being opened, then "完成".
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

    WebBrowserPage* m_page;
    QString m_loadingText;
};
