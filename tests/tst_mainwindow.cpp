// The program started in this process against a loopback portal: the start page, the main
// window and its placement across restarts, status text, silent mode, the command line and
// start-up failures. Pointer and keys go through the X server, as a user's would. The edit
// popup and the right-button filter are checked in tst_editpopup.
#include "AfxWin.h"
#include "CommandLineInfo.h"
#include "Document.h"
#include "FirstShow.h"
#include "FrameworkStrings.h"
#include "IndicatorIds.h"
#include "PortalSession.h"
#include "ProcessEnds.h"
#include "MainFrame.h"
#include "ProfileStore.h"
#include "RecentFileList.h"
#include "SettingsStore.h"
#include "ShowStates.h"
#include "StoreLockTaker.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "TavelinView.h"
#include "WebBrowserControl.h"
#include "BuiltProgram.h"
#include "WindowManagerRequests.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QMainWindow>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <X11/keysym.h>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ProfileStore::storedPlacement;
using ProfileStore::StoredPlacement;

namespace {

const QByteArray portalPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>Another title</title>
<style>body{margin:0;height:2000px} a{display:block;font-size:40px;margin:40px}</style></head><body>
<a id="film" href="/film.html">Film</a>
</body></html>)html";

QString storeText() { return QString::fromUtf8(ProfileStore::contentsOf()); }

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
    void frameMaximisesButHasNoSizingBorder();
    void hoveredLinkShowsInMessagePane();
    void silentModeSuppressesAlerts();
    void closingEndsTheLoopWithZero();
    void placementOnNoScreenComesOntoTheNearest_data();
    void placementOnNoScreenComesOntoTheNearest();
    void restartKeepsMaximisedStateAndNormalRectangle();
    void restartsBringTheWindowBackWhereItWas();
    void minimisedAtCloseStoresNormalState_data();
    void minimisedAtCloseStoresNormalState();
    void openingAFileRecordsIt_data();
    void openingAFileRecordsIt();
    void recentListSurvivesASaveThatCannotLock();
    void unopenableFileReportsAndFails_data();
    void unopenableFileReportsAndFails();
    void commandLineIsParsed_data();
    void commandLineIsParsed();
    void embeddingEndsStartUpWithoutWindow();
    void registerSwitchesShowNoWindowAndSaveNothing_data();
    void registerSwitchesShowNoWindowAndSaveNothing();
    void engineFailureShowsMessage100();
    void unreachablePortalGivesTheEnginesPageInChinese();
    void nativeWaylandRunKeepsTheStoredPlace();
    void movedWindowIsStoredWhereItIs();

private:
    std::unique_ptr<PortalSession> m_session;
};

void TestMainWindow::init()
{
    m_session = std::make_unique<PortalSession>(portalPage);
    m_session->server().setRoute(u"/film.html"_s, "text/html", "<html><body>film</body></html>");
}

void TestMainWindow::cleanup() { m_session.reset(); }

void TestMainWindow::startsOnTheStartPage()
{
    FirstShow firstShow;
    QVERIFY(m_session->start());
    // The first run's style is in the store before the user sees the window.
    QVERIFY(firstShow.seen);
    QCOMPARE(firstShow.visualStyle, UINT(ID_STYLE_VS2008));
    QVERIFY2(firstShow.store.contains(u"[HKEY_CURRENT_USER\\SOFTWARE\\应用程序向导生成的本地应用程序\\Tavelin\\Workspace]\n"
                                      u"\"ApplicationLook\"=dword:000000d2"_s,
                                      Qt::CaseInsensitive),
             qPrintable(firstShow.store));
    QVERIFY(!firstShow.state.testFlag(Qt::WindowMaximized));
    // Before the page has said anything, the frame is complete as the user first sees it.
    QVERIFY(m_session->frame()->IsWindowVisible());
    QCOMPARE(m_session->frame()->GetWindowText(), u"Quillora影视大全"_s);
    QCOMPARE(static_cast<QMainWindow*>(m_session->frame()->GetSafeHwnd())->menuWidget(), nullptr);
    QCOMPARE(m_session->frame()->toolBar().GetWindowText(), u"标准"_s);
    QCOMPARE(m_session->frame()->statusBar().GetCount(), 4);
    QCOMPARE(m_session->frame()->statusBar().GetPaneText(0), u"就绪"_s);
    const QList<std::pair<UINT, QString>> indicators{
        {ID_INDICATOR_CAPS, u"CAP"_s}, {ID_INDICATOR_NUM, u"NUM"_s}, {ID_INDICATOR_SCRL, u"SCRL"_s}};
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(m_session->frame()->statusBar().GetItemID(i), indicators[i - 1].first);
        QCOMPARE(m_session->frame()->statusBar().GetPaneText(i), indicators[i - 1].second);
    }

    m_session->waitForLoad();
    QCOMPARE(m_session->control()->page()->title(), u"Another title"_s);
    QCOMPARE(m_session->frame()->GetWindowText(), u"Quillora影视大全"_s);
    QCOMPARE(m_session->frame()->GetSafeHwnd()->windowTitle(), u"Quillora影视大全"_s);
    QCOMPARE(m_session->frame()->GetSafeHwnd()->windowIconText(), u"Quillora影视大全"_s);
}

