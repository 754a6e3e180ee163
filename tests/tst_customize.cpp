// The customisation dialog that the frame opens on its customise command: its pages, its
// lifetime and customise mode, and what each page changes in the running program (the bars,
// the keys, the edit popup, the options). Real windows, the pointer and keys through the X
// server, the program against a loopback portal.
#include "AcceleratorTable.h"
#include "CommandIds.h"
#include "CommandMessage.h"
#include "ContextMenuManager.h"
#include "KeyCaptureEdit.h"
#include "MFCPopupMenu.h"
#include "MFCToolBar.h"
#include "MainFrame.h"
#include "NextRun.h"
#include "PortalSession.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "VirtualKeyCodes.h"
#include "WindowManagerRequests.h"
#include "WorkspaceRecord.h"
#include "XTestInput.h"
#include "resource.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>Portal</title>
<style>body{margin:0;height:1500px}</style></head><body><p>片库</p></body></html>)html";

enum Page { Commands, Toolbars, Keyboard, Menu, Options };

QList<QDialog*> openDialogs()
{
    QList<QDialog*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && dialog->windowTitle() == u"Customize"_s)
            dialogs.append(dialog);
    }
    return dialogs;
}

QPoint centreOf(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

// Brings a page of the dialog to the front by clicking its tab; null if it did not come.
QWidget* showPage(QWidget* dialog, Page page)
{
    auto* tabs = dialog->findChild<QTabWidget*>();
    QTabBar* bar = tabs->tabBar();
    XTestInput::click(bar->mapToGlobal(bar->tabRect(page).center()));
    return QTest::qWaitFor([&] { return tabs->currentIndex() == page; }) ? tabs->widget(page) : nullptr;
}

void clickOn(const QWidget* widget) { XTestInput::click(centreOf(widget)); }

// A check box takes clicks on its box and label, not on the rest of its row.
void clickOn(const QCheckBox* box)
{
    XTestInput::click(box->mapToGlobal(QPoint(std::min(box->sizeHint().width(), box->width()) / 2, box->height() / 2)));
}

// A point of the page near its top left corner, clear of the dialog over the frame's middle.
QPoint clearOfTheDialog(const QWidget* page) { return page->mapToGlobal(QPoint(40, 40)); }

// The centre of a list item, in screen coordinates.
QPoint centreOf(const QListWidget* list, const QListWidgetItem* item)
{
    return list->viewport()->mapToGlobal(list->visualItemRect(item).center());
}

template <typename T>
T* withText(const QWidget* parent, const QString& text)
{
    for (T* widget : parent->findChildren<T*>()) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

QListWidgetItem* itemWithText(const QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// The keysym names of a combination, pressed in order and released in reverse.
void pressKeys(const QStringList& names)
{
    QList<unsigned long> keysyms;
    for (const QString& name : names)
        keysyms.append(XStringToKeysym(name.toLatin1().constData()));
    XTestInput::keyChord(keysyms);
}

// The texts of the edit popup that a right-click on the page shows, separators left out.
QStringList popupShownOnThePage(PortalSession& session)
{
    XTestInput::click(clearOfTheDialog(session.renderWidget()), 1, Qt::RightButton);
    QMenu* popup = nullptr;
    if (!QTest::qWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return {u"no popup"_s};
    QStringList shown;
    for (const QAction* action : popup->actions()) {
        if (!action->isSeparator())
            shown.append(action->text().section(u'\t', 0, 0));
    }
    XTestInput::keyClick(XK_Escape);
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        shown.append(u"popup left open"_s);
    return shown;
}

// Drags a command out of the Commands page's list. The drag runs its own loop once it starts, so
// the rest of the movement and the release come from inside it.
void dragCommand(const QPoint& from, const QPoint& to)
{
    // Once the drag starts it runs a loop of its own, and this function's steps wait below it: the
    // drop comes from a timer that sees the drag, however long the machine takes to start it.
    const QPointer<QTimer> drop = new QTimer(QCoreApplication::instance());
    drop->callOnTimeout([drop = drop.get(), to] {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        if (std::none_of(widgets.begin(), widgets.end(),
                         [](const QWidget* w) { return w->findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly); }))
            return;
        drop->deleteLater();
        drop->stop();
        XTestInput::releaseAt({to + QPoint(-10, 0), to});
    });
    drop->start(50);
    XTestInput::press(from);
    for (int step = 1; step <= 6; ++step)
        XTestInput::moveTo(from + QPoint(step * 8, step * 4));
    QTRY_VERIFY(!drop);
}

// Buttons dragged in turn: the one at first onto the one at second, or onto the page for -1.
using Drags = QList<QPair<int, int>>;

// What the bar shows from one end to the other: each button's command, 0 for a separator; {-1}
// until the bar has laid out every button it holds.
std::vector<UINT> shownOn(const CMFCToolBar& toolBar)
{
    const auto* bar = static_cast<const QToolBar*>(toolBar.GetSafeHwnd());
    const bool bVertical = bar->orientation() == Qt::Vertical;
    std::vector<std::pair<int, UINT>> placed;
    for (const CButtonRecord& button : toolBar.GetButtons()) {
        const qsizetype index = qsizetype(placed.size());
        const QWidget* widget = index < bar->actions().size() ? bar->widgetForAction(bar->actions().at(index)) : nullptr;
        if (!widget || !widget->isVisible())
            return {UINT(-1)};
        placed.emplace_back(bVertical ? widget->y() : widget->x(), button.nID);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<UINT> shown;
    for (const auto& [position, nID] : placed)
        shown.push_back(nID);
    return shown;
}

// A window of the test's own that takes a dropped command and keeps what it carried.
class DropTarget : public QWidget {
public:
    DropTarget()
    {
        setAcceptDrops(true);
        setWindowTitle(u"drop target"_s);
        resize(200, 150);
    }
    QStringList formats;
    QByteArray command;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override
    {
        formats = e->mimeData()->formats();
        command = e->mimeData()->data(QString::fromLatin1(CMFCToolBar::kCommandMimeType));
        e->acceptProposedAction();
    }
};

} // namespace

class TestCustomize : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFromTheCommandWithItsPages();
    void eachCommandOpensADialogClosedAnyWay_data();
    void eachCommandOpensADialogClosedAnyWay();
    void closingTheFrameClosesTheDialog();
    void dialogStaysAboveTheFrame();
    void toolbarsPageShowsAndHidesBars();
    void toolbarsPageFollowsBarsHiddenElsewhere();
    void toolbarsPageResetsBars_data();
    void toolbarsPageResetsBars();
    void textLabelsActOnTheChosenBar();
    void commandsPageDragsCommands();
    void customiseModeArrangesTheToolbar();
    void assignedKeyCarriesOutTheCommand_data();
    void assignedKeyCarriesOutTheCommand();
    void movedItemsShowInThePopup_data();
    void movedItemsShowInThePopup();
    void menuShadowsFollowTheirOption_data();
    void menuShadowsFollowTheirOption();
    void popupShadowIsWholeOverADarkPage_data();
    void popupShadowIsWholeOverADarkPage();
    void removedButtonsLeaveNoStraySeparator_data();
    void removedButtonsLeaveNoStraySeparator();
    void emptyToolbarKeepsItsThickness_data();
    void emptyToolbarKeepsItsThickness();
    void menuAnimationIsChosenInTheCombo_data();
    void menuAnimationIsChosenInTheCombo();
    void optionsSetTheirValues_data();
    void optionsSetTheirValues();

private:
    // Sends the customise command to the frame, as the pane menu does, and gives the new dialog.
    QDialog* openDialog();
    // Opens a dialog and brings one of its pages to the front by clicking its tab.
    QWidget* openOnPage(Page page);
    // Closes the main window by its close box, which closes the dialogs too, and lets the
    // program end as it does then.
    void closeTheProgram();
    // In customise mode, drags the toolbar's button at index onto the left half of the button at
    // `to`, or onto the page for -1, and waits until the bar shows what it then holds.
    void dragButton(int index, int to);

    std::unique_ptr<PortalSession> m_session;
};

void TestCustomize::init()
{
    m_session = std::make_unique<PortalSession>(portalPage);
    QVERIFY(m_session->start());
    m_session->waitForLoad();
}

void TestCustomize::cleanup()
{
    for (QDialog* dialog : openDialogs())
        dialog->close();
    m_session.reset();
}

QDialog* TestCustomize::openDialog()
{
    const QList<QDialog*> before = openDialogs();
    m_session->frame()->SendMessage(WM_COMMAND, ID_TOOLBAR_CUSTOMIZE);
    QDialog* opened = nullptr;
    const bool found = QTest::qWaitFor([&] {
        for (QDialog* dialog : openDialogs()) {
            if (!before.contains(dialog))
                opened = dialog;
        }
        return opened != nullptr;
    });
    return found && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

QWidget* TestCustomize::openOnPage(Page page)
{
    QDialog* dialog = openDialog();
    if (!dialog)
        return nullptr;
    return showPage(dialog, page);
}

void TestCustomize::closeTheProgram()
{
    const WId window = m_session->frame()->GetSafeHwnd()->winId();
    QTimer::singleShot(0, qApp, [window] { XTestInput::requestClose(window); });
    QCOMPARE(theApp.Run(), 0);
}

void TestCustomize::dragButton(int index, int to)
{
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    const auto* bar = static_cast<QToolBar*>(toolBar.GetSafeHwnd());
    QTRY_VERIFY(shownOn(toolBar) != std::vector<UINT>{UINT(-1)});
    const auto buttonAt = [bar](int i) { return bar->widgetForAction(bar->actions().at(i)); };
    const std::vector<CButtonRecord> before = toolBar.GetButtons();
    const QPoint target = to < 0 ? m_session->renderWidget()->mapToGlobal(QPoint(300, 300))
                                 : buttonAt(to)->mapToGlobal(QPoint(2, buttonAt(to)->height() / 2));
    XTestInput::drag(centreOf(buttonAt(index)), target);
    QTRY_VERIFY(toolBar.GetButtons() != before);
    QTRY_VERIFY(shownOn(toolBar) != std::vector<UINT>{UINT(-1)});
}

void TestCustomize::opensFromTheCommandWithItsPages()
{
    QVERIFY(!CMFCToolBar::IsCustomizeMode());
    QDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Customize"_s);
    QVERIFY(dialog->isWindow());
    // Owned by the frame: the window system keeps it above the frame.
    QCOMPARE(dialog->windowHandle()->transientParent(), m_session->frame()->GetSafeHwnd()->windowHandle());
    QVERIFY(CMFCToolBar::IsCustomizeMode());

    const auto* tabs = dialog->findChild<QTabWidget*>();
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    QCOMPARE(titles, (QStringList{u"Commands"_s, u"Toolbars"_s, u"Keyboard"_s, u"Menu"_s, u"Options"_s}));

    // Only a Close button: no Help.
    const auto* box = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QStringList visibleButtons;
    for (const QAbstractButton* button : box->buttons()) {
        if (button->isVisibleTo(dialog))
            visibleButtons.append(button->text());
        if (box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::HelpRole)
            QVERIFY(!button->isEnabled());
    }
    QCOMPARE(visibleButtons, QStringList{u"Close"_s});
}

void TestCustomize::eachCommandOpensADialogClosedAnyWay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << u"button"_s;
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("close box") << u"window manager"_s;
}

void TestCustomize::eachCommandOpensADialogClosedAnyWay()
{
    QFETCH(QString, how);
    QPointer<QDialog> first = openDialog();
    QPointer<QDialog> second = openDialog();
    QVERIFY(first && second && first != second);
    QCOMPARE(openDialogs().size(), 2);

    const auto close = [&how](QDialog* dialog) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        if (how == u"button"_s)
            clickOn(withText<QPushButton>(dialog, u"Close"_s));
        else if (how == u"escape"_s)
            XTestInput::keyClick(XK_Escape);
        else
            XTestInput::requestClose(dialog->winId());
    };
    close(first);
    QTRY_VERIFY(!first); // its window is destroyed, not just hidden
    QVERIFY(CMFCToolBar::IsCustomizeMode());
    close(second);
    QTRY_VERIFY(!second);
    QVERIFY(!CMFCToolBar::IsCustomizeMode());
    QVERIFY(openDialogs().isEmpty());
}

void TestCustomize::closingTheFrameClosesTheDialog()
{
    QPointer<QDialog> dialog = openDialog();
    QVERIFY(dialog);
    closeTheProgram();
    QTRY_VERIFY(!dialog);
    QVERIFY(!CMFCToolBar::IsCustomizeMode());
}

void TestCustomize::dialogStaysAboveTheFrame()
{
    QPointer<QDialog> dialog = openDialog();
    QVERIFY(dialog);
    // The user clicks into the page beside the dialog, then on the dialog's Close button: the
    // frame, now active, must not have buried the dialog under itself.
    QWidget* window = m_session->frame()->GetSafeHwnd();
    XTestInput::click(clearOfTheDialog(m_session->renderWidget()));
    QTRY_VERIFY(window->isActiveWindow());
    // The window manager reports the frame active once it has taken the click in, raising
    // included.
    QTRY_COMPARE(WindowManagerRequests::activeWindow(), window->winId());
    clickOn(withText<QPushButton>(dialog, u"Close"_s));
    QTRY_VERIFY(!dialog);
}

void TestCustomize::toolbarsPageShowsAndHidesBars()
{
    QWidget* page = openOnPage(Toolbars);
    QVERIFY(page);
    for (const QString& text : {u"&New..."_s, u"Rena&me..."_s, u"&Delete"_s}) {
        const QPushButton* button = withText<QPushButton>(page, text);
        QVERIFY2(button && !button->isVisibleTo(page->window()), qPrintable(text));
    }
    QVERIFY(!withText<QPushButton>(page, u"&New..."_s)->isEnabled());
    for (const QString& text : {u"&Reset"_s, u"Reset &All"_s})
        QVERIFY2(withText<QPushButton>(page, text) && withText<QPushButton>(page, text)->isVisible(), qPrintable(text));
    QVERIFY(withText<QCheckBox>(page, u"&Show text labels"_s)->isVisible());

    auto* list = page->findChild<QListWidget*>();
    QVERIFY(list);
    QListWidgetItem* item = itemWithText(list, u"标准"_s);
    QVERIFY(item);
    QCOMPARE(item->checkState(), Qt::Checked);
    // Where the view draws the item's check box.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    const QRect check = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    const QPoint checkCentre = list->viewport()->mapToGlobal(check.center());

    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    XTestInput::click(checkCentre);
    QTRY_VERIFY(!toolBar.IsVisible());
    QCOMPARE(item->checkState(), Qt::Unchecked);
    // A second click, not the second half of a double-click.
    QTest::qWait(QApplication::doubleClickInterval());
    XTestInput::click(checkCentre);
    QTRY_VERIFY(toolBar.IsVisible());
}

void TestCustomize::toolbarsPageFollowsBarsHiddenElsewhere()
{
    QWidget* commandsPage = openOnPage(Commands);
    QVERIFY(commandsPage);
    // The pane menu's toolbar entry hides the bar while the dialog shows another page.
    m_session->frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    QVERIFY(!m_session->frame()->toolBar().IsVisible());
    QWidget* page = showPage(commandsPage->window(), Toolbars);
    QVERIFY(page);
    QListWidgetItem* item = itemWithText(page->findChild<QListWidget*>(), u"标准"_s);
    QVERIFY(item);
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QVERIFY(!m_session->frame()->toolBar().IsVisible());
}

void TestCustomize::toolbarsPageResetsBars_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("chosen bar") << u"&Reset"_s;
    QTest::newRow("every bar") << u"Reset &All"_s;
}

