// Tests of LoopbackHttpServer over real sockets on 127.0.0.1, and of the demo portal it serves.
#include "LoopbackHttpServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Sends hand-written HTTP requests to two servers and checks the status, headers and body that
// come back. m_server serves a fixture tree built in initTestCase() and m_demo serves the demo
// portal; both stay up for the whole run, so tests that look at recorded requests clear them
// first. RawConnection carries the bytes and splits the answers, and the link test alone uses
// QNetworkAccessManager. This limit, in milliseconds, bounds each wait for an answer or a close,
// so a silent server fails a test instead of hanging it.
constexpr int Timeout = 5000;

struct HttpResponse
{
    // Stays 0 when the status line has no number in second place, which no test expects.
    int status = 0;
    // A header sent twice keeps its last value, because insert() replaces the earlier one.
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

// One connection that sends exactly the bytes a test gives it, so framing faults show.
class RawConnection
{
public:
    // Returns before the connection is made; it completes while read() or another wait runs the
    // event loop. A system proxy is bypassed so that the bytes reach the server unchanged.
    explicit RawConnection(quint16 port)
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    // May be called right after construction: QTcpSocket buffers what is written while it is still
    // connecting.
    void send(const QByteArray& bytes) { m_socket.write(bytes); }

    // The next complete response; a response to HEAD carries no body whatever its Content-Length.
    std::optional<HttpResponse> read(bool bodiless = false)
    {
        // Set by the lambda below on each poll; it is empty as long as the response is incomplete.
        std::optional<HttpResponse> response;
        // qWaitFor() runs the event loop between polls, which lets the socket send and receive.
        // Each poll adds the new bytes to m_buffer and tries to cut one response from it, so bytes
        // of a following response stay there for the next call.
        const bool arrived = QTest::qWaitFor([&] {
            m_buffer += m_socket.readAll();
            response = take(bodiless);
            return response.has_value();
        }, Timeout);
        return arrived ? response : std::nullopt;
    }

