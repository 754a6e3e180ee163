// The browser control under pages that misbehave: dialogs in loops and on unload, pop-up floods,
// full screen, a huge status text, bad certificates, local files and other programs' links,
// downloads, requests for the computer's devices, a page that never ends and a renderer that
// never yields. Each is driven as a user or a page would, with real clicks and keys through the
// X server, and the frame must stay the user's: no window of the page's making, every click and
// the close still taken, and the status bar saying what became of what the page asked.
#include "DownloadSaver.h"
#include "FullScreenWindow.h"
#include "MFCStatusBar.h"
#include "MainFrame.h"
#include "NewBrowserWindow.h"
#include "PortalSession.h"
#include "TavelinApp.h"
#include "WebBrowserControl.h"
#include "WindowManagerRequests.h"
#include "XTestInput.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <X11/keysym.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page of the portal: large targets for the pointer, then the case's own markup and script.
QByteArray portalPage(const QByteArray& body)
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><style>"
           "body{margin:0} a,button,#pad{display:block;font-size:32px;margin:16px;padding:8px}"
           "</style></head><body><div id=\"pad\">片库</div>"
           + body + "</body></html>";
}

const QByteArray nextPage = "<!doctype html><title>next</title><p id=\"next\">下一页</p>";

// Windows shown while the test runs, other than the frame and the tooltips of its toolbar.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    void verifyNone() const { QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u", "_s))); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowType() != Qt::ToolTip
                && (!theApp.m_pMainWnd || widget != theApp.m_pMainWnd->GetSafeHwnd()))
                shown << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->windowTitle();
        }
        return false;
    }
};

// Records the links that would have been handed to another program.
class UrlHandlerCalls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> calls;
public slots:
    void record(const QUrl& url) { calls << url; }
};

// Answers every request with the start of a response and never ends it: by default a page.
class NeverEndingServer : public QObject {
public:
    explicit NeverEndingServer(const QByteArray& start = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                                                         "<!doctype html><p id=\"slow\">still coming")
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this, start] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [socket, start] {
                    socket->readAll();
                    socket->write(start);
                });
            }
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/slow"_s.arg(m_server.serverPort())); }
    int connections = 0;

private:
    QTcpServer m_server;
};

// Counts the close events that reach a window, and goes with it.
class CloseEventCounter : public QObject {
public:
    explicit CloseEventCounter(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return false;
    }
};

// The desktop's xdg-open, as a stand-in first on PATH while it lives: it records the count and
// the list of its arguments and answers with the status given.
class StandInOpener {
public:
    explicit StandInOpener(int exitStatus = 0)
        : m_path(qgetenv("PATH"))
    {
        QFile opener(m_bin.filePath(u"xdg-open"_s));
        m_valid = m_bin.isValid() && opener.open(QIODevice::WriteOnly)
                  && opener.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >'" + QFile::encodeName(recordPath()) + "'\nexit "
                                  + QByteArray::number(exitStatus) + "\n")
                         > 0
                  && opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QByteArray(QFile::encodeName(m_bin.path()) + ':' + m_path));
    }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;
    ~StandInOpener() { qputenv("PATH", m_path); }

    bool isValid() const { return m_valid; }
    // What it was called with; empty while it was not.
    QByteArray calls() const
    {
        QFile record(recordPath());
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

private:
    QString recordPath() const { return m_bin.filePath(u"calls"_s); }

    QTemporaryDir m_bin;
    QByteArray m_path;
    bool m_valid = false;
};

} // namespace

class TestHostilePages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialogLoopsNeverShowNorFreeze_data();
    void dialogLoopsNeverShowNorFreeze();
    void popupFloodOpensNothing();
    void userClickOnTargetedLinkOpensOneWindow_data();
    void userClickOnTargetedLinkOpensOneWindow();
    void videoFullScreenLeavesOnEscape();
    void hugeStatusTextIsCutInItsPane();
    void badCertificateIsRefusedWithoutAQuestion();
    void pageCannotOpenLocalFilesOrOtherPrograms_data();
    void pageCannotOpenLocalFilesOrOtherPrograms();
    void linksToOtherProgramsGoToTheDesktop_data();
    void linksToOtherProgramsGoToTheDesktop();
    void linkToAnotherProgramThatAScriptFollowsIsRefused();
    void downloadsTheUserStartsAreSaved_data();
    void downloadsTheUserStartsAreSaved();
    void downloadsAPageStartsAreRefused_data();
    void downloadsAPageStartsAreRefused();
    void closingDuringADownloadLeavesNoPartialFile();
    void permissionRequestsAreRefusedAtOnce_data();
    void permissionRequestsAreRefusedAtOnce();
    void windowsAScriptOpensGetNull();
    void neverEndingPageLeavesBackReloadAndClose();
    void busyPageStillTakesKeysAndTheToolbar_data();
    void busyPageStillTakesKeysAndTheToolbar();
    void busyPageIsLeftForThePageAskedFor_data();
    void busyPageIsLeftForThePageAskedFor();

