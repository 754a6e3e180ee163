// The About box as a user meets it: opened by the toolbar's About button through the X server,
// its content and size, the four ways to close it, the main window shut to input while it is
// open and handing the box the keyboard when clicked, a fresh box each time, a missing template,
// and the box on a screen of twice the density.
#include "AboutDlg.h"
#include "ButtonIds.h"
#include "CommandIds.h"
#include "DialogUnits.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "ResourceImageEdit.h"
#include "ResourceModule.h"
#include "StringTable.h"
#include "TavelinApp.h"
#include "WebBrowserControl.h"
#include "WindowManagerRequests.h"
#include "WindowPropertyLog.h"
#include "XTestInput.h"
#include "resource.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Records the keys that reach the page. The field's placeholder is something to paint: the engine
// holds back the first paint of a page with nothing contentful in it, up to half a second after
// the load, and drops the keys and clicks that come meanwhile.
const QByteArray startPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>P</title></head>
<body style="height:100vh"><input id="field" placeholder="Field" autofocus>
<script>window.keys = []; document.addEventListener('keydown', e => window.keys.push(e.key), true);</script>
</body></html>)html";

constexpr char kDenseCase[] = "atTwiceTheDensity";

// The size an X window has on the server, in device pixels.
QSize serverSize(const QWidget* window)
{
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, static_cast<Window>(window->winId()), &attributes);
    XCloseDisplay(display);
    return QSize(attributes.width, attributes.height);
}

// The display's resources with Xft.dpi, as a desktop set to twice the density has them; Qt
// reads them when it starts.
void setDisplayDpi(int dpi)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        qFatal("no X display");
    const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(dpi) + '\n';
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.constData()), int(resources.size()));
    XCloseDisplay(display);
}

// The window of an About box, shown or not, whether or not it is modal.
CAboutDlg* aboutBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = dynamic_cast<CAboutDlg*>(CWnd::FromHandlePermanent(widget)))
            return box;
    }
    return nullptr;
}

QWidget* visibleAboutBox()
{
    const CAboutDlg* box = aboutBox();
    return box && box->IsWindowVisible() ? box->GetSafeHwnd() : nullptr;
}

QStringList pageRequests(const QStringList& requests)
{
    QStringList pages = requests;
    pages.removeIf([](const QString& r) { return r.contains(u"favicon"_s); });
    return pages;
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toolbarButtonOpensTheBox();
    void eachWayClosesTheBox_data();
    void eachWayClosesTheBox();
    void mainWindowTakesNoInputWhileOpen();
    void clickOnTheMainWindowGivesTheBoxTheKeyboard_data();
    void clickOnTheMainWindowGivesTheBoxTheKeyboard();
    void eachCommandOpensAFreshBox();
    void boxOfAFixedSizeStaysUnmaximised();
    void missingTemplateEndsTheCommandSilently();
    void atTwiceTheDensity();

private:
    void start();
    QToolBar* toolBar() const { return static_cast<QToolBar*>(m_session->frame()->toolBar().GetSafeHwnd()); }
    QPoint buttonCentre(UINT nID) const;
    void clickButton(UINT nID) const { XTestInput::click(buttonCentre(nID)); }
    // Clicks About and calls whileOpen with the box once it shows, inside the box's modal loop;
    // returns when the About command has returned. A box that whileOpen leaves open after a
    // failure is closed, so the test ends.
    bool openAbout(const std::function<void(QWidget*)>& whileOpen);

    std::unique_ptr<PortalSession> m_session;
};

void TestAboutBox::init() { m_session = std::make_unique<PortalSession>(startPage); }

void TestAboutBox::cleanup() { m_session.reset(); }

void TestAboutBox::start()
{
    QVERIFY(m_session->start());
    m_session->waitForLoad();
}

QPoint TestAboutBox::buttonCentre(UINT nID) const
{
    for (QAction* action : toolBar()->actions()) {
        if (action->text() == AfxLoadCommandName(nID)) {
            // XTest speaks in the screen's device pixels.
            QWidget* button = toolBar()->widgetForAction(action);
            return button->mapToGlobal(button->rect().center()) * button->devicePixelRatioF();
        }
    }
    return {};
}

