/*
 * Answers GET and HEAD requests on the loopback interface from a table of fixed routes, then from
 * files below one root folder. Bytes from a socket are gathered until a blank line ends a header;
 * each header is parsed, recorded, signalled and answered in turn, and an unfinished rest waits in
 * m_pending for the next read. A route wins over a file of the same path, and either way the
 * answer is a Response that send() writes. The work is driven by socket signals, so the server's
 * thread needs a running event loop.
 */
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTcpSocket>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A client that never ends its header is cut off here rather than buffered without end.
constexpr qsizetype MaxHeaderSize = 64 * 1024;

// The target stays as it was sent, percent-encoded and with its query. An empty range makes
// parseRange() choose the whole file.
struct Request
{
    QByteArray method;
    QByteArray target;
    QByteArray range;
    bool keepAlive = true;
};

// Length, caching and connection headers are added by send(); headers holds just what is
// particular to one answer.
struct Response
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers = {};
};

// A status without a case goes out with the phrase of 500, so a new status needs its own line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
    }
}

Response failure(int status)
{
    return {status, "text/plain; charset=utf-8", QByteArray::number(status) + ' ' + reasonPhrase(status) + '\n'};
}

// The last suffix counts, in either case: "a.min.JS" is looked up as js, while "a.tar.gz" is
// looked up as gz and falls back to application/octet-stream.
QByteArray contentTypeFor(const QString& fileName)
{
    static const QHash<QString, QByteArray> types = {
        {u"html"_s, "text/html; charset=utf-8"},
        {u"css"_s, "text/css; charset=utf-8"},
        {u"js"_s, "text/javascript; charset=utf-8"},
        {u"svg"_s, "image/svg+xml"},
        {u"png"_s, "image/png"},
        {u"jpg"_s, "image/jpeg"},
        {u"jpeg"_s, "image/jpeg"},
        {u"webm"_s, "video/webm"},
        {u"mp4"_s, "video/mp4"},
        {u"json"_s, "application/json"},
        {u"txt"_s, "text/plain; charset=utf-8"},
    };
    return types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}

// The request line and the headers this server acts on; nullopt when the header is not HTTP/1.x.
std::optional<Request> parseRequest(const QByteArray& header)
{
    const QList<QByteArray> lines = header.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Two spaces in a row make an extra empty part, so such a request line is refused.
    if (requestLine.size() != 3 || requestLine[1].isEmpty() || !requestLine[2].startsWith("HTTP/1."))
        return std::nullopt;

    Request request{requestLine[0], requestLine[1], {}};
    // Left empty, this gives the version's default: HTTP/1.1 stays open unless told "close",
    // HTTP/1.0 closes unless told "keep-alive".
    QByteArray connection;
    bool hasBody = false;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "connection")
            connection = value.toLower();
        else if (name == "range")
            request.range = value;
        else if ((name == "content-length" && value != "0") || name == "transfer-encoding")
            hasBody = true;
    }
    // A body is never read, so the connection cannot go on after it.
    request.keepAlive = !hasBody
        && (requestLine[2] == "HTTP/1.0" ? connection.contains("keep-alive") : !connection.contains("close"));
    return request;
}

