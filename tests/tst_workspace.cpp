// The workspace the program keeps in its store across runs: every key written at the first
// close, and the toolbar's buttons, its place across the top, the popup's items and the key table coming back
// at the next start. The program runs in this process against a loopback portal; a first run
// that a user changes runs as the built program, driven through the X server.
#include "AcceleratorTable.h"
#include "BarStyles.h"
#include "BuiltProgram.h"
#include "CommandIds.h"
#include "ContextMenuManager.h"
#include "MainFrame.h"
#include "MFCPopupMenu.h"
#include "MFCStatusBar.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "RegistryFile.h"
#include "SettingsStore.h"
#include "TavelinApp.h"
#include "WebBrowserControl.h"
#include "WindowIds.h"
#include "WorkspaceRecord.h"
#include "WorkspaceRecordIO.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QtEndian>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;
using ProfileStore::kRoot;

namespace {

// Runs the program against a prepared store and checks what it shows and what it writes back. Most
// tests follow one path: put values under the Workspace key, start the session that init() made,
// look at the frame's widgets or send real input, and in some cases close through theApp.Run() and
// read the store again. The store must be filled before start(), since that is when the values are
// taken up, and read back only after the loop has ended. The helpers turn button records into
// plain command lists, so that stored and visible arrangements can be compared.
const QByteArray portalPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>Portal</title>
<style>body{margin:0;height:1500px}</style></head><body><p>片库</p></body></html>)html";

const QString kWorkspace = kRoot + u"\\Workspace"_s;

// The toolbar as the resource defines it, which is also what the tests expect whenever the stored
// buttons cannot be used.
const std::vector<CButtonRecord> resourceButtons{
    {ID_NAV_BACK}, {ID_NAV_FORWARD}, {ID_NAV_RELOAD}, {ID_SEPARATOR}, {ID_APP_ABOUT}};

std::vector<UINT> commandsOf(const std::vector<CButtonRecord>& buttons)
{
    std::vector<UINT> commands;
    for (const CButtonRecord& button : buttons)
        commands.push_back(button.nID);
    return commands;
}

// The key is given relative to the Workspace key. A failed write marks the test as failed but
// returns only from this helper.
void storeBinary(const QString& key, const QString& name, const QByteArray& data)
{
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u'\\' + key, name, data));
}

// A key table of the user's own, F7 alone giving the command; the table as stored.
QByteArray storeF7KeyTable(quint16 command)
{
    // One entry takes six bytes: the flags at 0, a zero byte, the key at 2 and the command at 4,
    // both as little-endian words. F7 with command 0x1234 becomes 01 00 76 00 34 12.
    QByteArray table(6, '\0');
    table[0] = char(FVIRTKEY);
    qToLittleEndian<quint16>(0x76 /* VK_F7 */, table.data() + 2);
    qToLittleEndian<quint16>(command, table.data() + 4);
    storeBinary(u"Keyboard-0"_s, u"Accelerators"_s, table);
    return table;
}

// What the user sees on the toolbar: each button's command, 0 for a separator.
std::vector<UINT> buttonsShown(CMainFrame* frame)
{
    std::vector<UINT> shown;
    for (const CButtonRecord& button : frame->toolBar().GetButtons())
        shown.push_back(button.nID);
    // The records and the Qt actions are two views of the same bar. Comparing their counts catches
    // a bar whose records are right but whose widgets were not rebuilt.
    const auto* bar = static_cast<QToolBar*>(frame->toolBar().GetSafeHwnd());
    // The extra entry is no command that a test expects, so the caller's comparison fails instead
    // of passing on the records alone.
    if (bar->actions().size() != qsizetype(shown.size()))
        shown.push_back(UINT(-1)); // the bar's widgets do not match its buttons
    return shown;
}