void TestCustomize::toolbarsPageResetsBars()
{
    QFETCH(QString, button);
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    const std::vector<CButtonRecord> original = toolBar.GetButtons();
    toolBar.SetButtons({{ID_NAV_RELOAD}});
    QWidget* page = openOnPage(Toolbars);
    QVERIFY(page);
    clickOn(withText<QPushButton>(page, button));
    QTRY_COMPARE(toolBar.GetButtons(), original);
    QCOMPARE(static_cast<QToolBar*>(toolBar.GetSafeHwnd())->actions().size(), qsizetype(original.size()));
}

void TestCustomize::textLabelsActOnTheChosenBar()
{
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    const auto* bar = static_cast<QToolBar*>(toolBar.GetSafeHwnd());
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QWidget* page = openOnPage(Toolbars);
    QVERIFY(page);
    QCheckBox* labels = withText<QCheckBox>(page, u"&Show text labels"_s);
    QVERIFY(labels && labels->isEnabled() && !labels->isChecked());
    clickOn(labels);
    QTRY_VERIFY(toolBar.AreTextLabels());
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QTest::qWait(QApplication::doubleClickInterval());
    clickOn(labels);
    QTRY_VERIFY(!toolBar.AreTextLabels());
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void TestCustomize::commandsPageDragsCommands()
{
    DropTarget target;
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QWidget* page = openOnPage(Commands);
    QVERIFY(page);
    auto* list = page->findChild<QListWidget*>();
    QVERIFY(list);
    // The bar's category: its resource's commands with their images.
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names.append(list->item(row)->text());
        QVERIFY(!list->item(row)->icon().isNull());
    }
    QCOMPARE(names, (QStringList{AfxLoadCommandName(ID_NAV_BACK), AfxLoadCommandName(ID_NAV_FORWARD),
                                 AfxLoadCommandName(ID_NAV_RELOAD), AfxLoadCommandName(ID_APP_ABOUT)}));

    // Choosing a command shows its prompt.
    QListWidgetItem* forward = itemWithText(list, AfxLoadCommandName(ID_NAV_FORWARD));
    XTestInput::click(centreOf(list, forward));
    QTRY_VERIFY(withText<QLabel>(page, AfxLoadCommandPrompt(ID_NAV_FORWARD)));

    // Dragging it out carries the command.
    dragCommand(centreOf(list, forward), centreOf(&target));
    QTRY_COMPARE(target.command, QByteArray::number(ID_NAV_FORWARD));
    QCOMPARE(target.formats, QStringList{QString::fromLatin1(CMFCToolBar::kCommandMimeType)});
    // Copied, not moved: the list keeps it.
    QVERIFY(itemWithText(list, AfxLoadCommandName(ID_NAV_FORWARD)));
}

