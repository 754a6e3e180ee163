// Quick customisation: with Alt held down, the left button drags a toolbar button to another
// place on the bar, or off it to remove it, without any dialog; without Alt a press is a click.
// Real pointer and keys through the X server, the change kept in the store at close.
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "TavelinApp.h"
#include "WorkspaceRecord.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>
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

    QTest::newRow("alt, onto Reload") << true << 2
                                      << std::vector<UINT>{ID_NAV_FORWARD, ID_NAV_RELOAD, ID_NAV_BACK, ID_SEPARATOR, ID_APP_ABOUT};
    QTest::newRow("alt, off the bar") << true << -1
                                      << std::vector<UINT>{ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT};
    QTest::newRow("no alt, onto Reload") << false << 2
                                         << std::vector<UINT>{ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT};
}

void TestQuickCustomize::draggingAButton()
{
    QFETCH(bool, alt);
    QFETCH(int, to);
    QFETCH(std::vector<UINT>, after);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    CMainFrame* frame = m_session->frame();
    auto* bar = static_cast<QToolBar*>(frame->toolBar().GetSafeHwnd());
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
}

QTEST_MAIN(TestQuickCustomize)
#include "tst_quickcustomize.moc"