void closeAndRun(PortalSession& session)
{
    QWidget* window = session.frame()->GetSafeHwnd();
    // The close is queued, not called, because it has to arrive while the loop in Run() is
    // turning. With the window as context, the timer does not fire once the window is gone.
    QTimer::singleShot(0, window, [window] { window->close(); });
    QCOMPARE(theApp.Run(), 0);
}

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstCloseWritesEveryKey();
    void unreadableStoreGivesTheDefaults_data();
    void unreadableStoreGivesTheDefaults();
    void storedButtonsComeBack_data();
    void storedButtonsComeBack();
    void toolbarStaysAcrossTheTop();
    void storedKeyTableTakesEffect();
    void largeIconsDoubleTheImages();
    void storedPopupItemsShowInTheirOrder();
    void storedLayoutKeepsTheBarOnTop_data();
    void storedLayoutKeepsTheBarOnTop();
    void menuAnimationOutOfRangeGivesNone();
    void exitKeyClosesAsTheCloseBox();

private:
    // Made afresh for each test and each data row, as QTest calls init() and cleanup() around
    // every one of them.
    std::unique_ptr<PortalSession> m_session;
};

// The session is only constructed here, not started, which leaves the test free to write its
// values into the store first.
void TestWorkspace::init() { m_session = std::make_unique<PortalSession>(portalPage); }

// Runs after a failed test as well, so a session left open by an early return still ends before
// the next one is made.
void TestWorkspace::cleanup() { m_session.reset(); }

