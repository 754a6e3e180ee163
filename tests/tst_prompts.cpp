// What the status bar and the tooltips tell about the button or popup item under the pointer
// or the keys: prompts in the message pane, the toolbar's tooltips and how they are drawn,
// the bar styles that switch both on, and the lock-key indicators. Real windows, the pointer
// and the keys through the X server, the program against a loopback portal.
#include "BarStyles.h"
#include "CmdUI.h"
#include "CommandIds.h"
#include "CommandMessage.h"
#include "FrameWnd.h"
#include "IndicatorPane.h"
#include "MessageMap.h"
#include "MFCPopupMenu.h"
#include "MFCStatusBar.h"
#include "MFCToolBar.h"
#include "MFCToolTipCtrl.h"
#include "MFCVisualManager.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ProfileStore.h"
#include "SettingsStore.h"
#include "ShowStates.h"
#include "StyleBits.h"
#include "WebBrowserControl.h"
#include "WndMessages.h"
#include "XTestInput.h"
#include "View.h"
#include "resource.h"
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = R"html(<!doctype html><html><head><meta charset="utf-8">
<style>body{margin:0;height:2000px} p{font-size:32px;margin:40px}</style></head><body>
<p id="text">影视 films and series</p>
<input id="field" value="片名 title">
</body></html>)html";

const QString idleText = u"就绪"_s;

// A frame with a toolbar of the given bar styles over a status bar, and nothing else.
class CBarsFrame : public CFrameWnd {
public:
    explicit CBarsFrame(DWORD dwBarStyle)
        : m_dwBarStyle(dwBarStyle)
    {
    }

    CMFCToolBar m_toolBar;
    CMFCStatusBar m_statusBar;

protected:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {ON_WM_CREATE<&CBarsFrame::OnCreate>()};
        static constexpr AFX_MSGMAP map{&CFrameWnd::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    int OnCreate(LPCREATESTRUCT lpcs)
    {
        static const UINT indicators[] = {ID_SEPARATOR};
        if (CFrameWnd::OnCreate(lpcs) == -1
            || !m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | m_dwBarStyle)
            || !m_toolBar.LoadToolBar(IDR_FRAME_HICOLOR) || !m_statusBar.Create(this)
            || !m_statusBar.SetIndicators(indicators, 1))
            return -1;
        return 0;
    }

private:
    DWORD m_dwBarStyle;
};

// A visual style with a tooltip look of its own.
class CLookOfItsOwn : public CMFCVisualManager {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static CMFCToolTipInfo look()
    {
        CMFCToolTipInfo params;
        params.m_bStyleFlag = true;
        params.m_clrFill = 0x0000C000;   // green
        params.m_clrText = 0x00000080;   // dark red
        params.m_clrBorder = 0x00FF00FF; // magenta
        return params;
    }
    bool GetToolTipInfo(CMFCToolTipInfo& params, UINT) override
    {
        params = look();
        return true;
    }
};
const CRuntimeClass CLookOfItsOwn::runtimeClass =
    CRuntimeClass::dynamic<CLookOfItsOwn>("CLookOfItsOwn", &CMFCVisualManager::runtimeClass);

QColor colourOf(COLORREF clr) { return QColor(int(clr & 0xFF), int(clr >> 8 & 0xFF), int(clr >> 16 & 0xFF)); }

// The tooltip window on screen, if one is.
CMFCToolTipCtrl* shownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        CWnd* pWnd = CWnd::FromHandlePermanent(widget);
        if (widget->isVisible() && pWnd && pWnd->IsKindOf(RUNTIME_CLASS<CMFCToolTipCtrl>()))
            return static_cast<CMFCToolTipCtrl*>(pWnd);
    }
    return nullptr;
}

// The centres of the bar's buttons on screen, in their order.
QList<QPoint> buttonCentres(CMFCToolBar& toolBar)
{
    auto* bar = qobject_cast<QToolBar*>(toolBar.GetSafeHwnd());
    QList<QPoint> centres;
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
            centres << button->mapToGlobal(button->rect().center());
    }
    return centres;
}

// Long enough for a tooltip that was going to show to have shown.
int wellPastTheHoverDelay() { return 3 * qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay); }