    // A socket that never connected is in the same state, so the callers read a response first.
    bool closedByServer()
    {
        return QTest::qWaitFor([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, Timeout);
    }

private:
    // Cuts one response off the front of m_buffer, or returns nothing and leaves the buffer as it
    // is, so that the next poll can start over with more bytes. With bodiless set, the length is
    // taken as 0 and what follows the header is left for the next response.
    std::optional<HttpResponse> take(bool bodiless)
    {
        const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return std::nullopt;
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
        // removes from the header values.
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        HttpResponse response;
        // "HTTP/1.1 404 Not Found" gives "404" as its second word. value() returns an empty array,
        // and so 0, when there is none.
        response.status = lines.first().split(' ').value(1).toInt();
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            response.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // Without a Content-Length the body counts as empty; its bytes would then be read as the
        // start of the next response.
        const qsizetype length = bodiless ? 0 : response.headers.value("content-length").toLongLong();
        // The 4 is the length of the blank line's "\r\n\r\n". For the body "notes", 5 more bytes
        // must have arrived.
        if (m_buffer.size() < headerEnd + 4 + length)
            return std::nullopt;
        response.body = m_buffer.mid(headerEnd + 4, length);
        // Removes exactly this response, which is what lets pipelined answers be read one by one.
        m_buffer.remove(0, headerEnd + 4 + length);
        return response;
    }

    QTcpSocket m_socket;
    // Bytes received but not yet returned by read(); it may hold part of a response or several of
    // them.
    QByteArray m_buffer;
};

// The target goes out as given, without encoding or tidying, so tests can send dot-dot segments
// and control characters. Each line in extraHeaders must bring its own "\r\n", since the last one
// added here ends the header.
QByteArray getRequest(const QByteArray& target, const QByteArray& extraHeaders = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

// Content whose position can be told from its bytes: byte i is i * 7 % 251, so bytes 0, 1 and 36
// are 0, 7 and 1. The pattern repeats after 251 bytes, so a range cut one byte too early or late
// does not match.
QByteArray clipBytes()
{
    // Left uninitialised because the loop fills all 1000 bytes.
    QByteArray bytes(1000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

// Where a page of the demo portal points: href, src, action and poster attributes, and CSS url().
QStringList referencesIn(const QString& fileName)
{
    // Needs quotes around the value and captures what lies between them, which may be empty.
    static const QRegularExpression attribute(u"\\b(?:href|src|action|poster)\\s*=\\s*[\"']([^\"']*)[\"']"_s);
    // Takes quoted and bare forms alike: url("a.png") and url(a.png) both give a.png.
    static const QRegularExpression cssUrl(u"url\\(\\s*[\"']?([^\"')]+)"_s);
    QFile file(fileName);
    // A file that cannot be opened yields no references, and so no rows in demoSiteLinks_data().
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList references;
    for (const QRegularExpression* pattern : {&attribute, &cssUrl}) {
        for (const QRegularExpressionMatch& match : pattern->globalMatch(text))
            references.append(match.captured(1));
    }
    // A page may name the same target many times; one test row for each is enough, and row names
    // stay distinct.
    references.removeDuplicates();
    return references;
}

} // namespace

// Serves a small fixture tree and the demo portal, and talks to both over loopback sockets.
class TestLoopbackHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void get_data();
    void get();
    void headMatchesGet_data();
    void headMatchesGet();
    void otherMethodsRefused_data();
    void otherMethodsRefused();
    void directoryWithoutSlashRedirects();
    void recordsRequests();
    void range_data();
    void range();
    void connectionPersistence_data();
    void connectionPersistence();
    void pipelinedRequests();
    void headerInPieces();
    void endlessHeaderRefused();

    void demoStartPage();
    void demoSiteLinks_data();
    void demoSiteLinks();

private:
    void writeFile(const QString& relativePath, const QByteArray& content);

    // Declared before the servers and so destroyed after them: the files outlive the server that
    // serves them.
    QTemporaryDir m_dir;
    // Absolute path of a file beside the served folder, used to ask for something outside the
    // root.
    QString m_secretPath;
    LoopbackHttpServer m_server;
    LoopbackHttpServer m_demo;
};

// Creates the folders on the way. A failed check here marks the test as failed but returns only
// from this method, so initTestCase() goes on to its next line.
void TestLoopbackHttp::writeFile(const QString& relativePath, const QByteArray& content)
{
    const QString path = m_dir.filePath(relativePath);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

void TestLoopbackHttp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeFile(u"site/index.html"_s, "<h1>home</h1>");
    writeFile(u"site/sub/index.html"_s, "<h1>sub</h1>");
    writeFile(u"site/style.css"_s, "body { margin: 0; }");
    writeFile(u"site/app.js"_s, "let a = 1;");
    writeFile(u"site/logo.svg"_s, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // These literals become QByteArrays up to their first zero byte, so binary samples written
    // this way must not contain one.
    writeFile(u"site/picture.png"_s, "\x89PNG\r\n\x1a\n");
    writeFile(u"site/photo.jpg"_s, "\xff\xd8\xff\xe0");
    writeFile(u"site/clip.webm"_s, clipBytes());
    writeFile(u"site/clip.mp4"_s, "....ftypisom");
    writeFile(u"site/data.json"_s, "{\"a\": 1}");
    writeFile(u"site/notes.txt"_s, "notes");
    writeFile(u"site/unknown.bin"_s, "\x01\x02");
    // The same path also gets a route below, with other content, to show which of the two wins.
    writeFile(u"site/shadowed.txt"_s, "from the file");
    writeFile(u"site/with space.txt"_s, "spaced");
    writeFile(u"site/片单.txt"_s, "playlist");
    writeFile(u"secret.txt"_s, "SECRET");
    m_secretPath = m_dir.filePath(u"secret.txt"_s);
    // Two links inside the root: this one leads out of it and must not be followed, the next one
    // stays within and must work.
    QVERIFY(QFile::link(m_secretPath, m_dir.filePath(u"site/link-out.txt"_s)));
    QVERIFY(QFile::link(m_dir.filePath(u"site/notes.txt"_s), m_dir.filePath(u"site/link-in.txt"_s)));

    m_server.serveDirectory(m_dir.filePath(u"site"_s));
    m_server.setRoute(u"/api/status"_s, "application/json", "{\"ok\": true}");
    m_server.setRoute(u"/shadowed.txt"_s, "text/plain", "from the route");
    QVERIFY(m_server.listen());
    // The port is known only once the server listens, which is why connections are made in the
    // tests and not earlier.
    QVERIFY(m_server.port() != 0);

    // The macro must expand to a string literal, since it is also joined to "/index.html" at
    // compile time.
    m_demo.serveDirectory(QStringLiteral(TAVELIN_DEMO_SITE));
    QVERIFY(m_demo.listen());
}

// Rows with an error status leave type and body empty, as get() compares these for 200 alone.
void TestLoopbackHttp::get_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");  // checked with the body on success
    QTest::addColumn<QByteArray>("body");

    const QByteArray html = "text/html; charset=utf-8";
    const QByteArray text = "text/plain; charset=utf-8";
    QTest::newRow("root") << "/"_ba << 200 << html << "<h1>home</h1>"_ba;
    QTest::newRow("start page") << "/?re=app&ver=1.0"_ba << 200 << html << "<h1>home</h1>"_ba;
    QTest::newRow("folder index") << "/sub/"_ba << 200 << html << "<h1>sub</h1>"_ba;
    QTest::newRow("html") << "/sub/index.html"_ba << 200 << html << "<h1>sub</h1>"_ba;
    QTest::newRow("css") << "/style.css"_ba << 200 << "text/css; charset=utf-8"_ba << "body { margin: 0; }"_ba;
    QTest::newRow("js") << "/app.js"_ba << 200 << "text/javascript; charset=utf-8"_ba << "let a = 1;"_ba;
    QTest::newRow("svg") << "/logo.svg"_ba << 200 << "image/svg+xml"_ba
                         << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"_ba;
    QTest::newRow("png") << "/picture.png"_ba << 200 << "image/png"_ba << "\x89PNG\r\n\x1a\n"_ba;
    QTest::newRow("jpg") << "/photo.jpg"_ba << 200 << "image/jpeg"_ba << "\xff\xd8\xff\xe0"_ba;
    QTest::newRow("webm") << "/clip.webm"_ba << 200 << "video/webm"_ba << clipBytes();
    QTest::newRow("mp4") << "/clip.mp4"_ba << 200 << "video/mp4"_ba << "....ftypisom"_ba;
    QTest::newRow("json") << "/data.json"_ba << 200 << "application/json"_ba << "{\"a\": 1}"_ba;
    QTest::newRow("txt") << "/notes.txt"_ba << 200 << text << "notes"_ba;
    QTest::newRow("unknown type") << "/unknown.bin"_ba << 200 << "application/octet-stream"_ba << "\x01\x02"_ba;
    QTest::newRow("query ignored") << "/notes.txt?x=1&y=2"_ba << 200 << text << "notes"_ba;
    QTest::newRow("encoded space") << "/with%20space.txt"_ba << 200 << text << "spaced"_ba;
    // The percent codes are the UTF-8 bytes of 片单, the name of a file in the fixture.
    QTest::newRow("encoded utf-8") << "/%E7%89%87%E5%8D%95.txt"_ba << 200 << text << "playlist"_ba;
    QTest::newRow("link inside root") << "/link-in.txt"_ba << 200 << text << "notes"_ba;
    QTest::newRow("route") << "/api/status"_ba << 200 << "application/json"_ba << "{\"ok\": true}"_ba;
    QTest::newRow("route, query ignored") << "/api/status?verbose=1"_ba << 200 << "application/json"_ba
                                          << "{\"ok\": true}"_ba;
    // The route's type has no charset, unlike that of a .txt file, so both type and body tell
    // which one answered.
    QTest::newRow("route before file") << "/shadowed.txt"_ba << 200 << "text/plain"_ba << "from the route"_ba;

    QTest::newRow("missing") << "/missing.html"_ba << 404 << QByteArray() << QByteArray();
    // notes.txt is a file, so nothing can exist below it: the answer is 404, not an error of
    // another kind.
    QTest::newRow("missing below a file") << "/notes.txt/x"_ba << 404 << QByteArray() << QByteArray();
    // Paths that climb are refused with 400, before it matters whether the file exists.
    // RawConnection sends them as written, where a URL class might have resolved the dots.
    QTest::newRow("dot-dot") << "/../secret.txt"_ba << 400 << QByteArray() << QByteArray();
    QTest::newRow("dot-dot below a folder") << "/sub/../../secret.txt"_ba << 400 << QByteArray() << QByteArray();
    // The encoded forms must get the same answer as the plain ones, so the check has to see the
    // decoded path.
    QTest::newRow("encoded dot-dot") << "/%2e%2e/secret.txt"_ba << 400 << QByteArray() << QByteArray();
    QTest::newRow("encoded dot-dot and slash") << "/%2E%2E%2Fsecret.txt"_ba << 400 << QByteArray() << QByteArray();
    // The path is already absolute, so the target starts with two slashes. It has to be looked up
    // below the root, where nothing has that name.
    QTest::newRow("absolute path") << "/" + m_secretPath.toUtf8() << 404 << QByteArray() << QByteArray();
    // The link itself lies in the root, but its target does not; the answer is the same 404 as for
    // a missing file.
    QTest::newRow("link out of root") << "/link-out.txt"_ba << 404 << QByteArray() << QByteArray();
    QTest::newRow("not origin form") << "secret.txt"_ba << 400 << QByteArray() << QByteArray();
    // A folder's redirect would carry the query into its Location header.
    QTest::newRow("carriage return") << "/sub?\rX-Injected:1"_ba << 400 << QByteArray() << QByteArray();
}

void TestLoopbackHttp::get()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);