void TestWorkspace::firstCloseWritesEveryKey()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    // Taken before the close, while the frame and its window surely exist; the summary key is
    // compared with it later.
    const QSize screen = m_session->frame()->GetSafeHwnd()->screen()->size();
    closeAndRun(*m_session);

    // The whole file is parsed anew instead of being asked for value by value, so the test sees
    // what reached the disk, types included.
    const std::optional<CRegistryHive> hive = CRegistryFile::parse(ProfileStore::contentsOf());
    QVERIFY(hive);
    // Paths in the parsed file start with the name of the root key, which kRoot leaves out.
    const QString root = u"HKEY_CURRENT_USER\\"_s + kRoot;
    const QString workspace = root + u"\\Workspace"_s;
    using T = CRegistryValue::Type;
    struct Expected {
        QString key; // below "Workspace"
        QStringList values;
        DWORD type;
    };
    // One line holds one type, so a key with values of two types appears twice, such as
    // WindowPlacement with its binary rectangle and its two numbers. The empty key stands for
    // Workspace itself.
    const QList<Expected> expected{
        {{}, {u"ApplicationLook"_s}, T::REG_DWORD},
        {u"ControlBarVersion"_s, {u"Major"_s, u"Minor"_s}, T::REG_DWORD},
        {u"MFCToolBarParameters"_s,
         {u"Tooltips"_s, u"ShortcutKeys"_s, u"LargeIcons"_s, u"MenuAnimation"_s, u"RecentlyUsedMenus"_s,
          u"MenuShadows"_s, u"ShowAllMenusAfterDelay"_s},
         T::REG_DWORD},
        {u"MFCToolBarParameters"_s, {u"CommandsUsage"_s}, T::REG_BINARY},
        {u"CommandManager"_s, {u"CommandsWithoutImages"_s, u"MenuUserImages"_s}, T::REG_BINARY},
        {u"DockingManager-128"_s, {u"DockingPaneAndPaneDividers"_s}, T::REG_BINARY},
        {u"MFCToolBar-59392"_s, {u"Name"_s}, T::REG_SZ},
        {u"MFCToolBar-59392"_s, {u"Buttons"_s, u"OriginalItems"_s}, T::REG_BINARY},
        {u"MFCToolBar-077"_s, {u"Name"_s}, T::REG_SZ},
        {u"MFCToolBar-077"_s, {u"Buttons"_s, u"OriginalItems"_s}, T::REG_BINARY},
        {u"Keyboard-0"_s, {u"Accelerators"_s}, T::REG_BINARY},
        {u"WindowPlacement"_s, {u"MainWindowRect"_s}, T::REG_BINARY},
        {u"WindowPlacement"_s, {u"Flags"_s, u"ShowCmd"_s}, T::REG_DWORD},
        {u"ControlBars-Summary"_s, {u"Bars"_s, u"ScreenCX"_s, u"ScreenCY"_s}, T::REG_DWORD},
    };
    // The toolbar, the status bar and the popup share one set of values, so their lines are
    // generated. Each gets a Pane key and a BasePane key.
    QList<Expected> panes;
    for (const QString& n : {u"59392"_s, u"59393"_s, u"077"_s}) {
        panes.append({u"Pane-"_s + n,
                      {u"ID"_s, u"RecentFrameAlignment"_s, u"RecentRowIndex"_s, u"IsFloating"_s, u"MRUWidth"_s, u"PinState"_s},
                      T::REG_DWORD});
        panes.append({u"Pane-"_s + n, {u"RectRecentFloat"_s, u"RectRecentDocked"_s}, T::REG_BINARY});
        panes.append({u"BasePane-"_s + n, {u"IsVisible"_s}, T::REG_DWORD});
    }
    for (const Expected& key : expected + panes) {
        for (const QString& name : key.values) {
            const QString path = key.key.isEmpty() ? workspace : workspace + u'\\' + key.key;
            const CRegistryValue* value = hive->value(path, name);
            // A missing value has to end the test here, because the next check and the lambdas
            // below use the pointer without testing it.
            QVERIFY2(value, qPrintable(path + u" "_s + name));
            QVERIFY2(value->dwType == key.type, qPrintable(path + u" "_s + name));
        }
    }
    const auto dword = [&](const QString& key, const QString& name) {
        // The loop above has shown that the values asked for here exist. A value that does not
        // convert becomes 0xffffffff, which matches none of the numbers expected below.
        return hive->value(workspace + u'\\' + key, name)->toDword().value_or(0xffffffff);
    };
    // The layout test stores this same pair, 14 and 12, so the two places must change together.
    QCOMPARE(dword(u"ControlBarVersion"_s, u"Major"_s), 14u);
    QCOMPARE(dword(u"ControlBarVersion"_s, u"Minor"_s), 12u);
    QCOMPARE(dword(u"ControlBars-Summary"_s, u"Bars"_s), 0u);
    QCOMPARE(dword(u"ControlBars-Summary"_s, u"ScreenCX"_s), DWORD(screen.width()));
    QCOMPARE(dword(u"ControlBars-Summary"_s, u"ScreenCY"_s), DWORD(screen.height()));
    QCOMPARE(dword(u"Pane-59392"_s, u"ID"_s), DWORD(AFX_IDW_TOOLBAR));
    QCOMPARE(dword(u"Pane-59392"_s, u"RecentFrameAlignment"_s), DWORD(CBRS_ALIGN_TOP));
    QCOMPARE(dword(u"Pane-59393"_s, u"RecentFrameAlignment"_s), DWORD(CBRS_ALIGN_BOTTOM));
    QCOMPARE(dword(u"BasePane-59392"_s, u"IsVisible"_s), 1u);
    // The popup's bar has a record although it is not on screen, and it must be stored as hidden,
    // unlike the toolbar above.
    QCOMPARE(dword(u"BasePane-077"_s, u"IsVisible"_s), 0u);
    QCOMPARE(hive->value(workspace + u"\\MFCToolBar-59392"_s, u"Name"_s)->toString(), u"标准"_s);
    QCOMPARE(hive->value(workspace + u"\\MFCToolBar-077"_s, u"Name"_s)->toString(), u"编辑"_s);

    // The binary values read back as what the program had.
    const auto binary = [&](const QString& key, const QString& name) {
        return hive->value(workspace + u'\\' + key, name)->toBinary().value_or(QByteArray());
    };
    // The bytes are decoded and compared as records, which ties the stored form to the reader that
    // the next start depends on.
    QCOMPARE(ReadButtonRecords(binary(u"MFCToolBar-59392"_s, u"Buttons"_s)), resourceButtons);
    QCOMPARE(ReadCommandList(binary(u"MFCToolBar-59392"_s, u"OriginalItems"_s)), commandsOf(resourceButtons));
    const std::vector<ACCEL> keys = *AfxLoadAccelerators(IDR_FRAME);
    const QByteArray accelerators = binary(u"Keyboard-0"_s, u"Accelerators"_s);
    // Six bytes for each key and nothing else: a table of three keys would take 18 bytes, with no
    // count in front.
    QCOMPARE(accelerators.size(), qsizetype(6 * keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        const char* entry = accelerators.constData() + 6 * i;
        // ACCEL_LAST is masked out of the loaded flags because the stored entries do not carry it.
        QCOMPARE(BYTE(entry[0]), BYTE(keys[i].fVirt & ~ACCEL_LAST));
        QCOMPARE(qFromLittleEndian<quint16>(entry + 2), keys[i].key);
        QCOMPARE(qFromLittleEndian<quint16>(entry + 4), keys[i].cmd);
    }

    // Nothing is kept for an empty recent-file list, a print-preview count of 0 or torn-off menus.
    QVERIFY(!hive->keyExists(root + u"\\Recent File List"_s));
    QVERIFY(!hive->value(root + u"\\Settings"_s, u"PreviewPages"_s));
    QVERIFY(!hive->keyExists(workspace + u"\\ControlBars-TearOff-0"_s));
}