// A tooltip drawn from record, as it shows with this label, description and image.
QImage drawnTip(const CMFCToolTipInfo& record, const QString& label, const QString& description,
                const QPixmap& image = QPixmap())
{
    CWnd owner;
    if (!owner.CreateEx(0, QString(), QString(), WS_OVERLAPPEDWINDOW, QRect(100, 100, 300, 200), nullptr, 0))
        return QImage();
    CMFCToolTipCtrl tip;
    if (!tip.Create(&owner))
        return QImage();
    tip.SetParams(&record);
    tip.SetDescription(description);
    tip.SetImage(image);
    tip.Show(label, QPoint(200, 200));
    return tip.GetSafeHwnd()->grab().toImage();
}

bool hasPixel(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsShowPromptThenTooltip_data();
    void buttonsShowPromptThenTooltip();
    void pressingAButtonHidesItsTooltip();
    void toolbarOptionsShapeTheTooltip_data();
    void toolbarOptionsShapeTheTooltip();
    void pageStatusAndPromptsTakeTurns();
    void promptOutlivesTheLinkJustLeft();
    void buttonLeftAfterAModalBoxShowsNothingMore();
    void popupItemsShowTheirPrompts_data();
    void popupItemsShowTheirPrompts();
    void barStylesSwitchPromptsAndTooltips_data();
    void barStylesSwitchPromptsAndTooltips();
    void tooltipDrawsRecordOrStyleColours_data();
    void tooltipDrawsRecordOrStyleColours();
    void tooltipFlagsShapeTheDrawing_data();
    void tooltipFlagsShapeTheDrawing();
    void tooltipGradientFollowsTheAngle_data();
    void tooltipGradientFollowsTheAngle();
    void lockIndicatorsFollowTheKeyboard();

private:
    // Starts the program and waits until the page has loaded and said so in the message pane.
    void startOnLoadedPage();
    QString messagePane() const { return m_session->frame()->statusBar().GetPaneText(0); }
    QPoint onThePage() const { return m_session->renderWidget()->mapToGlobal(QPoint(300, 500)); }

    std::unique_ptr<PortalSession> m_session;
};

void TestPrompts::init() { m_session = std::make_unique<PortalSession>(page); }

void TestPrompts::cleanup()
{
    m_session.reset();
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS<CMFCVisualManager>());
}

void TestPrompts::startOnLoadedPage()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
    QTRY_COMPARE(messagePane(), u"完成"_s);
}

void TestPrompts::toolbarOptionsShapeTheTooltip_data()
{
    QTest::addColumn<int>("tooltips");     // the stored options
    QTest::addColumn<int>("shortcutKeys");
    QTest::addColumn<QString>("label");    // empty: no tooltip
    QTest::newRow("with shortcut keys") << 1 << 1 << u"重新加载 (F7)"_s;
    QTest::newRow("without shortcut keys") << 1 << 0 << u"重新加载"_s;
    QTest::newRow("no tooltips") << 0 << 1 << QString();
}

void TestPrompts::toolbarOptionsShapeTheTooltip()
{
    QFETCH(int, tooltips);
    QFETCH(int, shortcutKeys);
    QFETCH(QString, label);
    // The user's key table gives Reload the key F7.
    const QString workspace = ProfileStore::kRoot + u"\\Workspace"_s;
    const QByteArray table("\x01\x00\x76\x00\x05\x80", 6); // FVIRTKEY, 0, VK_F7, ID_NAV_RELOAD (32773)
    QVERIFY(CSettingsStore::WriteValueAt(workspace + u"\\Keyboard-0"_s, u"Accelerators"_s, table));
    QVERIFY(CSettingsStore::WriteValueAt(workspace + u"\\MFCToolBarParameters"_s, u"Tooltips"_s, tooltips));
    QVERIFY(CSettingsStore::WriteValueAt(workspace + u"\\MFCToolBarParameters"_s, u"ShortcutKeys"_s, shortcutKeys));
    startOnLoadedPage();

    const QList<QPoint> buttons = buttonCentres(m_session->frame()->toolBar());
    XTestInput::moveTo(onThePage());
    XTestInput::moveTo(buttons[2]);
    if (label.isEmpty()) {
        QTest::qWait(wellPastTheHoverDelay());
        QCOMPARE(shownToolTip(), nullptr);
        return;
    }
    QTRY_VERIFY(shownToolTip());
    QCOMPARE(shownToolTip()->GetLabel(), label);
}