void TestCustomize::customiseModeArrangesTheToolbar()
{
    QWidget* page = openOnPage(Commands);
    QVERIFY(page);
    auto* list = page->findChild<QListWidget*>();
    QVERIFY(list);
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    auto* bar = static_cast<QToolBar*>(toolBar.GetSafeHwnd());
    // Where a button is once the bar shows the buttons it holds, rebuilt, each laid out.
    const auto buttonCentre = [&toolBar, bar](int index) {
        const auto laidOut = [&toolBar, bar] {
            const std::vector<CButtonRecord> held = toolBar.GetButtons();
            const QList<QAction*> shown = bar->actions();
            if (shown.size() != qsizetype(held.size()))
                return false;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QWidget* button = bar->widgetForAction(shown[i]);
                if (!button || !button->isVisible()
                    || (held[i].nID == ID_SEPARATOR ? !shown[i]->isSeparator()
                                                    : shown[i]->text() != AfxLoadCommandName(held[i].nID)))
                    return false;
            }
            return true;
        };
        (void)QTest::qWaitFor(laidOut);
        return centreOf(bar->widgetForAction(bar->actions().at(index)));
    };
    const auto commands = [&toolBar] {
        std::vector<UINT> shown;
        for (const CButtonRecord& button : toolBar.GetButtons())
            shown.push_back(button.nID);
        return shown;
    };

    // About, dragged from the Commands page onto the right half of Back, lands after Back.
    dragCommand(centreOf(list, itemWithText(list, AfxLoadCommandName(ID_APP_ABOUT))), buttonCentre(0) + QPoint(4, 0));
    QTRY_COMPARE(commands(), (std::vector<UINT>{ID_NAV_BACK, ID_APP_ABOUT, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_SEPARATOR, ID_APP_ABOUT}));
    // The page still offers it: a command is copied onto a bar, not taken from the page.
    QVERIFY(itemWithText(list, AfxLoadCommandName(ID_APP_ABOUT)));

    // While the dialog is open, a plain drag moves a button: Back goes after Reload...
    XTestInput::drag(buttonCentre(0), buttonCentre(3) + QPoint(4, 0));
    QTRY_COMPARE(commands(), (std::vector<UINT>{ID_APP_ABOUT, ID_NAV_FORWARD, ID_NAV_RELOAD, ID_NAV_BACK, ID_SEPARATOR, ID_APP_ABOUT}));
    // ...and one dragged onto the page is removed.
    XTestInput::drag(buttonCentre(0), m_session->renderWidget()->mapToGlobal(QPoint(300, 300)));
    QTRY_COMPARE(commands(), (std::vector<UINT>{ID_NAV_FORWARD, ID_NAV_RELOAD, ID_NAV_BACK, ID_SEPARATOR, ID_APP_ABOUT}));
}

