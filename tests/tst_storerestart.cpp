// The settings store across runs of the program, as a user meets it: a run killed right after
// a style change, two instances closing at once on one store, a store whose names are spelt in
// other letter cases, and a deleted store. Runs before the one in this process are this test
// binary started again as an instance of the program, each in a process of its own.
#include "CommandMessage.h"
#include "FirstShow.h"
#include "MFCVisualManagers.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProcessEnds.h"
#include "ProfileStore.h"
#include "RegistryFile.h"
#include "SettingsStore.h"
#include "ShowStates.h"
#include "StackReport.h"
#include "TavelinApp.h"
#include "WindowManagerRequests.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ProfileStore::kRoot;
using Office2007 = CMFCVisualManagerOffice2007;

namespace {

const QByteArray portalPage = "<!doctype html><html><body><p>portal</p></body></html>";
const QString workspace = kRoot + u"\\Workspace"_s;
const QString workspaceKey = u"HKEY_CURRENT_USER\\"_s + workspace;
constexpr char kInstanceSwitch[] = "--instance";

// What a running instance reports of its main window once the window manager has framed it.
struct Instance {
    unsigned long window = 0;
    QRect geometry;
    QRect frame;

    QPoint caption() const { return {geometry.center().x(), (frame.top() + geometry.top()) / 2}; }
};

// The child-process side: the program started as the tests start it. Applies the style given
// (0 for none) once the window is framed, then reports
// "ready <window> <x> <y> <width> <height> <frame x> <frame y> <frame width> <frame height>"
// and runs until its window is closed.
int runInstance(UINT style)
{
    // The instance ends with the test that started it, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PortalSession session(portalPage);
    if (!session.start())
        return EXIT_FAILURE;
    QWidget* window = session.frame()->GetSafeHwnd();
    if (!QTest::qWaitFor([window] { return window->frameGeometry().top() < window->geometry().top(); }, 60000))
        return EXIT_FAILURE;
    if (style)
        session.frame()->SendMessage(WM_COMMAND, style);
    const QRect g = window->geometry(), f = window->frameGeometry();
    std::printf("ready %llu %d %d %d %d %d %d %d %d\n", static_cast<unsigned long long>(window->winId()), g.x(), g.y(),
                g.width(), g.height(), f.x(), f.y(), f.width(), f.height());
    std::fflush(stdout);
    return theApp.Run();
}

// Starts an instance in a process of its own and waits for its report; false when none comes.
bool startInstance(QProcess& process, Instance& instance, UINT style = 0)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kInstanceSwitch), QString::number(style)});
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(60000)) {
            StackReport::write(process.processId());
            return false;
        }
    }
    const QStringList fields = QString::fromLatin1(process.readLine()).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 10 || fields[0] != u"ready"_s)
        return false;
    const auto number = [&fields](int i) { return fields[i].toInt(); };
    instance.window = fields[1].toULong();
    instance.geometry = QRect(number(2), number(3), number(4), number(5));
    instance.frame = QRect(number(6), number(7), number(8), number(9));
    return true;
}

