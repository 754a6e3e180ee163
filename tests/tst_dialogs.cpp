// Dialogs made from templates: the templates and layout resources read as data, the units and
// font that size a dialog, its controls, the layout that moves them, and the dialogs that
// cannot be made.
#include "ButtonIds.h"
#include "DialogControls.h"
#include "DialogEx.h"
#include "DialogLayoutResource.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "ResourceModule.h"
#include "resource.h"
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// These numbers pick the templates the tests load, so they have to agree with the resources built
// into the test.
constexpr UINT IDD_SIZING = 201;
constexpr UINT IDD_LIST = 202;
constexpr UINT IDD_CLASSIC = 203;
// Differs from IDOK, IDCANCEL and -1, the results the tests expect, so a dialog that had to be
// ended by force fails the comparison of its result.
constexpr int STILL_OPEN = 99;

// Checking isOrdinal first matters, as std::get throws when the variant holds the other type. An
// ordinal gives a null string here.
QString text(const ResourceName& name) { return name.isOrdinal() ? QString() : std::get<QString>(name.value); }
// A name gives -1, which lies outside the quint16 range and so matches no expected ordinal.
int ordinal(const ResourceName& name) { return name.isOrdinal() ? std::get<quint16>(name.value) : -1; }

// Runs dlg modally, calling whileOpen with its window once it shows; a dialog that whileOpen
// leaves open is ended with STILL_OPEN, so that a failed check ends the run.
INT_PTR runModal(CDialog& dlg, const std::function<void(QWidget*)>& whileOpen)
{
    // Queued before DoModal because that call blocks. If DoModal returns without handling events,
    // the timer is still pending: whileOpen is therefore copied, while dlg is held by reference
    // and must outlive the timer.
    QTimer::singleShot(0, [&dlg, whileOpen] {
        if (QWidget* window = dlg.GetSafeHwnd(); window && QTest::qWaitForWindowExposed(window))
            whileOpen(window);
        // The window is asked for again since whileOpen may have closed it. A failed check inside
        // whileOpen returns from that lambda only, so without this the modal loop would go on.
        if (dlg.GetSafeHwnd() && dlg.GetSafeHwnd()->isVisible())
            dlg.EndDialog(STILL_OPEN);
    });
    return dlg.DoModal();
}

// The tests index this list by the position of the item in the template, so it relies on the
// controls being created in that order.
QList<QWidget*> controlsOf(QWidget* window) { return window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); }

} // namespace

// A slot ending in _data supplies the rows for the slot named without that ending, which then runs
// once for each row.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void aboutTemplateReadsBack();
    void classicTemplateReadsBack();
    void truncatedTemplatesAreRejected_data();
    void truncatedTemplatesAreRejected();
    void layoutResources_data();
    void layoutResources();
    void prefixedTexts_data();
    void prefixedTexts();
    void aboutBoxIsSizedInItsFontsUnits();
    void layoutEntriesMoveAndGrowControls();
    void dialogsThatCannotBeMadeReturnMinusOne_data();
    void dialogsThatCannotBeMadeReturnMinusOne();
};