void TestCustomize::assignedKeyCarriesOutTheCommand_data()
{
    QTest::addColumn<QStringList>("keys");  // keysym names, pressed together
    QTest::addColumn<int>("flags");         // the table entry's modifier flags
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<QString>("then");      // a button clicked after the assignment, if any
    QTest::addColumn<bool>("restart");      // whether the key is pressed in the next run instead
    QTest::newRow("F7") << QStringList{u"F7"_s} << 0 << int(VK_F7) << QString() << false;
    QTest::newRow("Ctrl+Shift+F7") << QStringList{u"Control_L"_s, u"Shift_L"_s, u"F7"_s} << int(FCONTROL | FSHIFT)
                                   << int(VK_F7) << QString() << false;
    // A key of the resource's table changes hands: Copy no longer has it.
    QTest::newRow("Ctrl+C taken from Copy") << QStringList{u"Control_L"_s, u"c"_s} << int(FCONTROL) << int('C')
                                            << QString() << false;
    QTest::newRow("F7, then removed") << QStringList{u"F7"_s} << 0 << int(VK_F7) << u"&Remove"_s << false;
    QTest::newRow("Ctrl+C, then all reset") << QStringList{u"Control_L"_s, u"c"_s} << int(FCONTROL) << int('C')
                                            << u"Reset &All"_s << false;
    QTest::newRow("F7, after a restart") << QStringList{u"F7"_s} << 0 << int(VK_F7) << QString() << true;
}

