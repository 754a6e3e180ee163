// The edit popup under the real pointer and keys: its items and their states as the page's
// focus and selection and the clipboard make them, what choosing an item does, and the
// right-button filter wherever the page is shown: the main window, full screen, and a window
// the page opened.
#include "ComResults.h"
#include "FullScreenWindow.h"
#include "MFCPopupMenu.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "TavelinView.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

// How long a window the page asks for (full screen, a new window) may take to show, and load, under load.
constexpr int windowShowsWithin = 20000;

// Looks up the window through the view that shows the page now, so the answer changes as the page
// moves between windows. The page must be in a view when this is called.
bool isFullScreen(QWebEnginePage* page) { return dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(page)->window()); }

// Every element a test acts on, and a record of the mouse events the page gets.
QByteArray pageWith(const QByteArray& words)
{
    // The listeners run in the capture phase and read window.seen afresh at each event, so a test
    // may assign a new array to start the record over. Entries read as type and button:
    // 'mouseup:2' is the right button's release.
    return R"html(<!doctype html><html><head><meta charset="utf-8">
<style>body{margin:0;font-size:20px} .row{display:block;margin:10px} input,textarea{font-size:20px;width:360px}</style>
</head><body>
<p class="row"><span id="text">)html"
           + words + R"html(</span></p>
<input class="row" id="field" value="hello world">
<input class="row" id="empty">
<textarea class="row" id="area" rows="1">area text</textarea>
<div class="row" id="rich" contenteditable="true">rich text</div>
<input class="row" id="secret" type="password" value="hidden">
<a class="row" id="popup" href="/other.html" target="_blank">another window</a>
<button class="row" id="full" onclick="document.documentElement.requestFullscreen()">full screen</button>
<script>
window.seen = [];
for (const type of ['mousedown', 'mouseup', 'dblclick'])
    document.addEventListener(type, e => window.seen.push(type + ':' + e.button), true);
</script></body></html>)html";
}

// A double-click of one of the page's words selects the middle one.
const QByteArray startWords = "alpha beta gamma";
// Shares no word with startWords, so the copied word tells which page a command reached: "omega"
// is from the new window, "beta" from the first page.
const QByteArray otherWords = "delta omega kappa";

enum class Shown { MainWindow, FullScreen, NewWindow };

// Counts the right-button double-clicks sent to a widget, before any window could take them.
class DoubleClickSpy : public QObject {
public:
    // A filter on the application runs before those on single objects, and the one installed last
    // runs first. The spy must therefore be created once the program's own filters are in place.
    explicit DoubleClickSpy(QWidget* target)
        : m_target(target)
    {
        qApp->installEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    // The receiver is compared by address and the type checked before the cast, since events of
    // every kind and for every object of the thread pass through here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            ++m_count;
        // Lets the event go on, so that counting does not change what the program does with it.
        return false;
    }

private:
    QWidget* m_target;
    int m_count = 0;
};

} // namespace

// Each row runs against a PortalSession of its own, which init() builds but does not start. A test
// starts it, brings the page into the wanted state with showPage() or prepareTarget(), opens the
// popup with real input and takes it from onlyPopup().
class TestEditPopup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsFollowFocusSelectionAndClipboard_data();
    void itemsFollowFocusSelectionAndClipboard();
    void choosingAnItemEditsThePage_data();
    void choosingAnItemEditsThePage();
    void rightButtonIsFilteredWhereverThePageShows_data();
    void rightButtonIsFilteredWhereverThePageShows();
    void popupActsOnThePageOfItsWindow_data();
    void popupActsOnThePageOfItsWindow();
    void otherWindowsCloseWithTheMainWindow_data();
    void otherWindowsCloseWithTheMainWindow();
    void fullScreenEndsWhenItsWindowIsClosed();

private:
    // Adds a column, so it may be called from a _data function only.
    static void addShownRows();
    // Starts the program and shows its page as asked; gives the page shown, active.
    QWebEnginePage* showPage(Shown shown);
    // Clicks into the element, and selects its text (a word of static text) if asked; then waits
    // until the engine has heard from the page what the user did.
    void prepareTarget(const QString& id, bool select, QWebEnginePage* page = nullptr);
    // The one edit popup that opens; fails the test if there is none or more than one.
    CMFCPopupMenu* onlyPopup();
    // A snapshot: events the page handles later show only in another call, which is why the tests
    // poll it.
    QStringList seen(QWebEnginePage* page) { return m_session->evaluate(u"window.seen"_s, page).toStringList(); }
    QString contentOf(const QString& id)
    {
        // The value holds what the user has edited in a field. Its textContent would be empty for
        // an input, and for a textarea the text of the markup.
        return m_session
            ->evaluate(u"(e => e.matches('input, textarea') ? e.value : e.textContent)(document.getElementById('%1'))"_s.arg(id))
            .toString();
    }
    // The view hands its focus to the widget that takes the page's input, so this is where the
    // mouse events arrive and where the input method state is asked for.
    static QWidget* renderWidgetOf(QWebEnginePage* page) { return QWebEngineView::forPage(page)->focusProxy(); }
    static QList<CMFCPopupMenu*> visiblePopups();
    static void choose(CMFCPopupMenu* popup, int item);

    std::unique_ptr<PortalSession> m_session;
};