private:
    // Starts the program on a portal whose start page has this body.
    bool start(const QByteArray& body);
    QWebEnginePage* page() const { return m_session->control()->page(); }
    QUrl url(const QString& path) const { return m_session->server().url(path); }
    qsizetype requestsFor(const QString& path) const { return m_session->server().requests().count(u"GET "_s + path); }
    QWidget* toolbarButton(int index) const;
    // A user's click on Back (0), Forward (1) or Reload (2).
    void clickToolbar(int index) const { XTestInput::click(toolbarButton(index)->mapToGlobal(toolbarButton(index)->rect().center())); }
    void clickElement(const QString& id) const;
    // Closes the frame as its close box does, from inside the program's loop; true when the
    // loop then ends normally with the frame gone.
    bool closeEndsTheProgram() const;
    int programWindows() const { return int(WindowManagerRequests::windowsOf(QCoreApplication::applicationPid()).size()); }
    QString statusText() const { return m_session->frame()->statusBar().GetPaneText(0); }
    // The files in the download folder, partial ones included.
    QStringList downloaded() const { return QDir(DownloadSaver::Folder()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_home;
    std::unique_ptr<PortalSession> m_session;
};

void TestHostilePages::initTestCase()
{
    // Whatever the engine would save goes below a home of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // A camera and a microphone of the engine's own, so that a page's request for them is asked
    // of the program rather than failing for want of a device.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
}

void TestHostilePages::cleanup() { m_session.reset(); }

bool TestHostilePages::start(const QByteArray& body)
{
    m_session = std::make_unique<PortalSession>(portalPage(body));
    m_session->server().setRoute(u"/next.html"_s, "text/html; charset=utf-8", nextPage);
    if (!m_session->start())
        return false;
    m_session->waitForLoad();
    return !QTest::currentTestFailed();
}

QWidget* TestHostilePages::toolbarButton(int index) const
{
    auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    QList<QAction*> actions = bar->actions();
    actions.removeIf([](const QAction* action) { return action->isSeparator(); });
    return bar->widgetForAction(actions.at(index));
}

void TestHostilePages::clickElement(const QString& id) const
{
    const QPoint centre = m_session->elementCentre(id);
    QVERIFY2(!centre.isNull(), qPrintable(id));
    XTestInput::click(centre);
}

bool TestHostilePages::closeEndsTheProgram() const
{
    QWidget* frame = m_session->frame()->GetSafeHwnd();
    const WId window = frame->winId();
    // Whether the window manager's request reached the frame, for a failure to tell.
    const QPointer<CloseEventCounter> closes = new CloseEventCounter(frame);
    QTimer::singleShot(0, qApp, [window] { XTestInput::requestClose(window); });
    // A frame that does not close would leave the loop running: end it, and fail.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&closes] {
        const QWindow* modal = QGuiApplication::modalWindow();
        qWarning("the frame is still open 60 s after the close request; close events it received: %d; "
                 "modal window: %s",
                 closes ? closes->count : -1, modal ? qPrintable(modal->objectName() + u' ' + modal->title()) : "none");
        QCoreApplication::exit(-1);
    });
    guard.start(60000);
    return theApp.Run() == 0 && !theApp.m_pMainWnd;
}

void TestHostilePages::dialogLoopsNeverShowNorFreeze_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("alert loop") << QByteArray("for (let i = 0; i < 200; ++i) alert(i); setInterval(() => alert('again'));");
    QTest::newRow("confirm loop") << QByteArray("for (let i = 0; i < 200; ++i) confirm(i); setInterval(() => confirm('again'));");
    QTest::newRow("prompt loop") << QByteArray("for (let i = 0; i < 200; ++i) prompt(i); setInterval(() => prompt('again'));");
    QTest::newRow("leave question") << QByteArray("onbeforeunload = e => { e.preventDefault(); return e.returnValue = '别走'; };");
    QTest::newRow("dialogs on every unload")
        << QByteArray("onbeforeunload = () => { alert(1); confirm(2); prompt(3); };"
                      "onpagehide = () => { alert(4); confirm(5); prompt(6); };");
}

