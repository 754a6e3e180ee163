/*
 * Runs the program inside the test's own process against a loopback server, and reads back what
 * its page shows. The constructor stores the server's address before start() runs InitInstance(),
 * and waitForLoad() then combines what the server has seen with the flag that the page's signal
 * sets. The accessors climb from theApp.m_pMainWnd through frame and view to the control and its
 * page, so they need a start() that succeeded.
 */
#include "PortalSession.h"
#include "AfxWin.h"
#include "MainFrame.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "TavelinApp.h"
#include "TavelinView.h"
#include "WebBrowserControl.h"
#include <QTest>
#include <QWebEngineView>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

PortalSession::PortalSession(const QByteArray& startPage)
    : m_server(std::make_unique<LoopbackHttpServer>())
{
    m_server->setRoute(u"/"_s, "text/html; charset=utf-8", startPage);
    if (!m_server->listen())
        qFatal("the loopback portal cannot listen: %s", qPrintable(m_server->errorString()));
    if (!CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Settings"_s, u"PortalHost"_s, m_server->hostAndPort()))
        qFatal("the portal host cannot be stored");
}

PortalSession::~PortalSession()
{
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->DestroyWindow();
}

bool PortalSession::start(const QStringList& args)
{
    AfxWinInit(QStringList{u"tavelin"_s} + args);
    // Cleared before start-up, so that a load from an earlier start() cannot satisfy
    // waitForLoad().
    m_loaded = false;
    if (!theApp.InitInstance())
        return false;
    // The first load finishes in the event loop, after this connection is made.
    QObject::connect(control()->page(), &QWebEnginePage::loadFinished, control(),
                     [this](bool ok) { m_loaded = m_loaded || ok; });
    return true;
}

void PortalSession::waitForLoad()
{
    // On a timeout the macro records the failure and returns from this function, which skips the
    // second wait; the caller runs on.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_loaded && renderWidget(), 60000);
}

CMainFrame* PortalSession::frame() const { return static_cast<CMainFrame*>(theApp.m_pMainWnd); }

CTavelinView* PortalSession::view() const { return static_cast<CTavelinView*>(frame()->GetActiveView()); }

WebBrowserControl* PortalSession::control() const { return view()->GetBrowserControl(); }

QWidget* PortalSession::renderWidget() const { return control()->focusProxy(); }

QVariant PortalSession::evaluate(const QString& script, QWebEnginePage* page) const
{
    // Shared with the callback, which may come after a timed-out wait.
    auto state = std::make_shared<std::pair<bool, QVariant>>();
    (page ? page : control()->page())->runJavaScript(script, [state](const QVariant& v) { *state = {true, v}; });
    // The wait keeps the event loop turning, which lets the callback arrive. After 10 seconds
    // without it the result is an invalid QVariant.
    if (!QTest::qWaitFor([&] { return state->first; }, 10000))
        qWarning("script did not finish");
    return state->second;
}

QPoint PortalSession::elementCentre(const QString& id, QWebEnginePage* page) const
{
    if (!page)
        page = control()->page();
    // A box at x 10, y 20 that is 100 wide and 40 high gives [60, 40]. An unknown id makes the
    // script yield null, whose list is empty, and the size check below turns that into a null
    // point.
    const QVariantList centre = evaluate(u"(e => e && (r => [r.x + r.width / 2, r.y + r.height / 2])"
                                         u"(e.getBoundingClientRect()))(document.getElementById('%1'))"_s.arg(id),
                                         page)
                                    .toList();
    QWidget* widget = QWebEngineView::forPage(page) ? QWebEngineView::forPage(page)->focusProxy() : nullptr;
    return centre.size() == 2 && widget ? widget->mapToGlobal(QPoint(centre[0].toInt(), centre[1].toInt())) : QPoint();
}
