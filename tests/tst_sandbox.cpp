// The web engine's sandbox is the program's default: started by an ordinary user, with nothing
// in its environment to say otherwise, the program's page renderers run confined.
#include "BuiltProgram.h"
#include "LoopbackHttpServer.h"
#include "ProfileStore.h"
#include "XTestInput.h"
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Who the program runs as: the test's own user, or "nobody" when the test runs as root, for
// which the engine has no sandbox.
constexpr uid_t kNobody = 65534;

QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(u"/proc/%1/%2"_s.arg(pid).arg(QLatin1StringView(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 parentOf(qint64 pid)
{
    // The parent follows the command's closing parenthesis and the state letter.
    const QByteArray stat = procFile(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

bool descendsFrom(qint64 pid, qint64 ancestor)
{
    for (qint64 p = parentOf(pid); p > 1; p = parentOf(p)) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// A process's arguments. The engine may give its processes a title in place of their command
// line (the arguments joined by blanks), which is what /proc then shows.
QList<QByteArray> argumentsOf(qint64 pid)
{
    QByteArray commandLine = procFile(pid, "cmdline");
    while (commandLine.endsWith('\0'))
        commandLine.chop(1);
    return commandLine.split(commandLine.contains('\0') ? '\0' : ' ');
}

// The arguments of the engine's processes that the program started. A page renderer is forked
// by a zygote and keeps the zygote's command line.
QHash<qint64, QList<QByteArray>> engineProcessesOf(qint64 program)
{
    const QByteArray engineProcess =
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath).toUtf8() + "/QtWebEngineProcess";
    QHash<qint64, QList<QByteArray>> processes;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || !descendsFrom(pid, program))
            continue;
        const QList<QByteArray> arguments = argumentsOf(pid);
        if (arguments.first() == engineProcess)
            processes.insert(pid, arguments);
    }
    return processes;
}

// The value of one "Name:\tvalue" line of a process's status.
QByteArray statusField(qint64 pid, const QByteArray& name)
{
    for (const QByteArray& line : procFile(pid, "status").split('\n')) {
        if (line.startsWith(QByteArray(name + ':')))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

} // namespace

class TestSandbox : public QObject {
    Q_OBJECT

private slots:
    void pageRenderersRunConfined();
};

void TestSandbox::pageRenderersRunConfined()
{
    const bool asRoot = geteuid() == 0;

    // The program's own home, with a copy of the program in it: the build tree need not be
    // open to another user.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString program = home.filePath(u"tavelin"_s);
    QVERIFY(QFile::copy(QStringLiteral(TAVELIN_PROGRAM), program));
    const QString config = home.filePath(u"config"_s);
    const QString runtime = home.filePath(u"runtime"_s);
    QVERIFY(QDir().mkpath(config) && QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    LoopbackHttpServer portal;
    portal.setRoute(u"/"_s, "text/html; charset=utf-8",
                    "<!doctype html><title>portal</title>"
                    "<script>addEventListener('load', () => fetch('/loaded'));</script>");
    portal.setRoute(u"/loaded"_s, "text/plain", "ok");
    QVERIFY(portal.listen());
    const QByteArray testConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const bool stored = CSettingsStore::WriteValueAt(ProfileStore::kRoot + u"\\Settings"_s, u"PortalHost"_s,
                                                     portal.hostAndPort());
    qputenv("XDG_CONFIG_HOME", testConfig);
    QVERIFY(stored);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QTWEBENGINE_DISABLE_SANDBOX"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, config);
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    QProcess process;
    process.setProcessEnvironment(environment);
    unsigned long window = 0;
    if (asRoot) {
        QCOMPARE(QProcess::execute(u"chown"_s, {u"-R"_s, u"%1:%1"_s.arg(kNobody), home.path()}), 0);
        QVERIFY(QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString user = u"--reuid=%1"_s.arg(kNobody);
        const QString group = u"--regid=%1"_s.arg(kNobody);
        window = BuiltProgram::start(process, u"setpriv"_s, {user, group, u"--clear-groups"_s, program});
    } else {
        window = BuiltProgram::start(process, program);
    }
    QVERIFY2(window, "the program showed no window");
    QTRY_VERIFY_WITH_TIMEOUT(portal.requests().contains(u"GET /loaded"_s), 60000);

    // No engine process is told to go without the sandbox, and the page's renderer runs under
    // the sandbox's system-call filter.
    const QHash<qint64, QList<QByteArray>> engine = engineProcessesOf(process.processId());
    QVERIFY(!engine.isEmpty());
    int filtered = 0;
    for (auto it = engine.cbegin(); it != engine.cend(); ++it) {
        QVERIFY2(!it.value().contains("--no-sandbox"), it.value().join(' ').constData());
        filtered += statusField(it.key(), "Seccomp") == "2";
    }
    QVERIFY(filtered > 0);

    XTestInput::requestClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_MAIN(TestSandbox)
#include "tst_sandbox.moc"