void TestEditPopup::init()
{
    // The routes are set here, before any test calls start(), so both pages can be served from the
    // first request on.
    m_session = std::make_unique<PortalSession>(pageWith(startWords));
    m_session->server().setRoute(u"/other.html"_s, "text/html", pageWith(otherWords));
}

// Runs after a failed row too. Without it, init() would build the next session while the old one
// still lived, as the assignment there destroys the old one last.
void TestEditPopup::cleanup() { m_session.reset(); }

QList<CMFCPopupMenu*> TestEditPopup::visiblePopups()
{
    QList<CMFCPopupMenu*> popups;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Visibility is checked because a popup that has closed can remain a top-level widget
        // until it is deleted.
        if (auto* popup = dynamic_cast<CMFCPopupMenu*>(widget); popup && popup->isVisible())
            popups << popup;
    }
    return popups;
}

// Gives null when no popup shows within 10 s, and also when the number visible after the further
// wait is not exactly one. Callers must check the result with QVERIFY before they use it.
CMFCPopupMenu* TestEditPopup::onlyPopup()
{
    if (!QTest::qWaitFor([] { return !visiblePopups().isEmpty(); }, 10000))
        return nullptr;
    // A second answer to the same request would come from the page, after a round trip to it.
    m_session->evaluate(u"0"_s);
    // Leaves time for a second popup to show, once the round trip above has let the page send what
    // it had to.
    QTest::qWait(300);
    const QList<CMFCPopupMenu*> popups = visiblePopups();
    return popups.size() == 1 ? popups.front() : nullptr;
}

void TestEditPopup::choose(CMFCPopupMenu* popup, int item)
{
    // The items stand in the order cut (0), copy (1), paste (2). value() gives null for an index
    // out of range, which the check below reports.
    QAction* action = popup->actions().value(item);
    // On failure this returns from choose() only. The calling test carries on, already marked as
    // failed.
    QVERIFY(action);
    // actionGeometry() is in the popup's own coordinates, while the X pointer needs a place on the
    // screen.
    XTestInput::click(popup->mapToGlobal(popup->actionGeometry(action).center()));
}

// The order matters: the click gives the element the focus, Ctrl+A then applies to that element
// alone, and the waits go from the page's own state to the engine's. A failed wait returns from
// here, not from the test.
void TestEditPopup::prepareTarget(const QString& id, bool select, QWebEnginePage* page)
{
    if (!page)
        page = m_session->control()->page();
    const bool staticText = id == u"text"_s;
    // The middle of "alpha beta gamma" lies in "beta", so a double-click there selects that word.
    // Editable elements get a single click and then Ctrl+A.
    XTestInput::click(m_session->elementCentre(id, page), staticText && select ? 2 : 1);
    if (!staticText && select)
        XTestInput::keyChord({XK_Control_L, XK_a});
    // Static text takes no focus, so the active element is then the body, which has no id. The
    // empty string compares equal to the null QString.
    QTRY_COMPARE(m_session->evaluate(u"document.activeElement.id"_s, page).toString(), staticText ? QString() : id);
    // Static and editable text show their selection in getSelection(), while fields have
    // selectionStart and selectionEnd. On elements without these the comparison is of undefined
    // values and gives false, so the second test is harmless there.
    QTRY_COMPARE(m_session->evaluate(u"getSelection().toString() !== ''"_s, page).toBool()
                     || m_session->evaluate(u"(e => e.selectionEnd > e.selectionStart)(document.activeElement)"_s, page)
                            .toBool(),
                 select);
    // The page reports its focus and selection to the engine on its own: the popup reads that report.
    QWidget* render = renderWidgetOf(page);
    QTRY_COMPARE(page->hasSelection(), select);
    // Input methods are enabled just while something editable has the focus, which makes this the
    // engine's view of whether text can be typed.
    QTRY_COMPARE(render->inputMethodQuery(Qt::ImEnabled).toBool(), !staticText);
}

