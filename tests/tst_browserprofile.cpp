// The engine's profile across runs, as a member of the portal meets it: signed in once, still
// signed in at the next start (after the close box, and after the desktop session ended the
// program); two instances at once; a profile folder that cannot be written or is damaged.
// Earlier runs are the built program in processes of their own; the last run is the program
// in this process, whose page reports what it found.
#include "BrowserProfile.h"
#include "BuiltProgram.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProcessEnds.h"
#include "ProfileStore.h"
#include "RegistryFile.h"
#include "SettingsStore.h"
#include "resource.h"
#include "TavelinApp.h"
#include "WebBrowserControl.h"
#include "WindowManagerRequests.h"
#include "WindowMessages.h"
#include "XTestInput.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The portal signs its member in with a lasting cookie, a cookie of the session and a value in
// local storage, after reporting what it found of an earlier visit. The cookies go through the
// Cookie Store, whose promise settles once the browser holds them: a write to document.cookie
// travels on a channel of its own, which the request saying "signed in" may overtake.
const QByteArray portalPage = R"(<!doctype html><html><head><meta charset="utf-8"></head><body><p>门户</p><script>
fetch('/report?cookie=' + encodeURIComponent(document.cookie) +
      '&member=' + encodeURIComponent(localStorage.getItem('member') || ''))
  .then(() => Promise.all([
    cookieStore.set({name: 'member', value: 'alice', expires: Date.now() + 86400000, path: '/'}),
    cookieStore.set({name: 'visit', value: '1', path: '/'})]))
  .then(() => {
    localStorage.setItem('member', 'alice');
    return fetch('/signedIn');
  });
</script></body></html>)";

const QString kFirstVisit = u"GET /report?cookie=&member="_s;
const QString kMemberKnown = u"GET /report?cookie=member%3Dalice&member=alice"_s;

} // namespace

class TestBrowserProfile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void memberIsRememberedAfterTheCloseBox();
    void sessionEndClosesAsTheCloseBox_data();
    void sessionEndClosesAsTheCloseBox();
    void twoInstancesAtOnce();
    void unusableProfileFallsBack_data();
    void unusableProfileFallsBack();
    void unsavableSettingsAreSaid_data();
    void unsavableSettingsAreSaid();
    void lostDisplayEndsTheProgramWithoutACrash();

private:
    // Starts the built program on the portal and waits until its member has signed in.
    bool startSignedIn(QProcess& process, unsigned long* window = nullptr);
    // Runs the program in this process; the report its page made.
    QString runHere();
    QString statusText() const { return m_session->frame()->statusBar().GetPaneText(0); }
    qsizetype count(const QString& request) const { return m_session->server().requests().count(request); }
    // Ends the run in this process and lets go of its profile, as the program's exit does.
    void endRunHere();

    std::unique_ptr<PortalSession> m_session;
};

void TestBrowserProfile::init()
{
    // The profile's folders are named for the program, as its start-up names it.
    QCoreApplication::setApplicationName(u"Tavelin"_s);
    m_session = std::make_unique<PortalSession>(portalPage);
    m_session->server().setRoute(u"/report"_s, "text/plain", "ok");
    m_session->server().setRoute(u"/signedIn"_s, "text/plain", "ok");
}

void TestBrowserProfile::cleanup()
{
    endRunHere();
    m_session.reset();
}

void TestBrowserProfile::endRunHere()
{
    // As the close box does: the document closes, with its frame and view.
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->SendMessage(WM_CLOSE);
    QCOMPARE(theApp.m_pMainWnd, nullptr);
    BrowserProfile::release();
}

bool TestBrowserProfile::startSignedIn(QProcess& process, unsigned long* window)
{
    const qsizetype signedIn = count(u"GET /signedIn"_s);
    const unsigned long shown = BuiltProgram::start(process);
    if (window)
        *window = shown;
    return shown && QTest::qWaitFor([&] { return count(u"GET /signedIn"_s) > signedIn; }, 60000);
}

