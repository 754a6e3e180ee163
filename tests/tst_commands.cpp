// The program's commands: the navigation buttons clicked through the X server on loopback
// pages, and every command the program's resources carry or its tables take, each reaching
// the target that handles it (or none).
#include "CmdUI.h"
#include "CommandIds.h"
#include "CommandMessage.h"
#include "ComResults.h"
#include "Document.h"
#include "HtmlView.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "TavelinApp.h"
#include "TavelinView.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include "resource.h"
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

namespace {

const QByteArray pageA = R"html(<!doctype html><html><head><meta charset="utf-8"><title>A</title>
<style>a{display:block;font-size:40px;margin:40px}</style></head><body>
<a id="b" href="/b.html">B</a></body></html>)html";

// Records what the view asks of its browser, and does nothing else.
class BrowserCalls : public IWebBrowser2 {
public:
    HRESULT Navigate2(const QVariant&, const QVariant&, const QVariant&, const QVariant&, const QVariant&) override
    {
        return record(u"Navigate2"_s);
    }
    HRESULT GoBack() override { return record(u"GoBack"_s); }
    HRESULT GoForward() override { return record(u"GoForward"_s); }
    HRESULT Refresh() override { return record(u"Refresh"_s); }
    HRESULT put_Silent(VARIANT_BOOL) override { return record(u"put_Silent"_s); }
    HRESULT get_Document(IHTMLDocument2** ppDocument) override
    {
        *ppDocument = nullptr;
        return S_FALSE;
    }

    QStringList calls;

private:
    // As a browser with nothing in its history would answer Back and Forward.
    HRESULT record(const QString& call)
    {
        calls << call;
        return E_FAIL;
    }
};

// The view's browser interface, which a test replaces by its double.
struct ViewBrowser : CHtmlView {
    static constexpr IWebBrowser2* CHtmlView::*member = &ViewBrowser::m_pBrowserApp;
};

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void navigationButtonsMoveThroughHistory();
    void backAtStartChangesNothing();
    void eachClickMakesOneBrowserCall_data();
    void eachClickMakesOneBrowserCall();
    void commandsReachTheirHandlers();

private:
    // The toolbar's buttons, in order: Back, Forward, Reload, About.
    QList<QAction*> buttons() const;
    void click(int button) const;
    QUrl url() const { return m_session->control()->page()->url(); }

    std::unique_ptr<PortalSession> m_session;
};

void TestCommands::init()
{
    m_session = std::make_unique<PortalSession>(pageA);
    m_session->server().setRoute(u"/b.html"_s, "text/html", "<!doctype html><title>B</title><p>B</p>");
}

void TestCommands::cleanup() { m_session.reset(); }

QList<QAction*> TestCommands::buttons() const
{
    QList<QAction*> actions = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd())->actions();
    actions.removeIf([](const QAction* action) { return action->isSeparator(); });
    return actions;
}

void TestCommands::click(int button) const
{
    QWidget* widget = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd())->widgetForAction(buttons().at(button));
    XTestInput::click(widget->mapToGlobal(widget->rect().center()));
}

void TestCommands::navigationButtonsMoveThroughHistory()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    const QUrl a = url();
    XTestInput::click(m_session->elementCentre(u"b"_s));
    const QUrl b = m_session->server().url(u"/b.html"_s);
    QTRY_COMPARE(url(), b);
    click(0);
    QTRY_COMPARE(url(), a);
    click(1);
    QTRY_COMPARE(url(), b);
    m_session->server().clearRequests();
    click(2);
    QTRY_VERIFY(m_session->server().requests().contains(u"GET /b.html"_s));
    QCOMPARE(url(), b);
}

void TestCommands::backAtStartChangesNothing()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    const QUrl start = url();
    m_session->server().clearRequests();
    QSignalSpy starts(m_session->control()->page(), &QWebEnginePage::loadStarted);
    click(0);
    QVERIFY(XTestInput::waitUntilTakenIn(m_session->frame()->GetSafeHwnd()->winId()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (QAction* button : buttons())
        QVERIFY(button->isEnabled());
    // The page asks for a marker after Back has been taken in: a load that Back started would
    // have asked for its page first. Nothing but the marker was asked for (the engine may still
    // ask for the site's icon), and no load started.
    m_session->evaluate(u"fetch('/after-back'); 0"_s);
    QTRY_VERIFY(m_session->server().requests().contains(u"GET /after-back"_s));
    QStringList pages = m_session->server().requests();
    pages.removeIf([](const QString& request) { return request.contains(u"favicon"_s); });
    QCOMPARE(pages, QStringList{u"GET /after-back"_s});
    QCOMPARE(starts.size(), 0);
    QCOMPARE(url(), start);
}

void TestCommands::eachClickMakesOneBrowserCall_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("call");
    QTest::newRow("Back") << 0 << u"GoBack"_s;
    QTest::newRow("Forward") << 1 << u"GoForward"_s;
    QTest::newRow("Reload") << 2 << u"Refresh"_s;
}