bool TestAboutBox::openAbout(const std::function<void(QWidget*)>& whileOpen)
{
    bool shown = false;
    bool returned = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        // Handed over once it has the keyboard, as the user sees it: keys go to it from then on.
        QWidget* box = visibleAboutBox();
        if (shown || !box || !box->isActiveWindow())
            return;
        shown = true;
        watch.stop();
        whileOpen(box);
        if (visibleAboutBox() == box && QTest::currentTestFailed())
            static_cast<QDialog*>(box)->reject();
    });
    watch.start();
    // A box that nothing closes would hold the test in its loop: close it and fail.
    bool leftOpen = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [&leftOpen] {
        if (CAboutDlg* box = aboutBox()) {
            leftOpen = true;
            box->EndDialog(IDCANCEL);
        }
    });
    giveUp.start(20000);
    QTimer::singleShot(0, this, [this] { clickButton(ID_APP_ABOUT); });
    // The click's command runs the box's loop inside this wait; the wait ends after it returns.
    QTimer::singleShot(0, this, [&returned] { returned = true; });
    return QTest::qWaitFor([&] { return shown && returned && !aboutBox(); }, 30000) && !leftOpen;
}

void TestAboutBox::toolbarButtonOpensTheBox()
{
    start();
    QWidget* mainWindow = m_session->frame()->GetSafeHwnd();
    WindowPropertyLog told(mainWindow->winId());
    QVERIFY(openAbout([mainWindow, &told](QWidget* box) {
        CWnd* pWnd = CWnd::FromHandlePermanent(box);
        QVERIFY(dynamic_cast<CAboutDlg*>(pWnd));
        QVERIFY(pWnd->IsKindOf(RUNTIME_CLASS<CDialogEx>()));
        QCOMPARE(box->windowTitle(), u"关于 Quillora影视"_s);
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->windowHandle()->transientParent(), mainWindow->windowHandle());
        // The window manager is told so too: the box belongs to the main window and is modal to it.
        QTRY_COMPARE(told.written(box->winId(), "WM_TRANSIENT_FOR"), QList<unsigned long>{mainWindow->winId()});
        QTRY_VERIFY(told.written(box->winId(), "_NET_WM_STATE").contains(WindowPropertyLog::atom("_NET_WM_STATE_MODAL")));
        // A caption with a close box, nothing to minimise, maximise or resize.
        QCOMPARE(box->windowType(), Qt::Dialog);
        QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box->minimumSize(), box->maximumSize());

        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        QVERIFY(!labels[0]->pixmap().isNull());
        QCOMPARE(labels[1]->text(), u"Quillora影视大全，版本 1.0"_s);
        QVERIFY2(labels[2]->text().contains(QRegularExpression(u"^版权所有 \\(C\\) \\d{4}$"_s)), qPrintable(labels[2]->text()));
        const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), u"确定"_s);
        QVERIFY(buttons[0]->isDefault());
        QTRY_VERIFY(buttons[0]->hasFocus());

        // Sized in dialog units of a font that has the texts' Chinese glyphs.
        const QFont font = box->font();
        QVERIFY(QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::SimplifiedChinese));
        QVERIFY(QFontMetrics(font).inFontUcs4(U'影'));
        const CDialogUnits units(font);
        QCOMPARE(box->size(), units.toPixels(QRect(0, 0, 170, 62)).size());
        QCOMPARE(buttons[0]->geometry(), units.toPixels(QRect(113, 41, 50, 14)));
        // Nothing is cut: every text fits its control.
        for (QLabel* label : labels.mid(1)) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width()
                         && label->fontMetrics().height() <= label->height() && box->rect().contains(label->geometry()),
                     qPrintable(u"%1: %2 in %3x%4"_s.arg(label->text()).arg(label->fontMetrics().horizontalAdvance(label->text()))
                                    .arg(label->width()).arg(label->height())));
        }
        QVERIFY(buttons[0]->fontMetrics().horizontalAdvance(buttons[0]->text()) < buttons[0]->width());
        XTestInput::keyClick(XK_Escape);
    }));
}

void TestAboutBox::eachWayClosesTheBox_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK button") << u"ok"_s;
    QTest::newRow("Enter") << u"enter"_s;
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("close box") << u"close box"_s;
}

void TestAboutBox::eachWayClosesTheBox()
{
    QFETCH(QString, way);
    start();
    QPointer<QWidget> opened;
    QVERIFY(openAbout([&](QWidget* box) {
        opened = box;
        if (way == u"ok"_s) {
            auto* ok = box->findChild<QPushButton*>();
            XTestInput::click(ok->mapToGlobal(ok->rect().center()));
        } else if (way == u"enter"_s) {
            XTestInput::keyClick(XK_Return);
        } else if (way == u"escape"_s) {
            XTestInput::keyClick(XK_Escape);
        } else {
            XTestInput::requestClose(box->winId());
        }
        QTRY_VERIFY(!box->isVisible());
    }));
    // The box's window is gone, and the main window takes input again.
    QTRY_VERIFY(opened.isNull());
    m_session->server().clearRequests();
    clickButton(ID_NAV_RELOAD);
    QTRY_VERIFY(!pageRequests(m_session->server().requests()).isEmpty());
}