    RawConnection connection(m_server.port());
    connection.send(getRequest(target));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, status);
    if (status == 200) {
        QCOMPARE(response->headers.value("content-type"), contentType);
        QCOMPARE(response->body, body);
    } else {
        // Whatever the error, its body must not carry the content of the file outside the root.
        QVERIFY(!response->body.contains("SECRET"));
    }
}

void TestLoopbackHttp::headMatchesGet_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("file") << "/clip.webm"_ba;
    QTest::newRow("index") << "/?re=app&ver=1.0"_ba;
    QTest::newRow("route") << "/api/status"_ba;
    QTest::newRow("missing") << "/missing.html"_ba;
}

// Sends HEAD and GET for one target and expects the same status, type and length, for an error
// page as well as for a file.
void TestLoopbackHttp::headMatchesGet()
{
    QFETCH(QByteArray, target);
    // The GET goes on the same connection: had HEAD sent a body, it would be read as the next response.
    RawConnection connection(m_server.port());
    // Both requests leave in one write, so the GET is already waiting when the server answers the
    // HEAD.
    connection.send("HEAD " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" + getRequest(target));
    // Told that no body follows; otherwise read() would count the start of the GET's answer as
    // this response's body.
    const std::optional<HttpResponse> head = connection.read(true);
    const std::optional<HttpResponse> get = connection.read();
    QVERIFY(head);
    QVERIFY(get);
    QCOMPARE(head->status, get->status);
    QCOMPARE(head->headers.value("content-type"), get->headers.value("content-type"));
    // The HEAD announces the length that the GET then delivers.
    QCOMPARE(head->headers.value("content-length").toLongLong(), get->body.size());
}

void TestLoopbackHttp::otherMethodsRefused_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("POST") << "POST"_ba;
    QTest::newRow("PUT") << "PUT"_ba;
    QTest::newRow("DELETE") << "DELETE"_ba;
    QTest::newRow("OPTIONS") << "OPTIONS"_ba;
}

