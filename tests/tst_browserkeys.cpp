// The browser's own keys on a real page, typed through the X server after the frame's
// accelerators have had their turn: reload, history, stop, zoom (kept for the next start), the
// Find box, and closing a window the page opened. A key the frame's table holds still wins, and
// the keys the browser does not take stay the page's.
#include "AcceleratorTable.h"
#include "AfxWin.h"
#include "BrowserProfile.h"
#include "CommandIds.h"
#include "FrameWnd.h"
#include "MFCStatusBar.h"
#include "MainFrame.h"
#include "NewBrowserWindow.h"
#include "PageKeyLog.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "TavelinApp.h"
#include "VirtualKeyCodes.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

// The word film stands here in three spellings, once in each paragraph: a search that ignores case
// has three matches, while "Film" with case matched has only the one in paragraph two. The find
// tests name these counts, so text added here must not contain film or 影片 again. init() puts the
// address of the held-open server in place of %SLOW%.
const QByteArray startPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>start</title>
<style>body{margin:0} p,a,input{display:block;font-size:28px;margin:20px}</style></head><body>
<p id="one">影片 film one</p><p id="two">影片 Film two</p><p id="three">影片 FILM three</p>
<input id="field">
<a id="next" href="/next.html">下一页</a>
<a id="window" href="/next.html" target="_blank">新窗口</a>
<a id="slow" href="%SLOW%">慢页</a>
)html" + QByteArray(kPageKeyLog) + "</body></html>";

// The title is what the tests wait for after a navigation, so it has to differ from the start
// page's. The paragraph gives a click something to land on.
const QByteArray nextPage = "<!doctype html><meta charset=\"utf-8\"><title>next</title><p id=\"text\">下一页的文字</p>";

using Keys = QList<unsigned long>;

// Answers every request with the start of a page and never ends it; counts the connections the
// browser has dropped.
class HeldOpenServer : public QObject {
public:
    // No port is given, so the system picks a free one and url() has to ask for it. One
    // newConnection signal can stand for several waiting sockets, hence the loop until none is
    // left.
    HeldOpenServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                // The server never closes a connection itself, so while it lives a disconnect
                // means that the browser let go.
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++dropped; });
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    // With neither a Content-Length nor chunks, an HTTP/1.1 body ends only when
                    // the connection closes. As it stays open, the page keeps loading although its
                    // link can already be parsed and shown.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<!doctype html><body style=\"margin:0\">"
                                  "<a id=\"held\" href=\"/later.html\" style=\"display:block;font-size:28px;margin:20px\">"
                                  "still coming</a>");
                });
            }
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/slow"_s.arg(m_server.serverPort())); }
    int connections = 0;
    int dropped = 0;

private:
    QTcpServer m_server;
};

// The Find box that shows, if one does.
QDialog* findBox()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        // A box that has been closed but not yet deleted is still a top-level widget, so
        // visibility is asked for as well as the title. A null result thus means that no Find box
        // shows, not that none exists.
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible() && dialog->windowTitle() == u"查找"_s)
            return dialog;
    }
    return nullptr;
}

} // namespace

// Each test, and each row of a data-driven one, gets a fresh session from init(). Keys go through
// the X server to whichever window has the keyboard, so a test waits for the right window to be
// active before it types, and waits for an effect with the QTRY macros because the browser works
// asynchronously.
class TestBrowserKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reloadKeys_data();
    void reloadKeys();
    void historyKeys();
    void escapeStopsALoadAndIsOtherwiseThePages();
    void zoomKeys_data();
    void zoomKeys();
    void storedZoomIsTakenAtStart_data();
    void storedZoomIsTakenAtStart();
    void keyOfTheFramesTableWins();
    void keysTheBrowserDoesNotTakeStayThePages();
    void findWalksTheMatches();
    void findSaysWhatItDoesNotFind_data();
    void findSaysWhatItDoesNotFind();
    void windowThePageOpenedTakesTheKeys();

