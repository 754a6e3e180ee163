// What the visual styles draw, in the running program as the style commands switch it: the
// toolbar of each style, the indicators left blank, the tooltips and the popup menus.
#include "CommandMessage.h"
#include "IndicatorPane.h"
#include "MFCStatusBar.h"
#include "MFCToolTipCtrl.h"
#include "MainFrame.h"
#include "PortalSession.h"
#include "WndMessages.h"
#include "resource.h"
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Switches one running program through its style commands and checks the pixels its widgets paint.
// The session is started once and shared, so the style one test leaves behind is still set when
// the next begins; each test therefore applies its own style first. Widgets are grabbed into
// images, which are compared with each other or, through near() and hasPixelNear(), with expected
// colours. Two tests walk this array, while the tooltip test lists the same eleven ids in its own
// rows, so a new style has to be added in both places.
const UINT styles[] = {ID_STYLE_WIN2000,         ID_STYLE_OFFICEXP,          ID_STYLE_WINXP,
                       ID_STYLE_OFFICE2003,      ID_STYLE_VS2005,            ID_STYLE_VS2008,
                       ID_STYLE_OFFICE2007_BLUE, ID_STYLE_OFFICE2007_BLACK,  ID_STYLE_OFFICE2007_SILVER,
                       ID_STYLE_OFFICE2007_AQUA, ID_STYLE_WIN7};

// Compares channel by channel and ignores alpha: with tolerance 6, a red of 201 accepts 195 to
// 207.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Stops at the first match. An image without pixels gives false, and tolerance 0 asks for the
// exact RGB value.
bool hasPixelNear(const QImage& image, const QColor& colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
        }
    }
    return false;
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachStyleDrawsItsOwnToolbar();
    void tooltipDrawsTheStyleColours_data();
    void tooltipDrawsTheStyleColours();
    void disabledMenuItemCanBeHighlighted();

private:
    // Callers grab widgets right after this returns and wait for nothing, so the style has to be
    // in force by the end of SendMessage().
    void applyStyle(UINT id) { m_session->frame()->SendMessage(WM_COMMAND, id); }

    std::unique_ptr<PortalSession> m_session;
};

void TestLooks::initTestCase()
{
    m_session = std::make_unique<PortalSession>("<!doctype html><html><body><p>looks</p></body></html>");
    QVERIFY(m_session->start());
    m_session->waitForLoad();
}

void TestLooks::cleanupTestCase() { m_session.reset(); }

void TestLooks::eachStyleDrawsItsOwnToolbar()
{
    QWidget* bar = m_session->frame()->toolBar().GetSafeHwnd();
    auto* status = qobject_cast<QStatusBar*>(m_session->frame()->statusBar().GetSafeHwnd());
    QVERIFY(bar && status);
    QList<QImage> bars;
    for (const UINT id : styles) {
        applyStyle(id);
        // Kept in the order of styles, so bars[a] belongs to styles[a] in the comparison at the
        // end.
        bars << bar->grab().toImage();

        // The message pane's text is drawn in the bar's own text colour, which stands out from
        // the bar.
        const QList<QLabel*> panes = status->findChildren<QLabel*>();
        // The label of pane 0 is recognised by its text, so the order of the bar's child widgets
        // does not matter.
        QLabel* message = *std::find_if(panes.begin(), panes.end(), [&](QLabel* l) {
            return l->text() == m_session->frame()->statusBar().GetPaneText(0);
        });
        // Naming the Active group keeps the colour read here independent of which window has the
        // focus.
        const QColor text = message->palette().color(QPalette::Active, QPalette::WindowText);
        const QImage messageImage = message->grab().toImage();
        // The tolerance of 40 leaves room for antialiased glyphs, whose pixels blend the text
        // colour with the background.
        QVERIFY2(hasPixelNear(messageImage, text, 40), qPrintable(u"style %1: message not drawn in %2"_s.arg(id).arg(text.name())));
        // The background is sampled in the last column, second row. Black text has grey 0, so the
        // background then needs a grey above 100.
        QVERIFY2(qAbs(qGray(text.rgb()) - qGray(messageImage.pixel(messageImage.width() - 1, 1))) > 100,
                 qPrintable(u"style %1: message text does not stand out"_s.arg(id)));

        // Lock keys are off on the test's display: every indicator is disabled and shows its
        // frame with no text in it.
        const CMFCStatusBar& statusBar = m_session->frame()->statusBar();
        // Pane 0 is the message checked above, so the indicators start at 1.
        for (int i = 1; i < statusBar.GetCount(); ++i) {
            QVERIFY(!statusBar.IsPaneEnabled(i));
            QVERIFY2(!IndicatorPane::showsText(IndicatorPane::inside(statusBar, i)),
                     qPrintable(u"style %1, pane %2 shows text"_s.arg(id).arg(i)));
        }
    }
    // b starts after a, so each pair is compared once: 11 styles make 55 pairs.
    for (qsizetype a = 0; a < bars.size(); ++a) {
        for (qsizetype b = a + 1; b < bars.size(); ++b)
            QVERIFY2(bars[a] != bars[b], qPrintable(u"styles %1 and %2 draw the same toolbar"_s.arg(styles[a]).arg(styles[b])));
    }
}

