// The visual styles as process-wide state: the stored style applied at start-up and by the
// style commands (manager, colour scheme, docking mode, themed tabs, the value stored back),
// and a colour scheme whose description the resources lack.
#include "CommandMessage.h"
#include "DockingManager.h"
#include "MFCVisualManagers.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "ResourceImageEdit.h"
#include "ResourceModule.h"
#include "SettingsStore.h"
#include "TavelinApp.h"
#include "resource.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Office2007 = CMFCVisualManagerOffice2007;

// Checks how a visual style takes effect across the process. The data rows pair a stored number
// with the state it should leave behind; the test writes the number, starts a PortalSession on
// this small page and hands the outcome to verifyState. A second test sends style commands to a
// running frame, where each step builds on the state the one before left. The last calls
// Office2007::SetStyle without a frame, against a resource image altered in a temporary file.
// Manager, scheme, docking mode and tab flag are global, so the order of steps matters.
const QByteArray page = "<!doctype html><html><body><p>styles</p></body></html>";
const QString workspace = ProfileStore::kRoot + u"\\Workspace"_s;
const QString look = u"ApplicationLook"_s;
constexpr AFX_DOCK_TYPE smart = 0x81; // DT_SMART as kept, with DT_IMMEDIATE
// Used as the default of a read, it shows that the store holds no number; 0 would not do, as it is
// a stored number with a row of its own.
constexpr int nothingStored = -1;

// The process-wide state of one style, as the test expects it.
struct Expected {
    QByteArray manager;
    // Compared under every manager, because the scheme outlives a change to a manager of another
    // kind.
    Office2007::Style scheme;
    AFX_DOCK_TYPE docking;
    bool themedTabs;
};

const char* schemeName(Office2007::Style scheme)
{
    // The scheme's value is the index, so the names must stand in the order of the enumeration,
    // and a new scheme needs its name here.
    static constexpr const char* names[] = {"LunaBlue", "ObsidianBlack", "Aqua", "Silver"};
    return names[scheme];
}

