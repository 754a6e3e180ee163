// A film on the portal, played by the user's click on the player's own buttons. It keeps the
// screen on while it plays where it can be seen, in the window and in full screen, and lets it
// go when it stops: the desktop's screen saver or GNOME's session manager is asked on the session
// bus, where the test stands in for them. In full screen it fills the screen from the moment the
// page hears of it, each time, on a busy computer too. The film is the tests' own 720p one, on a
// display of 1920x1080.
#include "FullScreenWindow.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "WebBrowserControl.h"
#include "WindowManagerRequests.h"
#include "XTestInput.h"
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWebEngineView>
#include <memory>
#include <X11/keysym.h>
#include <sched.h>

using namespace Qt::StringLiterals;

namespace {

// The inhibitions a desktop's service holds, which it takes and lets go on the session bus.
class DesktopService : public QObject {
public:
    DesktopService(const QString& name, const QString& path)
        : m_name(name)
        , m_path(path)
    {
    }
    ~DesktopService() override
    {
        QDBusConnection::sessionBus().unregisterService(m_name);
        QDBusConnection::sessionBus().unregisterObject(m_path);
    }
    bool publish()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.registerObject(m_path, this, QDBusConnection::ExportAllSlots) && bus.registerService(m_name);
    }
    QSet<uint> held;

protected:
    uint take()
    {
        held.insert(++m_last);
        return m_last;
    }

private:
    QString m_name;
    QString m_path;
    uint m_last = 0;
};

// The freedesktop screen saver, as KDE Plasma and Xfce run it.
class ScreenSaver : public DesktopService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    ScreenSaver()
        : DesktopService(u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s)
    {
    }
public slots:
    uint Inhibit(const QString&, const QString&) { return take(); }
    void UnInhibit(uint cookie) { held.remove(cookie); }
};

// GNOME's session manager.
class SessionManager : public DesktopService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    SessionManager()
        : DesktopService(u"org.gnome.SessionManager"_s, u"/org/gnome/SessionManager"_s)
    {
    }
public slots:
    uint Inhibit(const QString&, uint, const QString&, uint) { return take(); }
    void Uninhibit(uint cookie) { held.remove(cookie); }
};

// The player, as a portal's: the film, looping, a button that plays and stops it and one that
// takes the player to full screen. The page notes its viewport as it hears of full screen.
const QByteArray kPlayerPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><style>"
    "body{margin:0} #player{background:#000} button{display:block;font-size:32px;margin:16px;padding:8px}"
    "</style></head><body><div id=\"player\">"
    "<video id=\"film\" src=\"/film.webm\" width=\"640\" height=\"360\" loop></video>"
    "<button id=\"toggle\">播放</button><button id=\"full\">全屏</button></div><script>"
    "const film = document.getElementById('film');"
    "document.getElementById('toggle').onclick = () => film.paused ? film.play() : film.pause();"
    "document.getElementById('full').onclick = () => document.getElementById('player').requestFullscreen();"
    "document.onfullscreenchange = () => {"
    "  window.sizeAtChange = document.fullscreenElement ? innerWidth + 'x' + innerHeight : '';"
    "};</script></body></html>";

// A computer of two cores, each kept busy by another program: this process and all it starts
// from now on (the engine's threads and processes) run on two of the machine's cores, beside two
// busy loops.
class BusyComputer {
public:
    BusyComputer()
    {
        sched_getaffinity(0, sizeof m_before, &m_before);
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        }
        sched_setaffinity(0, sizeof two, &two);
        for (auto& loop : m_loops)
            loop.start(u"sh"_s, {u"-c"_s, u"while :; do :; done"_s});
    }
    ~BusyComputer()
    {
        for (auto& loop : m_loops) {
            loop.kill();
            loop.waitForFinished();
        }
        sched_setaffinity(0, sizeof m_before, &m_before);
    }
    BusyComputer(const BusyComputer&) = delete;
    BusyComputer& operator=(const BusyComputer&) = delete;

private:
    cpu_set_t m_before;
    QProcess m_loops[2];
};

// The portal with the player, started, its film served.
bool startPlayer(PortalSession& session)
{
    QFile film(QStringLiteral(TAVELIN_TEST_MEDIA "/film-720p.webm"));
    if (!film.open(QIODevice::ReadOnly))
        return false;
    session.server().setRoute(u"/film.webm"_s, "video/webm", film.readAll());
    if (!session.start())
        return false;
    session.waitForLoad();
    return !QTest::currentTestFailed();
}