void TestDialogs::aboutTemplateReadsBack()
{
    const std::optional<CDialogTemplate> dlg = AfxLoadDialogTemplate(IDD_ABOUT);
    // QVERIFY leaves the test on failure, which keeps the lines below from dereferencing an empty
    // optional.
    QVERIFY(dlg);
    QVERIFY(dlg->extended);
    QCOMPARE(dlg->style, 0x80C800C8u);
    QCOMPARE(dlg->exStyle, 0u);
    QCOMPARE(dlg->helpID, 0u);
    // In dialog units, not pixels; aboutBoxIsSizedInItsFontsUnits converts the same 170 by 62 to
    // get the window's size.
    QCOMPARE(dlg->rect, QRect(0, 0, 170, 62));
    QVERIFY(!dlg->menu && !dlg->windowClass);
    QCOMPARE(dlg->caption, u"关于 Quillora影视"_s);
    QCOMPARE(dlg->pointSize, 9);
    QCOMPARE(dlg->weight, 0);
    QCOMPARE(dlg->italic, false);
    QCOMPARE(dlg->charSet, 1);
    QCOMPARE(dlg->typeface, u"MS Shell Dlg"_s);

    struct Expected {
        WORD atom;
        DWORD id;
        QRect rect;
        DWORD style;
    };
    const Expected expected[] = {
        {AFX_CLASS_STATIC, 0xFFFFFFFF, QRect(14, 14, 20, 20), 0x50000003},
        {AFX_CLASS_STATIC, 0xFFFFFFFF, QRect(42, 14, 114, 8), 0x50020080},
        {AFX_CLASS_STATIC, 0xFFFFFFFF, QRect(42, 26, 114, 8), 0x50020000},
        {AFX_CLASS_BUTTON, IDOK, QRect(113, 41, 50, 14), 0x50030001},
    };
    // Has to come before the loop, which indexes both lists by the size of the expected one.
    QCOMPARE(dlg->items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CDialogItemTemplate& item = dlg->items[i];
        QCOMPARE(ordinal(item.windowClass), expected[i].atom);
        QCOMPARE(item.id, expected[i].id);
        QCOMPARE(item.rect, expected[i].rect);
        QCOMPARE(item.style, expected[i].style);
        QCOMPARE(item.exStyle, 0u);
        QCOMPARE(item.helpID, 0u);
        QVERIFY(item.creationData.isEmpty());
    }
    // The icon control's title is the number of the icon resource, not a text.
    QCOMPARE(ordinal(dlg->items[0].title), IDR_FRAME);
    QCOMPARE(text(dlg->items[1].title), u"Quillora影视大全，版本 1.0"_s);
    // Any four digits pass as the year, so the test does not depend on the one the resource
    // carries.
    QVERIFY2(text(dlg->items[2].title).contains(QRegularExpression(u"^版权所有 \\(C\\) \\d{4}$"_s)),
             qPrintable(text(dlg->items[2].title)));
    QCOMPARE(text(dlg->items[3].title), u"确定"_s);

    // The layout resource of the same number: the version word alone.
    QCOMPARE(AfxFindResource(u"AFX_DIALOG_LAYOUT"_s, int(IDD_ABOUT)), QByteArray(2, '\0'));
}