void TestCustomize::assignedKeyCarriesOutTheCommand()
{
    QFETCH(QStringList, keys);
    QFETCH(int, flags);
    QFETCH(int, virtualKey);
    QFETCH(QString, then);
    QFETCH(bool, restart);
    const ACCEL key{BYTE(FVIRTKEY | flags), WORD(virtualKey), WORD(ID_NAV_RELOAD)};
    CMainFrame* frame = m_session->frame();
    // Pressed in the main window, the key reloads the page.
    const auto verifyTheKeyReloads = [&] {
        QWidget* pageWidget = m_session->renderWidget();
        XTestInput::click(clearOfTheDialog(pageWidget));
        QTRY_VERIFY(pageWidget->window()->isActiveWindow());
        const qsizetype asked = m_session->server().requests().size();
        pressKeys(keys);
        QTRY_VERIFY(m_session->server().requests().size() > asked);
    };
    if (NextRun::isThisRun()) {
        verifyTheKeyReloads();
        return;
    }

    QWidget* page = openOnPage(Keyboard);
    QVERIFY(page);
    auto* commands = page->findChildren<QListWidget*>().value(0);
    auto* capture = page->findChild<CKeyCaptureEdit*>();
    QPushButton* assign = withText<QPushButton>(page, u"&Assign"_s);
    QVERIFY(commands && capture && assign);
    QListWidgetItem* reload = itemWithText(commands, AfxLoadCommandName(ID_NAV_RELOAD));
    QVERIFY(reload);
    XTestInput::click(centreOf(commands, reload));
    QTRY_COMPARE(commands->currentItem(), reload);
    QVERIFY(!assign->isEnabled());

    clickOn(capture);
    QTRY_VERIFY(capture->hasFocus());
    pressKeys(keys);
    QTRY_COMPARE(capture->text(), AfxAcceleratorText(key));
    QVERIFY(page->window()->isVisible()); // the keys were the field's, not the dialog's or the frame's
    clickOn(assign);

    // The command lists its new key, and the frame's table sends it that command alone.
    auto* current = page->findChildren<QListWidget*>().value(1);
    QTRY_VERIFY(itemWithText(current, AfxAcceleratorText(key)));
    int entries = 0;
    for (const ACCEL& accel : frame->GetAccelerators()) {
        if ((accel.fVirt & ~(ACCEL_LAST | FNOINVERT)) == key.fVirt && accel.key == key.key) {
            ++entries;
            QCOMPARE(accel.cmd, key.cmd);
        }
    }
    QCOMPARE(entries, 1);

    if (then == u"&Remove"_s) {
        XTestInput::click(centreOf(current, itemWithText(current, AfxAcceleratorText(key))));
        clickOn(withText<QPushButton>(page, then));
        QTRY_COMPARE(current->count(), 0);
        for (const ACCEL& accel : frame->GetAccelerators())
            QVERIFY(accel.key != key.key);
        return;
    }
    if (then == u"Reset &All"_s) {
        clickOn(withText<QPushButton>(page, then));
        const std::vector<ACCEL> resource = *AfxLoadAccelerators(IDR_FRAME);
        QTRY_COMPARE(frame->GetAccelerators().size(), resource.size());
        for (size_t i = 0; i < resource.size(); ++i) {
            QCOMPARE(frame->GetAccelerators()[i].key, resource[i].key);
            QCOMPARE(frame->GetAccelerators()[i].cmd, resource[i].cmd);
        }
        QCOMPARE(current->count(), 0);
        return;
    }

    if (restart) {
        closeTheProgram();
        QVERIFY(NextRun::passes());
        return;
    }
    // It works at once.
    verifyTheKeyReloads();
}

