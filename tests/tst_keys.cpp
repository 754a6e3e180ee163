// The frame's keys on a real page, typed through the X server: the clipboard keys act on the
// page, the keys the frame takes for commands nobody carries out do nothing, and a taken key
// leaves nothing behind that a later key could set off. The same in the full-screen window.
#include "FullScreenWindow.h"
#include "MainFrame.h"
#include "PageKeyLog.h"
#include "PortalSession.h"
#include "WebBrowserControl.h"
#include "XTestInput.h"
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWebEngineView>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = R"html(<!doctype html><html><head><meta charset="utf-8">
<style>body{margin:0} p,input,button{display:block;font-size:32px;margin:30px}</style></head><body>
<p id="text">静态文字 static text</p>
<input id="field">
<button id="full" onclick="document.documentElement.requestFullscreen()">Full screen</button>
)html" + QByteArray(kPageKeyLog) + "</body></html>";

using Keys = QList<unsigned long>;

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyKeysCopyTheSelection_data();
    void copyKeysCopyTheSelection();
    void cutAndPasteKeysEditTheField_data();
    void cutAndPasteKeysEditTheField();
    void lonelyKeysDoNotPasteAgain_data();
    void lonelyKeysDoNotPasteAgain();
    void takenKeysDoNothing_data();
    void takenKeysDoNothing();
    void otherKeysReachThePage_data();
    void otherKeysReachThePage();
    void pageHasTheKeyboardOnceLoaded();

private:
    // Starts the program, optionally puts the page into full screen, and gives the field the keyboard.
    void prepare(bool fullScreen);
    QString field() const { return m_session->evaluate(u"document.getElementById('field').value"_s).toString(); }
    QStringList keysSeen() const { return m_session->evaluate(u"window.keys"_s).toStringList(); }
    static void addWindowRows(const QByteArray& name, const std::function<void(QTestData&)>& columns);

    std::unique_ptr<PortalSession> m_session;
};

void TestKeys::init() { m_session = std::make_unique<PortalSession>(page); }

void TestKeys::cleanup() { m_session.reset(); }

void TestKeys::prepare(bool fullScreen)
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    if (fullScreen) {
        XTestInput::click(m_session->elementCentre(u"full"_s));
        QTRY_VERIFY(m_session->evaluate(u"document.fullscreenElement !== null"_s).toBool());
        auto* window = dynamic_cast<FullScreenWindow*>(QWebEngineView::forPage(m_session->control()->page())->window());
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
    }
    XTestInput::click(m_session->elementCentre(u"field"_s));
    QTRY_VERIFY(m_session->evaluate(u"document.activeElement.id"_s).toString() == u"field"_s);
}

// Each row once in the main window and once in full screen.
void TestKeys::addWindowRows(const QByteArray& name, const std::function<void(QTestData&)>& columns)
{
    for (const bool fullScreen : {false, true}) {
        QTestData& row = QTest::addRow("%s%s", name.constData(), fullScreen ? ".fullscreen" : "") << fullScreen;
        columns(row);
    }
}

void TestKeys::copyKeysCopyTheSelection_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Keys>("keys");
    addWindowRows("Ctrl+C", [](QTestData& row) { row << Keys{XK_Control_L, XK_c}; });
    addWindowRows("Ctrl+Insert", [](QTestData& row) { row << Keys{XK_Control_L, XK_Insert}; });
}

void TestKeys::copyKeysCopyTheSelection()
{
    QFETCH(bool, fullScreen);
    QFETCH(Keys, keys);
    prepare(fullScreen);
    m_session->evaluate(u"getSelection().selectAllChildren(document.getElementById('text'))"_s);
    QTRY_VERIFY(m_session->control()->page()->hasSelection());
    QGuiApplication::clipboard()->setText(u"before"_s);
    XTestInput::keyChord(keys);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"静态文字 static text"_s);
    // The frame took the key before the page could.
    QVERIFY2(!keysSeen().contains(u"Ctrl+c"_s) && !keysSeen().contains(u"Ctrl+Insert"_s), qPrintable(keysSeen().join(u' ')));
}

void TestKeys::cutAndPasteKeysEditTheField_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // The field holds "hello", all of it selected; the clipboard holds "Q".
    addWindowRows("Ctrl+X", [](QTestData& row) { row << Keys{XK_Control_L, XK_x} << QString() << u"hello"_s; });
    addWindowRows("Shift+Delete", [](QTestData& row) { row << Keys{XK_Shift_L, XK_Delete} << QString() << u"hello"_s; });
    addWindowRows("Ctrl+V", [](QTestData& row) { row << Keys{XK_Control_L, XK_v} << u"Q"_s << u"Q"_s; });
    addWindowRows("Shift+Insert", [](QTestData& row) { row << Keys{XK_Shift_L, XK_Insert} << u"Q"_s << u"Q"_s; });
}