void TestLoopbackHttp::otherMethodsRefused()
{
    QFETCH(QByteArray, method);
    RawConnection connection(m_server.port());
    connection.send(method + " /api/status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, 405);
    QCOMPARE(response->headers.value("allow"), "GET, HEAD"_ba);
    // The route's own body contains "ok", so its absence shows that the refusal came instead of
    // the content.
    QVERIFY(!response->body.contains("ok"));
}

void TestLoopbackHttp::directoryWithoutSlashRedirects()
{
    // Without the slash, the relative links of the folder's index would resolve one level up.
    RawConnection connection(m_server.port());
    connection.send(getRequest("/sub?a=1"));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, 301);
    // The query must survive the redirect: /sub?a=1 becomes /sub/?a=1.
    QCOMPARE(response->headers.value("location"), "/sub/?a=1"_ba);
}

void TestLoopbackHttp::recordsRequests()
{
    // The server is shared by all tests, so requests recorded by earlier ones are dropped first.
    m_server.clearRequests();
    QSignalSpy received(&m_server, &LoopbackHttpServer::requestReceived);
    // Covers success, a HEAD, a refused method, a missing file and a refused path: requests are
    // recorded whatever their answer.
    const QList<QPair<QByteArray, QByteArray>> sent = {
        {"GET", "/?re=app&ver=1.0"}, {"HEAD", "/style.css"}, {"POST", "/form?x=1"},
        {"GET", "/missing.html"}, {"GET", "/%2e%2e/secret.txt"},
    };
    RawConnection connection(m_server.port());
    for (const auto& [method, target] : sent) {
        connection.send(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // Waiting for each answer keeps the order fixed and ensures the request has been handled
        // before the list is compared.
        QVERIFY(connection.read(method == "HEAD"));
    }

    QStringList expected;
    for (const auto& [method, target] : sent)
        expected.append(QString::fromLatin1(method + ' ' + target));
    // The target is expected as it was sent, with its query and still encoded: "GET
    // /%2e%2e/secret.txt".
    QCOMPARE(m_server.requests(), expected);
    QCOMPARE(received.size(), sent.size());
    // The signal carries the method first and the target second, one emission for each request in
    // the order sent.
    for (qsizetype i = 0; i < sent.size(); ++i) {
        QCOMPARE(received.at(i).at(0).toString(), QString::fromLatin1(sent.at(i).first));
        QCOMPARE(received.at(i).at(1).toString(), QString::fromLatin1(sent.at(i).second));
    }

    m_server.clearRequests();
    QVERIFY(m_server.requests().isEmpty());
}

// Rows for a file of 1000 bytes, whose valid positions are 0 to 999. first and last are inclusive;
// the 416 rows fill them with 0 and -1, which range() does not use.
void TestLoopbackHttp::range_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QByteArray>("contentRange");

    QTest::newRow("start") << "bytes=0-9"_ba << 206 << 0 << 9 << "bytes 0-9/1000"_ba;
    QTest::newRow("middle") << "bytes=100-199"_ba << 206 << 100 << 199 << "bytes 100-199/1000"_ba;
    QTest::newRow("open end") << "bytes=990-"_ba << 206 << 990 << 999 << "bytes 990-999/1000"_ba;
    // The last 16 bytes: 1000 - 16 = 984.
    QTest::newRow("suffix") << "bytes=-16"_ba << 206 << 984 << 999 << "bytes 984-999/1000"_ba;
    // An end beyond the file is cut to the last byte, 999, while a start beyond it is an error
    // further down.
    QTest::newRow("end past the file") << "bytes=995-5000"_ba << 206 << 995 << 999 << "bytes 995-999/1000"_ba;
    QTest::newRow("suffix past the file") << "bytes=-5000"_ba << 206 << 0 << 999 << "bytes 0-999/1000"_ba;
    // Position 1000 is the first one after the file, so nothing can be sent; the answer names the
    // full size instead.
    QTest::newRow("start past the file") << "bytes=1000-"_ba << 416 << 0 << -1 << "bytes */1000"_ba;
    QTest::newRow("empty suffix") << "bytes=-0"_ba << 416 << 0 << -1 << "bytes */1000"_ba;
    // A range the server cannot use is ignored: the whole file is a correct answer.
    QTest::newRow("reversed") << "bytes=9-0"_ba << 200 << 0 << 999 << QByteArray();
    // For an ignored range the expected Content-Range is empty, which is also what a missing
    // header gives.
    QTest::newRow("several ranges") << "bytes=0-1,5-6"_ba << 200 << 0 << 999 << QByteArray();
    QTest::newRow("other unit") << "items=0-9"_ba << 200 << 0 << 999 << QByteArray();
    QTest::newRow("not a number") << "bytes=a-9"_ba << 200 << 0 << 999 << QByteArray();
}