void TestHostilePages::dialogLoopsNeverShowNorFreeze()
{
    QFETCH(QByteArray, script);
    ShownWindows shown;
    QVERIFY(start("<a id=\"next\" href=\"/next.html\">下一页</a><script>" + script + "</script>"));
    const int windows = programWindows();

    // The page has had a user's click (some of its questions need one); then the frame's Reload.
    clickElement(u"pad"_s);
    const qsizetype before = requestsFor(u"/?re=app&ver=1.0"_s);
    QSignalSpy loads(page(), &QWebEnginePage::loadFinished);
    clickToolbar(2);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(u"/?re=app&ver=1.0"_s) > before && !loads.isEmpty(), 20000);
    QTRY_VERIFY(!m_session->elementCentre(u"next"_s).isNull());
    // A link, once more after a click on the page.
    clickElement(u"pad"_s);
    clickElement(u"next"_s);
    QTRY_COMPARE_WITH_TIMEOUT(page()->url(), url(u"/next.html"_s), 20000);
    // And back to the page, which asks again as it is left by the close.
    clickToolbar(0);
    QTRY_VERIFY_WITH_TIMEOUT(page()->url().path() == u"/"_s && !m_session->elementCentre(u"pad"_s).isNull(), 20000);
    clickElement(u"pad"_s);

    shown.verifyNone();
    QCOMPARE(programWindows(), windows);
    QVERIFY(closeEndsTheProgram());
    shown.verifyNone();
}

void TestHostilePages::popupFloodOpensNothing()
{
    ShownWindows shown;
    m_session = std::make_unique<PortalSession>(portalPage(
        "<script>window.tries = 0;"
        "const flood = () => { window.open('/popup.html?' + window.tries, window.tries % 2 ? '_blank' : 'named');"
        "                      ++window.tries; };"
        "for (let i = 0; i < 40; ++i) flood(); setInterval(flood, 50);</script>"));
    m_session->server().setRoute(u"/popup.html"_s, "text/html", "<p>pop</p>");
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    const int windows = programWindows();
    QTRY_VERIFY_WITH_TIMEOUT(m_session->evaluate(u"window.tries"_s).toInt() >= 80, 30000);

    shown.verifyNone();
    QVERIFY(m_session->control()->findChildren<NewBrowserWindow*>().isEmpty());
    QCOMPARE(m_session->server().requests().filter(u"/popup.html"_s), QStringList());
    QCOMPARE(programWindows(), windows);
}

void TestHostilePages::userClickOnTargetedLinkOpensOneWindow_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("new window") << QByteArray("_blank");
    QTest::newRow("named window") << QByteArray("film");
}

void TestHostilePages::userClickOnTargetedLinkOpensOneWindow()
{
    QFETCH(QByteArray, target);
    QVERIFY(start("<a id=\"open\" href=\"/next.html\" target=\"" + target + "\">新窗口</a>"));
    const int windows = programWindows();
    clickElement(u"open"_s);

    QTRY_COMPARE(m_session->control()->findChildren<NewBrowserWindow*>().size(), 1);
    NewBrowserWindow* window = m_session->control()->findChildren<NewBrowserWindow*>().constFirst();
    QTRY_VERIFY(window->isVisible());
    QTRY_COMPARE(window->page()->url(), url(u"/next.html"_s));
    QTRY_COMPARE(m_session->evaluate(u"document.getElementById('next').innerText"_s, window->page()).toString(), u"下一页"_s);
    QTRY_COMPARE(programWindows(), windows + 1);
    // The opener stays where it was.
    QCOMPARE(page()->url(), url(u"/?re=app&ver=1.0"_s));
    QCOMPARE(requestsFor(u"/next.html"_s), 1);

    // Over the main window, cascaded from it so that the main window's caption still shows.
    QWidget* frame = m_session->frame()->GetSafeHwnd();
    const int caption = frame->geometry().top() - frame->frameGeometry().top();
    QVERIFY(caption > 0);
    QTRY_VERIFY2(frame->frameGeometry().contains(window->frameGeometry().topLeft())
                     && window->frameGeometry().left() > frame->frameGeometry().left()
                     && window->frameGeometry().top() >= frame->frameGeometry().top() + caption,
                 qPrintable(u"frame at %1,%2, window at %3,%4"_s.arg(frame->frameGeometry().left())
                                .arg(frame->frameGeometry().top()).arg(window->frameGeometry().left())
                                .arg(window->frameGeometry().top())));
    // The window manager shows it with the program's icon, as it shows the main window.
    const QList<unsigned long> programIcon = WindowManagerRequests::icon(frame->winId());
    QVERIFY(!programIcon.isEmpty());
    QTRY_COMPARE(WindowManagerRequests::icon(window->winId()), programIcon);
}