void TestKeys::cutAndPasteKeysEditTheField()
{
    QFETCH(bool, fullScreen);
    QFETCH(Keys, keys);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, clipboardAfter);
    prepare(fullScreen);
    m_session->evaluate(u"(f => { f.value = 'hello'; f.select(); })(document.getElementById('field'))"_s);
    QGuiApplication::clipboard()->setText(u"Q"_s);
    XTestInput::keyChord(keys);
    QTRY_COMPARE(field(), fieldAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void TestKeys::lonelyKeysDoNotPasteAgain_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Keys>("between");
    // Escape also leaves full screen, so there the keys between are Shift, Ctrl and Shift.
    QTest::newRow("window") << false << Keys{XK_Shift_L, XK_Control_L, XK_Escape};
    QTest::newRow("fullscreen") << true << Keys{XK_Shift_L, XK_Control_L, XK_Shift_R};
}

void TestKeys::lonelyKeysDoNotPasteAgain()
{
    QFETCH(bool, fullScreen);
    QFETCH(Keys, between);
    prepare(fullScreen);
    m_session->evaluate(u"(f => { f.value = 'Z'; f.setSelectionRange(1, 1); })(document.getElementById('field'))"_s);
    QGuiApplication::clipboard()->setText(u"Q"_s);
    QString expected = u"Z"_s;
    for (const unsigned long lonely : between) {
        XTestInput::keyChord({XK_Control_L, XK_v});
        expected += u'Q';
        QTRY_COMPARE(field(), expected);
        XTestInput::keyClick(lonely);
    }
    // Typing after a paste types, and pastes nothing more.
    XTestInput::keyClick(XK_a);
    QTRY_VERIFY(field().endsWith(u'a'));
    QCOMPARE(field(), expected + u'a');
}

void TestKeys::takenKeysDoNothing_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("pageWouldSee");
    addWindowRows("Ctrl+Z", [](QTestData& row) { row << Keys{XK_Control_L, XK_z} << u"Ctrl+z"_s; });
    addWindowRows("Alt+Backspace", [](QTestData& row) { row << Keys{XK_Alt_L, XK_BackSpace} << u"Alt+Backspace"_s; });
    addWindowRows("F6", [](QTestData& row) { row << Keys{XK_F6} << u"F6"_s; });
    addWindowRows("Shift+F6", [](QTestData& row) { row << Keys{XK_Shift_L, XK_F6} << u"Shift+F6"_s; });
}

void TestKeys::takenKeysDoNothing()
{
    QFETCH(bool, fullScreen);
    QFETCH(Keys, keys);
    QFETCH(QString, pageWouldSee);
    prepare(fullScreen);
    for (const unsigned long letter : {XK_a, XK_b, XK_c})
        XTestInput::keyClick(letter);
    QTRY_COMPARE(field(), u"abc"_s);
    // Once, then twice in a row: the field's own undo never runs, and the focus stays in the
    // field, where the letter typed after lands.
    QString expected = u"abc"_s;
    for (const auto& [times, letter] : {std::pair{1, XK_d}, std::pair{2, XK_e}}) {
        for (int i = 0; i < times; ++i)
            XTestInput::keyChord(keys);
        XTestInput::keyClick(letter);
        expected += QChar(char16_t(letter));
        QTRY_VERIFY(field().endsWith(expected.back()));
        QCOMPARE(field(), expected);
    }
    QVERIFY2(!keysSeen().contains(pageWouldSee), qPrintable(keysSeen().join(u' ')));
}

void TestKeys::otherKeysReachThePage_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("seen");
    addWindowRows("Ctrl+N", [](QTestData& row) { row << Keys{XK_Control_L, XK_n} << u"Ctrl+n"_s; });
    addWindowRows("Ctrl+O", [](QTestData& row) { row << Keys{XK_Control_L, XK_o} << u"Ctrl+o"_s; });
    addWindowRows("Ctrl+S", [](QTestData& row) { row << Keys{XK_Control_L, XK_s} << u"Ctrl+s"_s; });
}

void TestKeys::otherKeysReachThePage()
{
    QFETCH(bool, fullScreen);
    QFETCH(Keys, keys);
    QFETCH(QString, seen);
    prepare(fullScreen);
    XTestInput::keyChord(keys);
    QTRY_VERIFY2(keysSeen().contains(seen), qPrintable(keysSeen().join(u' ')));
}

// Once the start page is there, its keys go to it without a click first.
void TestKeys::pageHasTheKeyboardOnceLoaded()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTRY_VERIFY(m_session->frame()->GetSafeHwnd()->isActiveWindow());
    XTestInput::keyClick(XK_Next);
    QTRY_VERIFY2(keysSeen().contains(u"PageDown"_s), qPrintable(keysSeen().join(u' ')));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