void TestPrompts::buttonsShowPromptThenTooltip_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("label");
    QTest::newRow("Back") << 0 << u"点击返回上一页"_s << u"后退"_s;
    QTest::newRow("Forward") << 1 << u"点击可前进"_s << u"前进"_s;
    QTest::newRow("Reload") << 2 << QString() << u"重新加载"_s;
    QTest::newRow("About") << 3 << u"显示程序信息、版本号和版权信息"_s << u"关于"_s;
}

void TestPrompts::buttonsShowPromptThenTooltip()
{
    QFETCH(int, button);
    QFETCH(QString, prompt);
    QFETCH(QString, label);
    startOnLoadedPage();
    const QList<QPoint> buttons = buttonCentres(m_session->frame()->toolBar());
    QCOMPARE(buttons.size(), 4);

    XTestInput::moveTo(onThePage());
    XTestInput::moveTo(buttons[button]);
    QTRY_COMPARE(messagePane(), prompt);
    QTRY_VERIFY(shownToolTip());
    CMFCToolTipCtrl* tip = shownToolTip();
    QCOMPARE(tip->GetLabel(), label);
    QCOMPARE(tip->GetDescription(), prompt);
    // Below the pointer, not under it.
    const QRect tipRect = tip->GetSafeHwnd()->geometry();
    QVERIFY2(tipRect.top() > buttons[button].y() && tipRect.left() <= buttons[button].x() + 10,
             qPrintable(u"tooltip at %1,%2"_s.arg(tipRect.x()).arg(tipRect.y())));
    QCOMPARE(messagePane(), prompt);

    XTestInput::moveTo(onThePage());
    QTRY_COMPARE(messagePane(), idleText);
    QTRY_COMPARE(shownToolTip(), nullptr);
}

void TestPrompts::pressingAButtonHidesItsTooltip()
{
    startOnLoadedPage();
    const QPoint reload = buttonCentres(m_session->frame()->toolBar()).value(2);
    XTestInput::moveTo(onThePage());
    XTestInput::moveTo(reload);
    QTRY_VERIFY(shownToolTip());
    XTestInput::press(reload);
    QTRY_COMPARE(shownToolTip(), nullptr);
    XTestInput::release();
}

void TestPrompts::pageStatusAndPromptsTakeTurns()
{
    startOnLoadedPage();
    const QPoint back = buttonCentres(m_session->frame()->toolBar()).value(0);
    XTestInput::moveTo(onThePage());
    XTestInput::moveTo(back);
    QTRY_COMPARE(messagePane(), u"点击返回上一页"_s);
    // The page's own status text, later than the prompt, takes the pane.
    m_session->evaluate(u"location.reload()"_s);
    QTRY_VERIFY(messagePane().startsWith(u"正在打开网页"_s));
    QTRY_COMPARE(messagePane(), u"完成"_s);
    XTestInput::moveTo(onThePage());
    QTRY_COMPARE(messagePane(), idleText);
}

// Straight from a link onto Back: the page says the link was left only after Back has shown its
// prompt, which stays.
void TestPrompts::promptOutlivesTheLinkJustLeft()
{
    startOnLoadedPage();
    m_session->evaluate(u"document.body.insertAdjacentHTML('afterbegin', "
                        u"'<a id=\"top\" href=\"/next.html\" style=\"display:block;font-size:32px\">顶部链接</a>')"_s);
    const QPoint link = m_session->elementCentre(u"top"_s);
    QVERIFY(!link.isNull());
    const QPoint back = buttonCentres(m_session->frame()->toolBar()).value(0);
    XTestInput::moveTo(link);
    QTRY_COMPARE(messagePane(), m_session->server().url(u"/next.html"_s).toString());
    QSignalSpy hovered(m_session->control()->page(), &QWebEnginePage::linkHovered);

    XTestInput::moveTo(back);
    QTRY_COMPARE(messagePane(), u"点击返回上一页"_s);
    QTRY_COMPARE(hovered.count(), 1);
    QCOMPARE(hovered.constFirst().constFirst().toString(), QString());
    QCOMPARE(messagePane(), u"点击返回上一页"_s);
    // On the page again, the pane is the page's once more.
    XTestInput::moveTo(onThePage());
    QTRY_COMPARE(messagePane(), idleText);
}