void TestEditPopup::itemsFollowFocusSelectionAndClipboard_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("byKey");
    // The expected states in the popup's order. Over the rows, cut needs a selection in editable
    // text, copy needs a selection of any kind, and paste needs an editable target and text on the
    // clipboard. A password allows neither cut nor copy.
    QTest::addColumn<QList<bool>>("cutCopyPaste");
    const QString text = u"on the clipboard"_s;
    QTest::newRow("static text, nothing selected") << u"text"_s << false << text << false << QList<bool>{false, false, false};
    // Paste stays disabled although the clipboard has text, because there is nowhere to put it.
    QTest::newRow("static text selected") << u"text"_s << true << text << false << QList<bool>{false, true, false};
    QTest::newRow("static text selected, menu key") << u"text"_s << true << text << true << QList<bool>{false, true, false};
    QTest::newRow("field, caret, empty clipboard") << u"field"_s << false << QString() << false
                                                   << QList<bool>{false, false, false};
    QTest::newRow("field, caret") << u"field"_s << false << text << false << QList<bool>{false, false, true};
    QTest::newRow("field, selection, empty clipboard") << u"field"_s << true << QString() << false
                                                       << QList<bool>{true, true, false};
    QTest::newRow("field, selection, menu key") << u"field"_s << true << text << true << QList<bool>{true, true, true};
    QTest::newRow("textarea, selection") << u"area"_s << true << text << false << QList<bool>{true, true, true};
    // The clipboard is empty here, so paste is off while the selection still allows cut and copy.
    QTest::newRow("editable text, selection") << u"rich"_s << true << QString() << false << QList<bool>{true, true, false};
    QTest::newRow("editable text, caret") << u"rich"_s << false << text << false << QList<bool>{false, false, true};
    // A password gives none of its text away, but takes text like any field.
    QTest::newRow("password, selection") << u"secret"_s << true << text << false << QList<bool>{false, false, true};
}

void TestEditPopup::itemsFollowFocusSelectionAndClipboard()
{
    QFETCH(QString, target);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(bool, byKey);
    QFETCH(QList<bool>, cutCopyPaste);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // The focus and selection must have reached the engine before the popup is asked for, as its
    // items are compared with that state.
    prepareTarget(target, select);

    const QPoint at = m_session->elementCentre(target);
    if (byKey)
        XTestInput::keyClick(XK_Menu);
    else
        XTestInput::click(at, 1, Qt::RightButton);
    CMFCPopupMenu* popup = onlyPopup();
    QVERIFY(popup);
    // The menu key has no pointer position to go by, so the popup opens 5 pixels in from the
    // view's top left corner. With the mouse it opens exactly where the click was.
    QCOMPARE(popup->pos(), byKey ? m_session->view()->GetSafeHwnd()->mapToGlobal(QPoint(5, 5)) : at);
    QStringList texts;
    QList<bool> enabled;
    for (QAction* action : popup->actions()) {
        texts << action->text();
        enabled << action->isEnabled();
    }
    // The tab separates an item's name from its shortcut, and the ampersand marks its mnemonic.
    // Text and order are both compared.
    QCOMPARE(texts, (QStringList{u"剪切(&T)\tCtrl+X"_s, u"复制(&C)\tCtrl+C"_s, u"粘贴(&P)\tCtrl+V"_s}));
    QCOMPARE(enabled, cutCopyPaste);

    // The document refuses a command that its state disables.
    IHTMLDocument2* document = nullptr;
    QCOMPARE(m_session->view()->GetBrowser()->get_Document(&document), S_OK);
    const QList<DWORD> commands{IDM_CUT, IDM_COPY, IDM_PASTE};
    // Enabled commands are not tried here, as they would run and change the page or the clipboard.
    for (qsizetype i = 0; i < commands.size(); ++i) {
        if (!cutCopyPaste[i])
            QCOMPARE(document->Exec(&CGID_MSHTML, commands[i], OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr),
                     OLECMDERR_E_DISABLED);
    }
    popup->close();
}

