// The pane menu: right-clicking a bar lists the frame's bars, checked while shown, and the
// customise entry; choosing a bar shows or hides it, and a hidden bar stays hidden at the next
// start. Pointer and keys go through the X server; a first run is the built program.
#include "BuiltProgram.h"
#include "MFCStatusBar.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "WindowManagerRequests.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalPage = "<!doctype html><html><body><p>片库</p></body></html>";

QMenu* openPopup()
{
    QMenu* popup = nullptr;
    (void)QTest::qWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())); });
    return popup;
}

// Right-clicks a widget of the frame at a point of its own and gives the menu that opens.
QMenu* rightClick(QWidget* widget, QPoint at)
{
    XTestInput::click(widget->mapToGlobal(at), 1, Qt::RightButton);
    return openPopup();
}

} // namespace

class TestPaneMenu : public QObject {
    Q_OBJECT

private slots:
    void init() { m_session = std::make_unique<PortalSession>(portalPage); }
    void cleanup() { m_session.reset(); }
    void rightClickingABarShowsThePaneMenu_data();
    void rightClickingABarShowsThePaneMenu();
    void hiddenToolbarStaysHiddenAtTheNextStart();
    void customiseEntryOpensADialogEachTime();

private:
    std::unique_ptr<PortalSession> m_session;
};

void TestPaneMenu::rightClickingABarShowsThePaneMenu_data()
{
    QTest::addColumn<bool>("onToolbar");
    QTest::newRow("toolbar") << true;
    QTest::newRow("status bar") << false;
}

void TestPaneMenu::rightClickingABarShowsThePaneMenu()
{
    QFETCH(bool, onToolbar);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    CMainFrame* frame = m_session->frame();
    QWidget* bar = onToolbar ? frame->toolBar().GetSafeHwnd() : frame->statusBar().GetSafeHwnd();
    // On a button of the toolbar, or on the status bar's message pane.
    QMenu* menu = rightClick(bar, QPoint(onToolbar ? 40 : 30, bar->height() / 2));
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), u"标准"_s);
    QVERIFY(items[0]->isChecked());
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), u"自定义..."_s);

    // Choosing "标准" hides the toolbar; the menu then shows it unchecked, and choosing it again
    // brings the bar back.
    XTestInput::keyClick(XK_Down);
    XTestInput::keyClick(XK_Return);
    QTRY_VERIFY(!frame->toolBar().IsVisible());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QWidget* status = frame->statusBar().GetSafeHwnd();
    menu = rightClick(status, QPoint(90, status->height() / 2));
    QVERIFY(menu);
    QVERIFY(!menu->actions().constFirst()->isChecked());
    XTestInput::keyClick(XK_Down);
    XTestInput::keyClick(XK_Return);
    QTRY_VERIFY(frame->toolBar().IsVisible());
}

void TestPaneMenu::hiddenToolbarStaysHiddenAtTheNextStart()
{
    // The first run, the built program where the store places it: the user hides the toolbar
    // through the pane menu and closes the window.
    const QRect normal(80, 60, 800, 560);
    QVERIFY(ProfileStore::storePlacement(normal));
    QProcess first;
    const unsigned long window = BuiltProgram::start(first);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!m_session->server().requests().isEmpty(), 60000);
    // The user clicks once the window manager has the window where the store placed it, active.
    QTRY_VERIFY(WindowManagerRequests::activeWindow() == window
                && WindowManagerRequests::clientOrigin(window) == normal.topLeft());
    XTestInput::click(normal.topLeft() + QPoint(40, 12), 1, Qt::RightButton);
    QTRY_COMPARE(WindowManagerRequests::popupMenusOf(first.processId()).size(), 1);
    XTestInput::keyClick(XK_Down);
    XTestInput::keyClick(XK_Return);
    // The menu goes once the program has taken the choice in; the close comes after it.
    QTRY_VERIFY(WindowManagerRequests::popupMenusOf(first.processId()).isEmpty());
    XTestInput::requestClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning, 30000);
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(CSettingsStore::ReadValueAt(ProfileStore::kRoot + u"\\Workspace\\BasePane-59392"_s, u"IsVisible"_s, -1), 0);

    // The next run opens without the toolbar; the status bar's pane menu brings it back.
    QVERIFY(m_session->start());
    CMainFrame* frame = m_session->frame();
    QVERIFY(!frame->toolBar().IsVisible());
    QVERIFY(frame->statusBar().IsVisible());
    m_session->waitForLoad();
    QWidget* status = frame->statusBar().GetSafeHwnd();
    QMenu* menu = rightClick(status, QPoint(30, status->height() / 2));
    QVERIFY(menu);
    QVERIFY(!menu->actions().constFirst()->isChecked());
    XTestInput::keyClick(XK_Down);
    XTestInput::keyClick(XK_Return);
    QTRY_VERIFY(frame->toolBar().IsVisible());
}

void TestPaneMenu::customiseEntryOpensADialogEachTime()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QWidget* bar = m_session->frame()->toolBar().GetSafeHwnd();
    const auto customiseDialogs = [] {
        QList<QWidget*> dialogs;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QDialog") && window->isVisible() && window->windowTitle() == u"Customize"_s)
                dialogs.append(window);
        }
        return dialogs;
    };
    for (int opened = 1; opened <= 2; ++opened) {
        // Each click off the last one's spot: a click of its own, however soon, not the second
        // half of a double-click.
        QMenu* menu = rightClick(bar, QPoint(20 + 20 * opened, bar->height() / 2));
        QVERIFY(menu);
        XTestInput::keyClick(XK_Down);
        XTestInput::keyClick(XK_Down);
        QCOMPARE(menu->activeAction()->text(), u"自定义..."_s);
        XTestInput::keyClick(XK_Return);
        QTRY_COMPARE(customiseDialogs().size(), opened);
        QVERIFY(QTest::qWaitForWindowActive(customiseDialogs().constLast()));
    }
    const QList<QWidget*> dialogs = customiseDialogs();
    QVERIFY(dialogs[0] != dialogs[1]);
    for (QWidget* dialog : dialogs)
        dialog->close();
}

QTEST_MAIN(TestPaneMenu)
#include "tst_panemenu.moc"
