// The program started in this process against a loopback portal: the start page, the main
// window, the right-button filter and edit popup, status text, silent mode, start-up failures.
#include "AfxWin.h"
#include "Document.h"
#include "LoopbackHttpServer.h"
#include "MFCPopupMenu.h"
#include "MainFrame.h"
#include "RecentFileList.h"
#include "SettingsStore.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "TavelinView.h"
#include "WebBrowserControl.h"
#include "afxres.h"
#include "resource.h"
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>Another title</title>
<style>body{margin:0;height:2000px} a{display:block;font-size:40px;margin:40px}</style></head><body>
<a id="film" href="/film.html">Film</a>
<script>
window.seen = [];
for (const type of ['mousedown', 'mouseup', 'dblclick', 'contextmenu'])
    document.addEventListener(type, e => window.seen.push(type + ':' + e.button));
</script></body></html>)";

const QString storePath = u"/应用程序向导生成的本地应用程序/Tavelin.reg"_s;

QString storeText()
{
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + storePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs fn on the first message box that opens, then closes it.
void onMessageBox(std::function<void(QMessageBox*)> fn)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            fn(box);
            box->accept();
        }
    });
    timer->start(50);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnTheStartPage();
    void rightButtonFilterAndEditPopup();
    void silentModeSuppressesAlerts();
    void closingEndsTheLoopWithZero();
    void openingAFileRecordsIt();
    void missingFileReportsAndFails();
    void engineFailureShowsMessage100();

private:
    bool start(const QStringList& args = {});
    CMainFrame* frame() const { return static_cast<CMainFrame*>(theApp.m_pMainWnd); }
    CTavelinView* view() const { return static_cast<CTavelinView*>(frame()->GetActiveView()); }
    WebBrowserControl* control() const { return view()->GetBrowserControl(); }
    QWidget* renderWidget() const { return control()->focusProxy(); }
    QVariant evaluate(const QString& script);
    void waitForLoad();

    LoopbackHttpServer m_server;
    bool m_loaded = false;
};

void TestMainWindow::init()
{
    m_server.setRoute(u"/"_s, "text/html", portalPage);
    m_server.setRoute(u"/film.html"_s, "text/html", "<html><body>film</body></html>");
    QVERIFY(m_server.listen());
    // The portal host setting points the program at this server.
    CSettingsStore store(false, false);
    QVERIFY(store.CreateKey(u"Software\\应用程序向导生成的本地应用程序\\Tavelin\\Settings"_s));
    QVERIFY(store.Write(u"PortalHost"_s, m_server.hostAndPort()));
}

void TestMainWindow::cleanup()
{
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->DestroyWindow();
}

bool TestMainWindow::start(const QStringList& args)
{
    AfxWinInit(QStringList{u"tavelin"_s} + args);
    m_loaded = false;
    if (!theApp.InitInstance())
        return false;
    // The first load finishes in the event loop, after this connection is made.
    connect(control()->page(), &QWebEnginePage::loadFinished, this, [this](bool ok) { m_loaded = m_loaded || ok; });
    return true;
}

QVariant TestMainWindow::evaluate(const QString& script)
{
    // Shared with the callback, which may come after a timed-out wait.
    auto state = std::make_shared<std::pair<bool, QVariant>>();
    control()->page()->runJavaScript(script, [state](const QVariant& v) { *state = {true, v}; });
    if (!QTest::qWaitFor([&] { return state->first; }, 10000))
        qWarning("script did not finish");
    return state->second;
}

void TestMainWindow::waitForLoad()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_loaded && renderWidget(), 60000);
}

void TestMainWindow::startsOnTheStartPage()
{
    QVERIFY(start());
    // Before the page has said anything, the frame is complete as the user first sees it.
    QVERIFY(frame()->IsWindowVisible());
    QCOMPARE(frame()->GetWindowText(), u"Quillora影视大全"_s);
    QCOMPARE(static_cast<QMainWindow*>(frame()->GetSafeHwnd())->menuWidget(), nullptr);
    QCOMPARE(frame()->toolBar().GetWindowText(), u"标准"_s);
    QCOMPARE(frame()->statusBar().GetCount(), 4);
    QCOMPARE(frame()->statusBar().GetPaneText(0), u"就绪"_s);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(frame()->statusBar().GetPaneText(i), AfxLoadString(frame()->statusBar().GetItemID(i)));
    QVERIFY(storeText().contains(u"[HKEY_CURRENT_USER\\SOFTWARE\\应用程序向导生成的本地应用程序\\Tavelin\\Workspace]\n"
                                 u"\"ApplicationLook\"=dword:000000d2"_s,
                                 Qt::CaseInsensitive));

    waitForLoad();
    QCOMPARE(control()->page()->title(), u"Another title"_s);
    QCOMPARE(frame()->GetWindowText(), u"Quillora影视大全"_s);
    QCOMPARE(frame()->GetSafeHwnd()->windowTitle(), u"Quillora影视大全"_s);
}