void TestMainWindow::frameMaximisesButHasNoSizingBorder()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QWidget* window = m_session->frame()->GetSafeHwnd();
    QTRY_VERIFY(window->frameGeometry().top() < window->geometry().top());
    const QRect normal = window->geometry();
    const QRect outer = window->frameGeometry();

    // The outermost pixels of the right and the bottom edge, dragged outwards.
    const QPoint right(outer.right(), outer.center().y()), bottom(outer.center().x(), outer.bottom());
    XTestInput::drag(right, right + QPoint(80, 0));
    XTestInput::drag(bottom, bottom + QPoint(0, 80));
    XTestInput::drag(outer.bottomRight(), outer.bottomRight() + QPoint(80, 80));
    QTest::qWait(300);
    QCOMPARE(window->size(), normal.size());

    // Maximised and back as the window manager's maximise does it. (A double-click on jwm's
    // caption, through XTest, is now and then taken as two clicks on a busy computer, each
    // taken in by the manager before the next: the manager's doing, not the frame's.)
    WindowManagerRequests::setMaximised(window->winId(), true);
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > normal.width() && window->height() > normal.height());
    WindowManagerRequests::setMaximised(window->winId(), false);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), normal.size());
}

void TestMainWindow::hoveredLinkShowsInMessagePane()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    const QPoint link = m_session->elementCentre(u"film"_s);
    QVERIFY(!link.isNull());
    XTestInput::moveTo(link - QPoint(0, 3));
    XTestInput::moveTo(link);
    QTRY_COMPARE(m_session->frame()->statusBar().GetPaneText(0), m_session->server().url(u"/film.html"_s).toString());
    // Off the link, the page's next status text takes the pane.
    XTestInput::moveTo(m_session->renderWidget()->mapToGlobal(QPoint(300, 600)));
    QTRY_COMPARE(m_session->frame()->statusBar().GetPaneText(0), QString());
}

void TestMainWindow::silentModeSuppressesAlerts()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QCOMPARE(m_session->evaluate(u"alert('hello'); 'after'"_s).toString(), u"after"_s);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainWindow::closingEndsTheLoopWithZero()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTimer::singleShot(0, m_session->frame()->GetSafeHwnd(), [this] { m_session->frame()->GetSafeHwnd()->close(); });
    QCOMPARE(theApp.Run(), 0);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    QVERIFY(storeText().contains(u"\"ShowCmd\"=dword:00000001"_s));
}

void TestMainWindow::placementOnNoScreenComesOntoTheNearest_data()
{
    // The stored rectangle, and the corner of the screen's available area that the window's
    // frame is to reach (the edges it crossed); a frame larger than the area fills it.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<Qt::Corner>("corner");
    QTest::newRow("far below right") << QRect(20000, 20000, 800, 600) << Qt::BottomRightCorner;
    QTest::newRow("far above left") << QRect(-9000, -7000, 700, 500) << Qt::TopLeftCorner;
    QTest::newRow("larger off the right") << QRect(4000, 100, 3000, 2500) << Qt::TopRightCorner;
    QTest::newRow("wider far above") << QRect(-500, -3000, 4000, 400) << Qt::TopLeftCorner;
}