// Digits alone pass, since toLongLong() would also take a sign or blanks around the number. One
// too large for 64 bits gives nullopt as well.
std::optional<qint64> parseOffset(const QByteArray& text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

struct ByteRange
{
    // Both ends are inclusive: 0 and 99 mean 100 bytes.
    qint64 first = 0;
    qint64 last = -1;  // first > last: no byte of the file is asked for
};

// The one range of a "bytes=" header, clamped to the file; nullopt means the header is unusable
// (other units, several ranges, bad syntax) and the whole file is the right answer.
std::optional<ByteRange> parseRange(const QByteArray& header, qint64 size)
{
    if (!header.startsWith("bytes=") || header.contains(','))
        return std::nullopt;
    const QByteArray rangeText = header.mid(6).trimmed();
    const qsizetype dash = rangeText.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const QByteArray from = rangeText.left(dash).trimmed();
    const QByteArray to = rangeText.mid(dash + 1).trimmed();

    if (from.isEmpty()) {  // "-n": the last n bytes
        const std::optional<qint64> suffix = parseOffset(to);
        if (!suffix)
            return std::nullopt;
        // Of 500 bytes, "-200" gives 300 to 499 and "-900" gives 0 to 499. "-0" gives a last of
        // -1, below first, which leads to 416.
        return ByteRange{std::max<qint64>(0, size - *suffix), *suffix == 0 ? -1 : size - 1};
    }
    const std::optional<qint64> first = parseOffset(from);
    const std::optional<qint64> last =
        to.isEmpty() ? std::optional(std::numeric_limits<qint64>::max()) : parseOffset(to);
    if (!first || !last || *last < *first)
        return std::nullopt;
    // Only the end is clamped: of 500 bytes, "100-900" becomes 100 to 499, but "600-700" becomes
    // 600 to 499, the empty form that serveFile() answers with 416.
    return ByteRange{*first, std::min(*last, size - 1)};
}

// The path of a request target, before any query, still percent-encoded.
QByteArray rawPathOf(const QByteArray& target)
{
    const qsizetype queryStart = target.indexOf('?');
    return queryStart < 0 ? target : target.left(queryStart);
}

// The query is cut off before decoding, so an encoded "%3F" stays part of the path.
QString decodedPathOf(const QByteArray& target)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(rawPathOf(target)));
}

// The file below rootPath (a canonical path) that the target names, or the reason why there is none.
Response serveFile(const QString& rootPath, const QByteArray& target, const QByteArray& rangeHeader)
{
    const QByteArray rawPath = rawPathOf(target);
    const QString path = decodedPathOf(target);
    // Split after decoding, so "%2e%2e" is seen as ".." by the test below. Empty segments are
    // dropped: "/a//b" names a/b.
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    // Controls and blanks belong in no target, and would break a redirect's header line.
    const bool hasControls = std::any_of(target.begin(), target.end(), [](char c) { return uchar(c) < 0x21 || uchar(c) == 0x7f; });
    if (!target.startsWith('/') || hasControls || path.contains(QChar(0)) || segments.contains(u".."_s)
        || segments.contains(u"."_s))
        return failure(400);

    // An empty root, as left by a folder that does not exist, would make the path below start at
    // the top of the file system.
    if (rootPath.isEmpty())
        return failure(404);
    QFileInfo info(rootPath + u'/' + segments.join(u'/'));
    if (info.isDir()) {
        if (!path.endsWith(u'/')) {  // relative links in its index need the slash
            Response moved = failure(301);
            // The query goes behind the new slash: "/docs?x=1" moves to "/docs/?x=1", encoded as
            // it was sent.
            moved.headers.emplaceBack("Location", rawPath + '/' + target.mid(rawPath.size()));
            return moved;
        }
        info.setFile(info.filePath() + u"/index.html"_s);
    }
    // The canonical path follows symbolic links, so a link that leads out of root is caught here.
    const QString filePath = info.canonicalFilePath();
    // Without the closing slash, a root of /srv/www would also match files in /srv/www2.
    const QString rootPrefix = rootPath.endsWith(u'/') ? rootPath : rootPath + u'/';
    if (filePath.isEmpty() || !filePath.startsWith(rootPrefix) || !QFileInfo(filePath).isFile())
        return failure(404);

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return failure(404);
    const qint64 size = file.size();
    // The type follows the name asked for, not that of a file a symbolic link leads to.
    Response response{200, contentTypeFor(info.fileName()), {}, {{"Accept-Ranges", "bytes"}}};
    const std::optional<ByteRange> range = parseRange(rangeHeader, size);
    if (!range) {
        response.body = file.readAll();
    } else if (range->first > range->last) {
        response = failure(416);
        response.headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(size));
        return response;
    } else {
        response.status = 206;
        response.headers.emplaceBack("Content-Range", "bytes " + QByteArray::number(range->first) + '-'
                                                           + QByteArray::number(range->last) + '/'
                                                           + QByteArray::number(size));
        if (file.seek(range->first))
            response.body = file.read(range->last - range->first + 1);
    }
    // Nothing has been sent yet, so a failed seek or read can still change the status.
    if (file.error() != QFileDevice::NoError)
        return failure(500);
    return response;
}