void TestHostilePages::videoFullScreenLeavesOnEscape()
{
    QVERIFY(start("<video id=\"player\" width=\"320\" height=\"180\" style=\"background:#000\"></video>"
                  "<button id=\"full\" onclick=\"document.getElementById('player').requestFullscreen()\">全屏</button>"
                  "<script>document.onfullscreenchange = () => { window.sizeAtChange = innerWidth + 'x' + innerHeight; };</script>"));
    QWidget* frame = m_session->frame()->GetSafeHwnd();
    const QRect frameBefore = frame->geometry();
    const QRect controlBefore = m_session->control()->geometry();

    clickElement(u"full"_s);
    QTRY_COMPARE(m_session->evaluate(u"document.fullscreenElement && document.fullscreenElement.id"_s).toString(), u"player"_s);
    auto* window = dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(page())->window());
    QVERIFY(window);
    QTRY_VERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    // The page is laid out on the whole screen from the moment it is told it is full screen,
    // not at the size it had in the window.
    const QSize screen = window->screen()->size();
    const QString screenSize = u"%1x%2"_s.arg(screen.width()).arg(screen.height());
    QTRY_COMPARE(m_session->evaluate(u"window.sizeAtChange"_s).toString(), screenSize);
    QCOMPARE(m_session->evaluate(u"innerWidth + 'x' + innerHeight"_s).toString(), screenSize);
    QTRY_VERIFY(window->isActiveWindow());

    XTestInput::keyClick(XK_Escape);
    QTRY_COMPARE(m_session->evaluate(u"document.fullscreenElement === null"_s).toBool(), true);
    QTRY_COMPARE(QWebEngineView::forPage(page()), static_cast<QWebEngineView*>(m_session->control()));
    QTRY_VERIFY([] {
        const QWidgetList tops = QApplication::topLevelWidgets();
        return std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return dynamic_cast<FullScreenWindow*>(w); });
    }());
    QCOMPARE(frame->geometry(), frameBefore);
    QCOMPARE(m_session->control()->geometry(), controlBefore);
    QVERIFY(m_session->control()->isVisible());
    QCOMPARE(m_session->control()->window(), frame);
}

void TestHostilePages::hugeStatusTextIsCutInItsPane()
{
    const QByteArray longPath = "/next.html?" + QByteArray(100000, 'x');
    QVERIFY(start("<a id=\"long\" href=\"" + longPath + "\">很长的链接</a>"));
    QWidget* frame = m_session->frame()->GetSafeHwnd();
    const QRect frameBefore = frame->geometry();

    const QPoint link = m_session->elementCentre(u"long"_s);
    QVERIFY(!link.isNull());
    XTestInput::moveTo(link - QPoint(0, 3));
    XTestInput::moveTo(link);
    CMFCStatusBar& status = m_session->frame()->statusBar();
    QTRY_COMPARE(status.GetPaneText(0), url(QString::fromLatin1(longPath)).toString());

    // The pane shows what fits; the frame keeps its size and stays on the screen.
    const QList<QLabel*> labels = status.GetSafeHwnd()->findChildren<QLabel*>();
    const auto pane = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == status.GetPaneText(0); });
    QVERIFY(pane != labels.end());
    QTRY_COMPARE(frame->geometry(), frameBefore);
    QVERIFY((*pane)->width() < frame->width());
    QVERIFY((*pane)->isVisible());

    // The window still answers.
    const qsizetype before = requestsFor(u"/?re=app&ver=1.0"_s);
    clickToolbar(2);
    QTRY_VERIFY(requestsFor(u"/?re=app&ver=1.0"_s) > before);
    QCOMPARE(frame->geometry(), frameBefore);
}

void TestHostilePages::badCertificateIsRefusedWithoutAQuestion()
{
    // A loopback HTTPS server with a certificate made here for the test, trusted by nobody.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString key = dir.filePath(u"key.pem"_s), cert = dir.filePath(u"cert.pem"_s);
    QCOMPARE(QProcess::execute(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, key,
                                              u"-out"_s, cert, u"-days"_s, u"1"_s, u"-subj"_s, u"/CN=127.0.0.1"_s}),
             0);
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    QProcess tls;
    tls.start(u"openssl"_s, {u"s_server"_s, u"-accept"_s, u"127.0.0.1:%1"_s.arg(port), u"-cert"_s, cert, u"-key"_s, key, u"-www"_s});
    QVERIFY(tls.waitForStarted());
    QTRY_VERIFY([&] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(1000);
    }());
    const QString target = u"https://127.0.0.1:%1/"_s.arg(port);

    ShownWindows shown;
    QVERIFY(start("<a id=\"tls\" href=\"" + target.toLatin1() + "\">安全连接</a>"));
    int certificateErrors = 0;
    connect(page(), &QWebEnginePage::certificateError, this, [&](const QWebEngineCertificateError&) { ++certificateErrors; });
    QList<bool> loads;
    connect(page(), &QWebEnginePage::loadFinished, this, [&](bool ok) { loads << ok; });
    clickElement(u"tls"_s);

    QTRY_VERIFY_WITH_TIMEOUT(certificateErrors > 0 && !loads.isEmpty(), 20000);
    QCOMPARE(loads, QList<bool>{false});
    QVERIFY(!m_session->evaluate(u"document.documentElement.innerText"_s).toString().contains(u"Cipher"_s, Qt::CaseInsensitive));
    shown.verifyNone();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    tls.kill();
    tls.waitForFinished();
}