void TestMainWindow::placementOnNoScreenComesOntoTheNearest()
{
    QFETCH(QRect, stored);
    QFETCH(Qt::Corner, corner);
    QVERIFY(ProfileStore::storePlacement(stored));
    FirstShow firstShow;
    QVERIFY(m_session->start());
    QWidget* window = m_session->frame()->GetSafeHwnd();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(firstShow.seen);
    QVERIFY2(area.contains(firstShow.normal), qPrintable(u"%1 in %2"_s.arg(QDebug::toString(firstShow.normal), QDebug::toString(area))));
    // Once the window manager has framed the window, the whole frame, caption included, is in
    // the area, so that the user can reach the caption. A window manager sharing a slow machine
    // may take its time to frame it.
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().top() < window->geometry().top(), 20000);
    QTRY_VERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(u"%1 in %2"_s.arg(QDebug::toString(window->frameGeometry()), QDebug::toString(area))));
    const QSize margins = window->frameGeometry().size() - window->geometry().size();
    QCOMPARE(window->frameGeometry().size(), (stored.size() + margins).boundedTo(area.size()));
    const auto reached = [window, corner] {
        const QRect frame = window->frameGeometry();
        return corner == Qt::BottomRightCorner ? frame.bottomRight()
               : corner == Qt::TopLeftCorner   ? frame.topLeft()
                                               : frame.topRight();
    };
    const QPoint expected = corner == Qt::BottomRightCorner ? area.bottomRight()
                            : corner == Qt::TopLeftCorner   ? area.topLeft()
                                                            : area.topRight();
    QTRY_COMPARE(reached(), expected);
}

void TestMainWindow::restartKeepsMaximisedStateAndNormalRectangle()
{
    // The first run is the built program in a process of its own, opened where the store says,
    // maximised and closed through the window manager.
    const QRect normal(90, 70, 760, 540);
    QVERIFY(ProfileStore::storePlacement(normal));
    QProcess first;
    const unsigned long firstWindow = BuiltProgram::start(first);
    QVERIFY(firstWindow);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    WindowManagerRequests::setMaximised(firstWindow, true);
    QTRY_VERIFY(WindowManagerRequests::isMaximised(firstWindow));
    XTestInput::requestClose(firstWindow);
    QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning, 30000);
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    const StoredPlacement saved = storedPlacement();
    QCOMPARE(saved.showCmd, SW_SHOWMAXIMIZED);
    QCOMPARE(saved.rect, normal);

    // The second run, in this process, opens maximised and restores to the same rectangle.
    FirstShow firstShow;
    QVERIFY(m_session->start());
    QVERIFY(firstShow.seen);
    QVERIFY(firstShow.state.testFlag(Qt::WindowMaximized));
    QCOMPARE(firstShow.normal, normal);
    QWidget* window = m_session->frame()->GetSafeHwnd();
    QTRY_VERIFY(WindowManagerRequests::isMaximised(window->winId()));
    QTRY_VERIFY(window->isMaximized());
    WindowManagerRequests::setMaximised(window->winId(), false);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->geometry(), normal);
}

void TestMainWindow::restartsBringTheWindowBackWhereItWas()
{
    // Three runs of the built program, each closed through the window manager: the second and
    // the third open where the run before closed, whether the window manager keeps a window
    // where it asks to be or puts its frame there.
    QVERIFY(ProfileStore::storePlacement(QRect(90, 70, 760, 540)));
    QPoint closedAt;
    for (int run = 0; run < 3; ++run) {
        QProcess program;
        const unsigned long window = BuiltProgram::start(program);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(m_session->server().requests().count(u"GET /?re=app&ver=1.0"_s) > run, 60000);
        if (run == 0) {
            // Weston makes a window's frame at the screen's corner and moves it to its place
            // only once the window shows.
            QTRY_VERIFY(WindowManagerRequests::frameOrigin(window) != QPoint(0, 0));
        } else {
            QTRY_COMPARE(WindowManagerRequests::clientOrigin(window), closedAt);
        }
        // Where the window is as it closes is where the next run must open. (On a busy computer
        // Weston's own first placement of a window may come after the place it asked for.)
        closedAt = WindowManagerRequests::clientOrigin(window);
        XTestInput::requestClose(window);
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        QCOMPARE(program.exitCode(), 0);
    }
}