void TestCustomize::movedItemsShowInThePopup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("buttons"); // clicked in order
    QTest::addColumn<QList<int>>("order");    // the resource's items, by index, as the popup shows them
    QTest::addColumn<bool>("restart");        // whether the next run shows the order too
    QTest::newRow("first down") << 0 << QStringList{u"Move Do&wn"_s} << QList<int>{1, 0, 2} << false;
    QTest::newRow("last up") << 2 << QStringList{u"Move &Up"_s} << QList<int>{0, 2, 1} << false;
    QTest::newRow("moved, then reset") << 0 << QStringList{u"Move Do&wn"_s, u"&Reset"_s} << QList<int>{0, 1, 2} << false;
    QTest::newRow("last up, after a restart") << 2 << QStringList{u"Move &Up"_s} << QList<int>{0, 2, 1} << true;
}

void TestCustomize::movedItemsShowInThePopup()
{
    QFETCH(int, row);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, order);
    QFETCH(bool, restart);
    const std::optional<std::vector<CMenuTemplateItem>> menu = AfxLoadMenu(IDR_EDIT_POPUP);
    QVERIFY(menu && !menu->empty());
    QStringList resource;
    for (const CMenuTemplateItem& item : menu->front().subItems)
        resource.append(item.strText.section(u'\t', 0, 0));
    QCOMPARE(resource.size(), 3);
    QStringList expected;
    for (const int index : order)
        expected.append(resource[index]);
    if (NextRun::isThisRun()) {
        QCOMPARE(popupShownOnThePage(*m_session), expected);
        return;
    }
    QCOMPARE(popupShownOnThePage(*m_session), resource);

    QWidget* page = openOnPage(Menu);
    QVERIFY(page);
    auto* menus = page->findChild<QComboBox*>();
    QVERIFY(menus);
    QCOMPARE(menus->currentText(), u"编辑"_s);
    auto* items = page->findChild<QListWidget*>();
    QCOMPARE(items->count(), 3);
    XTestInput::click(centreOf(items, items->item(row)));
    QTRY_COMPARE(items->currentRow(), row);
    for (const QString& text : buttons)
        clickOn(withText<QPushButton>(page, text));
    QTRY_COMPARE(popupShownOnThePage(*m_session), expected);
    if (restart) {
        closeTheProgram();
        QVERIFY(NextRun::passes());
    }
}