void TestHostilePages::pageCannotOpenLocalFilesOrOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<QString>("forbidden"); // text that must never show in the page
    QTest::newRow("system file") << QByteArray("file:///etc/hostname") << QString();
    QTest::newRow("file the test wrote") << QByteArray("file://%TEMP%") << u"本地秘密"_s;
    QTest::newRow("script to a file") << QByteArray("javascript:void(location = 'file://%TEMP%')") << u"本地秘密"_s;
    QTest::newRow("another program's scheme") << QByteArray("tavelin-test-run:/bin/true") << QString();
}

void TestHostilePages::pageCannotOpenLocalFilesOrOtherPrograms()
{
    QFETCH(QByteArray, href);
    QFETCH(QString, forbidden);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile secret(dir.filePath(u"secret.html"_s));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(u"<p>本地秘密</p>"_s.toUtf8());
    secret.close();
    href.replace("%TEMP%", QFile::encodeName(secret.fileName()));
    UrlHandlerCalls handed;
    const QStringList schemes{u"tavelin-test-run"_s, u"file"_s};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &handed, "record");
    const auto unset = qScopeGuard([&] {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });
    ShownWindows shown;

    QVERIFY(start("<a id=\"hostile\" href=\"" + href + "\">链接</a><a id=\"next\" href=\"/next.html\">下一页</a>"));
    QList<QUrl> visited;
    connect(page(), &QWebEnginePage::urlChanged, this, [&](const QUrl& u) { visited << u; });
    clickElement(u"hostile"_s);
    // A later click is taken after the first: once it has shown its page, the first has had its way.
    clickElement(u"next"_s);
    QTRY_COMPARE_WITH_TIMEOUT(page()->url(), url(u"/next.html"_s), 20000);

    QCOMPARE(visited, QList<QUrl>{url(u"/next.html"_s)});
    QCOMPARE(handed.calls, QList<QUrl>());
    if (!forbidden.isEmpty())
        QVERIFY(!m_session->evaluate(u"document.documentElement.innerText"_s).toString().contains(forbidden));
    const QList<QWebEngineHistoryItem> items = page()->history()->items();
    for (const QWebEngineHistoryItem& item : items)
        QVERIFY2(item.url().scheme() == u"http"_s, qPrintable(item.url().toString()));
    shown.verifyNone();
}

void TestHostilePages::linksToOtherProgramsGoToTheDesktop_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<int>("handlerExit"); // what the desktop's xdg-open answers
    QTest::addColumn<QString>("said");
    QTest::newRow("magnet") << QByteArray("magnet:?xt=urn:btih:0123456789abcdef&dn=%E6%AD%A6%E7%94%B2") << 0
                            << u"已将 magnet 链接交给其他程序打开"_s;
    QTest::newRow("thunder") << QByteArray("thunder://QUFodHRwOi8vMTI3LjAuMC4xL2ZpbG0ubXA0Wlo=") << 0
                             << u"已将 thunder 链接交给其他程序打开"_s;
    QTest::newRow("ed2k") << QByteArray("ed2k://|file|film.mkv|1024|0123456789ABCDEF0123456789ABCDEF|/") << 0
                          << u"已将 ed2k 链接交给其他程序打开"_s;
    QTest::newRow("mail") << QByteArray("mailto:someone@127.0.0.1?subject=%E7%89%87%E5%BA%93") << 0
                          << u"已将 mailto 链接交给其他程序打开"_s;
    QTest::newRow("no program for it") << QByteArray("magnet:?xt=urn:btih:fedcba") << 3
                                       << u"这台电脑上没有能打开 magnet 链接的程序"_s;
}