void TestLoopbackHttp::range()
{
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QByteArray, contentRange);

    RawConnection connection(m_server.port());
    connection.send(getRequest("/clip.webm", "Range: " + range + "\r\n"));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, status);
    QCOMPARE(response->headers.value("content-range"), contentRange);
    if (status != 416) {
        QCOMPARE(response->headers.value("accept-ranges"), "bytes"_ba);
        // Both ends count, hence the + 1: 100 to 199 is 100 bytes.
        QCOMPARE(response->body, clipBytes().mid(first, last - first + 1));
    }
}

// HTTP/1.1 keeps the connection unless told to close it, HTTP/1.0 the other way round. An error
// status alone does not decide it: 404 and a 405 without a body stay open.
void TestLoopbackHttp::connectionPersistence_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("keptOpen");

    QTest::newRow("HTTP/1.1") << getRequest("/notes.txt") << 200 << true;
    QTest::newRow("HTTP/1.1, close") << getRequest("/notes.txt", "Connection: close\r\n") << 200 << false;
    QTest::newRow("HTTP/1.0") << "GET /notes.txt HTTP/1.0\r\n\r\n"_ba << 200 << false;
    QTest::newRow("HTTP/1.0, keep-alive") << "GET /notes.txt HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n"_ba << 200
                                          << true;
    QTest::newRow("not found") << getRequest("/missing.html") << 404 << true;
    QTest::newRow("refused method") << "DELETE /notes.txt HTTP/1.1\r\n\r\n"_ba << 405 << true;
    // Here the connection closes, so the three bytes of the body cannot be taken for the start of
    // another request.
    QTest::newRow("with a body") << "POST /form HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"_ba << 405 << false;
    QTest::newRow("malformed") << "NONSENSE\r\n\r\n"_ba << 400 << false;
}