private:
    void start();
    QWebEnginePage* page() const { return m_session->control()->page(); }
    QString statusText() const { return m_session->frame()->statusBar().GetPaneText(0); }
    // The keys the page saw pressed, but for the modifiers themselves.
    QStringList keysSeen() const
    {
        // The names are compared by their ending because the log puts held modifiers in front of a
        // key, as in "Ctrl+w". A modifier pressed while another is down would otherwise slip
        // through the filter.
        QStringList keys = m_session->evaluate(u"window.keys"_s).toStringList();
        keys.removeIf([](const QString& key) { return key.endsWith(u"Control"_s) || key.endsWith(u"Shift"_s) || key.endsWith(u"Alt"_s); });
        return keys;
    }
    // The whole request line must match, query included. The count covers what the server has
    // logged so far, so callers take it before an action and compare it with the count afterwards.
    qsizetype requestsFor(const QString& path) const { return m_session->server().requests().count(u"GET "_s + path); }
    // The page's zoom as the page sees it, in percent of its size at 100 %.
    int zoomOnPage(QWebEnginePage* of = nullptr) const
    {
        // The zoom multiplies the page's devicePixelRatio: at 110 % it is 1.1 on a screen of
        // density 1. Rounding is needed because 1.1 * 100 is not exactly 110 in floating point. On
        // a denser screen the result would contain the density too.
        return m_session->evaluate(u"Math.round(window.devicePixelRatio * 100)"_s, of).toInt();
    }
    // Clicks the page's element, which takes the keyboard with the click.
    void click(const QString& id, QWebEnginePage* on = nullptr) const
    {
        // A null centre is recorded as a failure and returns before any click is sent.
        const QPoint centre = m_session->elementCentre(id, on);
        QVERIFY2(!centre.isNull(), qPrintable(id));
        XTestInput::click(centre);
    }
    void type(const QString& ascii) const
    {
        // For printable Latin-1 characters the X keysym has the same number as the character, so
        // 'a' (0x61) is XK_a. Chinese text has no such match, which is why the find test sends it
        // as input method events.
        for (const QChar c : ascii)
            XTestInput::keyClick(c.unicode());
    }

    // This server lives as long as the test object, unlike the session, so its counts add up over
    // the whole run. Only one test opens the slow page, and so it can expect exactly 1; another
    // that does so would have to compare with the counts before it.
    HeldOpenServer m_slow;
    std::unique_ptr<PortalSession> m_session;
};

// The session is only built here, not started, so that a test can still write to the settings
// store first. The replacement works on a copy, which leaves startPage with its placeholder for
// the next test.
void TestBrowserKeys::init()
{
    QByteArray page = startPage;
    m_session = std::make_unique<PortalSession>(page.replace("%SLOW%", m_slow.url().toEncoded()));
    m_session->server().setRoute(u"/next.html"_s, "text/html; charset=utf-8", nextPage);
}

void TestBrowserKeys::cleanup() { m_session.reset(); }

// Waiting for the load is not enough: until the main window is active, keys sent through the X
// server would go elsewhere.
void TestBrowserKeys::start()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTRY_VERIFY(m_session->frame()->GetSafeHwnd()->isActiveWindow());
}

void TestBrowserKeys::reloadKeys_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("fromTheServer"); // the cache bypassed: the request says no-cache
    QTest::newRow("F5") << Keys{XK_F5} << false;
    QTest::newRow("Ctrl+R") << Keys{XK_Control_L, XK_r} << false;
    QTest::newRow("Ctrl+F5") << Keys{XK_Control_L, XK_F5} << true;
    QTest::newRow("Shift+F5") << Keys{XK_Shift_L, XK_F5} << true;
}