void TestCustomize::menuShadowsFollowTheirOption_data()
{
    QTest::addColumn<bool>("clickTheOption");
    QTest::newRow("as they are") << false;
    QTest::newRow("switched") << true;
}

void TestCustomize::menuShadowsFollowTheirOption()
{
    QFETCH(bool, clickTheOption);
    const bool before = CMFCPopupMenu::AreMenuShadowsEnabled();
    QWidget* page = openOnPage(Menu);
    QVERIFY(page);
    QCheckBox* shadows = withText<QCheckBox>(page, u"Menu s&hadows"_s);
    QVERIFY(shadows && shadows->isVisible());
    QCOMPARE(shadows->isChecked(), before);
    if (clickTheOption)
        clickOn(shadows);
    const bool expected = before != clickTheOption;
    QTRY_COMPARE(CMFCPopupMenu::AreMenuShadowsEnabled(), expected);

    // The popup keeps a band along its right and bottom edges for the shadow, only while it is on.
    XTestInput::click(clearOfTheDialog(m_session->renderWidget()), 1, Qt::RightButton);
    QMenu* popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    const QMargins band = popup->contentsMargins();
    QCOMPARE(band.right() > 0 && band.bottom() > 0, expected);
    const QRect lastItem = popup->actionGeometry(popup->actions().constLast());
    QVERIFY(lastItem.right() < popup->width() - band.right() && lastItem.bottom() < popup->height() - band.bottom());
    XTestInput::keyClick(XK_Escape);
}

void TestCustomize::popupShadowIsWholeOverADarkPage_data()
{
    QTest::addColumn<Qt::Edge>("edge"); // the edge of the popup that the band runs along
    QTest::newRow("bottom left") << Qt::BottomEdge;
    QTest::newRow("top right") << Qt::RightEdge;
}

// The shadow band along the right and bottom edges is one shade from end to end: its far corner
// does not show the menu's light background against a dark page.
void TestCustomize::popupShadowIsWholeOverADarkPage()
{
    QFETCH(Qt::Edge, edge);
    QVERIFY(CMFCPopupMenu::AreMenuShadowsEnabled());
    m_session->evaluate(u"document.body.style.background = '#101010'"_s);
    QWidget* page = m_session->renderWidget();
    const QPoint click = page->mapToGlobal(QPoint(120, 120));
    // What the screen shows at a point, the page and the popup alike.
    const auto shown = [page](const QPoint& at) {
        return page->screen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    QTRY_VERIFY(shown(click).lightness() < 40);

    XTestInput::click(click, 1, Qt::RightButton);
    QMenu* popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // A point of the band, `along` of the way from its start at the popup's left or top.
    const QRect area = popup->geometry();
    const auto inBand = [&area, edge](double along) {
        return edge == Qt::BottomEdge ? QPoint(area.left() + 1 + int((area.width() - 2) * along), area.bottom() - 1)
                                      : QPoint(area.right() - 1, area.top() + 1 + int((area.height() - 2) * along));
    };
    QTRY_VERIFY(shown(inBand(0.5)) != shown(click));
    QCOMPARE(shown(inBand(0)), shown(inBand(0.5)));
    XTestInput::keyClick(XK_Escape);
}

void TestCustomize::removedButtonsLeaveNoStraySeparator_data()
{
    // The bar starts as its resource: Back, Forward, Reload, separator, About.
    QTest::addColumn<Drags>("drags");
    QTest::addColumn<std::vector<UINT>>("after");
    QTest::newRow("the button after the separator removed")
        << Drags{{4, -1}} << std::vector<UINT>{ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD};
    QTest::newRow("the buttons before the separator removed")
        << Drags{{0, -1}, {0, -1}, {0, -1}} << std::vector<UINT>{ID_APP_ABOUT};
    QTest::newRow("the button after the separator moved to the front")
        << Drags{{4, 0}} << std::vector<UINT>{ID_APP_ABOUT, ID_NAV_BACK, ID_NAV_FORWARD, ID_NAV_RELOAD};
}

void TestCustomize::removedButtonsLeaveNoStraySeparator()
{
    QFETCH(Drags, drags);
    QFETCH(std::vector<UINT>, after);
    QVERIFY(openOnPage(Toolbars));
    for (const auto& [index, to] : drags)
        dragButton(index, to);
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    std::vector<UINT> held;
    for (const CButtonRecord& button : toolBar.GetButtons())
        held.push_back(button.nID);
    QCOMPARE(held, after);
    QCOMPARE(shownOn(toolBar), after);
}

void TestCustomize::emptyToolbarKeepsItsThickness_data()
{
    QTest::addColumn<bool>("largeIcons");
    QTest::addColumn<bool>("textLabels");
    QTest::newRow("small icons") << false << false;
    QTest::newRow("large icons") << true << false;
    QTest::newRow("text labels") << false << true;
}

void TestCustomize::emptyToolbarKeepsItsThickness()
{
    QFETCH(bool, largeIcons);
    QFETCH(bool, textLabels);
    CMFCToolBar& toolBar = m_session->frame()->toolBar();
    const auto* bar = static_cast<QToolBar*>(toolBar.GetSafeHwnd());
    CMFCToolBar::SetLargeIcons(largeIcons);
    toolBar.EnableTextLabels(textLabels);
    const auto thickness = [bar] { return bar->height(); };
    // Once the window has laid the bar out with its buttons as they now are.
    QTRY_COMPARE(thickness(), bar->sizeHint().height());
    const int full = thickness();

    QVERIFY(openOnPage(Toolbars));
    for (const int index : {4, 0, 0, 0})
        dragButton(index, -1);
    QVERIFY(toolBar.GetButtons().empty());
    QVERIFY(bar->isVisible());
    QTRY_COMPARE(thickness(), full);
}

void TestCustomize::menuAnimationIsChosenInTheCombo_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("type");
    QTest::newRow("Unfold") << u"Unfold"_s << int(CMFCPopupMenu::UNFOLD);
    QTest::newRow("Slide") << u"Slide"_s << int(CMFCPopupMenu::SLIDE);
    QTest::newRow("Fade") << u"Fade"_s << int(CMFCPopupMenu::FADE);
}