void TestMainWindow::rightButtonFilterAndEditPopup()
{
    QVERIFY(start());
    waitForLoad();
    const QPoint at(200, 300);
    QTest::mouseDClick(renderWidget(), Qt::RightButton, {}, at);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    evaluate(u"window.seen = []"_s);
    QTest::mousePress(renderWidget(), Qt::RightButton, {}, at);
    QTest::mouseRelease(renderWidget(), Qt::RightButton, {}, at);
    QTRY_VERIFY(dynamic_cast<CMFCPopupMenu*>(QApplication::activePopupWidget()));
    auto* popup = static_cast<CMFCPopupMenu*>(QApplication::activePopupWidget());
    QCOMPARE(popup->pos(), renderWidget()->mapToGlobal(at));
    QStringList items;
    for (QAction* action : popup->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{u"剪切(&T)\tCtrl+X"_s, u"复制(&C)\tCtrl+C"_s, u"粘贴(&P)\tCtrl+V"_s}));
    popup->close();

    QTRY_VERIFY(evaluate(u"window.seen.join(',')"_s).toString().contains(u"mouseup:2"_s));
    const QString seen = evaluate(u"window.seen.join(',')"_s).toString();
    QVERIFY2(!seen.contains(u"mousedown:2"_s) && !seen.contains(u"dblclick"_s), qPrintable(seen));
}

void TestMainWindow::silentModeSuppressesAlerts()
{
    QVERIFY(start());
    waitForLoad();
    QCOMPARE(evaluate(u"alert('hello'); 'after'"_s).toString(), u"after"_s);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainWindow::closingEndsTheLoopWithZero()
{
    QVERIFY(start());
    waitForLoad();
    QTimer::singleShot(0, frame()->GetSafeHwnd(), [this] { frame()->GetSafeHwnd()->close(); });
    QCOMPARE(theApp.Run(), 0);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    QVERIFY(storeText().contains(u"\"ShowCmd\"=dword:00000001"_s));
}

void TestMainWindow::openingAFileRecordsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"片单.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content the document never reads");
    file.close();
    QVERIFY(start({path}));
    QCOMPARE(frame()->GetActiveDocument()->GetTitle(), u"片单.txt"_s);
    QCOMPARE(frame()->GetWindowText(), u"Quillora影视大全"_s);
    waitForLoad();
    theApp.m_pMainWnd->DestroyWindow();
    QCOMPARE(theApp.ExitInstance(), 0);
    QVERIFY(storeText().contains(u"[HKEY_CURRENT_USER\\software\\应用程序向导生成的本地应用程序\\Tavelin\\Recent File List]"_s,
                                 Qt::CaseInsensitive));
    QVERIFY(storeText().contains(u"\"File1\"=\""_s + path + u'"'));
}

void TestMainWindow::missingFileReportsAndFails()
{
    const QString path = QDir::tempPath() + u"/no-such-dir-xyz/missing.txt"_s;
    QString text;
    onMessageBox([&](QMessageBox* box) { text = box->text(); });
    QByteArray program = "tavelin", file = path.toLocal8Bit();
    char* argv[] = {program.data(), file.data()};
    QCOMPARE(AfxWinMain(2, argv), EXIT_FAILURE);
    QCOMPARE(text, AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, path));
    QCOMPARE(theApp.m_pMainWnd, nullptr);
}

void TestMainWindow::engineFailureShowsMessage100()
{
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    QStringList texts, titles;
    QVariant helpContext;
    onMessageBox([&](QMessageBox* box) {
        texts << box->text();
        titles << box->windowTitle();
        helpContext = box->property("helpContext");
    });
    QByteArray program = "tavelin";
    char* argv[] = {program.data()};
    QCOMPARE(AfxWinMain(1, argv), EXIT_FAILURE);
    QCOMPARE(texts, QStringList{u"OLE 初始化失败。  请确保 OLE 库是正确的版本。"_s});
    QCOMPARE(titles, QStringList{u"Tavelin"_s});
    QCOMPARE(helpContext.toUInt(), static_cast<UINT>(IDS_OLE_INIT_FAILED));
    QVERIFY(!QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + storePath)
            || !storeText().contains(u"Workspace"_s));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