void TestBrowserKeys::reloadKeys()
{
    QFETCH(Keys, keys);
    QFETCH(bool, fromTheServer);
    start();
    // The script's title lasts only as long as this document. When the title reads "start" again,
    // the page has really been loaded anew, not merely requested.
    m_session->evaluate(u"document.title = 'before'"_s);
    QTRY_COMPARE(page()->title(), u"before"_s);
    const qsizetype before = requestsFor(u"/?re=app&ver=1.0"_s);

    XTestInput::keyChord(keys);
    QTRY_COMPARE(requestsFor(u"/?re=app&ver=1.0"_s), before + 1);
    QTRY_COMPARE(page()->title(), u"start"_s);
    const QByteArray header = m_session->server().requestHeaders().constLast().toLower();
    QCOMPARE(header.contains("pragma: no-cache"), fromTheServer);
    QVERIFY(keysSeen().isEmpty());
}

void TestBrowserKeys::historyKeys()
{
    start();
    const QUrl first = page()->url();
    // With nothing behind, Alt+Left does nothing, and the page does not see it either.
    XTestInput::keyChord({XK_Alt_L, XK_Left});
    click(u"next"_s);
    // This navigation also gives the history its first entry to go back to, which the next
    // Alt+Left needs.
    QTRY_COMPARE(page()->title(), u"next"_s);
    const QUrl second = page()->url();

    XTestInput::keyChord({XK_Alt_L, XK_Left});
    QTRY_COMPARE(page()->url(), first);
    QTRY_COMPARE(page()->title(), u"start"_s);
    QVERIFY(keysSeen().isEmpty());
    XTestInput::keyChord({XK_Alt_L, XK_Right});
    QTRY_COMPARE(page()->url(), second);
    QTRY_COMPARE(page()->title(), u"next"_s);
}

void TestBrowserKeys::escapeStopsALoadAndIsOtherwiseThePages()
{
    start();
    // Nothing is loading at this point, so Escape has nothing to stop and goes on to the page.
    XTestInput::keyClick(XK_Escape);
    QTRY_COMPARE(keysSeen(), QStringList{u"Escape"_s});

    click(u"slow"_s);
    QTRY_COMPARE(m_slow.connections, 1);
    QTRY_VERIFY(page()->isLoading());
    // While it loads, the status bar names the page being opened, but while the pointer rests
    // on a link.
    const QString loading = u"正在打开网页 "_s + m_slow.url().toString() + u"..."_s;
    QTRY_COMPARE(statusText(), loading);
    QPoint link;
    // The link can be found only once the first piece of the slow page has been parsed, so the
    // lookup itself is repeated until it gives a point, which is kept for the pointer moves below.
    QTRY_VERIFY(!(link = m_session->elementCentre(u"held"_s)).isNull());
    XTestInput::moveTo(link);
    QTRY_COMPARE(statusText(), m_slow.url().resolved(QUrl(u"/later.html"_s)).toString());
    XTestInput::moveTo(link + QPoint(0, 200));
    QTRY_COMPARE(statusText(), loading);
    XTestInput::keyClick(XK_Escape);
    // The dropped connection shows that Escape ended the transfer itself, not just the loading
    // message.
    QTRY_COMPARE(m_slow.dropped, 1);
    QTRY_VERIFY(!page()->isLoading());
}

void TestBrowserKeys::zoomKeys_data()
{
    QTest::addColumn<QList<Keys>>("presses");
    QTest::addColumn<int>("wheel"); // notches turned with Ctrl held, after the presses
    QTest::addColumn<int>("zoom");
    const Keys in{XK_Control_L, XK_equal};
    QTest::newRow("Ctrl+=") << QList<Keys>{in} << 0 << 110;
    // On a US layout plus is Shift with the equals key, so the chord arrives with an extra
    // modifier and must still zoom in.
    QTest::newRow("Ctrl+plus") << QList<Keys>{{XK_Control_L, XK_Shift_L, XK_equal}} << 0 << 110;
    QTest::newRow("keypad plus") << QList<Keys>{{XK_Control_L, XK_KP_Add}} << 0 << 110;
    QTest::newRow("Ctrl+minus") << QList<Keys>{{XK_Control_L, XK_minus}} << 0 << 90;
    QTest::newRow("keypad minus") << QList<Keys>{{XK_Control_L, XK_KP_Subtract}} << 0 << 90;
    // The steps are not even: three presses go 110, 125, 150, not 110, 120, 130.
    QTest::newRow("steps") << QList<Keys>{in, in, in} << 0 << 150;
    QTest::newRow("Ctrl+0") << QList<Keys>{in, in, {XK_Control_L, XK_0}} << 0 << 100;
    QTest::newRow("Ctrl+wheel away") << QList<Keys>{} << 1 << 110;
    // A negative count turns the wheel towards the user: two notches go from 100 to 90 and then
    // 80.
    QTest::newRow("Ctrl+wheel back, twice") << QList<Keys>{} << -2 << 80;
}

