// A page whose renderer process dies is shown again; one that keeps ending its renderer is given
// up after a few tries, with a status text, until the user's Reload. The renderer is killed for
// real; the Reload button is clicked through the X server.
#include "CrashedPageReloader.h"
#include "MFCStatusBar.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalPage = "<!doctype html><html><body><p>片库</p></body></html>";
const QString startRequest = u"GET /?re=app&ver=1.0"_s;

} // namespace

class TestCrashedRenderer : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_session = std::make_unique<PortalSession>(portalPage);
        QVERIFY(m_session->start());
        m_session->waitForLoad();
    }
    void cleanup() { m_session.reset(); }
    void killedRendererIsReplacedAndThePageShownAgain();
    void rendererEndingOverAndOverIsGivenUpUntilReload();

private:
    // Kills the page's renderer and tells whether the start page was then asked for again.
    bool killTheRendererAndSeeAReload(int timeoutMs);
    qsizetype startPageRequests() const { return m_session->server().requests().count(startRequest); }

    std::unique_ptr<PortalSession> m_session;
};

bool TestCrashedRenderer::killTheRendererAndSeeAReload(int timeoutMs)
{
    QWebEnginePage* page = m_session->control()->page();
    const qint64 renderer = page->renderProcessPid();
    if (renderer <= 0 || ::kill(pid_t(renderer), SIGKILL) != 0)
        return false;
    const qsizetype before = startPageRequests();
    return QTest::qWaitFor([&] { return startPageRequests() > before; }, timeoutMs)
           && QTest::qWaitFor([&] { return page->renderProcessPid() > 0 && page->renderProcessPid() != renderer; });
}

void TestCrashedRenderer::killedRendererIsReplacedAndThePageShownAgain()
{
    CMainFrame* frame = m_session->frame();
    QVERIFY(killTheRendererAndSeeAReload(5000));
    // The page is there again, in the same window with its bars.
    QTRY_COMPARE_WITH_TIMEOUT(m_session->evaluate(u"document.body.innerText"_s).toString(), u"片库"_s, 30000);
    QVERIFY(frame->IsWindowVisible());
    QVERIFY(frame->toolBar().IsVisible());
    QVERIFY(frame->statusBar().IsVisible());
}

void TestCrashedRenderer::rendererEndingOverAndOverIsGivenUpUntilReload()
{
    // Three reloads within the minute, each after a longer pause...
    for (int i = 0; i < CrashedPageReloader::kMaxReloads; ++i)
        QVERIFY2(killTheRendererAndSeeAReload(5000 + i * CrashedPageReloader::kPauseStepMs), qPrintable(QString::number(i)));
    // ...then no more: the page stays stopped and the status bar says why.
    QVERIFY(!killTheRendererAndSeeAReload(CrashedPageReloader::kMaxReloads * CrashedPageReloader::kPauseStepMs + 3000));
    CMFCStatusBar& status = m_session->frame()->statusBar();
    QTRY_VERIFY2(status.GetPaneText(0).contains(u"已停止重新加载"_s), qPrintable(status.GetPaneText(0)));

    // The user's Reload starts again.
    auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    QWidget* reload = bar->widgetForAction(bar->actions().at(2));
    const qsizetype before = startPageRequests();
    // The text is read once the load that the click started is over: until then the page
    // may still hold the document from before.
    QSignalSpy loaded(m_session->control()->page(), &QWebEnginePage::loadFinished);
    XTestInput::click(reload->mapToGlobal(reload->rect().center()));
    QTRY_VERIFY(startPageRequests() > before);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(m_session->evaluate(u"document.body.innerText"_s).toString(), u"片库"_s);
    // And a renderer that dies after it is replaced once more.
    QVERIFY(killTheRendererAndSeeAReload(5000));
}

QTEST_MAIN(TestCrashedRenderer)
#include "tst_crashedrenderer.moc"