// The pointer rests on Back while the About box is up, the box goes with Escape, and the
// pointer moves into the page: Qt tells Back that the pointer came, but never that it left.
void TestPrompts::buttonLeftAfterAModalBoxShowsNothingMore()
{
    startOnLoadedPage();
    const QList<QPoint> buttons = buttonCentres(m_session->frame()->toolBar());
    QCOMPARE(buttons.size(), 4);
    // The box runs a loop of its own: what happens while it shows is done from within it.
    bool rested = false;
    QTimer whileShown;
    connect(&whileShown, &QTimer::timeout, this, [&] {
        if (!QApplication::activeModalWidget())
            return;
        whileShown.stop();
        XTestInput::moveTo(buttons[0] + QPoint(0, 3));
        XTestInput::moveTo(buttons[0]);
        rested = true;
        XTestInput::keyClick(XK_Escape);
    });
    whileShown.start(50);
    XTestInput::click(buttons[3]);
    QTRY_VERIFY(rested && !QApplication::activeModalWidget());
    QTRY_COMPARE(messagePane(), u"点击返回上一页"_s);
    QTRY_VERIFY(shownToolTip());

    XTestInput::moveTo(onThePage());
    XTestInput::moveTo(onThePage() + QPoint(5, 5));
    QTRY_COMPARE(shownToolTip(), nullptr);
    QTRY_COMPARE(messagePane(), idleText);
    // Nor is it drawn as the button under the pointer any more.
    const auto* bar = static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd());
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action))
            QVERIFY2(!button->underMouse(), qPrintable(action->text()));
    }
}

void TestPrompts::popupItemsShowTheirPrompts_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("keys") << true;
    QTest::newRow("mouse") << false;
}

void TestPrompts::popupItemsShowTheirPrompts()
{
    QFETCH(bool, byKeys);
    startOnLoadedPage();
    // The keyboard goes to the page's field; its text selected and a filled clipboard enable
    // all three items, so that each can be highlighted.
    XTestInput::click(onThePage());
    QTRY_COMPARE(QApplication::focusWidget(), m_session->renderWidget());
    QGuiApplication::clipboard()->setText(u"剪贴板"_s);
    m_session->evaluate(u"(f => { f.focus(); f.select(); })(document.getElementById('field'))"_s);
    const auto enabled = [view = m_session->frame()->GetActiveView()](UINT nID) {
        CCmdUI state;
        state.m_nID = nID;
        return view->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr) && state.m_bEnabled;
    };
    QTRY_VERIFY(enabled(ID_EDIT_CUT) && enabled(ID_EDIT_COPY) && enabled(ID_EDIT_PASTE));
    // Away from where the popup opens, so that only the keys highlight in that row.
    XTestInput::moveTo(m_session->frame()->GetSafeHwnd()->geometry().bottomRight() - QPoint(60, 60));
    QCOMPARE(messagePane(), u"完成"_s);

    XTestInput::keyClick(XK_Menu);
    QTRY_VERIFY(dynamic_cast<CMFCPopupMenu*>(QApplication::activePopupWidget()));
    auto* popup = static_cast<CMFCPopupMenu*>(QApplication::activePopupWidget());
    QTRY_VERIFY(popup->isVisible());
    const QList<QAction*> items = popup->actions();
    QCOMPARE(items.size(), 3);
    const QStringList prompts{u"剪切所选内容，将其放入剪贴板"_s, u"复制所选内容，将其放入剪贴板"_s, u"插入剪贴板内容"_s};
    for (int i = 0; i < items.size(); ++i) {
        QTRY_VERIFY(items[i]->isEnabled());
        if (byKeys)
            XTestInput::keyClick(XK_Down);
        else
            XTestInput::moveTo(popup->mapToGlobal(popup->actionGeometry(items[i]).center()));
        QTRY_COMPARE(popup->activeAction(), items[i]);
        QTRY_COMPARE(messagePane(), prompts[i]);
    }
    XTestInput::keyClick(XK_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(messagePane(), idleText);
}

void TestPrompts::barStylesSwitchPromptsAndTooltips_data()
{
    QTest::addColumn<uint>("barStyle");
    QTest::addColumn<bool>("prompts");
    QTest::addColumn<bool>("tooltips");
    QTest::newRow("flyby and tooltips") << uint(CBRS_FLYBY | CBRS_TOOLTIPS) << true << true;
    QTest::newRow("flyby") << uint(CBRS_FLYBY) << true << false;
    QTest::newRow("tooltips") << uint(CBRS_TOOLTIPS) << false << true;
    QTest::newRow("neither") << 0u << false << false;
}