void TestBrowserKeys::zoomKeys()
{
    QFETCH(QList<Keys>, presses);
    QFETCH(int, wheel);
    QFETCH(int, zoom);
    start();
    for (const Keys& keys : presses)
        XTestInput::keyChord(keys);
    if (wheel) {
        // Control is held around the wheel turn, since without it the wheel would scroll. It has
        // to be released again, or the X server would add it to the keys that follow.
        XTestInput::keyDown(XK_Control_L);
        XTestInput::wheel(m_session->elementCentre(u"two"_s), wheel);
        XTestInput::keyUp(XK_Control_L);
    }

    QTRY_COMPARE(zoomOnPage(), zoom);
    QCOMPARE(statusText(), u"缩放 %1%"_s.arg(zoom));
    QCOMPARE(m_session->control()->zoomPercent(), zoom);
    // Kept in the store, beside the portal's host, for the next start.
    QCOMPARE(CSettingsStore::ReadValueAt(ProfileStore::kRoot + u"\\Settings"_s, u"PageZoom"_s, 0), zoom);
    // A page opened after keeps it.
    m_session->evaluate(u"location.href = '/next.html'"_s);
    QTRY_COMPARE(page()->title(), u"next"_s);
    QTRY_COMPARE(zoomOnPage(), zoom);
    QVERIFY(keysSeen().isEmpty());
}

void TestBrowserKeys::storedZoomIsTakenAtStart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("zoom");
    QTest::newRow("a step") << 125 << 125;
    QTest::newRow("the smallest") << 25 << 25;
    // A stored value that is not one of the steps is dropped, not rounded: 123 gives 100, although
    // 125 is close by.
    QTest::newRow("not a step") << 123 << 100;
    QTest::newRow("beyond the steps") << 1000 << 100;
    QTest::newRow("negative") << -1 << 100;
}

void TestBrowserKeys::storedZoomIsTakenAtStart()
{
    QFETCH(int, stored);
    QFETCH(int, zoom);
    // The value has to be in the store before the session starts, because that is when it is
    // taken. This test types no keys, so it does not wait for the window to be active.
    QVERIFY(CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Settings"_s, u"PageZoom"_s, stored));
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTRY_COMPARE(zoomOnPage(), zoom);
    QCOMPARE(m_session->control()->zoomPercent(), zoom);
}

void TestBrowserKeys::keyOfTheFramesTableWins()
{
    start();
    // As the Keyboard page of the Customize dialog assigns F5 to About.
    auto* frame = static_cast<CFrameWnd*>(m_session->frame());
    std::vector<ACCEL> table = frame->GetAccelerators();
    // Function keys have consecutive codes, so VK_F1 + 4 is F5 (0x70 + 4 = 0x74).
    table.push_back({FVIRTKEY, VK_F1 + 4, ID_APP_ABOUT});
    frame->SetAccelerators(table);
    const qsizetype before = requestsFor(u"/?re=app&ver=1.0"_s);

    // The box runs a loop of its own: it is looked at, and closed, from within that loop.
    QString shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before Escape is sent, so that a further tick cannot send a second one while
            // the box is still closing.
            closer.stop();
            shown = modal->windowTitle();
            XTestInput::keyClick(XK_Escape);
        }
    });
    closer.start(50);
    XTestInput::keyClick(XK_F5);
    QTRY_COMPARE(shown, u"关于 Quillora影视"_s);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // An unchanged count shows that F5 opened the box and did not reload the page as well.
    QCOMPARE(requestsFor(u"/?re=app&ver=1.0"_s), before);
}