QString TestBrowserProfile::runHere()
{
    const qsizetype reports = m_session->server().requests().filter(u"GET /report"_s).size();
    if (!m_session->start())
        return u"no start"_s;
    m_session->waitForLoad();
    QStringList made;
    (void)QTest::qWaitFor([&] { return (made = m_session->server().requests().filter(u"GET /report"_s)).size() > reports; },
                          30000);
    return made.size() > reports ? made.last() : u"no report"_s;
}

void TestBrowserProfile::memberIsRememberedAfterTheCloseBox()
{
    QProcess first;
    unsigned long window = 0;
    QVERIFY(startSignedIn(first, &window));
    QVERIFY(count(kFirstVisit) == 1);
    XTestInput::requestClose(window);
    QVERIFY(ProcessEnds(first));
    QCOMPARE(first.exitCode(), 0);
    // Its engine data lie in the program's folder, and nowhere beside it.
    const QDir programData = QFileInfo(BrowserProfile::storagePath()).dir();
    QCOMPARE(programData.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"WebEngine"_s});

    // The lasting cookie and the stored value are back; the session's cookie is not.
    QCOMPARE(runHere(), kMemberKnown);
    QCOMPARE(BrowserProfile::fallbackReason(), QString());
}

void TestBrowserProfile::sessionEndClosesAsTheCloseBox_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestBrowserProfile::sessionEndClosesAsTheCloseBox()
{
    QFETCH(int, signal);
    QVERIFY(ProfileStore::storePlacement(QRect(90, 70, 760, 540)));
    QProcess first;
    unsigned long window = 0;
    QVERIFY(startSignedIn(first, &window));
    // The user moves the window; the desktop session then ends.
    const QPoint dropped(300, 250);
    WindowManagerRequests::move(window, dropped);
    QTRY_VERIFY_WITH_TIMEOUT((WindowManagerRequests::clientOrigin(window) - dropped).manhattanLength() < 60, 10000);
    ::kill(pid_t(first.processId()), signal);
    QVERIFY(ProcessEnds(first));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);

    const ProfileStore::StoredPlacement saved = ProfileStore::storedPlacement();
    QVERIFY2((saved.rect.topLeft() - dropped).manhattanLength() < 60, qPrintable(u"%1,%2"_s.arg(saved.rect.x()).arg(saved.rect.y())));
    QCOMPARE(saved.rect.size(), QSize(760, 540));
    QCOMPARE(runHere(), kMemberKnown);
}

void TestBrowserProfile::twoInstancesAtOnce()
{
    QProcess first;
    QProcess second;
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(QStringLiteral(TAVELIN_PROGRAM));
    unsigned long secondWindow = 0;
    QVERIFY(startSignedIn(second, &secondWindow));
    QTRY_COMPARE_WITH_TIMEOUT(count(u"GET /signedIn"_s), 2, 60000);
    QList<unsigned long> firstWindows;
    QTRY_VERIFY_WITH_TIMEOUT(!(firstWindows = WindowManagerRequests::windowsOf(first.processId())).isEmpty(), 60000);

    // A third, while both run: the profile is taken, and this run's does not last.
    runHere();
    QTRY_VERIFY2(statusText().contains(u"另一个 Quillora影视大全 窗口正在使用浏览数据"_s), qPrintable(statusText()));
    endRunHere();

    XTestInput::requestClose(firstWindows.first());
    XTestInput::requestClose(secondWindow);
    QVERIFY(ProcessEnds(first));
    QVERIFY(ProcessEnds(second));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    // The profile that one of them kept still works.
    QCOMPARE(runHere(), kMemberKnown);
    QCOMPARE(BrowserProfile::fallbackReason(), QString());
}