void TestWorkspace::unreadableStoreGivesTheDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    // Tells two kinds of damage apart: a file that cannot be parsed at all is set aside whole,
    // while a readable file with unusable values stays in place and only those values are ignored.
    QTest::addColumn<bool>("keptAside"); // the file as a whole cannot be read

    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\"
                            + ProfileStore::kRegistryKey.toUtf8() + "\\Tavelin\\Workspace]\r\n";
    // The number is 217 in hexadecimal, a style other than the default, so a test that expects
    // VS2008 notices if the value is taken after all.
    const QByteArray good = head + "\"ApplicationLook\"=dword:000000d9\r\n";
    // Five characters past the head cut the line to a quote and "Appl", a value name that never
    // ends.
    QTest::newRow("truncated") << good.left(head.size() + 5) << true;
    // The length is passed because the bytes contain zeros, at which a plain C string would stop.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x13PK\x03\x04\x00\x80", 10).repeated(50) << true;
    // The file parses, but the style is a string and the buttons are a number, so both must fall
    // back to their defaults.
    QTest::newRow("wrong types") << head + "\"ApplicationLook\"=\"217\"\r\n\r\n[HKEY_CURRENT_USER\\Software\\"
                                           + ProfileStore::kRegistryKey.toUtf8()
                                           + "\\Tavelin\\Workspace\\MFCToolBar-59392]\r\n\"Buttons\"=dword:00000001\r\n"
                                 << false;
    // hex(4) spells out a REG_DWORD byte by byte. Eight bytes are given where four belong, and the
    // first four alone would read as 217.
    QTest::newRow("value too large") << head + "\"ApplicationLook\"=hex(4):d9,00,00,00,00,00,00,00\r\n" << false;
}

void TestWorkspace::unreadableStoreGivesTheDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, keptAside);
    // A readable file keeps pointing the program at the test's portal; an unreadable one
    // cannot, and the program then shows the page it gets without one.
    const QString path = ProfileStore::fileIn();
    // The address has to be read now, because the file that holds it is overwritten below.
    const QByteArray portal = CSettingsStore::ReadValueAt(kRoot + u"\\Settings"_s, u"PortalHost"_s, QString()).toUtf8();
    if (!keptAside)
        file += "\r\n[HKEY_CURRENT_USER\\" + kRoot.toUtf8() + "\\Settings]\r\n\"PortalHost\"=\"" + portal + "\"\r\n";
    {
        // The inner block closes the file, and so flushes it, before the program reads it.
        QFile store(path);
        QVERIFY(store.open(QIODevice::WriteOnly));
        QCOMPARE(store.write(file), file.size());
    }

    QVERIFY(m_session->start());
    // Without the portal's address the page is never asked for, so there is no load to wait for.
    if (!keptAside)
        m_session->waitForLoad();
    QCOMPARE(theApp.m_nVisualStyle, UINT(ID_STYLE_VS2008));
    QCOMPARE(buttonsShown(m_session->frame()), commandsOf(resourceButtons));
    closeAndRun(*m_session);

    // The close must leave a store that can be read again, whatever the program found at the
    // start.
    QVERIFY(CRegistryFile::parse(ProfileStore::contentsOf()));
    QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace, u"ApplicationLook"_s, 0), int(ID_STYLE_VS2008));
    QCOMPARE(ReadButtonRecords(CSettingsStore::ReadValueAt(kWorkspace + u"\\MFCToolBar-59392"_s, u"Buttons"_s, QByteArray())),
             resourceButtons);
    // A file set aside must be kept byte for byte. For a readable file the copy is expected to be
    // empty.
    QCOMPARE(ProfileStore::contentsOf(path + u".unreadable"_s), keptAside ? file : QByteArray());
}