void TestLoopbackHttp::connectionPersistence()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(bool, keptOpen);

    RawConnection connection(m_server.port());
    connection.send(request);
    const std::optional<HttpResponse> first = connection.read();
    QVERIFY(first);
    QCOMPARE(first->status, status);
    // The header has to announce what the server then does, which the rest of the test checks.
    QCOMPARE(first->headers.value("connection"), keptOpen ? "keep-alive"_ba : "close"_ba);
    if (!keptOpen) {
        QVERIFY(connection.closedByServer());
        return;
    }
    // That the connection stays open is proved by using it: a second request must be answered on
    // the same socket.
    connection.send(getRequest("/data.json"));
    const std::optional<HttpResponse> second = connection.read();
    QVERIFY(second);
    QCOMPARE(second->status, 200);
    QCOMPARE(second->body, "{\"a\": 1}"_ba);
}

// Three requests in one write must give three answers in the same order, and the 404 in the middle
// must not disturb the one after it.
void TestLoopbackHttp::pipelinedRequests()
{
    RawConnection connection(m_server.port());
    connection.send(getRequest("/notes.txt") + getRequest("/missing.html") + getRequest("/api/status"));
    const std::optional<HttpResponse> first = connection.read();
    const std::optional<HttpResponse> second = connection.read();
    const std::optional<HttpResponse> third = connection.read();
    QVERIFY(first && second && third);
    QCOMPARE(first->body, "notes"_ba);
    QCOMPARE(second->status, 404);
    QCOMPARE(third->body, "{\"ok\": true}"_ba);
}

void TestLoopbackHttp::headerInPieces()
{
    // Emptied so that the loop can show that no part of a header counts as a request.
    m_server.clearRequests();
    const QByteArray request = getRequest("/notes.txt", "User-Agent: piecemeal\r\n");
    RawConnection connection(m_server.port());
    // Cut inside the method, inside a header line and before the very last byte of the header.
    for (const QByteArray& piece : {request.left(2), request.mid(2, 30), request.mid(32, request.size() - 33)}) {
        connection.send(piece);
        // Runs the event loop so that the piece is sent and handled by itself, not joined to the
        // next.
        QTest::qWait(30);
        QVERIFY(m_server.requests().isEmpty());
    }
    connection.send(request.right(1));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->body, "notes"_ba);
    // One request, not several: the pieces were put together and recorded once.
    QCOMPARE(m_server.requests(), QStringList{u"GET /notes.txt"_s});
}