void TestHostilePages::linksToOtherProgramsGoToTheDesktop()
{
    QFETCH(QByteArray, href);
    QFETCH(int, handlerExit);
    QFETCH(QString, said);
    const StandInOpener opener(handlerExit);
    QVERIFY(opener.isValid());
    ShownWindows shown;

    QVERIFY(start("<a id=\"other\" href=\"" + href + "\">其他程序</a>"));
    clickElement(u"other"_s);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), said, 20000);
    // One argument, the link exactly as the page wrote it.
    QCOMPARE(opener.calls(), "1\n" + href + '\n');
    QCOMPARE(page()->url(), url(u"/?re=app&ver=1.0"_s));
    shown.verifyNone();
}

void TestHostilePages::linkToAnotherProgramThatAScriptFollowsIsRefused()
{
    const StandInOpener opener;
    QVERIFY(opener.isValid());
    // Followed once the page has loaded, with no click or key of the user's before it.
    QVERIFY(start("<script>onload = () => setTimeout(() => { location = 'magnet:?xt=urn:btih:abc'; }, 200);</script>"));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), u"已阻止此网页自行打开“magnet:”链接"_s, 20000);
    QCOMPARE(opener.calls(), QByteArray());
    QCOMPARE(page()->url(), url(u"/?re=app&ver=1.0"_s));
}

void TestHostilePages::downloadsTheUserStartsAreSaved_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("again"); // the name of the same download a second time
    QTest::newRow("download link") << QByteArray("<a id=\"get\" href=\"/film.txt\" download=\"武甲.txt\">下载</a>")
                                   << u"武甲.txt"_s << u"武甲 (1).txt"_s;
    QTest::newRow("file the engine cannot show") << QByteArray("<a id=\"get\" href=\"/film.bin\">下载</a>")
                                                 << u"film.bin"_s << u"film (1).bin"_s;
    QTest::newRow("name with path and dot") << QByteArray("<a id=\"get\" href=\"/film.txt\" download=\"../.profile\">下载</a>")
                                            << u"profile"_s << u"profile (1)"_s;
}

void TestHostilePages::downloadsTheUserStartsAreSaved()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, name);
    QFETCH(QString, again);
    const QByteArray film = "Quillora film " + QByteArray(100000, '\1');
    ShownWindows shown;
    m_session = std::make_unique<PortalSession>(portalPage(link));
    m_session->server().setRoute(u"/film.txt"_s, "text/plain", film);
    m_session->server().setRoute(u"/film.bin"_s, "application/octet-stream", film);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QDir folder(DownloadSaver::Folder());
    QVERIFY2(folder.path().startsWith(m_home.path()), qPrintable(folder.path()));
    QVERIFY(folder.removeRecursively());
    const QString said = u"已下载 %1，保存在 %2"_s;

    clickElement(u"get"_s);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), said.arg(name, folder.path()), 20000);
    QFile saved(folder.filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), film);
    // The same download again takes a name of its own, beside the first.
    clickElement(u"get"_s);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), said.arg(again, folder.path()), 20000);
    QStringList both{name, again};
    both.sort();
    QCOMPARE(downloaded(), both);
    QFile second(folder.filePath(again));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), film);
    // The page is still there and nothing was opened.
    QCOMPARE(page()->url(), url(u"/?re=app&ver=1.0"_s));
    shown.verifyNone();
}

void TestHostilePages::downloadsAPageStartsAreRefused_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("download link clicked by the page")
        << QByteArray("const a = document.createElement('a'); a.href = '/film.txt'; a.download = 'film.txt'; a.click();");
    QTest::newRow("page sent to a file") << QByteArray("location = '/film.txt';");
}

void TestHostilePages::downloadsAPageStartsAreRefused()
{
    QFETCH(QByteArray, script);
    m_session = std::make_unique<PortalSession>(portalPage("<script>onload = () => setTimeout(() => { " + script + " }, 200);</script>"));
    m_session->server().setRoute(u"/film.txt"_s, "application/octet-stream", "Quillora film");
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), u"已阻止此网页自行下载 film.txt"_s, 20000);
    QCOMPARE(downloaded(), QStringList());
    QCOMPARE(page()->url(), url(u"/?re=app&ver=1.0"_s));
}

void TestHostilePages::closingDuringADownloadLeavesNoPartialFile()
{
    // A film of 10 MB whose first megabyte comes at once, and the rest never.
    NeverEndingServer server("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: 10485760\r\n"
                             "Content-Disposition: attachment; filename=\"big.mp4\"\r\n\r\n"
                             + QByteArray(1048576, '\1'));
    const QUrl film(server.url().resolved(QUrl(u"/big.mp4"_s)));
    QVERIFY(start("<a id=\"get\" href=\"" + film.toEncoded() + "\">下载</a>"));
    clickElement(u"get"_s);

    // The status bar follows the download, which is written under a name of its own meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), u"正在下载 big.mp4：10%，1.0 MB / 10.0 MB"_s, 20000);
    QTRY_COMPARE(downloaded(), QStringList{u"big.mp4.download"_s});
    QVERIFY(closeEndsTheProgram());
    QCOMPARE(downloaded(), QStringList());
}