void TestCommands::eachClickMakesOneBrowserCall()
{
    QFETCH(int, button);
    QFETCH(QString, call);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    BrowserCalls browser;
    CHtmlView* view = m_session->view();
    view->*ViewBrowser::member = &browser;
    for (int clicks = 1; clicks <= 2; ++clicks) {
        click(button);
        QTRY_COMPARE(browser.calls.size(), clicks);
        // Its failure changes nothing: the buttons stay enabled.
        m_session->frame()->OnIdleUpdateCmdUI();
        for (QAction* action : buttons().mid(0, 3))
            QVERIFY(action->isEnabled());
    }
    // A click on the next button shows when no more calls are coming from the two: its own call
    // comes after them.
    click((button + 1) % 3);
    QTRY_COMPARE(browser.calls.size(), 3);
    QCOMPARE(browser.calls.mid(0, 2), QStringList(2, call));
    QVERIFY(browser.calls.constLast() != call);
    view->*ViewBrowser::member = m_session->control();
}

void TestCommands::commandsReachTheirHandlers()
{
    const struct {
        const char* name;
        UINT id;
        QStringView target;
        bool enabled;
    } rows[] = {
        {"ID_SEPARATOR", ID_SEPARATOR, u"nobody", false},
        {"ID_TOOLBAR_CUSTOMIZE", ID_TOOLBAR_CUSTOMIZE, u"frame", true},
        {"ID_STYLE_WIN2000", ID_STYLE_WIN2000, u"frame", true},
        {"ID_STYLE_VS2008", ID_STYLE_VS2008, u"frame", true},
        {"211, inside the style range", 211, u"frame", true},
        {"ID_STYLE_WIN7", ID_STYLE_WIN7, u"frame", true},
        {"ID_NAV_BACK", ID_NAV_BACK, u"application", true},
        {"ID_NAV_FORWARD", ID_NAV_FORWARD, u"application", true},
        {"ID_NAV_RELOAD", ID_NAV_RELOAD, u"application", true},
        {"ID_FILE_NEW", ID_FILE_NEW, u"application", true},
        {"ID_FILE_OPEN", ID_FILE_OPEN, u"application", true},
        {"ID_FILE_SAVE", ID_FILE_SAVE, u"document", true},
        {"ID_FILE_SAVE_AS", ID_FILE_SAVE_AS, u"document", true},
        // The page has no selection and no field has the focus.
        {"ID_EDIT_COPY", ID_EDIT_COPY, u"view", false},
        {"ID_EDIT_CUT", ID_EDIT_CUT, u"view", false},
        {"ID_EDIT_PASTE", ID_EDIT_PASTE, u"view", false},
        {"ID_EDIT_UNDO", ID_EDIT_UNDO, u"nobody", false},
        {"ID_APP_ABOUT", ID_APP_ABOUT, u"application", true},
        {"ID_APP_EXIT", ID_APP_EXIT, u"application", true},
        {"ID_NEXT_PANE", ID_NEXT_PANE, u"view", false},
        {"ID_PREV_PANE", ID_PREV_PANE, u"view", false},
        {"ID_VIEW_TOOLBAR", ID_VIEW_TOOLBAR, u"frame", true},
        {"ID_VIEW_STATUS_BAR", ID_VIEW_STATUS_BAR, u"frame", true},
    };
    // One start-up for the whole table: the program starts once per process.
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    CMainFrame* frame = m_session->frame();
    const QHash<const CCmdTarget*, QString> names{{m_session->view(), u"view"_s},
                                                  {frame->GetActiveDocument(), u"document"_s},
                                                  {frame, u"frame"_s},
                                                  {&theApp, u"application"_s}};
    for (const auto& row : rows) {
        // The target of the command's handler, else of its update handler (a command that
        // stays disabled needs no handler of its own).
        CCmdUI state;
        state.m_nID = row.id;
        AFX_CMDHANDLERINFO info;
        if (!frame->OnCmdMsg(row.id, CN_COMMAND, nullptr, &info))
            frame->OnCmdMsg(row.id, CN_UPDATE_COMMAND_UI, &state, &info);
        QVERIFY2(names.value(info.pTarget, u"nobody"_s) == row.target, row.name);
        // A separator is never sent, so it has no state to ask for.
        if (row.id != ID_SEPARATOR) {
            state.DoUpdate(frame, true);
            QVERIFY2(state.m_bEnabled == row.enabled, row.name);
        }
    }
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