void TestDialogs::classicTemplateReadsBack()
{
    const std::optional<CDialogTemplate> dlg = AfxLoadDialogTemplate(IDD_CLASSIC);
    QVERIFY(dlg);
    // The older format fills the same structure as the extended one; only this flag tells them
    // apart afterwards.
    QVERIFY(!dlg->extended);
    QCOMPARE(dlg->rect, QRect(10, 20, 120, 50));
    QCOMPARE(dlg->caption, u"Classic"_s);
    QCOMPARE(dlg->pointSize, 8);
    QCOMPARE(dlg->typeface, u"MS Shell Dlg"_s);
    QCOMPARE(dlg->items.size(), size_t(2));
    QCOMPARE(ordinal(dlg->items[0].windowClass), AFX_CLASS_BUTTON);
    QCOMPARE(dlg->items[0].id, DWORD(IDOK));
    // The button type is in the low bits, so the mask drops the general window styles: the About
    // box's 0x50030001 would leave 1, BS_DEFPUSHBUTTON.
    QCOMPARE(dlg->items[0].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    QCOMPARE(text(dlg->items[0].title), u"OK"_s);
    // A class given by name, after an item whose end needed padding.
    QCOMPARE(text(dlg->items[1].windowClass).toLower(), u"static"_s);
    QCOMPARE(dlg->items[1].id, 1001u);
    QCOMPARE(dlg->items[1].rect, QRect(5, 5, 40, 8));
    QCOMPARE(text(dlg->items[1].title), u"Plain"_s);
}

void TestDialogs::truncatedTemplatesAreRejected_data()
{
    const QByteArray about = *AfxFindResource(RT_DIALOG, int(IDD_ABOUT));
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    // The fixed part of an extended template takes 26 bytes, so 20 end inside it.
    QTest::newRow("in the header") << about.left(20);
    // With two empty words for menu and class the caption starts at byte 30, so this cut leaves
    // five of its UTF-16 units and no terminator.
    QTest::newRow("in the caption") << about.left(40);
    // Finds "MS" of the typeface in UTF-16. The length 3 is given because the pattern holds a zero
    // byte; adding 4 keeps just those two letters.
    QTest::newRow("in the font") << about.left(about.indexOf(QByteArray("M\0S", 3)) + 4);
    QTest::newRow("in the last item") << about.left(about.size() - 6);
    // The whole data parses in aboutTemplateReadsBack, so the one missing byte alone must cause
    // the rejection.
    QTest::newRow("one byte short") << about.chopped(1);
}

void TestDialogs::truncatedTemplatesAreRejected()
{
    QFETCH(QByteArray, data);
    QVERIFY(!CDialogTemplate::fromData(data));
}

void TestDialogs::layoutResources_data()
{
    // Writes each value low byte first, as the resource stores it: -5 becomes FB FF, 150 becomes
    // 96 00.
    auto words = [](std::initializer_list<qint16> values) {
        QByteArray data;
        for (const qint16 v : values) {
            data.append(char(v & 0xFF));
            data.append(char((v >> 8) & 0xFF));
        }
        return data;
    };
    using Entries = std::optional<std::vector<CDialogLayoutEntry>>;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Entries>("expected");
    // A present but empty list, unlike the Entries() of the rows below, which means that the data
    // was rejected.
    QTest::newRow("version only") << words({0}) << Entries(std::vector<CDialogLayoutEntry>{});
    // After the version word, -5 is raised to 0 and 150 lowered to 100.
    QTest::newRow("shares clamped") << words({0, -5, 150, 50, 100})
                                    << Entries(std::vector<CDialogLayoutEntry>{{0, 100, 50, 100}});
    // Nine words: the version, then two groups of four.
    QTest::newRow("two entries") << words({0, 0, 0, 100, 0, 100, 100, 0, 0})
                                 << Entries(std::vector<CDialogLayoutEntry>{{0, 0, 100, 0}, {100, 100, 0, 0}});
    QTest::newRow("version 1") << words({1, 0, 0, 100, 0}) << Entries();
    // Two words after the version are half a group, and the whole resource is refused rather than
    // the rest dropped.
    QTest::newRow("part of an entry") << words({0, 100, 100}) << Entries();
    QTest::newRow("odd byte") << words({0}) + QByteArray(1, '\0') << Entries();
    QTest::newRow("empty") << QByteArray() << Entries();
}

void TestDialogs::layoutResources()
{
    QFETCH(QByteArray, data);
    using Entries = std::optional<std::vector<CDialogLayoutEntry>>;
    QFETCH(Entries, expected);
    // Compares presence as well as content, so an empty list does not pass for a rejection.
    QVERIFY(AfxParseDialogLayout(data) == expected);
}

void TestDialogs::prefixedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("key") << u"&Name"_s << u"<u>N</u>ame"_s;
    QTest::newRow("doubled") << u"A && B"_s << u"A &amp; B"_s;
    // No character follows to be marked, so the ampersand stays as text.
    QTest::newRow("trailing") << u"End&"_s << u"End&amp;"_s;
    // The text's own angle brackets are escaped, while the underline tags added for the key remain
    // markup.
    QTest::newRow("markup") << u"<b>&x</b>"_s << u"&lt;b&gt;<u>x</u>&lt;/b&gt;"_s;
}

void TestDialogs::prefixedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(AfxPrefixedTextToRichText(text), html);
}