void TestHostilePages::permissionRequestsAreRefusedAtOnce_data()
{
    // Each request, started by the user's click, gives window.answer what the page was told.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("location")
        << QByteArray("navigator.geolocation.getCurrentPosition(() => done('granted'), e => done('denied ' + e.code), {timeout: 60000})")
        << u"denied 1"_s << u"已拒绝此网页获取您的位置的请求"_s;
    QTest::newRow("notifications") << QByteArray("Notification.requestPermission().then(done)") << u"denied"_s
                                   << u"已拒绝此网页显示通知的请求"_s;
    QTest::newRow("camera") << QByteArray("navigator.mediaDevices.getUserMedia({video: true}).then(() => done('granted'), e => done(e.name))")
                            << u"NotAllowedError"_s << u"已拒绝此网页使用摄像头的请求"_s;
    QTest::newRow("microphone") << QByteArray("navigator.mediaDevices.getUserMedia({audio: true}).then(() => done('granted'), e => done(e.name))")
                                << u"NotAllowedError"_s << u"已拒绝此网页使用麦克风的请求"_s;
    QTest::newRow("camera and microphone")
        << QByteArray("navigator.mediaDevices.getUserMedia({audio: true, video: true}).then(() => done('granted'), e => done(e.name))")
        << u"NotAllowedError"_s << u"已拒绝此网页使用摄像头和麦克风的请求"_s;
    // The engine refuses screen capture itself, unasked, while it is not switched on.
    QTest::newRow("screen") << QByteArray("navigator.mediaDevices.getDisplayMedia({video: true}).then(() => done('granted'), e => done(e.name))")
                            << u"NotAllowedError"_s << QString();
    QTest::newRow("pointer lock")
        << QByteArray("document.onpointerlockerror = () => done('denied'); document.onpointerlockchange = () => done('granted');"
                      "document.body.requestPointerLock()")
        << u"denied"_s << u"已拒绝此网页锁定鼠标指针的请求"_s;
}

void TestHostilePages::permissionRequestsAreRefusedAtOnce()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, answer);
    QFETCH(QString, said);
    ShownWindows shown;
    QVERIFY(start("<button id=\"ask\">请求</button><script>"
                  "const done = a => { window.answer = a; };"
                  "document.getElementById('ask').onclick = () => { " + request + "; };</script>"));
    clickElement(u"ask"_s);
    // Answered, not left waiting: a page that waited would never go on.
    QTRY_COMPARE(m_session->evaluate(u"window.answer"_s).toString(), answer);
    if (!said.isEmpty())
        QTRY_COMPARE(statusText(), said);
    shown.verifyNone();
}

void TestHostilePages::windowsAScriptOpensGetNull()
{
    ShownWindows shown;
    m_session = std::make_unique<PortalSession>(portalPage(
        "<script>window.refused = 0;"
        "if (!sessionStorage.flooded) {"
        "  sessionStorage.flooded = 'yes';"
        "  for (let i = 0; i < 1000; ++i) if (window.open('/popup.html?' + i, i % 2 ? '_blank' : 'named') === null) ++window.refused;"
        "}</script>"));
    m_session->server().setRoute(u"/popup.html"_s, "text/html", "<p>pop</p>");
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QCOMPARE(m_session->evaluate(u"window.refused"_s).toInt(), 1000);

    // The flood leaves nothing behind: Reload shows the page anew at once, this time without one.
    m_session->evaluate(u"document.title = 'flooded'"_s);
    QTRY_COMPARE(page()->title(), u"flooded"_s);
    QSignalSpy loads(page(), &QWebEnginePage::loadFinished);
    clickToolbar(2);
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty() && page()->title() != u"flooded"_s, 10000);
    QCOMPARE(loads.constFirst().constFirst().toBool(), true);
    QCOMPARE(m_session->evaluate(u"sessionStorage.flooded"_s).toString(), u"yes"_s);
    QCOMPARE(m_session->server().requests().filter(u"/popup.html"_s), QStringList());
    QVERIFY(m_session->control()->findChildren<NewBrowserWindow*>().isEmpty());
    shown.verifyNone();
}