void TestMainWindow::minimisedAtCloseStoresNormalState_data()
{
    QTest::addColumn<bool>("maximisedFirst");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestMainWindow::minimisedAtCloseStoresNormalState()
{
    QFETCH(bool, maximisedFirst);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QWidget* window = m_session->frame()->GetSafeHwnd();
    QTRY_VERIFY(window->frameGeometry().top() < window->geometry().top());
    const QRect normal = window->geometry();
    if (maximisedFirst) {
        WindowManagerRequests::setMaximised(window->winId(), true);
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->width() > normal.width());
    }
    WindowManagerRequests::minimise(window->winId());
    QTRY_VERIFY(window->isMinimized());
    // The window manager takes no close request for a window it has iconified: the close
    // comes from the program's side, as a taskbar's would.
    QTimer::singleShot(0, window, [window] { window->close(); });
    QCOMPARE(theApp.Run(), 0);
    const StoredPlacement saved = storedPlacement();
    QCOMPARE(saved.showCmd, SW_SHOWNORMAL);
    QCOMPARE(saved.rect, normal);
}

void TestMainWindow::openingAFileRecordsIt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("content") << QByteArray("content the document never reads");
    // An empty file is opened and closed without an archive.
    QTest::newRow("empty") << QByteArray();
}

void TestMainWindow::openingAFileRecordsIt()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"片单.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(m_session->start({path}));
    QCOMPARE(m_session->frame()->GetActiveDocument()->GetTitle(), u"片单.txt"_s);
    QCOMPARE(m_session->frame()->GetWindowText(), u"Quillora影视大全"_s);
    m_session->waitForLoad();
    theApp.m_pMainWnd->DestroyWindow();
    QCOMPARE(theApp.ExitInstance(), 0);
    QVERIFY(storeText().contains(u"[HKEY_CURRENT_USER\\software\\应用程序向导生成的本地应用程序\\Tavelin\\Recent File List]"_s,
                                 Qt::CaseInsensitive));
    QVERIFY(storeText().contains(u"\"File1\"=\""_s + path + u'"'));
}

// Another instance takes the store's lock just after the program's first save at exit: the
// list on disk is then the earlier run's or this run's, never none.
void TestMainWindow::recentListSurvivesASaveThatCannotLock()
{
    const QString earlier = u"/earlier/旧片单.txt"_s;
    QVERIFY(CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Recent File List"_s, u"File1"_s, earlier));
    // A store that takes a while to read back, as one with many customisations does, so that
    // the other instance is in time.
    QVERIFY(CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Bulk"_s, u"Data"_s, QByteArray(1 << 20, 'x')));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"片单.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(m_session->start({path}));
    m_session->waitForLoad();
    theApp.m_pMainWnd->DestroyWindow();
    {
        const StoreLockTaker otherInstance(ProfileStore::fileIn());
        QCOMPARE(theApp.ExitInstance(), 0);
        QTRY_VERIFY(otherInstance.tookTheLock());
    }
    const QString text = storeText();
    const bool earlierList = text.contains(u"\"File1\"=\""_s + earlier + u'"') && !text.contains(path);
    const bool thisList = text.contains(u"\"File1\"=\""_s + path + u'"') && text.contains(u"\"File2\"=\""_s + earlier + u'"');
    QVERIFY2(earlierList || thisList, qPrintable(text.left(2000)));
}

void TestMainWindow::unopenableFileReportsAndFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << u"missing"_s;
    QTest::newRow("directory") << u"directory"_s;
    QTest::newRow("named pipe") << u"named pipe"_s;
}

// A document argument that names no file, or something other than a file, gives its message at
// once and no main window; a named pipe, which a file manager may hand over, is never waited on.
void TestMainWindow::unopenableFileReportsAndFails()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file name is shown as it is, never as markup.
    QString path = dir.filePath(u"no-such-dir/<b>missing</b>.txt"_s);
    QString expected = AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, path);
    if (kind != u"missing"_s) {
        path = dir.filePath(kind);
        expected = AfxLoadString(AFX_IDP_FAILED_TO_OPEN_DOC);
        if (kind == u"directory"_s)
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    onMessageBox([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
    });
    QByteArray program = "tavelin", file = path.toLocal8Bit();
    char* argv[] = {program.data(), file.data()};
    QCOMPARE(AfxWinMain(2, argv), EXIT_FAILURE);
    QCOMPARE(text, expected);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
}