void TestCustomize::menuAnimationIsChosenInTheCombo()
{
    QFETCH(QString, choice);
    QFETCH(int, type);
    QCOMPARE(CMFCPopupMenu::GetAnimationType(), CMFCPopupMenu::NO_ANIMATION);
    QWidget* page = openOnPage(Menu);
    QVERIFY(page);
    QComboBox* animations = nullptr;
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        if (combo->findText(u"(None)"_s) >= 0)
            animations = combo;
    }
    QVERIFY(animations && animations->isVisible());
    QCOMPARE(animations->currentText(), u"(None)"_s);
    clickOn(animations);
    QAbstractItemView* list = animations->view();
    QTRY_VERIFY(list->isVisible());
    const int row = animations->findText(choice);
    QVERIFY(row > 0);
    XTestInput::click(list->viewport()->mapToGlobal(list->visualRect(animations->model()->index(row, 0)).center()));
    QTRY_COMPARE(int(CMFCPopupMenu::GetAnimationType()), type);

    // The popup opens with it and ends up whole, without a mask or any transparency left.
    XTestInput::click(clearOfTheDialog(m_session->renderWidget()), 1, Qt::RightButton);
    QMenu* popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QTRY_VERIFY(popup->mask().isEmpty() && popup->windowOpacity() == 1.0);
    XTestInput::keyClick(XK_Escape);
}

void TestCustomize::optionsSetTheirValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("option");
    QTest::newRow("ScreenTips") << u"Show Screen&Tips on toolbars"_s << 0;
    QTest::newRow("large icons") << u"&Large icons"_s << 1;
}

void TestCustomize::optionsSetTheirValues()
{
    QFETCH(QString, text);
    QFETCH(int, option);
    const auto value = [option] { return option == 0 ? CMFCToolBar::GetShowTooltips() : CMFCToolBar::IsLargeIcons(); };
    const bool before = value();
    QWidget* page = openOnPage(Options);
    QVERIFY(page);
    QCheckBox* box = withText<QCheckBox>(page, text);
    QVERIFY(box && box->isEnabled());
    QCOMPARE(box->isChecked(), before);
    clickOn(box);
    QTRY_COMPARE(value(), !before);
    if (option == 0) // the shortcut keys show inside the ScreenTips, so go with them
        QCOMPARE(withText<QCheckBox>(page, u"Show s&hortcut keys in ScreenTips"_s)->isEnabled(), !before);
    // The frame has no menu bar for its options to act on.
    for (const QCheckBox* menuBarOption : page->findChildren<QCheckBox*>()) {
        if (menuBarOption->text().contains(u"menus"_s, Qt::CaseInsensitive))
            QVERIFY2(!menuBarOption->isEnabled(), qPrintable(menuBarOption->text()));
    }
}

QTEST_MAIN(TestCustomize)
#include "tst_customize.moc"