void TestHostilePages::neverEndingPageLeavesBackReloadAndClose()
{
    NeverEndingServer slow;
    QVERIFY(start("<a id=\"slow\" href=\"" + slow.url().toEncoded() + "\">慢页</a>"));
    const QUrl startUrl = page()->url();

    clickElement(u"slow"_s);
    QTRY_COMPARE_WITH_TIMEOUT(page()->url(), slow.url(), 20000);
    QTRY_VERIFY(!m_session->elementCentre(u"slow"_s).isNull());
    QCOMPARE(slow.connections, 1);

    clickToolbar(0);
    QTRY_COMPARE_WITH_TIMEOUT(page()->url(), startUrl, 20000);
    QTRY_VERIFY(!m_session->elementCentre(u"slow"_s).isNull());
    clickElement(u"slow"_s);
    QTRY_COMPARE_WITH_TIMEOUT(slow.connections, 2, 20000);
    QTRY_COMPARE(page()->url(), slow.url());
    clickToolbar(2);
    QTRY_COMPARE_WITH_TIMEOUT(slow.connections, 3, 20000);

    QVERIFY(closeEndsTheProgram());
}

void TestHostilePages::busyPageStillTakesKeysAndTheToolbar_data()
{
    QTest::addColumn<QByteArray>("work");
    QTest::newRow("endless loop") << QByteArray("for (;;) {}");
    QTest::newRow("endless alerts") << QByteArray("for (;;) alert('x');");
    QTest::newRow("endless questions") << QByteArray("for (;;) { confirm('x'); prompt('y'); }");
}

void TestHostilePages::busyPageStillTakesKeysAndTheToolbar()
{
    QFETCH(QByteArray, work);
    ShownWindows shown;
    QVERIFY(start("<button id=\"spin\" onclick=\"document.title = 'spinning'; setTimeout(() => { " + work
                  + " })\">忙</button>"));
    clickElement(u"spin"_s);
    QTRY_COMPARE(page()->title(), u"spinning"_s);
    // A key pressed over the page still reaches the frame: Caps Lock turns its pane.
    const CMFCStatusBar& status = m_session->frame()->statusBar();
    const bool capsLit = status.IsPaneEnabled(1);
    XTestInput::keyClick(XK_Caps_Lock);
    QTRY_COMPARE(status.IsPaneEnabled(1), !capsLit);
    // The frame still takes the user's click on Reload, and the close.
    const qsizetype before = requestsFor(u"/?re=app&ver=1.0"_s);
    clickToolbar(2);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(u"/?re=app&ver=1.0"_s) > before, 30000);
    shown.verifyNone();
    QVERIFY(closeEndsTheProgram());
}

void TestHostilePages::busyPageIsLeftForThePageAskedFor_data()
{
    QTest::addColumn<QByteArray>("work");
    QTest::addColumn<int>("button"); // the toolbar's Back (0) or Reload (2)
    QTest::newRow("endless loop, Reload") << QByteArray("for (;;) {}") << 2;
    QTest::newRow("endless alerts, Reload") << QByteArray("for (;;) alert('x');") << 2;
    QTest::newRow("endless loop, Back") << QByteArray("for (;;) {}") << 0;
}

void TestHostilePages::busyPageIsLeftForThePageAskedFor()
{
    QFETCH(QByteArray, work);
    QFETCH(int, button);
    m_session = std::make_unique<PortalSession>(portalPage("<a id=\"busy\" href=\"/busy.html\">忙碌的网页</a>"));
    m_session->server().setRoute(u"/busy.html"_s, "text/html; charset=utf-8",
                                 portalPage("<title>busy</title><button id=\"spin\" onclick=\"document.title = 'spinning';"
                                            "setTimeout(() => { " + work + " })\">忙</button>"));
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    clickElement(u"busy"_s);
    QTRY_COMPARE_WITH_TIMEOUT(page()->title(), u"busy"_s, 20000);
    QTRY_VERIFY(!m_session->elementCentre(u"spin"_s).isNull());
    clickElement(u"spin"_s);
    QTRY_COMPARE(page()->title(), u"spinning"_s);

    // The user's click on the page goes unanswered, and the status bar says so.
    XTestInput::click(m_session->renderWidget()->mapToGlobal(QPoint(200, 300)));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(), u"此网页没有响应。点击“重新加载”或“后退”可结束它。"_s, 10000);

    clickToolbar(button);
    const QString shown = button == 0 ? u"busy"_s : u"spin"_s;
    const QUrl expected = button == 0 ? url(u"/?re=app&ver=1.0"_s) : url(u"/busy.html"_s);
    QTRY_VERIFY_WITH_TIMEOUT(page()->url() == expected && page()->title() != u"spinning"_s
                                 && !m_session->elementCentre(shown).isNull(),
                             15000);
    QVERIFY(closeEndsTheProgram());
}

QTEST_MAIN(TestHostilePages)
#include "tst_hostilepages.moc"