void TestEditPopup::choosingAnItemEditsThePage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("select");
    // Index into the popup's items: 0 cuts, 1 copies, 2 pastes.
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("targetAfter");
    // The clipboard holds "pasted" before each row.
    QTest::newRow("copy static text") << u"text"_s << true << 1 << u"beta"_s << u"alpha beta gamma"_s;
    QTest::newRow("copy from a field") << u"field"_s << true << 1 << u"hello world"_s << u"hello world"_s;
    QTest::newRow("cut from a field") << u"field"_s << true << 0 << u"hello world"_s << QString();
    QTest::newRow("cut editable text") << u"rich"_s << true << 0 << u"rich text"_s << QString();
    QTest::newRow("paste into an empty field") << u"empty"_s << false << 2 << u"pasted"_s << u"pasted"_s;
    // Ctrl+A has selected "area text", so the paste replaces it all: the area ends as "pasted",
    // and the clipboard keeps its text.
    QTest::newRow("paste over a selection") << u"area"_s << true << 2 << u"pasted"_s << u"pasted"_s;
}

void TestEditPopup::choosingAnItemEditsThePage()
{
    QFETCH(QString, target);
    QFETCH(bool, select);
    QFETCH(int, item);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, targetAfter);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QGuiApplication::clipboard()->setText(u"pasted"_s);
    prepareTarget(target, select);
    XTestInput::click(m_session->elementCentre(target), 1, Qt::RightButton);
    CMFCPopupMenu* popup = onlyPopup();
    QVERIFY(popup);
    QVERIFY(popup->actions().value(item) && popup->actions().value(item)->isEnabled());
    choose(popup, item);
    // In the copy rows the target already has its final text, so this passes at once and the wait
    // for the clipboard below is what shows that the command ran.
    QTRY_COMPARE(contentOf(target), targetAfter);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(visiblePopups().isEmpty());
}

void TestEditPopup::addShownRows()
{
    QTest::addColumn<Shown>("shown");
    QTest::newRow("main window") << Shown::MainWindow;
    QTest::newRow("full screen") << Shown::FullScreen;
    QTest::newRow("new window") << Shown::NewWindow;
}

// Gives null on any failure, so callers must check it. For full screen the page is the main one,
// moved to another window; for a new window it is another page, and later calls must be given it.
QWebEnginePage* TestEditPopup::showPage(Shown shown)
{
    if (!m_session->start())
        return nullptr;
    m_session->waitForLoad();
    QWebEnginePage* page = m_session->control()->page();
    if (shown == Shown::FullScreen) {
        // A real click, because engines grant full screen only in answer to a user's action.
        XTestInput::click(m_session->elementCentre(u"full"_s));
        if (!QTest::qWaitFor([&] { return isFullScreen(page); }, windowShowsWithin))
            return nullptr;
    } else if (shown == Shown::NewWindow) {
        XTestInput::click(m_session->elementCentre(u"popup"_s));
        // Finds the new window's control as a top-level widget other than the session's own. It
        // gives null until the window exists, so it is polled.
        const auto opened = [this]() -> WebBrowserControl* {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* control = qobject_cast<WebBrowserControl*>(widget); control && control != m_session->control())
                    return control;
            }
            return nullptr;
        };
        if (!QTest::qWaitFor([&] { return opened() && opened()->page()->url().path() == u"/other.html"_s; }, windowShowsWithin))
            return nullptr;
        page = opened()->page();
        // The address can change before the document is complete, and the elements and the
        // recording script are needed before a test acts on the page.
        if (!QTest::qWaitFor([&] { return m_session->evaluate(u"document.readyState"_s, page) == u"complete"_s; }, windowShowsWithin))
            return nullptr;
    }
    QWidget* window = QWebEngineView::forPage(page)->window();
    // Keys from the X server go to the active window, so a visible window alone is not enough.
    return QTest::qWaitFor([window] { return window->isVisible() && window->isActiveWindow(); }, windowShowsWithin) ? page : nullptr;
}

void TestEditPopup::rightButtonIsFilteredWhereverThePageShows_data() { addShownRows(); }

void TestEditPopup::rightButtonIsFilteredWhereverThePageShows()
{
    QFETCH(Shown, shown);
    QWebEnginePage* page = showPage(shown);
    QVERIFY(page);
    QWidget* render = renderWidgetOf(page);
    const QPoint at = m_session->elementCentre(u"text"_s, page);
    XTestInput::moveTo(at);
    // Drops what was recorded on the way here: the click on the full screen button, for one,
    // leaves 'mousedown:0' and 'mouseup:0' on the same page.
    m_session->evaluate(u"window.seen = []"_s, page);

    // A click: the page sees the release only, and the popup opens at the pointer.
    XTestInput::press(at, Qt::RightButton);
    XTestInput::release(Qt::RightButton);
    CMFCPopupMenu* popup = onlyPopup();
    QVERIFY(popup);
    QCOMPARE(popup->pos(), at);
    popup->close();
    QTRY_COMPARE(seen(page), QStringList{u"mouseup:2"_s});

    // A double-click, whole, before the program answers its first click.
    m_session->evaluate(u"window.seen = []"_s, page);
    DoubleClickSpy spy(render);
    XTestInput::doubleClickAtOnce(at, Qt::RightButton);
    // Two releases and nothing else: neither the presses nor the double-click reached the page.
    QTRY_COMPARE(seen(page), (QStringList{u"mouseup:2"_s, u"mouseup:2"_s}));
    // Shows that Qt did make a double-click of the input. Without this, two separate clicks would
    // give the same record, and the filter's handling of double-clicks would go untested.
    QCOMPARE(spy.count(), 1);
    // Two releases must still end in a single popup.
    popup = onlyPopup();
    QVERIFY(popup);
    QCOMPARE(popup->pos(), at);
    popup->close();
}