void TestBrowserKeys::keysTheBrowserDoesNotTakeStayThePages()
{
    start();
    click(u"field"_s);
    type(u"abc"_s);
    XTestInput::keyClick(XK_BackSpace);
    XTestInput::keyClick(XK_Left);
    XTestInput::keyClick(XK_x);
    // Ctrl+W closes a window the page opened, never the main window.
    XTestInput::keyChord({XK_Control_L, XK_w});
    XTestInput::keyClick(XK_Escape);
    // "abc" loses its c to Backspace, Left puts the caret between a and b, and x goes in there:
    // "axb".
    QTRY_COMPARE(m_session->evaluate(u"document.getElementById('field').value"_s).toString(), u"axb"_s);
    QTRY_COMPARE(keysSeen(), QStringList({u"a"_s, u"b"_s, u"c"_s, u"Backspace"_s, u"ArrowLeft"_s, u"x"_s, u"Ctrl+w"_s,
                                          u"Escape"_s}));
    QVERIFY(m_session->frame()->GetSafeHwnd()->isVisible());
}

void TestBrowserKeys::findWalksTheMatches()
{
    start();
    XTestInput::keyChord({XK_Control_L, XK_f});
    QTRY_VERIFY(findBox() && findBox()->isActiveWindow());
    type(u"film"_s);
    // The search ignores case by default, so "film" matches film, Film and FILM.
    QTRY_COMPARE(statusText(), u"第 1 个，共 3 个匹配项"_s);
    XTestInput::keyClick(XK_F3);
    QTRY_COMPARE(statusText(), u"第 2 个，共 3 个匹配项"_s);
    XTestInput::keyClick(XK_Return);
    QTRY_COMPARE(statusText(), u"第 3 个，共 3 个匹配项"_s);
    // Round the end, and back.
    XTestInput::keyClick(XK_F3);
    QTRY_COMPARE(statusText(), u"第 1 个，共 3 个匹配项"_s);
    // Shift turns the direction round: from the first match back past the start to the third.
    XTestInput::keyChord({XK_Shift_L, XK_F3});
    QTRY_COMPARE(statusText(), u"第 3 个，共 3 个匹配项"_s);

    // Escape closes the box; the match it stood on is the page's selection.
    XTestInput::keyClick(XK_Escape);
    QTRY_VERIFY(!findBox());
    // The spelling in capitals tells the third match from the other two, and the next check
    // confirms its paragraph.
    QTRY_COMPARE(m_session->evaluate(u"getSelection().toString()"_s).toString(), u"FILM"_s);
    QCOMPARE(m_session->evaluate(u"getSelection().anchorNode.parentElement.id"_s).toString(), u"three"_s);
    // F3 with the box closed finds again what it held.
    XTestInput::keyClick(XK_F3);
    // The search goes on from the third match, which was left selected, and so comes round to the
    // first.
    QTRY_COMPARE(statusText(), u"第 1 个，共 3 个匹配项"_s);
    QVERIFY(keysSeen().isEmpty());
}

void TestBrowserKeys::findSaysWhatItDoesNotFind_data()
{
    QTest::addColumn<QString>("typed");    // by keys
    QTest::addColumn<QString>("composed"); // committed by an input method
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing like it") << u"zzz"_s << QString() << false << u"找不到“zzz”"_s;
    // Only the second paragraph has this spelling, so both the position and the total are 1.
    QTest::newRow("case matched") << u"Film"_s << QString() << true << u"第 1 个，共 1 个匹配项"_s;
    QTest::newRow("Chinese from an input method") << QString() << u"影片"_s << false << u"第 1 个，共 3 个匹配项"_s;
    QTest::newRow("Chinese not on the page") << QString() << u"电视剧"_s << false << u"找不到“电视剧”"_s;
}