void TestBrowserProfile::unusableProfileFallsBack_data()
{
    QTest::addColumn<QString>("file");   // below the storage folder; empty for the folder itself
    QTest::addColumn<QByteArray>("damage"); // "cut" halves the file, anything else replaces it
    QTest::addColumn<QString>("said");
    QTest::newRow("a file in the folder's place") << QString() << QByteArray("not a folder") << u"无法写入浏览数据文件夹"_s;
    QTest::newRow("cookie database cut short") << u"Cookies"_s << QByteArray("cut") << u"已损坏"_s;
    QTest::newRow("garbage for the cookie database") << u"Cookies"_s << QByteArray(5000, '\x5a') << u"已损坏"_s;
    QTest::newRow("local storage without its manifest") << u"Local Storage/leveldb/CURRENT"_s
                                                        << QByteArray("MANIFEST-999999\n") << u"已损坏"_s;
}

void TestBrowserProfile::unusableProfileFallsBack()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, damage);
    QFETCH(QString, said);

    // A member signed in at an earlier run, in a profile of the engine's own making.
    QProcess first;
    unsigned long window = 0;
    QVERIFY(startSignedIn(first, &window));
    XTestInput::requestClose(window);
    QVERIFY(ProcessEnds(first));

    const QString path = BrowserProfile::storagePath() + (file.isEmpty() ? QString() : u'/' + file);
    if (file.isEmpty())
        QVERIFY(QDir(path).removeRecursively());
    QFile damaged(path);
    QVERIFY2(file.isEmpty() || damaged.exists(), qPrintable(path));
    QByteArray bytes = damage;
    if (damage == "cut") {
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        bytes = damaged.readAll().left(damaged.size() / 2 + 100);
        damaged.close();
    }
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(bytes);
    damaged.close();

    // The portal shows, in a profile of this run only, and the status bar says why.
    QCOMPARE(runHere(), kFirstVisit);
    QTRY_VERIFY2(statusText().contains(said), qPrintable(statusText()));
    QVERIFY(!BrowserProfile::fallbackReason().isEmpty());
    endRunHere();

    // Nothing the member had is gone or changed.
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), bytes);
}

void TestBrowserProfile::unsavableSettingsAreSaid_data()
{
    QTest::addColumn<bool>("configIsAFile"); // else the store's own folder is one
    QTest::newRow("the settings folder is a file") << true;
    QTest::newRow("the store's folder is a file") << false;
}

// As the profile's, the store's trouble is said once the page is there: the settings of this
// run will not last.
void TestBrowserProfile::unsavableSettingsAreSaid()
{
    QFETCH(bool, configIsAFile);
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", config); });
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (configIsAFile) {
        QFile file(dir.filePath(u"config"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(file.fileName()));
    } else {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QFile file(QFileInfo(ProfileStore::fileIn()).path());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(m_session->start());
    QTRY_VERIFY2_WITH_TIMEOUT(statusText().startsWith(u"设置无法保存：无法创建文件夹"_s), qPrintable(statusText()), 30000);
}

// The X server ends under the running program, as at the end of a session or when a remote
// display drops: the program ends with a status of its own, not a signal's, and its store is
// whole.
void TestBrowserProfile::lostDisplayEndsTheProgramWithoutACrash()
{
    QProcess display;
    display.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
    QVERIFY(display.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(display.canReadLine(), 30000);
    const QString number = QString::fromLatin1(display.readLine().trimmed());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, u':' + number);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TAVELIN_PROGRAM));
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->server().requests().filter(u"GET /report"_s).isEmpty(), 60000);

    display.terminate();
    QVERIFY(display.waitForFinished());
    QVERIFY(ProcessEnds(program));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(CRegistryFile::parse(ProfileStore::contentsOf()));
    QCOMPARE(CSettingsStore::ReadValueAt(ProfileStore::kRoot + u"\\Workspace"_s, u"ApplicationLook"_s, 0), ID_STYLE_VS2008);
}

QTEST_MAIN(TestBrowserProfile)
#include "tst_browserprofile.moc"