void TestWorkspace::storedButtonsComeBack_data()
{
    QTest::addColumn<QByteArray>("buttons");
    QTest::addColumn<QByteArray>("originalItems"); // empty: not stored
    QTest::addColumn<std::vector<UINT>>("shown");

    // The arrangement differs from the resource in order and in number, so neither the resource's
    // own order nor a full set of buttons can pass for it.
    const QByteArray arranged = WriteButtonRecords({{ID_NAV_RELOAD}, {ID_SEPARATOR}, {ID_NAV_BACK}});
    const QByteArray resource = WriteCommandList(commandsOf(resourceButtons));
    QTest::newRow("arranged") << arranged << resource << std::vector<UINT>{ID_NAV_RELOAD, ID_SEPARATOR, ID_NAV_BACK};
    QTest::newRow("arranged, no original items") << arranged << QByteArray()
                                                 << std::vector<UINT>{ID_NAV_RELOAD, ID_SEPARATOR, ID_NAV_BACK};
    // The resource has changed since (it is Back, Forward, Reload, separator, About): the user's
    // arrangement stays, with what the resource dropped gone and what it added put in beside
    // its neighbours there.
    QTest::newRow("resource changed, one dropped, one added after its neighbour")
        << WriteButtonRecords({{ID_NAV_RELOAD}, {ID_EDIT_COPY}, {ID_SEPARATOR}, {ID_NAV_BACK}})
        << WriteCommandList({ID_NAV_BACK, ID_NAV_RELOAD, ID_EDIT_COPY, ID_SEPARATOR, ID_APP_ABOUT})
        << std::vector<UINT>{ID_NAV_RELOAD, ID_SEPARATOR, ID_NAV_BACK, ID_NAV_FORWARD};
    // Back is new and comes first in the resource. The next one there, Forward, was taken off by
    // the user, so Back goes before Reload, the nearest follower still on the bar. Forward stays
    // away because the original items list it.
    QTest::newRow("resource changed, added first, before its neighbour")
        << WriteButtonRecords({{ID_APP_ABOUT}, {ID_SEPARATOR}, {ID_NAV_RELOAD}})
        << WriteCommandList({ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT})
        << std::vector<UINT>{ID_APP_ABOUT, ID_SEPARATOR, ID_NAV_BACK, ID_NAV_RELOAD};
    // Paste is in neither list, so it is the user's own and stays. About is new, but none of its
    // neighbours is on the bar, so it goes to the end. Back, Forward and Reload were known before
    // and stay removed.
    QTest::newRow("resource changed, added with no neighbour on the bar, the user's own kept")
        << WriteButtonRecords({{ID_EDIT_PASTE}}) << WriteCommandList({ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD})
        << std::vector<UINT>{ID_EDIT_PASTE, ID_APP_ABOUT};
    // Copy is gone from the resource. Dropping it leaves the separator last, so that goes too, and
    // Reload and Back remain.
    QTest::newRow("resource changed, the dropped one last after a separator")
        << WriteButtonRecords({{ID_NAV_RELOAD}, {ID_NAV_BACK}, {ID_SEPARATOR}, {ID_EDIT_COPY}})
        << WriteCommandList({ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT, ID_EDIT_COPY})
        << std::vector<UINT>{ID_NAV_RELOAD, ID_NAV_BACK};
    // Separators at either end disappear and two in a row become one, so six records give three
    // entries.
    QTest::newRow("stray separators")
        << WriteButtonRecords({{ID_SEPARATOR}, {ID_NAV_RELOAD}, {ID_SEPARATOR}, {ID_SEPARATOR}, {ID_NAV_BACK}, {ID_SEPARATOR}})
        << resource << std::vector<UINT>{ID_NAV_RELOAD, ID_SEPARATOR, ID_NAV_BACK};
    // A record that cannot be used gives the resource's full set of five, not an empty bar, even
    // though the original items are readable.
    QTest::newRow("unreadable") << QByteArray("\x01\x00\xff\xff\xff\x7f", 6) << resource << commandsOf(resourceButtons);
    QTest::newRow("another version") << QByteArray("\x02\x00\x00\x00\x00\x00", 6) << resource
                                     << commandsOf(resourceButtons);
}