void TestBrowserKeys::findSaysWhatItDoesNotFind()
{
    QFETCH(QString, typed);
    QFETCH(QString, composed);
    QFETCH(bool, matchCase);
    QFETCH(QString, said);
    start();
    XTestInput::keyChord({XK_Control_L, XK_f});
    QTRY_VERIFY(findBox() && findBox()->isActiveWindow());
    auto* field = findBox()->findChild<QLineEdit*>();
    QVERIFY(field);
    QTRY_VERIFY(field->hasFocus());
    if (matchCase) {
        const QList<QAbstractButton*> buttons = findBox()->findChildren<QAbstractButton*>();
        const auto box = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == u"区分大小写"_s; });
        QVERIFY(box != buttons.end());
        // Eight pixels from the left edge, at half height, lies near the start of the button. Its
        // centre could fall on empty space if the button is laid out wider than its label.
        XTestInput::click((*box)->mapToGlobal(QPoint(8, (*box)->height() / 2)));
        QTRY_VERIFY((*box)->isChecked());
        // The click on the option may have taken the keyboard from the field, and typed keys go to
        // whatever has it.
        XTestInput::click(field->mapToGlobal(field->rect().center()));
        QTRY_VERIFY(field->hasFocus());
    }
    type(typed);
    if (!composed.isEmpty()) {
        // What an input method sends once the user has chosen the characters.
        QInputMethodEvent preedit(u"yingpian"_s, {});
        // The composition text is only shown while the user is choosing and is not part of the
        // field's text; the commit below replaces it. Its spelling therefore has no effect on what
        // is searched for, and both Chinese rows can share it.
        QApplication::sendEvent(field, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QApplication::sendEvent(field, &commit);
    }
    QTRY_COMPARE(statusText(), said);
}

void TestBrowserKeys::windowThePageOpenedTakesTheKeys()
{
    start();
    click(u"window"_s);
    QTRY_COMPARE(m_session->control()->findChildren<NewBrowserWindow*>().size(), 1);
    NewBrowserWindow* window = m_session->control()->findChildren<NewBrowserWindow*>().constFirst();
    QTRY_VERIFY(window->isActiveWindow());
    QTRY_COMPARE(window->page()->title(), u"next"_s);
    // The click gives the keyboard to the page in the new window, where the keys below are meant
    // to arrive.
    click(u"text"_s, window->page());

    // Taken after the new window has loaded, so that its own first request is already in the count
    // and only the reload adds to it.
    const qsizetype before = requestsFor(u"/next.html"_s);
    XTestInput::keyClick(XK_F5);
    QTRY_COMPARE(requestsFor(u"/next.html"_s), before + 1);
    XTestInput::keyChord({XK_Control_L, XK_equal});
    QTRY_COMPARE(zoomOnPage(window->page()), 110);
    // The zoom changes in the window that has the keyboard; the main window's page stays as it
    // was.
    QCOMPARE(zoomOnPage(), 100);

    XTestInput::keyChord({XK_Control_L, XK_f});
    QTRY_VERIFY(findBox() && findBox()->isActiveWindow());
    // The box belongs to the window it was called from. Its message still appears in the main
    // frame's status bar, which is where statusText() reads.
    QCOMPARE(findBox()->parentWidget(), window);
    type(u"zzz"_s);
    QTRY_COMPARE(statusText(), u"找不到“zzz”"_s);
    XTestInput::keyClick(XK_Escape);
    QTRY_VERIFY(!findBox());

    // Closing the box has to give this window the keyboard back first. Sent to the main window,
    // Ctrl+W would go to its page and close nothing.
    QTRY_VERIFY(window->isActiveWindow());
    // A QPointer becomes null when its object is destroyed, so the wait below is for the window to
    // be deleted, not merely hidden. The plain pointer must not be used after that.
    const QPointer<NewBrowserWindow> opened(window);
    XTestInput::keyChord({XK_Control_L, XK_w});
    QTRY_VERIFY(!opened);
    QVERIFY(m_session->frame()->GetSafeHwnd()->isVisible());
}

QTEST_MAIN(TestBrowserKeys)
#include "tst_browserkeys.moc"