// Compares the platform's state and the store with what one style should leave behind.
void verifyState(UINT id, const Expected& expected)
{
    // A failed check returns from this helper alone, so callers must ask
    // QTest::currentTestFailed() before they go on. The default class and the live instance are
    // compared separately, as a style has to change both.
    QCOMPARE(QByteArray(CMFCVisualManager::GetDefaultManager()->m_lpszClassName), expected.manager);
    QCOMPARE(QByteArray(CMFCVisualManager::GetInstance()->GetRuntimeClass()->m_lpszClassName), expected.manager);
    QCOMPARE(Office2007::GetStyle(), expected.scheme);
    // The pointer is tested first because the next check reads through it.
    QVERIFY(Office2007::GetStyleColours());
    QCOMPARE(Office2007::GetStyleColours()->name, QString::fromLatin1(schemeName(expected.scheme)));
    QCOMPARE(CDockingManager::GetDockingMode(), expected.docking);
    QCOMPARE(CDockingManager::GetSmartDockingTheme(), AFX_SDT_DEFAULT);
    QCOMPARE(CMFCVisualManagerWindows::m_b3DTabsXPTheme, expected.themedTabs);
    // The Windows 7 manager has colours of its own beside the Office 2007 scheme, so both are
    // checked when it is in use.
    if (auto* win7 = dynamic_cast<CMFCVisualManagerWindows7*>(CMFCVisualManager::GetInstance())) {
        QVERIFY(win7->GetStyleColours());
        QCOMPARE(win7->GetStyleColours()->name, u"Windows7"_s);
    }
    QCOMPARE(theApp.m_nVisualStyle, id);
    // The running program and the store must agree on the number, even one that names no style:
    // 300 is expected back as 300.
    QCOMPARE(CSettingsStore::ReadValueAt(workspace, look, nothingStored), int(id));
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestVisualStyles : public QObject {
    Q_OBJECT

private slots:
    void storedStyleIsAppliedAtStartUp_data();
    void storedStyleIsAppliedAtStartUp();
    void styleCommandsChangeTheRunningProgram();
    void schemeStaysWithoutItsDescription_data();
    void schemeStaysWithoutItsDescription();
};

void TestVisualStyles::storedStyleIsAppliedAtStartUp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<UINT>("applied");
    QTest::addColumn<Expected>("expected");

    const auto row = [](const char* name, int stored, const Expected& expected) {
        // An empty store stands for the VS2008 style, so the row "none" expects ID_STYLE_VS2008,
        // while a stored 0 is expected to stay 0.
        QTest::newRow(name) << stored << (stored == nothingStored ? UINT(ID_STYLE_VS2008) : UINT(stored)) << expected;
    };
    constexpr auto blue = Office2007::Office2007_LunaBlue;
    // Installing a manager puts docking back to standard, although the frame's creation chose smart.
    row("205", 205, {"CMFCVisualManager", blue, DT_STANDARD, false});
    row("206", 206, {"CMFCVisualManagerOfficeXP", blue, DT_STANDARD, false});
    row("207", 207, {"CMFCVisualManagerWindows", blue, DT_STANDARD, true});
    // The themed tabs are expected off again right after row 207 turned them on: state from one
    // row must not reach the next session.
    row("208", 208, {"CMFCVisualManagerOffice2003", blue, smart, false});
    row("209", 209, {"CMFCVisualManagerVS2005", blue, smart, false});
    row("210", 210, {"CMFCVisualManagerVS2008", blue, smart, false});
    row("none", nothingStored, {"CMFCVisualManagerVS2008", blue, smart, false});
    // Identifiers without a style: the Office 2007 manager in the scheme in effect, the number kept.
    for (const int id : {211, 212, 213, 214, 0, 300})
        row(QByteArray::number(id).constData(), id, {"CMFCVisualManagerOffice2007", blue, smart, false});
    // Rows 211 to 214 expect the same manager and scheme as this one; the number kept is what
    // tells them apart.
    row("215", 215, {"CMFCVisualManagerOffice2007", blue, smart, false});
    row("216", 216, {"CMFCVisualManagerOffice2007", Office2007::Office2007_ObsidianBlack, smart, false});
    row("217", 217, {"CMFCVisualManagerOffice2007", Office2007::Office2007_Silver, smart, false});
    row("218", 218, {"CMFCVisualManagerOffice2007", Office2007::Office2007_Aqua, smart, false});
    // Blue is expected although the row before chose Aqua, since a new session starts from the
    // blue scheme.
    row("219", 219, {"CMFCVisualManagerWindows7", blue, smart, false});
}

void TestVisualStyles::storedStyleIsAppliedAtStartUp()
{
    QFETCH(int, stored);
    QFETCH(UINT, applied);
    QFETCH(Expected, expected);

    // The number must be in the store before the session starts, because start-up is when it is
    // applied.
    if (stored != nothingStored)
        QVERIFY(CSettingsStore::WriteValueAt(workspace, look, stored));
    PortalSession session(page);
    QVERIFY(session.start());
    verifyState(applied, expected);
    if (QTest::currentTestFailed())
        return;
    // The frame's bars, made before the style was applied, draw in the style's colours.
    const QPalette lookPalette = QApplication::palette();
    // findChildren leaves out the widget it is called on, so the bar's own window is added to the
    // list by hand.
    for (CWnd* bar : std::initializer_list<CWnd*>{&session.frame()->toolBar(), &session.frame()->statusBar()}) {
        QList<QWidget*> widgets = bar->GetSafeHwnd()->findChildren<QWidget*>();
        widgets.append(bar->GetSafeHwnd());
        for (const QWidget* widget : widgets)
            QCOMPARE(widget->palette().color(QPalette::Active, QPalette::WindowText), lookPalette.color(QPalette::WindowText));
    }
    session.waitForLoad();
}