void TestMainWindow::commandLineIsParsed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QList<bool>>("embeddedAutomatedPerUser");
    const QList<bool> none{false, false, false};
    QTest::newRow("nothing") << QStringList() << int(CCommandLineInfo::FileNew) << QString() << none;
    QTest::newRow("file") << QStringList{u"a.txt"_s, u"b.txt"_s} << int(CCommandLineInfo::FileOpen) << u"a.txt"_s << none;
    QTest::newRow("/Register") << QStringList{u"/Register"_s} << int(CCommandLineInfo::AppRegister) << QString() << none;
    QTest::newRow("-unregserverperuser") << QStringList{u"-unregserverperuser"_s} << int(CCommandLineInfo::AppUnregister)
                                         << QString() << QList<bool>{false, false, true};
    QTest::newRow("-Embedding") << QStringList{u"-Embedding"_s} << int(CCommandLineInfo::FileNothing) << QString()
                                << QList<bool>{true, false, false};
    QTest::newRow("/Automation") << QStringList{u"/Automation"_s} << int(CCommandLineInfo::FileNothing) << QString()
                                 << QList<bool>{false, true, false};
    QTest::newRow("unknown switch") << QStringList{u"-nologo"_s} << int(CCommandLineInfo::FileNew) << QString() << none;
    // An absolute path is a file, even a short one that does not exist.
    QTest::newRow("/film.txt") << QStringList{u"/film.txt"_s} << int(CCommandLineInfo::FileOpen) << u"/film.txt"_s << none;
    QTest::newRow("/home/u/Register") << QStringList{u"/home/u/Register"_s} << int(CCommandLineInfo::FileOpen)
                                      << u"/home/u/Register"_s << none;
}

void TestMainWindow::commandLineIsParsed()
{
    QFETCH(QStringList, args);
    QFETCH(int, command);
    QFETCH(QString, fileName);
    QFETCH(QList<bool>, embeddedAutomatedPerUser);
    AfxWinInit(QStringList{u"tavelin"_s} + args);
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    QCOMPARE(int(info.m_nShellCommand), command);
    QCOMPARE(info.m_strFileName, fileName);
    QCOMPARE((QList<bool>{info.m_bRunEmbedded, info.m_bRunAutomated, info.m_bRegisterPerUser}), embeddedAutomatedPerUser);
}

void TestMainWindow::embeddingEndsStartUpWithoutWindow()
{
    // No automation server lives here: the run ends, as a failed start-up, with no window.
    QByteArray program = "tavelin", argument = "-Embedding";
    char* argv[] = {program.data(), argument.data()};
    QCOMPARE(AfxWinMain(2, argv), EXIT_FAILURE);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible());
}

void TestMainWindow::registerSwitchesShowNoWindowAndSaveNothing_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("registers");
    QTest::newRow("/Register") << u"/Register"_s << true;
    QTest::newRow("-RegserverPerUser") << u"-RegserverPerUser"_s << true;
    QTest::newRow("/Unregister") << u"/Unregister"_s << false;
    QTest::newRow("-UnregserverPerUser") << u"-UnregserverPerUser"_s << false;
}