void TestWorkspace::storedButtonsComeBack()
{
    QFETCH(QByteArray, buttons);
    QFETCH(QByteArray, originalItems);
    QFETCH(std::vector<UINT>, shown);
    storeBinary(u"MFCToolBar-59392"_s, u"Buttons"_s, buttons);
    // An empty array means that the value is left out of the store altogether, which is not the
    // same as storing an empty one.
    if (!originalItems.isEmpty())
        storeBinary(u"MFCToolBar-59392"_s, u"OriginalItems"_s, originalItems);

    QVERIFY(m_session->start());
    QCOMPARE(buttonsShown(m_session->frame()), shown);
    // The first button, whatever it is, is the one the user clicks.
    m_session->waitForLoad();
    // Reload is the button whose effect can be seen from outside, as a further request at the
    // server; the other rows end with the comparison above.
    if (shown.front() == ID_NAV_RELOAD) {
        const auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
        const QWidget* button = bar->widgetForAction(bar->actions().constFirst());
        // Counted before the click, so that requests from the first load are not taken for its
        // effect.
        const qsizetype asked = m_session->server().requests().size();
        XTestInput::click(button->mapToGlobal(button->rect().center()));
        QTRY_VERIFY(m_session->server().requests().size() > asked);
    }
}

void TestWorkspace::toolbarStaysAcrossTheTop()
{
    // The first run is the built program, placed where the store says; the user drags its
    // toolbar by the gripper down the window's left edge and closes the window.
    const QRect normal(80, 60, 800, 560);
    // The window's place must be known in advance, as the drag below works in screen coordinates
    // reckoned from this rectangle.
    QVERIFY(ProfileStore::storePlacement(normal));
    QProcess first;
    const unsigned long firstWindow = BuiltProgram::start(first);
    QVERIFY(firstWindow);
    // The session has not been started yet, but its server already answers. A request there shows
    // that the built program is up and has found the portal.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->server().requests().size() > 0, 60000);
    // The user drags once the window manager has taken the window in and made it active.
    QTRY_COMPARE(WindowManagerRequests::activeWindow(), firstWindow);
    // The drag runs from (84, 72), at the toolbar's left end, to (92, 340), halfway down the
    // window's left edge.
    XTestInput::drag(normal.topLeft() + QPoint(4, 12), normal.topLeft() + QPoint(12, normal.height() / 2));
    XTestInput::requestClose(firstWindow);
    // The store is read only after the process has ended, since the workspace is written as it
    // closes.
    QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning, 30000);
    QCOMPARE(first.exitCode(), 0);
    // The default of 0 differs from the top alignment, so a missing value fails here as well.
    QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace + u"\\Pane-59392"_s, u"RecentFrameAlignment"_s, 0),
             int(CBRS_ALIGN_TOP));

    // The next run shows the bar across the top.
    QVERIFY(m_session->start());
    auto* window = static_cast<QMainWindow*>(m_session->frame()->GetSafeHwnd());
    auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
    // isVisibleTo asks whether the bar itself is hidden, whatever the state of the window around
    // it.
    QVERIFY(bar->isVisibleTo(window));
    QCOMPARE(bar->orientation(), Qt::Horizontal);
}

void TestWorkspace::storedKeyTableTakesEffect()
{
    // The user's table: F7 shows and hides the status bar; the copy keys are gone.
    const QByteArray table = storeF7KeyTable(ID_VIEW_STATUS_BAR);

    QVERIFY(m_session->start());
    m_session->waitForLoad();
    CMFCStatusBar& statusBar = m_session->frame()->statusBar();
    QVERIFY(statusBar.IsVisible());
    // The key goes through the X server, so the change comes some time later and has to be waited
    // for. The second press shows that the command toggles.
    XTestInput::keyClick(XK_F7);
    QTRY_VERIFY(!statusBar.IsVisible());
    XTestInput::keyClick(XK_F7);
    QTRY_VERIFY(statusBar.IsVisible());

    closeAndRun(*m_session);
    // Opened for reading only, so the check cannot alter the table it looks at.
    CSettingsStore store(false, true);
    QByteArray saved;
    QVERIFY(store.Open(kWorkspace + u"\\Keyboard-0"_s));
    QVERIFY(store.Read(u"Accelerators"_s, saved));
    // The single entry must come back unchanged: had the close written the resource's table, the
    // user's keys would be lost at the next start.
    QCOMPARE(saved, table);
}