void TestAboutBox::mainWindowTakesNoInputWhileOpen()
{
    start();
    const QPoint field = m_session->elementCentre(u"field"_s);
    QSignalSpy loads(m_session->control()->page(), &QWebEnginePage::loadStarted);
    QVERIFY(openAbout([&](QWidget* box) {
        m_session->server().clearRequests();
        clickButton(ID_NAV_RELOAD);
        XTestInput::click(field);
        XTestInput::keyClick(XK_a);
        XTestInput::keyChord({XK_Control_L, XK_r});
        // A second About from the shut window opens nothing more.
        clickButton(ID_APP_ABOUT);
        QVERIFY(XTestInput::waitUntilTakenIn(m_session->frame()->GetSafeHwnd()->winId()));
        QCOMPARE(QApplication::activeModalWidget(), box);
        int boxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            boxes += widget->isVisible() && widget->windowTitle() == box->windowTitle();
        QCOMPARE(boxes, 1);
        // The clicks on the main window have given the box the keyboard back.
        QTRY_VERIFY(box->isActiveWindow());
        XTestInput::keyClick(XK_Escape);
        QTRY_VERIFY(!box->isVisible());
    }));
    QCOMPARE(loads.size(), 0);
    // A key typed into the field now, and a request the page makes after it, come behind any
    // that got through before: they are all the page has seen and asked for.
    XTestInput::click(field);
    QTRY_VERIFY(m_session->frame()->GetSafeHwnd()->isActiveWindow());
    XTestInput::keyClick(XK_b);
    QTRY_VERIFY(!m_session->evaluate(u"window.keys"_s).toStringList().isEmpty());
    QCOMPARE(m_session->evaluate(u"window.keys"_s).toStringList(), QStringList{u"b"_s});
    m_session->evaluate(u"fetch('/after-the-box'); 0"_s);
    QTRY_VERIFY(m_session->server().requests().contains(u"GET /after-the-box"_s));
    QCOMPARE(pageRequests(m_session->server().requests()), QStringList{u"GET /after-the-box"_s});
}

void TestAboutBox::clickOnTheMainWindowGivesTheBoxTheKeyboard_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<unsigned long>("key");
    QTest::newRow("page, then Escape") << u"page"_s << static_cast<unsigned long>(XK_Escape);
    QTest::newRow("toolbar, then Enter") << u"toolbar"_s << static_cast<unsigned long>(XK_Return);
    QTest::newRow("caption, then Escape") << u"caption"_s << static_cast<unsigned long>(XK_Escape);
}

// The window manager gives a clicked window the keyboard (under Qt 6.4 the main window, shut by
// the box, takes it; under Qt 6.8 the box was seen to keep it throughout); while the box is open
// the main window hands it straight back to the box, so the box's keys work again without the
// user finding it.
void TestAboutBox::clickOnTheMainWindowGivesTheBoxTheKeyboard()
{
    QFETCH(QString, place);
    QFETCH(unsigned long, key);
    start();
    QWidget* mainWindow = m_session->frame()->GetSafeHwnd();
    const QRect frame = mainWindow->frameGeometry();
    const QPoint target = place == u"page"_s      ? m_session->elementCentre(u"field"_s)
                          : place == u"toolbar"_s ? buttonCentre(ID_NAV_RELOAD)
                                                  : QPoint(frame.center().x(), (frame.top() + mainWindow->geometry().top()) / 2);
    // The window manager draws a caption to click.
    QVERIFY(frame.top() < mainWindow->geometry().top());
    QVERIFY(openAbout([&](QWidget* box) {
        m_session->server().clearRequests();
        XTestInput::click(target);
        // Once the window manager has taken the click in, the box has the keyboard, for the
        // manager and for the program. Weston answers no request that changes nothing, but takes
        // its seat's input in order: the pointer moved onto the box after the click reaches the
        // box once Weston has dealt with the click.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            XTestInput::moveTo(box->mapToGlobal(box->rect().center()));
            QTRY_VERIFY(box->underMouse());
        } else {
            QVERIFY(XTestInput::waitUntilTakenIn(box->winId()));
        }
        QTRY_VERIFY(WindowManagerRequests::activeWindow() == box->winId() && box->isActiveWindow());
        XTestInput::keyClick(key);
        QTRY_VERIFY(!box->isVisible());
    }));
    // Neither the click nor the key reached the main window or its page.
    QCOMPARE(pageRequests(m_session->server().requests()), QStringList());
    QCOMPARE(m_session->evaluate(u"window.keys"_s).toStringList(), QStringList());
}

