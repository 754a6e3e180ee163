// A film on the portal keeps the screen on while it plays, in the window and in full screen,
// and lets it go when it stops: the desktop's screen saver or GNOME's session manager is asked
// on the session bus, and the test stands in for them. The film is one of the demo portal's clips, played by the
// user's click on the page's own button.
#include "FullScreenWindow.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "WindowManagerRequests.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QDBusConnection>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QWebEngineView>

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

// The player: the film, looping, and one button that plays and stops it; with fullScreen the
// first play takes the player to full screen, as a portal's player does.
QByteArray playerPage(bool fullScreen)
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><style>"
           "body{margin:0} #player{background:#000} #toggle{display:block;font-size:32px;margin:16px;padding:8px}"
           "</style></head><body><div id=\"player\">"
           "<video id=\"film\" src=\"/film.webm\" width=\"320\" height=\"180\" loop></video>"
           "<button id=\"toggle\">播放</button></div><script>"
           "const film = document.getElementById('film');"
           "document.getElementById('toggle').onclick = () => {"
           "  if (!film.paused) { film.pause(); return; }"
           "  film.play();"
           + QByteArray(fullScreen ? "  if (!document.fullscreenElement) document.getElementById('player').requestFullscreen();" : "")
           + "};</script></body></html>";
}

} // namespace

class TestFilm : public QObject {
    Q_OBJECT
private slots:
    void screenStaysOnWhileAFilmPlays_data();
    void screenStaysOnWhileAFilmPlays();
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
    ScreenSaver screenSaver;
    SessionManager sessionManager;
    DesktopService& desktop = gnome ? static_cast<DesktopService&>(sessionManager) : screenSaver;
    QVERIFY(desktop.publish());
    QFile film(QStringLiteral(TAVELIN_DEMO_SITE "/media/wugang.webm"));
    QVERIFY(film.open(QIODevice::ReadOnly));
    PortalSession session(playerPage(fullScreen));
    session.server().setRoute(u"/film.webm"_s, "video/webm", film.readAll());
    QVERIFY(session.start());
    session.waitForLoad();
    QVERIFY(desktop.held.isEmpty());
    QWebEnginePage* page = session.control()->page();

    XTestInput::click(session.elementCentre(u"toggle"_s));
    // Frames shown, which go on counting as the film loops.
    const auto frames = [&] { return session.evaluate(u"film.getVideoPlaybackQuality().totalVideoFrames"_s).toInt(); };
    QTRY_VERIFY(frames() > 12);
    if (fullScreen) {
        QTRY_COMPARE(session.evaluate(u"document.fullscreenElement && document.fullscreenElement.id"_s).toString(), u"player"_s);
        auto* window = dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(page)->window());
        QVERIFY(window);
        QTRY_VERIFY(window->isFullScreen());
    }
    // Held while the film plays on, whatever window shows it.
    QTRY_VERIFY(!desktop.held.isEmpty());
    const int shown = frames();
    QTRY_VERIFY(frames() > shown + 24);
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

QTEST_MAIN(TestFilm)
#include "tst_film.moc"
