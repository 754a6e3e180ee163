// A film on the portal keeps the screen on while it plays, in the window and in full screen,
// and lets it go when it stops: the engine asks the desktop's screen saver on the session bus,
// which the test stands in for. The film is one of the demo portal's clips, played by the
// user's click on the page's own button.
#include "FullScreenWindow.h"
#include "PortalSession.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QDBusConnection>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// The desktop's screen saver as the engine sees it: the inhibitions it holds.
class ScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool publish()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.registerObject(u"/org/freedesktop/ScreenSaver"_s, this, QDBusConnection::ExportAllSlots)
            && bus.registerService(u"org.freedesktop.ScreenSaver"_s);
    }
    ~ScreenSaver() override
    {
        QDBusConnection::sessionBus().unregisterService(u"org.freedesktop.ScreenSaver"_s);
        QDBusConnection::sessionBus().unregisterObject(u"/org/freedesktop/ScreenSaver"_s);
    }
    QSet<uint> held;

public slots:
    uint Inhibit(const QString&, const QString&)
    {
        held.insert(++m_last);
        return m_last;
    }
    void UnInhibit(uint cookie) { held.remove(cookie); }

private:
    uint m_last = 0;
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
    QTest::newRow("in the window") << false;
    QTest::newRow("full screen") << true;
}

void TestFilm::screenStaysOnWhileAFilmPlays()
{
    QFETCH(bool, fullScreen);
    ScreenSaver screenSaver;
    QVERIFY(screenSaver.publish());
    QFile film(QStringLiteral(TAVELIN_DEMO_SITE "/media/wugang.webm"));
    QVERIFY(film.open(QIODevice::ReadOnly));
    PortalSession session(playerPage(fullScreen));
    session.server().setRoute(u"/film.webm"_s, "video/webm", film.readAll());
    QVERIFY(session.start());
    session.waitForLoad();
    QVERIFY(screenSaver.held.isEmpty());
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
    QTRY_COMPARE(screenSaver.held.size(), 1);
    const int shown = frames();
    QTRY_VERIFY(frames() > shown + 24);
    QCOMPARE(screenSaver.held.size(), 1);

    XTestInput::click(session.elementCentre(u"toggle"_s, page));
    QTRY_VERIFY(session.evaluate(u"film.paused"_s).toBool());
    QTRY_VERIFY(screenSaver.held.isEmpty());
}

QTEST_MAIN(TestFilm)
#include "tst_film.moc"