void TestWorkspace::largeIconsDoubleTheImages()
{
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u"\\MFCToolBarParameters"_s, u"LargeIcons"_s, 1));
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    const auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    // The ordinary images are 16 by 15, and the option doubles both sides.
    QCOMPARE(bar->iconSize(), QSize(32, 30));
    const QWidget* back = bar->widgetForAction(bar->actions().constFirst());
    QVERIFY2(back->height() >= 30, qPrintable(QString::number(back->height())));
    // The icon must hold the doubled image and no other size, so that nothing is left for Qt to
    // scale while painting.
    QCOMPARE(bar->actions().constFirst()->icon().availableSizes(), QList<QSize>{QSize(32, 30)});
}

void TestWorkspace::storedPopupItemsShowInTheirOrder()
{
    std::optional<std::vector<CMenuTemplateItem>> menu = AfxLoadMenu(IDR_EDIT_POPUP);
    // The template must have a first entry, because its sub-items are used below without another
    // check.
    QVERIFY(menu && !menu->empty());
    std::vector<UINT> original;
    for (const CMenuTemplateItem& item : menu->front().subItems)
        original.push_back(item.nID);
    // Reversing keeps the same commands in another order, so only a start that follows the stored
    // order can pass.
    std::vector<CButtonRecord> reversed;
    for (auto it = original.rbegin(); it != original.rend(); ++it)
        reversed.push_back({*it});
    storeBinary(u"MFCToolBar-077"_s, u"Buttons"_s, WriteButtonRecords(reversed));
    // The original items keep the resource's order. They tell the program that the resource has
    // not changed since, so nothing is added or dropped.
    storeBinary(u"MFCToolBar-077"_s, u"OriginalItems"_s, WriteCommandList(original));

    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QWidget* page = m_session->renderWidget();
    XTestInput::click(page->mapToGlobal(page->rect().center()), 1, Qt::RightButton);
    QMenu* popup = nullptr;
    // The popup opens some time after the click. The cast gives null until a menu is active, and
    // the assignment inside the condition keeps the last result for use below.
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QStringList shown, expected;
    for (const QAction* action : popup->actions())
        shown.append(action->text());
    for (auto it = menu->front().subItems.rbegin(); it != menu->front().subItems.rend(); ++it)
        expected.append(it->strText);
    // The counts are compared first because the loop uses one index for both lists.
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        QVERIFY2(shown[i].startsWith(expected[i].section(u'\t', 0, 0)), qPrintable(shown[i] + u" / "_s + expected[i]));
    // Closes the popup, which would otherwise still be open when cleanup() ends the session.
    XTestInput::keyClick(XK_Escape);
}