void TestMainWindow::registerSwitchesShowNoWindowAndSaveNothing()
{
    QFETCH(QString, option);
    QFETCH(bool, registers);
    const QString entry = qEnvironmentVariable("XDG_DATA_HOME") + u"/applications/Tavelin.AppID.NoVersion.desktop"_s;
    if (!registers) {
        QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
        QFile existing(entry);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("[Desktop Entry]\n");
    }
    // An ordinary run rewrites the recent-file list's key, and with it drops this value.
    QVERIFY(CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Recent File List"_s,
                                         u"Stale"_s, u"left by hand"_s));
    const QString storeBefore = storeText();
    QVERIFY(storeBefore.contains(u"Stale"_s));

    QByteArray program = "tavelin", argument = option.toLocal8Bit();
    char* argv[] = {program.data(), argument.data()};
    QCOMPARE(AfxWinMain(2, argv), 0);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible());
    QCOMPARE(QFile::exists(entry), registers);
    if (registers) {
        QFile written(entry);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains(u"\nExec=\""_s + QCoreApplication::applicationFilePath() + u"\" %f\n"_s), qPrintable(text));
    }
    QCOMPARE(storeText(), storeBefore);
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
    QVERIFY(!storeText().contains(u"Workspace"_s));
}

void TestMainWindow::unreachablePortalGivesTheEnginesPageInChinese()
{
    // A loopback port that nothing listens on any more, on a desktop whose locale is English.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString host = u"127.0.0.1:%1"_s.arg(closed.serverPort());
    closed.close();
    QCOMPARE(QLocale::system().language(), QLocale::C);
    QVERIFY(CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Settings"_s, u"PortalHost"_s, host));

    QVERIFY(m_session->start());
    QWebEnginePage* page = m_session->control()->page();
    QSignalSpy finished(page, &QWebEnginePage::loadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    QCOMPARE(finished.first().first().toBool(), false);
    // The engine's error page says so in Chinese ("无法访问此网站": this site cannot be reached).
    QString text;
    QTRY_VERIFY_WITH_TIMEOUT((text = m_session->evaluate(u"document.body ? document.body.innerText : ''"_s).toString())
                                 .contains(u"无法访问此网站"_s),
                             20000);
    QVERIFY2(!text.contains(u"This site can"_s), qPrintable(text));
}

// The program run natively on Wayland, where a client is never told where its window lies:
// the stored place stays the one an earlier run on X11 knew, and the state is stored anew.
void TestMainWindow::nativeWaylandRunKeepsTheStoredPlace()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("a case of a Wayland session");
    const QRect before(90, 70, 800, 600);
    QVERIFY(ProfileStore::storePlacement(before));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TAVELIN_PROGRAM));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    // Its workspace is saved as the session ends, as at a close.
    QTRY_VERIFY_WITH_TIMEOUT(ProfileStore::contentsOf().contains("ApplicationLook"), 30000);
    program.terminate();
    QVERIFY(ProcessEnds(program));
    QCOMPARE(program.exitCode(), 0);
    const ProfileStore::StoredPlacement placement = ProfileStore::storedPlacement();
    QCOMPARE(placement.rect.topLeft(), before.topLeft());
    QVERIFY(!placement.rect.isEmpty());
    QCOMPARE(placement.showCmd, SW_SHOWNORMAL);
}

// The user drags the window elsewhere with Alt held, as both jwm and dwm let one do, and closes
// it: the place stored is where the window is, whether the manager moved a frame around it or,
// as dwm does, the window itself.
void TestMainWindow::movedWindowIsStoredWhereItIs()
{
    QVERIFY(ProfileStore::storePlacement(QRect(60, 90, 760, 540)));
    QProcess program;
    const unsigned long window = BuiltProgram::start(program);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    QTRY_VERIFY(WindowManagerRequests::activeWindow() == window);
    const QPoint before = WindowManagerRequests::clientOrigin(window);
    const QPoint by(140, 85);
    XTestInput::keyDown(XK_Alt_L);
    XTestInput::drag(before + QPoint(300, 250), before + QPoint(300, 250) + by);
    XTestInput::keyUp(XK_Alt_L);
    QTRY_COMPARE(WindowManagerRequests::clientOrigin(window), before + by);
    XTestInput::requestClose(window);
    QVERIFY(ProcessEnds(program));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(ProfileStore::storedPlacement().rect.topLeft(), before + by);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
