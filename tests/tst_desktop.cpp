// The program on the desktop: the Debian package (program, desktop entry, icon theme, metadata),
// the register switches writing the same entry for the user, and the window that the entry's
// StartupWMClass and the icon must match on the X server.
#include "AfxWin.h"
#include "BuiltProgram.h"
#include "Icon.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ResourceModule.h"
#include "ShellRegistration.h"
#include "TavelinApp.h"
#include "resource.h"
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
// X11 last: its macros would clash with names in the Qt headers.
#include "X11Display.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>

using namespace Qt::StringLiterals;

namespace {

const QString kEntryName = u"applications/Tavelin.AppID.NoVersion.desktop"_s;

// The desktop entry that the program carries, the one source of every copy.
QString carriedEntry() { return QString::fromUtf8(AfxFindResource(RT_DESKTOP_ENTRY, IDR_FRAME).value_or(QByteArray())); }

QString keyOf(const QString& entry, const QString& key)
{
    for (const QString& line : entry.split(u'\n')) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Outcome {
    int status = -1;
    QString output;
};

// Runs a command to its end: its exit status (-1 when it did not run or crashed) and its output.
Outcome run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, program + u" did not run: "_s + process.errorString()};
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

// desktop-file-validate's verdict: empty when the entry is valid and draws no remark.
QString validationOf(const QString& path)
{
    const Outcome validation = run(u"desktop-file-validate"_s, {path});
    return validation.status == 0 ? validation.output : u"exit %1: "_s.arg(validation.status) + validation.output;
}

// The names of the packages in a Depends field, each alternative's too, without their versions.
QStringList packagesIn(const QString& depends)
{
    QStringList names;
    for (const QString& alternatives : depends.split(u',')) {
        for (const QString& dependency : alternatives.split(u'|'))
            names << dependency.trimmed().section(u' ', 0, 0);
    }
    return names;
}

// The installed package that holds a file, as dpkg knows it ("name:arch: path" or "name: path").
QString ownerOf(const QString& path)
{
    return run(u"dpkg-query"_s, {u"-S"_s, path}).output.section(u':', 0, 0);
}

// Every file below a folder, by its path from there.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Each theme size holds the icon, scaled from the one 48-pixel image as the window's icon is.
void verifyThemeIcons(const QString& dataDir, const QString& name)
{
    const QIcon icon = AfxLoadIcon(IDR_FRAME);
    for (const int size : {16, 32, 48}) {
        const QString file = dataDir + u"/icons/hicolor/%1x%1/apps/"_s.arg(size) + name + u".png"_s;
        QImage image(file, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

// A window's class hint: its instance name and its class.
std::pair<QString, QString> classOf(unsigned long window)
{
    XClassHint hint{};
    if (!XGetClassHint(AfxX11Display(), window, &hint))
        return {};
    std::pair<QString, QString> names{QString::fromLocal8Bit(hint.res_name), QString::fromLocal8Bit(hint.res_class)};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

// A property of a window as the window manager reads it; empty when the window has none.
QByteArray windowProperty(unsigned long window, const char* name, Atom type, int& format)
{
    Display* display = AfxX11Display();
    Atom actualType = None;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False, type, &actualType,
                           &format, &items, &after, &data) == Success && data) {
        const int unit = format == 32 ? int(sizeof(long)) : format / 8;
        value = QByteArray(reinterpret_cast<const char*>(data), qsizetype(items) * unit);
        XFree(data);
    }
    return value;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void packageHoldsTheProgramAndItsDesktopPresence();
    void registerWritesTheInstalledEntryForTheUser();
    void unregisterRemovesWhatRegisterWrote();
    void windowMatchesTheEntry();
    void startsNoSessionBusOfItsOwn();
    void takesX11InAWaylandSession();
};

// The Debian package that CPack makes of this build tree, unpacked as dpkg unpacks it into a scratch
// root: what it holds and depends on, its entry and metadata as their validators see them, and
// the unpacked program showing the portal in a window of the entry's class.
void TestDesktop::packageHoldsTheProgramAndItsDesktopPresence()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const Outcome pack = run(QStringLiteral(CPACK_COMMAND),
                             {u"--config"_s, QStringLiteral(TAVELIN_BUILD_DIR "/CPackConfig.cmake"), u"-B"_s, work.path()});
    QVERIFY2(pack.status == 0, qPrintable(pack.output));
    const QString package = work.filePath(u"tavelin_" TAVELIN_VERSION "_amd64.deb"_s);
    QVERIFY2(QFileInfo::exists(package), qPrintable(pack.output));
    QCOMPARE(run(u"dpkg-deb"_s, {u"--field"_s, package, u"Version"_s}).output, QStringLiteral(TAVELIN_VERSION));

    // The libraries the program links, a version for each from dpkg-shlibdeps; and what the
    // program loads at run time, wherever this machine's Qt and fontconfig find it.
    const QString depends = run(u"dpkg-deb"_s, {u"--field"_s, package, u"Depends"_s}).output;
    const QString engineLibrary = ownerOf(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u"/libQt6WebEngineCore.so.6"_s);
    QVERIFY2(depends.contains(engineLibrary + u" (>= "_s), qPrintable(depends));
    const QString cjkFont = run(u"fc-match"_s, {u"--format=%{file}"_s, u":lang=zh-cn"_s}).output;
    const QStringList runTimeFiles{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/QtWebEngineProcess"_s,
                                   QLibraryInfo::path(QLibraryInfo::DataPath) + u"/resources/qtwebengine_resources.pak"_s,
                                   QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqxcb.so"_s, cjkFont};
    for (const QString& file : runTimeFiles) {
        const QString owner = ownerOf(file);
        QVERIFY2(!owner.isEmpty() && packagesIn(depends).contains(owner), qPrintable(file + u": "_s + depends));
    }

    const QString root = work.filePath(u"root"_s);
    const Outcome unpack = run(u"dpkg-deb"_s, {u"--extract"_s, package, root});
    QVERIFY2(unpack.status == 0, qPrintable(unpack.output));
    const QString entryFile = u"usr/share/"_s + kEntryName;
    const QString metadataFile = u"usr/share/metainfo/tavelin.appid.noversion.metainfo.xml"_s;
    QStringList expected{u"usr/bin/tavelin"_s, entryFile, metadataFile, u"usr/share/man/man1/tavelin.1.gz"_s,
                         u"usr/share/doc/tavelin/copyright"_s, u"usr/share/doc/tavelin/changelog.gz"_s};
    for (const int size : {16, 32, 48})
        expected << u"usr/share/icons/hicolor/%1x%1/apps/tavelin.png"_s.arg(size);
    expected.sort();
    QCOMPARE(filesBelow(root), expected);

    const QString validation = validationOf(root + u'/' + entryFile);
    QVERIFY2(validation.isEmpty(), qPrintable(validation));
    const QString entry = readText(root + u'/' + entryFile);
    QCOMPARE(entry, carriedEntry());
    QCOMPARE(keyOf(entry, u"Name"_s), u"Quillora影视大全"_s);
    QCOMPARE(keyOf(entry, u"Exec"_s), u"tavelin %f"_s);
    verifyThemeIcons(root + u"/usr/share"_s, keyOf(entry, u"Icon"_s));
    // The metadata, and the desktop entry it launches, where the tree holds them.
    const Outcome metadata = run(u"appstreamcli"_s, {u"validate-tree"_s, u"--no-net"_s, u"--pedantic"_s, root});
    QVERIFY2(metadata.status == 0, qPrintable(metadata.output));

    PortalSession session("<html><body>portal</body></html>");
    QProcess program;
    const unsigned long window = BuiltProgram::start(program, root + u"/usr/bin/tavelin"_s);
    QVERIFY2(window, "the unpacked program showed no window");
    QTRY_VERIFY_WITH_TIMEOUT(session.server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    QCOMPARE(classOf(window).second, keyOf(entry, u"StartupWMClass"_s));
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}

// The same entry, but running the registering program file wherever it lies.
void TestDesktop::registerWritesTheInstalledEntryForTheUser()
{
    QByteArray program = "tavelin", option = "/Register";
    char* argv[] = {program.data(), option.data()};
    QCOMPARE(AfxWinMain(2, argv), 0);

    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString entryFile = dataHome + u'/' + kEntryName;
    const QString validation = validationOf(entryFile);
    QVERIFY2(validation.isEmpty(), qPrintable(validation));
    const QString entry = readText(entryFile);
    QString expected = carriedEntry();
    expected.replace(u"\nExec=tavelin %f\n"_s, u"\nExec=\""_s + QCoreApplication::applicationFilePath() + u"\" %f\n"_s);
    QVERIFY(expected != carriedEntry());
    QCOMPARE(entry, expected);
    verifyThemeIcons(dataHome, keyOf(entry, u"Icon"_s));
}

// The built program registers in a process of its own; this run removes it all again.
void TestDesktop::unregisterRemovesWhatRegisterWrote()
{
    QProcess registration;
    registration.start(QStringLiteral(TAVELIN_PROGRAM), {u"/Register"_s});
    QVERIFY(registration.waitForFinished(60000));
    QCOMPARE(registration.exitCode(), 0);
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Every file below the entry and icon folders.
    const auto written = [&dataHome] {
        QStringList files;
        for (const QString& dir : {u"/applications"_s, u"/icons"_s}) {
            QDirIterator it(dataHome + dir, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        return files;
    };
    QCOMPARE(written().size(), 4);
    QVERIFY(written().contains(dataHome + u'/' + kEntryName));

    QByteArray program = "tavelin", option = "/Unregister";
    char* argv[] = {program.data(), option.data()};
    QCOMPARE(AfxWinMain(2, argv), 0);
    QCOMPARE(written(), QStringList());
}

// The window manager sees the class the entry names, and the icon's 48-pixel image.
void TestDesktop::windowMatchesTheEntry()
{
    PortalSession session("<html><body>portal</body></html>");
    QVERIFY(session.start());
    session.waitForLoad();
    QWidget* window = session.frame()->GetSafeHwnd();
    QTRY_VERIFY(window->isVisible());
    const unsigned long id = window->winId();

    const auto [instance, windowClass] = classOf(id);
    QCOMPARE(windowClass, keyOf(carriedEntry(), u"StartupWMClass"_s));
    QCOMPARE(instance, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    // _NET_WM_ICON: width, height, then the pixels as ARGB, each in a long.
    int format = 0;
    const QByteArray property = windowProperty(id, "_NET_WM_ICON", XA_CARDINAL, format);
    QCOMPARE(format, 32);
    const auto* values = reinterpret_cast<const long*>(property.constData());
    const qsizetype count = property.size() / qsizetype(sizeof(long));
    QCOMPARE(count, qsizetype(2 + 48 * 48));
    QCOMPARE(values[0], 48L);
    QCOMPARE(values[1], 48L);
    const QImage expected = AfxLoadIcon(IDR_FRAME).pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 48 * 48; ++i)
        QCOMPARE(QRgb(values[2 + i] & 0xFFFFFFFF), expected.pixel(i % 48, i / 48));
}

// Started where no session bus is to be found (over ssh, on a bare X server), the program runs
// without one rather than have libdbus start a bus for it, which would outlive it.
void TestDesktop::startsNoSessionBusOfItsOwn()
{
    PortalSession session("<html><body>portal</body></html>");
    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    QVERIFY(BuiltProgram::start(program));
    QTRY_VERIFY_WITH_TIMEOUT(session.server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);

    // libdbus records every bus it starts for a display in the home.
    QStringList left;
    for (QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        left << it.next();
    QVERIFY2(!left.join(u' ').contains(u"dbus"_s), qPrintable(left.join(u' ')));
}

// Started as a Wayland desktop starts it, naming no platform: its window is an X11 one, on the
// session's Xwayland, and shows the portal; Qt alone would take Wayland where its plugin is installed.
void TestDesktop::takesX11InAWaylandSession()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("needs a Wayland session (xvfb-session --weston)");
    PortalSession session("<html><body>portal</body></html>");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    const unsigned long window = BuiltProgram::start(program);
    QVERIFY2(window, "the program showed no window on Xwayland");
    QTRY_VERIFY_WITH_TIMEOUT(session.server().requests().contains(u"GET /?re=app&ver=1.0"_s), 60000);
    QCOMPARE(classOf(window).second, keyOf(carriedEntry(), u"StartupWMClass"_s));
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
