// Saves the downloads the user starts (a link to a file, a player's download button) into the
// user's download folder, each under the name the server gives it, made safe and never over
// another file, and as a partial file until it is whole. A download that a page starts on its
// own is refused, and nothing saved is ever opened. The page's host hears of each: its
// progress, its end, or why not.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class WebBrowserPage;

class DownloadSaver : public QObject {
    Q_OBJECT
public:
    // At most this many progress reports a second for each download.
    static constexpr int kProgressReportsPerSecond = 4;

    explicit DownloadSaver(QWebEngineProfile* profile);
    // Cancels the downloads still under way and removes their partial files.
    ~DownloadSaver() override;

    // The user's download folder (the desktop's, else ~/Downloads).
    static QString Folder();
    // The server's name for a file as a name in that folder: its last path part, without
    // control characters or a leading dot; a name of the program's own where nothing is left.
    static QString SafeFileName(const QString& suggested);

private:
    void requested(QWebEngineDownloadRequest* request);
    // A name in the folder that no file, partial file or download under way has.
    QString unusedName(const QString& folder, const QString& name) const;
    void follow(QWebEngineDownloadRequest* request, WebBrowserPage* page);

    QList<QPointer<QWebEngineDownloadRequest>> m_underWay;
    QSet<QString> m_pathsUnderWay;
};