void TestAboutBox::eachCommandOpensAFreshBox()
{
    start();
    QPointer<QWidget> first;
    QRect firstPlace;
    QVERIFY(openAbout([&](QWidget* box) {
        first = box;
        firstPlace = box->geometry();
        // Moved away; a new box comes back to its own place.
        box->move(box->pos() + QPoint(150, 100));
        QTRY_VERIFY(box->geometry() != firstPlace);
        XTestInput::keyClick(XK_Escape);
        QTRY_VERIFY(!box->isVisible());
    }));
    QTRY_VERIFY(first.isNull());
    QPointer<QWidget> second;
    QVERIFY(openAbout([&](QWidget* box) {
        second = box;
        QTRY_COMPARE(box->geometry(), firstPlace);
        XTestInput::keyClick(XK_Escape);
        QTRY_VERIFY(!box->isVisible());
    }));
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

// Maximised by the window manager, as its caption's button does, the box comes back to its own
// size at once. Weston's X11 manager offers the button for a box of any size, as Qt's own
// decorations on Wayland do; jwm offers none.
void TestAboutBox::boxOfAFixedSizeStaysUnmaximised()
{
    start();
    QVERIFY(openAbout([&](QWidget* box) {
        const QSize size = box->size();
        WindowManagerRequests::setMaximised(box->winId(), true);
        QVERIFY(XTestInput::waitUntilTakenIn(box->winId()));
        QTRY_VERIFY(!box->isMaximized() && !WindowManagerRequests::isMaximised(box->winId()));
        QTRY_COMPARE(box->size(), size);
        XTestInput::keyClick(XK_Escape);
        QTRY_VERIFY(!box->isVisible());
    }));
}

void TestAboutBox::missingTemplateEndsTheCommandSilently()
{
    QFile program(u":/modules/Tavelin.res"_s);
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray faulty = ResourceImageEdit::withResource(program.readAll(), RT_DIALOG, IDD_ABOUT, std::nullopt);
    QTemporaryDir dir;
    QFile module(dir.filePath(u"Tavelin.res"_s));
    QVERIFY(module.open(QIODevice::WriteOnly) && module.write(faulty) == faulty.size());
    module.close();
    AfxSetResourceModules({module.fileName(), u":/modules/afx.res"_s});
    start();
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    QWidget* modal = nullptr;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&modal] {
        if (QWidget* widget = QApplication::activeModalWidget(); widget && widget->isVisible()) {
            modal = widget;
            widget->close();
        }
    });
    watch.start(20);
    clickButton(ID_APP_ABOUT);
    // The command has returned: the main window goes on taking input. Reload, clicked after
    // About, is taken in after it and what it started.
    m_session->server().clearRequests();
    clickButton(ID_NAV_RELOAD);
    QTRY_VERIFY(!pageRequests(m_session->server().requests()).isEmpty());
    QCOMPARE(modal, nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(before.contains(widget) || !widget->isVisible(), widget->metaObject()->className());
    AfxSetResourceModules({});
}

// Started with Xft.dpi 192 (see main): the program draws at twice the density.
void TestAboutBox::atTwiceTheDensity()
{
    start();
    QWidget* mainWindow = m_session->frame()->GetSafeHwnd();
    QCOMPARE(mainWindow->devicePixelRatioF(), 2.0);
    QCOMPARE(serverSize(mainWindow), mainWindow->size() * 2);
    // The page is laid out in the same CSS pixels and drawn at twice the density.
    QCOMPARE(m_session->evaluate(u"window.devicePixelRatio"_s).toDouble(), 2.0);
    // The bar's pictures have images of twice the size, smoothly scaled rather than each pixel doubled.
    QAction* back = toolBar()->actions().front();
    const QImage image = back->icon().pixmap(toolBar()->iconSize(), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), toolBar()->iconSize() * 2);
    int blended = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            blended += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) || p != image.pixel(x + 1, y + 1);
        }
    }
    QVERIFY2(blended > 0, "the picture is its small image with each pixel doubled");

    QVERIFY(openAbout([](QWidget* box) {
        QCOMPARE(box->devicePixelRatioF(), 2.0);
        const QSize logical = CDialogUnits(box->font()).toPixels(QRect(0, 0, 170, 62)).size();
        QCOMPARE(box->size(), logical);
        QCOMPARE(serverSize(box), logical * 2);
        const QPixmap icon = box->findChild<QLabel*>()->pixmap();
        QCOMPARE(icon.devicePixelRatio(), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        XTestInput::keyClick(XK_Escape);
    }));
}

int main(int argc, char* argv[])
{
    // Qt reads the display's density once, when it starts.
    if (argc > 1 && std::string_view(argv[1]) == kDenseCase)
        setDisplayDpi(192);
    QApplication app(argc, argv);
    TestAboutBox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutbox.moc"
