// Quick customisation: with Alt held down, the left button drags a toolbar button to another
// place on the bar, or off it to remove it, without any dialog; without Alt a press is a click.
// Real pointer and keys through the X server, the change kept in the store at close and shown
// again by the next run.
#include "CommandIds.h"
#include "MainFrame.h"
#include "NextRun.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "WorkspaceRecord.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalPage = "<!doctype html><html><body style='height:900px'><p>片库</p></body></html>";

std::vector<UINT> commandsOf(const std::vector<CButtonRecord>& buttons)
{
    std::vector<UINT> commands;
    for (const CButtonRecord& button : buttons)
        commands.push_back(button.nID);
    return commands;
}

// The names of the bar's buttons from left to right, as the user sees them.
QStringList namesShownOn(const QToolBar* bar)
{
    QList<const QWidget*> buttons;
    for (QAction* action : bar->actions()) {
        if (!action->isSeparator())
            buttons.append(bar->widgetForAction(action));
    }
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    QStringList names;
    for (const QWidget* button : buttons)
        names.append(static_cast<const QToolButton*>(button)->defaultAction()->text());
    return names;
}

QStringList namesOf(const std::vector<UINT>& commands)
{
    QStringList names;
    for (const UINT nID : commands) {
        if (nID != ID_SEPARATOR)
            names.append(AfxLoadCommandName(nID));
    }
    return names;
}

} // namespace

class TestQuickCustomize : public QObject {
    Q_OBJECT

private slots:
    void init() { m_session = std::make_unique<PortalSession>(portalPage); }
    void cleanup() { m_session.reset(); }
    void draggingAButton_data();
    void draggingAButton();

private:
    std::unique_ptr<PortalSession> m_session;
};

void TestQuickCustomize::draggingAButton_data()
{
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("to"); // the index of the button dropped on (right half), or -1: the page
    QTest::addColumn<std::vector<UINT>>("after");
    QTest::addColumn<bool>("restart"); // whether the next run is checked too

    QTest::newRow("alt, onto Reload") << true << 2
                                      << std::vector<UINT>{ID_NAV_FORWARD, ID_NAV_RELOAD, ID_NAV_BACK, ID_SEPARATOR, ID_APP_ABOUT} << true;
    QTest::newRow("alt, off the bar") << true << -1
                                      << std::vector<UINT>{ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT} << true;
    QTest::newRow("no alt, onto Reload") << false << 2
                                         << std::vector<UINT>{ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT}
                                         << false;
}

void TestQuickCustomize::draggingAButton()
{
    QFETCH(bool, alt);
    QFETCH(int, to);
    QFETCH(std::vector<UINT>, after);
    QFETCH(bool, restart);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    CMainFrame* frame = m_session->frame();
    auto* bar = static_cast<QToolBar*>(frame->toolBar().GetSafeHwnd());
    if (NextRun::isThisRun()) {
        // The restarted program shows the arrangement the user left.
        QCOMPARE(commandsOf(frame->toolBar().GetButtons()), after);
        QTRY_COMPARE(namesShownOn(bar), namesOf(after));
        return;
    }
    QCOMPARE(namesShownOn(bar), namesOf({ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_APP_ABOUT}));
    const auto centreOf = [bar](int index) {
        const QWidget* button = bar->widgetForAction(bar->actions().at(index));
        return button->mapToGlobal(button->rect().center());
    };
    const QPoint from = centreOf(0);
    const QPoint target = to < 0 ? m_session->renderWidget()->mapToGlobal(QPoint(200, 200)) : centreOf(to) + QPoint(4, 0);

    if (alt)
        XTestInput::keyDown(XK_Alt_L);
    XTestInput::drag(from, target);
    if (alt)
        XTestInput::keyUp(XK_Alt_L);
    QTRY_COMPARE(commandsOf(frame->toolBar().GetButtons()), after);
    QCOMPARE(bar->actions().size(), qsizetype(after.size()));
    // No dialog took part, and the bars take no drops once the drag is over.
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible() || !window->inherits("QDialog"));
    QVERIFY(!CMFCToolBar::IsCustomizeMode());
    QVERIFY(!bar->acceptDrops());

    // The arrangement is what the close keeps.
    QWidget* window = frame->GetSafeHwnd();
    QTimer::singleShot(0, window, [window] { window->close(); });
    QCOMPARE(theApp.Run(), 0);
    const QByteArray stored = CSettingsStore::ReadValueAt(ProfileStore::kRoot + u"\\Workspace\\MFCToolBar-59392"_s,
                                                          u"Buttons"_s, QByteArray());
    QCOMPARE(commandsOf(ReadButtonRecords(stored).value_or(std::vector<CButtonRecord>())), after);
    if (restart)
        QVERIFY(NextRun::passes());
}

QTEST_MAIN(TestQuickCustomize)
#include "tst_quickcustomize.moc"
