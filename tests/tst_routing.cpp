// Command routing traced: every handler on the way appends its letter, so a test sees who
// took a command or an update request, and in which order the targets were asked: view,
// document, frame, application. A popup that routes to its owner asks the view and the
// document only.
#include "CmdUI.h"
#include "CommandMessage.h"
#include "CreateContext.h"
#include "Document.h"
#include "FrameWnd.h"
#include "MessageMap.h"
#include "StyleBits.h"
#include "View.h"
#include "WinApp.h"
#include "WindowIds.h"
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString trace;

// Each command is handled by the targets named after it.
enum : UINT { kViewDocFrameApp = 1001, kDocFrameApp, kFrameApp, kApp, kNobody };

// A target whose handlers take the commands from first to last and append its letter: upper
// case for a command, lower case for an update request (which also enables the item).
template <class Base, char letter, UINT first, UINT last>
class Tracing : public Base {
public:
    void OnTrace(UINT) { trace += QLatin1Char(letter); }
    void OnUpdateTrace(CCmdUI* pCmdUI)
    {
        trace += QChar(QLatin1Char(letter)).toLower();
        pCmdUI->Enable(true);
    }

protected:
    static const AFX_MSGMAP* GetThisMessageMap()
    {
        static constexpr AFX_MSGMAP_ENTRY entries[] = {
            ON_COMMAND_RANGE<&Tracing::OnTrace>(first, last),
            ON_UPDATE_COMMAND_UI_RANGE<&Tracing::OnUpdateTrace>(first, last),
        };
        static constexpr AFX_MSGMAP map{&Base::GetThisMessageMap, entries};
        return &map;
    }
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
};

class TraceView : public Tracing<CView, 'V', kViewDocFrameApp, kViewDocFrameApp> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass TraceView::runtimeClass = CRuntimeClass::dynamic<TraceView>("TraceView", &CView::runtimeClass);

using TraceDoc = Tracing<CDocument, 'D', kViewDocFrameApp, kDocFrameApp>;
using TraceFrame = Tracing<CFrameWnd, 'F', kViewDocFrameApp, kFrameApp>;
using TraceApp = Tracing<CWinApp, 'A', kViewDocFrameApp, kApp>;

} // namespace

class TestRouting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { trace.clear(); }
    void routeThroughTheFrame_data();
    void routeThroughTheFrame();
    void routeThroughTheView_data();
    void routeThroughTheView();
    void closingADocumentEndsEachOfItsViews();

private:
    TraceApp m_app;
    TraceDoc* m_doc = nullptr;
    TraceFrame* m_frame = nullptr;
};

void TestRouting::initTestCase()
{
    m_doc = new TraceDoc;
    CCreateContext context;
    context.m_pCurrentDoc = m_doc;
    context.m_pNewViewClass = RUNTIME_CLASS<TraceView>();
    m_frame = new TraceFrame;
    CREATESTRUCT cs;
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.lpCreateParams = &context;
    QVERIFY(m_frame->CreateFromStruct(cs, 0));
    m_frame->InitialUpdateFrame(m_doc, false);
    QVERIFY(m_frame->GetActiveView());
    QCOMPARE(m_frame->GetActiveDocument(), m_doc);
}

void TestRouting::cleanupTestCase()
{
    m_frame->DestroyWindow();
    delete m_doc;
}

// Who takes a command, as the frame routes it (toolbar buttons, accelerators) and as the view
// does (a popup that sends to its owner): the letter of its target, or nothing.
void addRows()
{
    QTest::addColumn<UINT>("command");
    QTest::addColumn<QString>("viaFrame");
    QTest::addColumn<QString>("viaView");
    QTest::newRow("view, document, frame and application") << UINT(kViewDocFrameApp) << u"V"_s << u"V"_s;
    QTest::newRow("document, frame and application") << UINT(kDocFrameApp) << u"D"_s << u"D"_s;
    QTest::newRow("frame and application") << UINT(kFrameApp) << u"F"_s << QString();
    QTest::newRow("application") << UINT(kApp) << u"A"_s << QString();
    QTest::newRow("nobody") << UINT(kNobody) << QString() << QString();
}

// A command is first checked through its update request, then carried out by the same target;
// an item's update request alone enables it exactly when some target takes the command.
void checkRoute(CWnd* pTarget, UINT command, const QString& taker)
{
    pTarget->SendMessage(WM_COMMAND, command);
    QCOMPARE(trace, taker.toLower() + taker);
    trace.clear();
    CCmdUI state;
    state.m_nID = command;
    state.DoUpdate(pTarget, true);
    QCOMPARE(trace, taker.toLower());
    QCOMPARE(state.m_bEnabled, !taker.isEmpty());
}

void TestRouting::routeThroughTheFrame_data() { addRows(); }

void TestRouting::routeThroughTheFrame()
{
    QFETCH(UINT, command);
    QFETCH(QString, viaFrame);
    checkRoute(m_frame, command, viaFrame);
}

void TestRouting::routeThroughTheView_data() { addRows(); }

void TestRouting::routeThroughTheView()
{
    QFETCH(UINT, command);
    QFETCH(QString, viaView);
    checkRoute(m_frame->GetActiveView(), command, viaView);
}

// A document shown in two views of one frame: closing it ends the frame, both views and the
// document, each once (the sanitizers see any view freed twice or touched after it went).
void TestRouting::closingADocumentEndsEachOfItsViews()
{
    auto* doc = new TraceDoc;
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = RUNTIME_CLASS<TraceView>();
    auto* frame = new TraceFrame;
    CREATESTRUCT cs;
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.lpCreateParams = &context;
    QVERIFY(frame->CreateFromStruct(cs, 0));
    auto* second = new TraceView;
    QVERIFY(second->Create(QString(), QString(), AFX_WS_DEFAULT_VIEW, QRect(), frame, AFX_IDW_PANE_FIRST + 1, &context));
    QCOMPARE(second->GetDocument(), doc);
    const QPointer<QWidget> frameWidget = frame->GetSafeHwnd();
    const QPointer<QWidget> secondWidget = second->GetSafeHwnd();

    doc->OnCloseDocument();
    QVERIFY(!frameWidget);
    QVERIFY(!secondWidget);
}

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