void TestPrompts::barStylesSwitchPromptsAndTooltips()
{
    QFETCH(uint, barStyle);
    QFETCH(bool, prompts);
    QFETCH(bool, tooltips);
    auto* frame = new CBarsFrame(barStyle);
    QVERIFY(frame->LoadFrame(IDR_FRAME, WS_OVERLAPPEDWINDOW));
    frame->ShowWindow(SW_SHOW);
    QVERIFY(QTest::qWaitForWindowExposed(frame->GetSafeHwnd()));
    QCOMPARE(frame->m_statusBar.GetPaneText(0), idleText);
    const QPoint about = buttonCentres(frame->m_toolBar).value(3);
    XTestInput::moveTo(frame->GetSafeHwnd()->geometry().center());
    XTestInput::moveTo(about);

    const QString prompt = u"显示程序信息、版本号和版权信息"_s;
    if (prompts)
        QTRY_COMPARE(frame->m_statusBar.GetPaneText(0), prompt);
    if (tooltips) {
        QTRY_VERIFY(shownToolTip());
        QCOMPARE(shownToolTip()->GetLabel(), u"关于"_s);
    } else {
        QTest::qWait(wellPastTheHoverDelay());
        QCOMPARE(shownToolTip(), nullptr);
    }
    QCOMPARE(frame->m_statusBar.GetPaneText(0), prompts ? prompt : idleText);
    frame->DestroyWindow();
}

void TestPrompts::tooltipDrawsRecordOrStyleColours_data()
{
    QTest::addColumn<bool>("styleTheme");
    QTest::addColumn<bool>("styleHasOwnLook");
    QTest::addColumn<bool>("drawsStyleLook");
    QTest::newRow("own record") << false << true << false;
    QTest::newRow("style's look") << true << true << true;
    QTest::newRow("style keeps the record") << true << false << false;
}

void TestPrompts::tooltipDrawsRecordOrStyleColours()
{
    QFETCH(bool, styleTheme);
    QFETCH(bool, styleHasOwnLook);
    QFETCH(bool, drawsStyleLook);
    CMFCVisualManager::SetDefaultManager(styleHasOwnLook ? RUNTIME_CLASS<CLookOfItsOwn>()
                                                         : RUNTIME_CLASS<CMFCVisualManager>());
    CMFCToolTipInfo record;
    record.m_bVislManagerTheme = styleTheme;
    record.m_clrFill = 0x00FFE0C0;   // light blue
    record.m_clrText = 0x00000000;   // black
    record.m_clrBorder = 0x000000FF; // red
    const CMFCToolTipInfo drawn = drawsStyleLook ? CLookOfItsOwn::look() : record;

    const QImage image = drawnTip(record, u"后退"_s, u"点击返回上一页"_s);
    QVERIFY(image.width() > 10 && image.height() > 10);
    QCOMPARE(image.pixelColor(0, 0), colourOf(drawn.m_clrBorder));
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), colourOf(drawn.m_clrBorder));
    QCOMPARE(image.pixelColor(2, image.height() - 3), colourOf(drawn.m_clrFill));
    QVERIFY(hasPixel(image, colourOf(drawn.m_clrText)));
}

void TestPrompts::tooltipFlagsShapeTheDrawing_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"no icon", "no description", "no separator", "plain label", "narrow description"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestPrompts::tooltipFlagsShapeTheDrawing()
{
    QFETCH(QString, change);
    QPixmap icon(16, 15);
    icon.fill(Qt::red);
    const QString label = u"关于"_s, description = u"显示程序信息、版本号和版权信息"_s;
    const QImage full = drawnTip(CMFCToolTipInfo{}, label, description, icon);
    CMFCToolTipInfo record;
    record.m_bDrawIcon = change != u"no icon"_s;
    record.m_bDrawDescription = change != u"no description"_s;
    record.m_bDrawSeparator = change != u"no separator"_s;
    record.m_bBoldLabel = change != u"plain label"_s;
    record.m_nMaxDescrWidth = change == u"narrow description"_s ? 60 : record.m_nMaxDescrWidth;
    const QImage changed = drawnTip(record, label, description, icon);
    QVERIFY(!full.isNull() && !changed.isNull());
    QVERIFY(changed != full);
    QCOMPARE(hasPixel(changed, Qt::red), record.m_bDrawIcon != 0);
    if (change == u"narrow description"_s)
        QVERIFY2(changed.width() < 80 && changed.height() > full.height(),
                 qPrintable(u"%1x%2"_s.arg(changed.width()).arg(changed.height())));
}

void TestPrompts::tooltipGradientFollowsTheAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("fillSide"); // the direction from the centre to the edge in the fill colour
    QTest::newRow("default, 90") << -1 << QPoint(0, -1);
    QTest::newRow("0") << 0 << QPoint(1, 0);
    QTest::newRow("180") << 180 << QPoint(-1, 0);
    QTest::newRow("270") << 270 << QPoint(0, 1);
}

void TestPrompts::tooltipGradientFollowsTheAngle()
{
    QFETCH(int, angle);
    QFETCH(QPoint, fillSide);
    CMFCToolTipInfo record;
    record.m_nGradientAngle = angle;
    record.m_clrFill = 0x000000FF;         // red
    record.m_clrFillGradient = 0x00FF0000; // blue
    const QImage image = drawnTip(record, u"前进"_s, QString());
    QVERIFY(image.width() > 10 && image.height() > 10);
    const QPoint centre = image.rect().center();
    // Just inside the border, on the line through the centre.
    const QPoint reach(image.width() / 2 - 2, image.height() / 2 - 2);
    const QColor fillEnd = image.pixelColor(centre + QPoint(fillSide.x() * reach.x(), fillSide.y() * reach.y()));
    const QColor otherEnd = image.pixelColor(centre - QPoint(fillSide.x() * reach.x(), fillSide.y() * reach.y()));
    QVERIFY2(fillEnd.red() > fillEnd.blue() && otherEnd.blue() > otherEnd.red(),
             qPrintable(u"%1 / %2"_s.arg(fillEnd.name(), otherEnd.name())));
}

void TestPrompts::lockIndicatorsFollowTheKeyboard()
{
    startOnLoadedPage();
    XTestInput::click(onThePage());
    const CMFCStatusBar& bar = m_session->frame()->statusBar();
    if (!XTestInput::indicator("Caps Lock"))
        XTestInput::keyClick(XK_Caps_Lock);
    if (XTestInput::indicator("Num Lock"))
        XTestInput::keyClick(XK_Num_Lock);
    QTRY_VERIFY(bar.IsPaneEnabled(1));
    QTRY_VERIFY(!bar.IsPaneEnabled(2));
    QVERIFY(!bar.IsPaneEnabled(3));

    // Any input lets the frame's idle update read the lights again.
    XTestInput::setIndicator("Scroll Lock", true);
    QVERIFY(XTestInput::indicator("Scroll Lock"));
    XTestInput::keyClick(XK_Shift_L);
    QTRY_VERIFY(bar.IsPaneEnabled(3));
    XTestInput::setIndicator("Scroll Lock", false);
    XTestInput::keyClick(XK_Shift_L);
    QTRY_VERIFY(!bar.IsPaneEnabled(3));
    QVERIFY(bar.IsPaneEnabled(1));
    QVERIFY(!bar.IsPaneEnabled(2));

    // An indicator shows its text while its key is on and nothing while it is off, on the light
    // bars of the first style and the dark ones of the black style alike.
    using namespace IndicatorPane;
    for (const UINT style : {ID_STYLE_WIN2000, ID_STYLE_OFFICE2007_BLACK}) {
        m_session->frame()->SendMessage(WM_COMMAND, style);
        QVERIFY2(showsText(inside(bar, 1)), qPrintable(u"CAP, style %1"_s.arg(style)));
        QVERIFY2(!showsText(inside(bar, 2)), qPrintable(u"NUM, style %1"_s.arg(style)));
    }

    // And back the other way, key by key.
    XTestInput::keyClick(XK_Caps_Lock);
    QTRY_VERIFY(!bar.IsPaneEnabled(1));
    QVERIFY(!showsText(inside(bar, 1)));
    XTestInput::keyClick(XK_Num_Lock);
    QTRY_VERIFY(bar.IsPaneEnabled(2));
    QVERIFY(showsText(inside(bar, 2)));
}

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