void TestLooks::tooltipDrawsTheStyleColours_data()
{
    QTest::addColumn<UINT>("id");
    QTest::addColumn<QColor>("top");    // just inside the border
    QTest::addColumn<QColor>("bottom"); // just inside the border
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("text");
    // The colours are written without alpha, which QColor(QRgb) ignores: the result is opaque. The
    // numeric command id names the row.
    const auto row = [](UINT id, QRgb top, QRgb bottom, QRgb border, QRgb text) {
        QTest::addRow("%u", id) << id << QColor(top) << QColor(bottom) << QColor(border) << QColor(text);
    };
    // The classic styles keep the system's yellow tips; the later ones fade to their bars' colour.
    row(ID_STYLE_WIN2000, 0xFFFFE1, 0xFFFFE1, 0x000000, 0x000000);
    // Equal top and bottom values expect a tip that does not fade.
    row(ID_STYLE_OFFICEXP, 0xFFFFE1, 0xFFFFE1, 0x666666, 0x000000);
    row(ID_STYLE_WINXP, 0xFFFFE1, 0xFFFFE1, 0x767676, 0x000000);
    row(ID_STYLE_OFFICE2003, 0xFFFFFF, 0xC9DCF9, 0x3B619C, 0x000000);
    row(ID_STYLE_VS2005, 0xFFFFE1, 0xFFFFE1, 0x8A867A, 0x000000);
    row(ID_STYLE_VS2008, 0xFFFFFF, 0xE4E5F0, 0x767676, 0x3C3C3C);
    // Border, text and bar colours as the style descriptions give them; a dark scheme keeps
    // its tips light.
    row(ID_STYLE_OFFICE2007_BLUE, 0xFFFFFF, 0xC2D9F7, 0x6593CF, 0x15428B);
    row(ID_STYLE_OFFICE2007_BLACK, 0xFFFFFF, 0xE4E4E4, 0x2F2F2F, 0x4C4C4C);
    row(ID_STYLE_OFFICE2007_SILVER, 0xFFFFFF, 0xD7DCE3, 0xA0A7B1, 0x4C535C);
    row(ID_STYLE_OFFICE2007_AQUA, 0xFFFFFF, 0xCEDDEC, 0x8AA6C2, 0x2D4A69);
    row(ID_STYLE_WIN7, 0xFFFFFF, 0xE9ECF2, 0xA0AFC3, 0x1E395B);
}

void TestLooks::tooltipDrawsTheStyleColours()
{
    QFETCH(UINT, id);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(QColor, border);
    QFETCH(QColor, text);
    applyStyle(id);

    // As the program's bars make their tips: asking the style for its look.
    CMFCToolTipInfo record;
    record.m_bVislManagerTheme = true;
    CMFCToolTipCtrl tip;
    QVERIFY(tip.Create(m_session->frame()));
    tip.SetParams(&record);
    tip.SetDescription(u"点击返回上一页"_s);
    tip.Show(u"后退"_s, QPoint(200, 200));
    const QImage image = tip.GetSafeHwnd()->grab().toImage();
    // Closed before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave the tip up.
    tip.Pop();
    // Keeps the points sampled below inside the image and apart from each other.
    QVERIFY(image.width() > 10 && image.height() > 10);
    // The corner pixel itself must have the border colour, so a tip with blank, rounded corners
    // fails.
    QCOMPARE(image.pixelColor(0, 0), border);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), border);
    // One row in, a fade has already left its end colour. From 0xFFFFFF to 0xC2D9F7 red falls by
    // 61, about 1.5 a row in a tip 40 rows high, which a tolerance of 6 absorbs.
    QVERIFY2(near(image.pixelColor(1, 1), top, 6), qPrintable(image.pixelColor(1, 1).name()));
    QVERIFY2(near(image.pixelColor(1, image.height() - 2), bottom, 6),
             qPrintable(image.pixelColor(1, image.height() - 2).name()));
    QVERIFY(hasPixelNear(image, text, 0));
}

void TestLooks::disabledMenuItemCanBeHighlighted()
{
    for (const UINT id : styles) {
        applyStyle(id);
        // The application's style is asked again after each switch, since every style has to allow
        // a disabled item to be the active one.
        QVERIFY(qApp->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled));
        QMenu menu;
        QAction* disabled = menu.addAction(u"剪切"_s);
        disabled->setEnabled(false);
        menu.addAction(u"复制"_s);
        menu.popup(QPoint(300, 300));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Taken while no item has been made active, as the reference for the highlighted picture
        // below.
        const QImage plain = menu.grab().toImage();
        menu.setActiveAction(disabled);
        // Shows that the menu accepted the disabled item; otherwise an unchanged picture could not
        // be blamed on the drawing.
        QCOMPARE(menu.activeAction(), disabled);
        QVERIFY2(menu.grab().toImage() != plain, qPrintable(u"style %1 shows no highlight"_s.arg(id)));
        menu.hide();
    }
}

// Widgets and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
