#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// Serves files and fixed routes over HTTP/1.1 on 127.0.0.1 only, and records what it was asked.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1 only; port 0 picks any free port.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString hostAndPort() const;
    QUrl url(const QString& pathAndQuery) const;
    QString errorString() const;

    // Static files below root; a directory is served by its index.html. Nothing outside root
    // is ever served, neither through ".." nor through a symbolic link.
    void serveDirectory(const QString& root);
    // A fixed 200 response for one exact path, whatever the query; routes win over files.
    void setRoute(const QString& path, const QByteArray& contentType, const QByteArray& body);

    // Request lines in the order received, e.g. "GET /?re=app&ver=1.0".
    QStringList requests() const;
    // The whole header of each request, in the same order.
    QByteArrayList requestHeaders() const;
    void clearRequests();

signals:
    void requestReceived(const QString& method, const QString& target);

private:
    struct Route
    {
        QByteArray contentType;
        QByteArray body;
    };

    void acceptConnections();
    void readFrom(QTcpSocket* socket);
    // Answers one complete request header; false when the connection ends after the answer.
    bool answer(QTcpSocket* socket, const QByteArray& header);

    QString m_root;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket*, QByteArray> m_pending;  // bytes of a request header not yet complete
    QStringList m_requests;
    QByteArrayList m_requestHeaders;
    // Declared last so that it goes first: its sockets may still report a disconnection
    // while they are destroyed, and those reports touch the members above.
    QTcpServer m_server;
};