// Waits for an instance whose window was closed to end as a closed program ends.
void verifyEndsNormally(QProcess& process)
{
    QVERIFY(ProcessEnds(process, 60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// The store file and nothing beside it: no lock, no temporary file, no second spelling.
QStringList filesInStoreDir()
{
    return QDir(QFileInfo(ProfileStore::fileIn()).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The keys and values that a store file's text holds more than once, compared without regard
// to case. (Parsing would merge them, so the text itself is read.)
QStringList namesHeldTwice(const QString& text)
{
    QStringList twice;
    QSet<QString> seen;
    QString key;
    for (const QString& line : text.split(u'\n')) {
        QString name;
        if (line.startsWith(u'['))
            name = key = line.trimmed();
        else if (line.startsWith(u'"'))
            name = key + line.left(line.indexOf(u"\"="_s));
        else
            continue;
        if (seen.contains(name.toCaseFolded()))
            twice << name;
        seen.insert(name.toCaseFolded());
    }
    return twice;
}

// An integer of a parsed store; -1 when the value is missing or not an integer.
qint64 dwordIn(const CRegistryHive& hive, const QString& key, const QString& name)
{
    const CRegistryValue* value = hive.value(key, name);
    return value && value->toDword() ? qint64(*value->toDword()) : -1;
}

} // namespace

class TestStoreRestart : public QObject {
    Q_OBJECT

private slots:
    void killedRightAfterAStyleChangeKeepsIt_data();
    void killedRightAfterAStyleChangeKeepsIt();
    void instancesClosingAtOnceKeepEveryWrite();
    void namesMatchWhateverTheirCase_data();
    void namesMatchWhateverTheirCase();
    void deletedStoreBringsBackTheFirstRun();
    void bigStoreIsReadOnceAndSavedOnceAtTheClose();
};

void TestStoreRestart::killedRightAfterAStyleChangeKeepsIt_data()
{
    QTest::addColumn<UINT>("style");
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<Office2007::Style>("scheme");
    QTest::newRow("217") << UINT(ID_STYLE_OFFICE2007_SILVER) << QByteArray("CMFCVisualManagerOffice2007")
                         << Office2007::Office2007_Silver;
    QTest::newRow("206") << UINT(ID_STYLE_OFFICEXP) << QByteArray("CMFCVisualManagerOfficeXP")
                         << Office2007::Office2007_LunaBlue;
}

void TestStoreRestart::killedRightAfterAStyleChangeKeepsIt()
{
    QFETCH(UINT, style);
    QFETCH(QByteArray, manager);
    QFETCH(Office2007::Style, scheme);

    QProcess process;
    Instance killed;
    QVERIFY(startInstance(process, killed, style));
    process.kill();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY(CRegistryFile::parse(ProfileStore::contentsOf()));
    QCOMPARE(CSettingsStore::ReadValueAt(workspace, u"ApplicationLook"_s, -1), int(style));
    // The style was written when it was chosen: the killed run never got to save at a close.
    QCOMPARE(ProfileStore::storedPlacement().showCmd, -1);

    PortalSession session(portalPage);
    QVERIFY(session.start());
    QCOMPARE(theApp.m_nVisualStyle, style);
    QCOMPARE(QByteArray(CMFCVisualManager::GetDefaultManager()->m_lpszClassName), manager);
    QCOMPARE(Office2007::GetStyle(), scheme);
    session.waitForLoad();
}

void TestStoreRestart::instancesClosingAtOnceKeepEveryWrite()
{
    // The first instance opens in the default place and the user maximises it. The second opens
    // maximised where the store says when it starts, the user brings it back to its normal
    // size, and it chooses a style after the first has written its own. Each will store a
    // placement that the store has not held before.
    QProcess firstProcess, secondProcess;
    Instance first, second;
    QVERIFY(startInstance(firstProcess, first));
    const QRect elsewhere(150, 120, 640, 480);
    QVERIFY(ProfileStore::storePlacement(elsewhere, SW_SHOWMAXIMIZED));
    QVERIFY(startInstance(secondProcess, second, ID_STYLE_OFFICE2007_BLUE));
    WindowManagerRequests::setMaximised(first.window, true);
    QTRY_VERIFY(WindowManagerRequests::isMaximised(first.window));
    QTRY_VERIFY(WindowManagerRequests::isMaximised(second.window));
    WindowManagerRequests::setMaximised(second.window, false);
    QTRY_VERIFY(!WindowManagerRequests::isMaximised(second.window));

    // A third party read the store before the closes and saves a value of its own after them.
    auto third = std::make_unique<CSettingsStore>(false, false);
    QVERIFY(third->CreateKey(workspace));
    QVERIFY(third->Write(u"WrittenMeanwhile"_s, 1));

    XTestInput::requestClose(first.window);
    XTestInput::requestClose(second.window);
    verifyEndsNormally(firstProcess);
    verifyEndsNormally(secondProcess);
    if (QTest::currentTestFailed())
        return;
    third.reset();

    const auto hive = CRegistryFile::parse(ProfileStore::contentsOf());
    QVERIFY(hive);
    QVERIFY(hive->value(workspaceKey + u"\\ControlBarVersion"_s, u"Major"_s));
    QVERIFY(hive->value(workspaceKey + u"\\ControlBarVersion"_s, u"Minor"_s));
    QCOMPARE(dwordIn(*hive, workspaceKey, u"ApplicationLook"_s), qint64(ID_STYLE_OFFICE2007_BLUE));
    QCOMPARE(dwordIn(*hive, workspaceKey, u"WrittenMeanwhile"_s), 1);
    // Each close stores its whole placement: the file holds one instance's, not a mixture.
    const ProfileStore::StoredPlacement saved = ProfileStore::storedPlacement();
    QVERIFY2((saved.rect == first.geometry && saved.showCmd == SW_SHOWMAXIMIZED)
                 || (saved.rect == elsewhere && saved.showCmd == SW_SHOWNORMAL),
             qPrintable(u"%1 shown %2"_s.arg(QDebug::toString(saved.rect)).arg(saved.showCmd)));
    QCOMPARE(filesInStoreDir(), QStringList{u"Tavelin.reg"_s});
}

void TestStoreRestart::namesMatchWhateverTheirCase_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("showCmd");
    QTest::newRow("upper case") << true << SW_SHOWNORMAL;
    QTest::newRow("lower case") << false << SW_SHOWMAXIMIZED;
}

void TestStoreRestart::namesMatchWhateverTheirCase()
{
    QFETCH(bool, upper);
    QFETCH(int, showCmd);
    const auto spelt = [upper](const QString& name) { return upper ? name.toUpper() : name.toLower(); };
    const QRect rect(130, 110, 700, 500);
    // The file's own name is spelt so too ("TAVELIN.reg", "tavelin.reg").
    const QString file = QFileInfo(ProfileStore::fileIn()).absolutePath() + u'/' + spelt(u"Tavelin"_s) + u".reg"_s;
    const QString text = u"Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\"_s + spelt(workspace)
                         + u"]\n\""_s + spelt(u"ApplicationLook"_s) + u"\"=dword:000000d7\n\n[HKEY_CURRENT_USER\\"_s
                         + spelt(workspace + u"\\WindowPlacement"_s) + u"]\n\""_s + spelt(u"MainWindowRect"_s)
                         // (130, 110) to (830, 610)
                         + u"\"=hex:82,00,00,00,6e,00,00,00,3e,03,00,00,62,02,00,00\n\""_s + spelt(u"ShowCmd"_s)
                         + u"\"=dword:0000000"_s + QString::number(showCmd) + u"\n"_s;
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile store(file);
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write(text.toUtf8());
    store.close();

    PortalSession session(portalPage);
    FirstShow firstShow;
    QVERIFY(session.start());
    QVERIFY(firstShow.seen);
    QCOMPARE(firstShow.visualStyle, UINT(ID_STYLE_OFFICE2007_BLUE));
    QCOMPARE(firstShow.normal, rect);
    QCOMPARE(firstShow.state.testFlag(Qt::WindowMaximized), showCmd == SW_SHOWMAXIMIZED);
    session.waitForLoad();
    QTRY_VERIFY(!WindowManagerRequests::windowsOf(QCoreApplication::applicationPid()).isEmpty());
    // Asked from inside the loop, which the close ends.
    const WId window = session.frame()->GetSafeHwnd()->winId();
    QTimer::singleShot(0, qApp, [window] { XTestInput::requestClose(window); });
    QCOMPARE(theApp.Run(), 0);

    // The close wrote into the keys and values as they were spelt, and into the same file.
    QCOMPARE(filesInStoreDir(), QStringList{QFileInfo(file).fileName()});
    const QString after = QString::fromUtf8(ProfileStore::contentsOf(file));
    QVERIFY2(namesHeldTwice(after).isEmpty(), qPrintable(after));
    QVERIFY2(after.contains(u"[HKEY_CURRENT_USER\\"_s + spelt(workspace) + u"\\ControlBarVersion]"_s), qPrintable(after));
    QCOMPARE(CSettingsStore::ReadValueAt(workspace, u"ApplicationLook"_s, -1), int(ID_STYLE_OFFICE2007_BLUE));
    const ProfileStore::StoredPlacement saved = ProfileStore::storedPlacement();
    QCOMPARE(saved.rect, rect);
    QCOMPARE(saved.showCmd, showCmd);
}

void TestStoreRestart::deletedStoreBringsBackTheFirstRun()
{
    // A first run chooses a style, the user moves its window and closes it: a full store.
    QProcess process;
    Instance first;
    QVERIFY(startInstance(process, first, ID_STYLE_OFFICE2007_SILVER));
    const QPoint moveBy(-80, -60);
    XTestInput::drag(first.caption(), first.caption() + moveBy);
    // Closed, as a user closes it, once the manager has it where it was dragged.
    QTRY_COMPARE(WindowManagerRequests::clientOrigin(first.window), first.geometry.topLeft() + moveBy);
    XTestInput::requestClose(first.window);
    verifyEndsNormally(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(CSettingsStore::ReadValueAt(workspace, u"ApplicationLook"_s, -1), int(ID_STYLE_OFFICE2007_SILVER));
    QCOMPARE(ProfileStore::storedPlacement().rect, first.geometry.translated(moveBy));

    QVERIFY(QFile::remove(ProfileStore::fileIn()));
    // The portal's address is the tests' own setting, stored anew; the workspace is gone.
    PortalSession session(portalPage);
    FirstShow firstShow;
    QVERIFY(session.start());
    QVERIFY(firstShow.seen);
    QCOMPARE(firstShow.visualStyle, UINT(ID_STYLE_VS2008));
    const auto shownStore = CRegistryFile::parse(firstShow.store.toUtf8());
    QVERIFY(shownStore);
    QCOMPARE(dwordIn(*shownStore, workspaceKey, u"ApplicationLook"_s), qint64(ID_STYLE_VS2008));
    QVERIFY(!shownStore->keyExists(workspaceKey + u"\\WindowPlacement"_s));
    // The window opens where the first run's did before the user moved it.
    QVERIFY(!firstShow.state.testFlag(Qt::WindowMaximized));
    QCOMPARE(firstShow.normal, first.geometry);
    QWidget* window = session.frame()->GetSafeHwnd();
    QTRY_COMPARE(window->geometry(), first.geometry);
    session.waitForLoad();
}

// A store that holds 5,000 values of another program beside the program's own is read once at
// start-up; each save reads it once more, under its lock, to merge what another instance wrote.
// The values that are not the program's survive the saves.
void TestStoreRestart::bigStoreIsReadOnceAndSavedOnceAtTheClose()
{
    QByteArray store = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other\\Program]\r\n";
    for (int i = 0; i < 5000; ++i)
        store += "\"Value" + QByteArray::number(i) + "\"=\"文字 " + QByteArray::number(i) + "\"\r\n";
    const QString path = ProfileStore::fileIn();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(store + "\r\n");
    file.close();
    // The folder's events name the file that each open or rename is for.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_OPEN | IN_MOVED_TO) >= 0);

    PortalSession session(portalPage);
    QVERIFY(session.start());
    session.waitForLoad();

    // The opens of the store's file, and the saves renamed over it, since the last count.
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const auto count = [&](int& opens, int& saves) {
        opens = saves = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len && QByteArray(event->name) == name) {
                    opens += (event->mask & IN_OPEN) ? 1 : 0;
                    saves += (event->mask & IN_MOVED_TO) ? 1 : 0;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    };
    // Read at the start; each save after it finds the file as this run left it.
    int opens = 0, saves = 0;
    count(opens, saves);
    QVERIFY(saves >= 1);
    QCOMPARE(opens, 1);

    // The close saves the workspace once, and reads nothing: the file is as this run left it.
    const WId window = session.frame()->GetSafeHwnd()->winId();
    QTimer::singleShot(0, qApp, [window] { XTestInput::requestClose(window); });
    QCOMPARE(theApp.Run(), 0);
    count(opens, saves);
    QCOMPARE(saves, 1);
    QCOMPARE(opens, 0);
    const auto saved = CRegistryFile::parse(ProfileStore::contentsOf());
    QVERIFY(saved);
    const CRegistryValue* kept = saved->value(u"HKEY_CURRENT_USER\\Software\\Other\\Program"_s, u"Value4999"_s);
    QVERIFY(kept);
    QCOMPARE(kept->toString(), u"文字 4999"_s);
}

int main(int argc, char** argv)
{
    // As the program itself starts: the web engine shares its contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kInstanceSwitch) == 0)
        return runInstance(QByteArray(argv[2]).toUInt());
    TestStoreRestart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storerestart.moc"