// The macro needs only the class declared above, so member definitions may follow it. Tests run in
// the order of the declarations, not of the definitions.
QTEST_MAIN(TestWorkspace)
void TestWorkspace::storedLayoutKeepsTheBarOnTop_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("paneAlignment"); // the bar's own key; 0 for none
    // The main window's own layout record, as earlier runs stored it (a toolbar across the top and
    // a status bar), with its count of toolbar rows made 0x7fffffff.
    const QByteArray mainWindowRecord = QByteArray::fromHex(
        "000000ff00000000fd00000000000000000000000000000004000000040000000800000008fc7fffffff0000000200000001"
        "00000020004d004600430054006f006f006c004200610072002d003500390033003900320100000000ffffffff0000000000"
        "000000");
    // The writer supplies the count that goes before the bytes; the record is then appended to it
    // unchanged.
    CWorkspaceRecordWriter listOfBytes; // the form earlier runs wrapped it in
    listOfBytes.count(mainWindowRecord.size());
    QTest::newRow("main window's record, endless rows") << listOfBytes.data() + mainWindowRecord << 0;
    QTest::newRow("a bar at no edge") << WriteDockedBarRecords({{AFX_IDW_TOOLBAR, 0x1234, 0}}) << 0;
    // The edge is a valid one but the row is far beyond any bar, so the start must not take the
    // number as a count of rows to make.
    QTest::newRow("a row past the bars") << WriteDockedBarRecords({{AFX_IDW_TOOLBAR, CBRS_ALIGN_TOP, 0x7fffffff}}) << 0;
    // Earlier versions let the user dock the bar at the other edges.
    QTest::newRow("an earlier run's left edge")
        << WriteDockedBarRecords({{AFX_IDW_TOOLBAR, CBRS_ALIGN_LEFT, 0}}) << int(CBRS_ALIGN_LEFT);
    // The layout lists no bars, which leaves the bar's own key as the single place that names the
    // bottom edge.
    QTest::newRow("an earlier run's bottom edge, its own key only")
        << WriteDockedBarRecords({}) << int(CBRS_ALIGN_BOTTOM);
}

// A layout that cannot be read or that puts the bar at another edge gives the first run's top.
void TestWorkspace::storedLayoutKeepsTheBarOnTop()
{
    QFETCH(QByteArray, layout);
    QFETCH(int, paneAlignment);
    // Written only when the row names an edge, so the other rows depend on the layout alone.
    if (paneAlignment)
        QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u"\\Pane-59392"_s, u"RecentFrameAlignment"_s, paneAlignment));
    // A layout is taken only with the bars' version that a closing run writes.
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u"\\ControlBarVersion"_s, u"Major"_s, 14));
    // Both halves of the version must match what a close writes. With another pair the layout
    // would be passed over and the rows would not test how it is read.
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u"\\ControlBarVersion"_s, u"Minor"_s, 12));
    storeBinary(u"DockingManager-128"_s, u"DockingPaneAndPaneDividers"_s, layout);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    auto* window = static_cast<QMainWindow*>(m_session->frame()->GetSafeHwnd());
    auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    // Every row expects the top, including those whose stored edge is a real one.
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
    QVERIFY(bar->isVisibleTo(window));
}

// A key of the user's table that gives the exit command closes the program once the key is
// over, as the close box does: the workspace saved, the loop ended with 0.
void TestWorkspace::exitKeyClosesAsTheCloseBox()
{
    const QByteArray table = storeF7KeyTable(ID_APP_EXIT);

    QVERIFY(m_session->start());
    m_session->waitForLoad();
    // Queued so that the key is pressed while the loop in Run() is active. The call returns only
    // because the command ends that loop.
    QTimer::singleShot(0, m_session->frame()->GetSafeHwnd(), [] { XTestInput::keyClick(XK_F7); });
    QCOMPARE(theApp.Run(), 0);
    // The exit by key must save as the close box does, and the user's own table has to survive it.
    QCOMPARE(CSettingsStore::ReadValueAt(kWorkspace + u"\\Keyboard-0"_s, u"Accelerators"_s, QByteArray()), table);
    // The read gives an empty array when nothing is stored, so any bytes here show that the
    // window's place was saved too.
    QVERIFY(CSettingsStore::ReadValueAt(kWorkspace + u"\\WindowPlacement"_s, u"MainWindowRect"_s, QByteArray()).size() > 0);
}

void TestWorkspace::menuAnimationOutOfRangeGivesNone()
{
    // The number lies outside the known animation types. It must be turned into NO_ANIMATION and
    // not kept as it is.
    QVERIFY(CSettingsStore::WriteValueAt(kWorkspace + u"\\MFCToolBarParameters"_s, u"MenuAnimation"_s, 5000));
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QCOMPARE(CMFCPopupMenu::GetAnimationType(), CMFCPopupMenu::NO_ANIMATION);
    // The edit popup opens as the option says.
    const QWidget* view = m_session->control();
    XTestInput::click(view->mapToGlobal(view->rect().center()), 1, Qt::RightButton);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    XTestInput::keyClick(XK_Escape);
    // Waits until the popup has gone, so that cleanup() does not end the session under an open
    // menu.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

#include "tst_workspace.moc"