// Frames shown, which go on counting as the film loops.
int framesShown(const PortalSession& session)
{
    return session.evaluate(u"film.getVideoPlaybackQuality().totalVideoFrames"_s).toInt();
}

} // namespace

class TestFilm : public QObject {
    Q_OBJECT
private slots:
    void screenStaysOnWhileAFilmPlays_data();
    void screenStaysOnWhileAFilmPlays();
    void fullScreenFillsTheScreenOnABusyComputer();
};

void TestFilm::screenStaysOnWhileAFilmPlays_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("gnome");
    QTest::newRow("in the window") << false << false;
    QTest::newRow("full screen") << true << false;
    QTest::newRow("GNOME, in the window") << false << true;
}

void TestFilm::screenStaysOnWhileAFilmPlays()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, gnome);
    const std::unique_ptr<DesktopService> service =
        gnome ? std::unique_ptr<DesktopService>(std::make_unique<SessionManager>()) : std::make_unique<ScreenSaver>();
    DesktopService& desktop = *service;
    QVERIFY(desktop.publish());
    PortalSession session(kPlayerPage);
    QVERIFY(startPlayer(session));
    QVERIFY(desktop.held.isEmpty());
    QWebEnginePage* page = session.control()->page();

    XTestInput::click(session.elementCentre(u"toggle"_s));
    QTRY_VERIFY(framesShown(session) > 12);
    if (fullScreen) {
        XTestInput::click(session.elementCentre(u"full"_s));
        QTRY_COMPARE(session.evaluate(u"document.fullscreenElement && document.fullscreenElement.id"_s).toString(), u"player"_s);
        auto* window = dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(page)->window());
        QVERIFY(window);
        QTRY_VERIFY(window->isFullScreen());
    }
    // Held while the film plays on, whatever window shows it.
    QTRY_VERIFY(!desktop.held.isEmpty());
    const int shown = framesShown(session);
    QTRY_VERIFY(framesShown(session) > shown + 24);
    QVERIFY(!desktop.held.isEmpty());

    // Not while the window is minimised, where nobody sees the film.
    if (!fullScreen) {
        const WId frame = session.frame()->GetSafeHwnd()->winId();
        WindowManagerRequests::minimise(frame);
        QTRY_COMPARE(session.evaluate(u"document.visibilityState"_s).toString(), u"hidden"_s);
        QTRY_VERIFY(desktop.held.isEmpty());
        WindowManagerRequests::activate(frame);
        QTRY_COMPARE(session.evaluate(u"document.visibilityState"_s).toString(), u"visible"_s);
        QTRY_VERIFY(!desktop.held.isEmpty());
    }
    XTestInput::click(session.elementCentre(u"toggle"_s, page));
    QTRY_VERIFY(session.evaluate(u"film.paused"_s).toBool());
    QTRY_VERIFY(desktop.held.isEmpty());
}

void TestFilm::fullScreenFillsTheScreenOnABusyComputer()
{
    BusyComputer busy;
    PortalSession session(kPlayerPage);
    QVERIFY(startPlayer(session));
    QWebEnginePage* page = session.control()->page();
    XTestInput::click(session.elementCentre(u"toggle"_s));
    QTRY_VERIFY(framesShown(session) > 12);

    const QSize screen = session.frame()->GetSafeHwnd()->screen()->size();
    const QString screenSize = u"%1x%2"_s.arg(screen.width()).arg(screen.height());
    for (int round = 1; round <= 5; ++round) {
        XTestInput::click(session.elementCentre(u"full"_s));
        QTRY_COMPARE(session.evaluate(u"document.fullscreenElement && document.fullscreenElement.id"_s).toString(), u"player"_s);
        // Laid out on the whole screen from the moment the page hears of full screen, not at the
        // size it had in the window.
        QTRY_VERIFY2(!session.evaluate(u"window.sizeAtChange"_s).toString().isEmpty(), qPrintable(QString::number(round)));
        QCOMPARE(session.evaluate(u"window.sizeAtChange"_s).toString(), screenSize);
        auto* window = dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(page)->window());
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
        const int shown = framesShown(session);
        QTRY_VERIFY(framesShown(session) > shown + 15);

        XTestInput::keyClick(XK_Escape);
        QTRY_COMPARE(session.evaluate(u"document.fullscreenElement === null"_s).toBool(), true);
        QTRY_COMPARE(QWebEngineView::forPage(page), static_cast<QWebEngineView*>(session.control()));
        QTRY_VERIFY(session.control()->isVisible());
        QCOMPARE(session.control()->window(), session.frame()->GetSafeHwnd());
    }
}

QTEST_MAIN(TestFilm)
#include "tst_film.moc"