void TestVisualStyles::styleCommandsChangeTheRunningProgram()
{
    QVERIFY(CSettingsStore::WriteValueAt(workspace, look, int(ID_STYLE_WINXP)));
    PortalSession session(page);
    QVERIFY(session.start());
    session.waitForLoad();
    // Confirms the starting point, themed tabs on and the blue scheme, from which the steps below
    // are reckoned.
    verifyState(ID_STYLE_WINXP, {"CMFCVisualManagerWindows", Office2007::Office2007_LunaBlue, DT_STANDARD, true});
    if (QTest::currentTestFailed())
        return;

    // Once on, the themed tabs stay on whatever style follows; an identifier without a style
    // keeps the scheme chosen last.
    const struct {
        // The steps cannot be reordered: 212 expects Silver only because the command before it
        // chose that scheme.
        UINT id;
        Expected expected;
    } steps[] = {
        {ID_STYLE_WIN7, {"CMFCVisualManagerWindows7", Office2007::Office2007_LunaBlue, smart, true}},
        {ID_STYLE_OFFICE2007_SILVER, {"CMFCVisualManagerOffice2007", Office2007::Office2007_Silver, smart, true}},
        {212, {"CMFCVisualManagerOffice2007", Office2007::Office2007_Silver, smart, true}},
        {ID_STYLE_WIN2000, {"CMFCVisualManager", Office2007::Office2007_Silver, DT_STANDARD, true}},
    };
    for (const auto& step : steps) {
        // The state is compared as soon as SendMessage returns, so the command must have taken
        // full effect by then.
        session.frame()->SendMessage(WM_COMMAND, step.id);
        verifyState(step.id, step.expected);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"after the command %1"_s.arg(step.id)));
    }
}

void TestVisualStyles::schemeStaysWithoutItsDescription_data()
{
    // No value means that the resource is taken out of the image; otherwise the bytes replace its
    // contents.
    QTest::addColumn<std::optional<QByteArray>>("silver");
    QTest::newRow("missing") << std::optional<QByteArray>();
    QTest::newRow("unreadable") << std::optional<QByteArray>(
        R"(<style name="Silver"><color name="face" value="not a colour"/></style>)");
}

void TestVisualStyles::schemeStaysWithoutItsDescription()
{
    QFETCH(std::optional<QByteArray>, silver);

    QFile framework(u":/modules/afx.res"_s);
    QVERIFY(framework.open(QIODevice::ReadOnly));
    const QByteArray image = framework.readAll();
    const QByteArray faulty = ResourceImageEdit::withResource(image, u"STYLE_XML"_s, u"SILVER_IDX_OFFICE2007_STYLE"_s, silver);
    // Had the type or name matched nothing, the image would be unchanged and the test would prove
    // nothing.
    QVERIFY(faulty != image);
    QTemporaryDir dir;
    QFile module(dir.filePath(u"afx.res"_s));
    QVERIFY(module.open(QIODevice::WriteOnly) && module.write(faulty) == faulty.size());
    // Closing flushes the bytes to disk before the module is opened by its path.
    module.close();
    AfxSetResourceModules({module.fileName()});

    // Aqua is chosen first because it is not the starting scheme: a failed change that fell back
    // to blue would show up below.
    QVERIFY(Office2007::SetStyle(Office2007::Office2007_Aqua));
    QCOMPARE(Office2007::GetStyle(), Office2007::Office2007_Aqua);
    // A failed SetStyle must report false and leave both the scheme and its colours as they were,
    // never one without the other.
    QVERIFY(!Office2007::SetStyle(Office2007::Office2007_Silver));
    QCOMPARE(Office2007::GetStyle(), Office2007::Office2007_Aqua);
    QCOMPARE(Office2007::GetStyleColours()->name, u"Aqua"_s);

    // Another resource image named by its path still has the scheme.
    QVERIFY(Office2007::SetStyle(Office2007::Office2007_Silver, u":/modules/afx.res"_s));
    QCOMPARE(Office2007::GetStyle(), Office2007::Office2007_Silver);
    QCOMPARE(Office2007::GetStyleColours()->name, u"Silver"_s);
    // The module list is process-wide and the temporary file goes away with this function, so its
    // path must not stay listed.
    AfxSetResourceModules({});
}

QTEST_MAIN(TestVisualStyles)
#include "tst_visualstyles.moc"