void TestEditPopup::popupActsOnThePageOfItsWindow_data() { addShownRows(); }

void TestEditPopup::popupActsOnThePageOfItsWindow()
{
    QFETCH(Shown, shown);
    QWebEnginePage* page = showPage(shown);
    QVERIFY(page);
    const QString word = shown == Shown::NewWindow ? u"omega"_s : u"beta"_s;
    // With the clipboard empty, paste must be disabled, and the word found there later can only
    // come from the copy.
    QGuiApplication::clipboard()->clear();
    prepareTarget(u"text"_s, true, page);

    XTestInput::click(m_session->elementCentre(u"text"_s, page), 1, Qt::RightButton);
    CMFCPopupMenu* popup = onlyPopup();
    QVERIFY(popup);
    QList<bool> enabled;
    for (QAction* action : popup->actions())
        enabled << action->isEnabled();
    QCOMPARE(enabled, (QList<bool>{false, true, false}));
    choose(popup, 1);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), word);

    // The menu key opens the popup over the window asked, not behind it.
    XTestInput::keyClick(XK_Menu);
    popup = onlyPopup();
    QVERIFY(popup);
    QCOMPARE(popup->pos(), QWebEngineView::forPage(page)->mapToGlobal(QPoint(5, 5)));
    popup->close();
}

void TestEditPopup::otherWindowsCloseWithTheMainWindow_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::newRow("full screen") << Shown::FullScreen;
    QTest::newRow("new window") << Shown::NewWindow;
}

void TestEditPopup::otherWindowsCloseWithTheMainWindow()
{
    QFETCH(Shown, shown);
    QWebEnginePage* page = showPage(shown);
    QVERIFY(page);
    // A QPointer turns null when its widget is deleted, so it can be checked after the windows
    // have gone.
    QPointer<QWidget> window = QWebEngineView::forPage(page)->window();
    QVERIFY(window != m_session->frame()->GetSafeHwnd());
    m_session->frame()->DestroyWindow();
    // Checked without waiting: the other window must be deleted by the time DestroyWindow()
    // returns, not later from the event loop.
    QVERIFY(window.isNull());
}

void TestEditPopup::fullScreenEndsWhenItsWindowIsClosed()
{
    QWebEnginePage* page = showPage(Shown::FullScreen);
    QVERIFY(page);
    // The window can be up before the page has noted the change, so the page's own state is
    // awaited before the close is asked for.
    QTRY_VERIFY(m_session->evaluate(u"document.fullscreenElement !== null"_s).toBool());
    auto* window = QWebEngineView::forPage(page)->window();
    XTestInput::requestClose(window->winId());
    // The page must come back to the main control, not end with the window that showed it. That
    // window may be deleted from here on, so its pointer is not used again.
    QTRY_VERIFY(QWebEngineView::forPage(page) == m_session->control());
    const auto fullScreenWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return dynamic_cast<FullScreenWindow*>(w); });
    };
    // Awaited because the window may outlive the page's move back; none may remain, hidden ones
    // included.
    QTRY_COMPARE(fullScreenWindows(), 0);
    QTRY_VERIFY(m_session->evaluate(u"document.fullscreenElement === null"_s).toBool());
    QVERIFY(m_session->renderWidget()->isVisible());
    // Full screen can be asked for again, and takes as long as the first time.
    XTestInput::click(m_session->elementCentre(u"full"_s));
    QTRY_VERIFY_WITH_TIMEOUT(isFullScreen(page), windowShowsWithin);
    QTRY_VERIFY_WITH_TIMEOUT(QWebEngineView::forPage(page)->window()->isVisible(), windowShowsWithin);
}

QTEST_MAIN(TestEditPopup)
#include "tst_editpopup.moc"