void send(QTcpSocket* socket, const Response& response, bool withBody, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    // Without the body, as for HEAD, this still tells the size of the body left out.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Tests change routes between loads of one page; a cached answer would hide the change.
    head += "Cache-Control: no-cache\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket->write(head);
    if (withBody)
        socket->write(response.body);
    if (!keepAlive)
        socket->disconnectFromHost();  // after what was written has gone out
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::acceptConnections);
}

// Port 0 lets the system choose a free one, which port() then gives. On false, errorString() has
// the reason.
bool LoopbackHttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 LoopbackHttpServer::port() const
{
    return m_server.serverPort();
}

QString LoopbackHttpServer::hostAndPort() const
{
    return u"127.0.0.1:%1"_s.arg(port());
}

// The path must bring its own leading slash, as none is put after the port.
QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    return QUrl(u"http://"_s + hostAndPort() + pathAndQuery);
}

QString LoopbackHttpServer::errorString() const
{
    return m_server.errorString();
}

void LoopbackHttpServer::serveDirectory(const QString& root)
{
    // Resolved once: files are compared against the real folder, links followed.
    m_root = QFileInfo(root).canonicalFilePath();
}

// The path is compared in decoded form and without a query: "/a b" answers "/a%20b?x=1".
void LoopbackHttpServer::setRoute(const QString& path, const QByteArray& contentType, const QByteArray& body)
{
    m_routes.insert(path, {contentType, body});
}

// One entry such as "GET /a?x=1" for each header that could be parsed, whatever its answer was.
QStringList LoopbackHttpServer::requests() const
{
    return m_requests;
}

QByteArrayList LoopbackHttpServer::requestHeaders() const
{
    return m_requestHeaders;
}

// Cleared together, so an index still means the same request in both lists.
void LoopbackHttpServer::clearRequests()
{
    m_requests.clear();
    m_requestHeaders.clear();
}

void LoopbackHttpServer::acceptConnections()
{
    // One signal can stand for several waiting clients, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The key is a pointer that a later socket could reuse, so its leftover bytes must go
            // with it.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket* socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;  // closing after a final answer; what else arrives is not answered
    // Taken out here and put back only at the end, so a final answer leaves no rest behind.
    QByteArray buffer = m_pending.take(socket) + socket->readAll();
    // One read may bring several requests or part of one; complete headers are answered in the
    // order they came.
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        const QByteArray header = buffer.left(end);
        buffer.remove(0, end + 4);
        if (!answer(socket, header))
            return;
    }
    // Only the unfinished rest is measured: 65536 bytes may still wait, one more ends in 431.
    if (buffer.size() > MaxHeaderSize) {
        send(socket, failure(431), true, false);
        return;
    }
    m_pending.insert(socket, buffer);
}

// Returns whether the connection goes on. On false, send() has begun to close it and the caller
// must stop.
bool LoopbackHttpServer::answer(QTcpSocket* socket, const QByteArray& header)
{
    const std::optional<Request> request = parseRequest(header);
    if (!request) {
        send(socket, failure(400), true, false);
        return false;
    }
    const QString method = QString::fromLatin1(request->method);
    const QString target = QString::fromLatin1(request->target);
    m_requests.append(method + u' ' + target);
    m_requestHeaders.append(header);
    // Emitted before the route is looked up, so a directly connected slot can still set the route
    // for this very request.
    emit requestReceived(method, target);

    const auto route = m_routes.constFind(decodedPathOf(request->target));
    Response response;
    if (request->method != "GET" && request->method != "HEAD") {
        response = failure(405);
        response.headers.emplaceBack("Allow", "GET, HEAD");
    } else if (route != m_routes.cend()) {
        // Routes ignore a Range header and send their whole body with 200.
        response = {200, route->contentType, route->body};
    } else {
        response = serveFile(m_root, request->target, request->range);
    }
    send(socket, response, request->method != "HEAD", request->keepAlive);
    return request->keepAlive;
}