// The header never ends, as no blank line is sent. The server must give up at a limit of its own,
// below the 100 KiB sent here, and answer 431 instead of waiting or storing more.
void TestLoopbackHttp::endlessHeaderRefused()
{
    RawConnection connection(m_server.port());
    connection.send("GET / HTTP/1.1\r\nX-Filler: " + QByteArray(100 * 1024, 'x'));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, 431);
    QVERIFY(connection.closedByServer());
}

void TestLoopbackHttp::demoStartPage()
{
    QFile index(QStringLiteral(TAVELIN_DEMO_SITE "/index.html"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    // The expected bytes come from the file on disk, so the page can be edited without touching
    // this check.
    const QByteArray indexBytes = index.readAll();

    RawConnection connection(m_demo.port());
    connection.send(getRequest("/?re=app&ver=1.0"));
    const std::optional<HttpResponse> response = connection.read();
    QVERIFY(response);
    QCOMPARE(response->status, 200);
    QCOMPARE(response->body, indexBytes);
    // The program's tests tell a page's title from the window caption and open a link in a new window.
    QVERIFY(indexBytes.contains("<title>"));
    QVERIFY(!indexBytes.contains("<title>Quillora影视大全</title>"));
    QVERIFY(indexBytes.contains("target=\"_blank\""));
}

// Makes one row for each reference in each HTML and CSS file of the portal, so a broken link is
// reported with its page. Scripts are not scanned.
void TestLoopbackHttp::demoSiteLinks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reference");

    const QDir site(QStringLiteral(TAVELIN_DEMO_SITE));
    QDirIterator pages(site.path(), {u"*.html"_s, u"*.css"_s}, QDir::Files, QDirIterator::Subdirectories);
    bool hasVideo = false;
    while (pages.hasNext()) {
        // next() moves the iterator on, and filePath() below then names the same file, so next()
        // must be called once per round.
        const QString page = site.relativeFilePath(pages.next());
        for (const QString& reference : referencesIn(pages.filePath())) {
            hasVideo = hasVideo || reference.endsWith(u".webm"_s);
            QTest::newRow(qPrintable(page + u" -> "_s + reference)) << page << reference;
        }
    }
    // Guards the rows themselves: if the portal or the patterns changed so that no .webm link was
    // found, the link test would pass without covering video.
    QVERIFY2(hasVideo, "the demo portal has no page with a video");
}

void TestLoopbackHttp::demoSiteLinks()
{
    QFETCH(QString, page);
    QFETCH(QString, reference);

    const QUrl relative(reference);
    // A torrent's link names no address of any server: the program hands it to another one.
    if (relative.scheme() == u"magnet"_s) {
        // A link such as magnet:?xt=... consists of a scheme and a query, with nothing a server
        // could be asked for.
        QVERIFY(relative.host().isEmpty() && relative.path().isEmpty());
        return;
    }
    // Both checks are needed: //host/page has no scheme and so counts as relative, yet it names a
    // host.
    QVERIFY2(relative.isRelative() && relative.host().isEmpty(), "the demo portal links outside itself");
    // Resolved against the page's own address, as a browser does: in sub/a.html, ../b.css means
    // /b.css. The fragment is dropped because it is not part of a request.
    const QUrl target = m_demo.url(u"/"_s + page).resolved(relative).adjusted(QUrl::RemoveFragment);
    QCOMPARE(target.authority(), m_demo.hostAndPort());

    // The path is decoded to match names on disk; it starts with a slash, which joins it to the
    // folder.
    QString filePath = QStringLiteral(TAVELIN_DEMO_SITE) + target.path(QUrl::FullyDecoded);
    // A link to a folder is compared with the index page that the server sends for it.
    if (QFileInfo(filePath).isDir())
        filePath += u"/index.html"_s;
    QVERIFY2(QFileInfo(filePath).isFile(), qPrintable(filePath));

    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    // Declared after the manager, so the reply is deleted first.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(target)));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, Timeout));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The server gives this type to extensions it does not know, so a linked file of a new kind
    // fails here until its type is added.
    QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString() != u"application/octet-stream"_s);
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(reply->readAll(), file.readAll());
}

// Sockets and files need an event loop but no display, so this macro creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestLoopbackHttp)
#include "tst_loopbackhttp.moc"