// The About box alone, without the program: its size is its template's, in the units of a
// font that has the Chinese glyphs; its controls stay where the template puts them.
void TestDialogs::aboutBoxIsSizedInItsFontsUnits()
{
    CDialogEx dlg(IDD_ABOUT);
    const INT_PTR result = runModal(dlg, [&dlg](QWidget* window) {
        QVERIFY(QFontDatabase::writingSystems(QFontInfo(window->font()).family()).contains(QFontDatabase::SimplifiedChinese));
        QCOMPARE(QFontInfo(window->font()).pointSize(), 9);
        // Measured from the font the window really uses, so the expected pixels hold whichever
        // font was found.
        const CDialogUnits units(window->font());
        QCOMPARE(window->size(), units.toPixels(QRect(0, 0, 170, 62)).size());
        // Equal limits mean that the box cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // No layout: the box has no entries to follow.
        QCOMPARE(dlg.GetDynamicLayout(), nullptr);
        const QList<QWidget*> controls = controlsOf(window);
        QCOMPARE(controls.size(), 4);
        QCOMPARE(controls[3]->geometry(), units.toPixels(QRect(113, 41, 50, 14)));
        QCOMPARE(controls[1]->geometry(), units.toPixels(QRect(42, 14, 114, 8)));
        // A static icon takes the icon size at its place.
        QCOMPARE(controls[0]->geometry(), QRect(units.toPixels(QRect(14, 14, 1, 1)).topLeft(), QSize(32, 32)));
        // Plain text keeps ampersands and markup literal, unlike the label in
        // layoutEntriesMoveAndGrowControls.
        QCOMPARE(static_cast<QLabel*>(controls[1])->textFormat(), Qt::PlainText);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // Shows that Escape closed the box; had it not, runModal would give STILL_OPEN.
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(dlg.GetSafeHwnd(), nullptr);
}

void TestDialogs::layoutEntriesMoveAndGrowControls()
{
    CDialogEx dlg(IDD_SIZING);
    const INT_PTR result = runModal(dlg, [&dlg](QWidget* window) {
        QVERIFY(dlg.GetDynamicLayout());
        const QList<QWidget*> controls = controlsOf(window);
        QCOMPARE(controls.size(), 2);
        auto* label = qobject_cast<QLabel*>(controls[0]);
        auto* button = qobject_cast<QPushButton*>(controls[1]);
        QVERIFY(label && button);
        // Without SS_NOPREFIX the ampersand marks a key.
        QCOMPARE(label->text(), u"<u>N</u>ame &amp; more"_s);
        const QRect labelAt = label->geometry();
        const QRect buttonAt = button->geometry();
        window->resize(window->size() + QSize(80, 40));
        // Retried, as the layout may follow the resize only in a later event. The button moves by
        // the full growth in both directions.
        QTRY_COMPARE(button->geometry(), buttonAt.translated(80, 40));
        // The label takes the 80 pixels as width and keeps its corner and height.
        QCOMPARE(label->geometry(), labelAt.adjusted(0, 0, 80, 0));
        window->resize(window->size() - QSize(40, 20));
        // Growth of 80 by 40 less 40 by 20 leaves 40 by 20, measured from the first geometry, so
        // repeated resizing must not add up errors.
        QTRY_COMPARE(button->geometry(), buttonAt.translated(40, 20));
        QCOMPARE(label->geometry(), labelAt.adjusted(0, 0, 40, 0));
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(result, IDOK);
}

void TestDialogs::dialogsThatCannotBeMadeReturnMinusOne_data()
{
    QTest::addColumn<UINT>("nID");
    QTest::newRow("missing template") << 999u;
    // This template exists, so the failure comes while making its controls, not while finding it.
    QTest::newRow("unsupported control") << IDD_LIST;
}

void TestDialogs::dialogsThatCannotBeMadeReturnMinusOne()
{
    QFETCH(UINT, nID);
    CDialogEx dlg(nID);
    bool ranOpen = false;
    QCOMPARE(runModal(dlg, [&ranOpen](QWidget*) { ranOpen = true; }), INT_PTR(-1));
    // Lets the timer left over from runModal fire while dlg and ranOpen still exist; without the
    // wait the next check would prove nothing.
    QTest::qWait(50);
    QVERIFY(!ranOpen);
    QCOMPARE(dlg.GetSafeHwnd(), nullptr);
    // A dialog given up halfway must not leave a window on the screen.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), widget->metaObject()->className());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
