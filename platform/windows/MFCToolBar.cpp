#include "MFCToolBar.h"
#include "Bitmap.h"
#include "ActionCmdUI.h"
#include "FrameWnd.h"
#include "MFCToolTipCtrl.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include "TooltipManager.h"
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
Qt::ToolBarArea areaFor(DWORD style)
{
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}
} // namespace

// Follows the pointer over the bar's buttons, for prompts and tooltips; Qt's own tooltips
// of the buttons never show.
class CMFCToolBar::ButtonTracker : public QObject {
public:
    ButtonTracker(CMFCToolBar& bar, QWidget* widget)
        : QObject(widget)
        , m_bar(bar)
    {
        m_hoverTimer.setSingleShot(true);
        QObject::connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
            if (m_hovered && m_hovered->underMouse())
                m_bar.OnButtonHover(m_bar.commandOf(m_hovered->defaultAction()), m_hovered->defaultAction());
        });
        widget->installEventFilter(this);
        for (QObject* child : widget->children())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            else if (event->type() == QEvent::Hide)
                leave();
            return false;
        }
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            m_hovered = button;
            m_bar.OnButtonEnter(m_bar.commandOf(button->defaultAction()));
            m_hoverTimer.start(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button));
            return false;
        case QEvent::Leave:
            if (button == m_hovered)
                leave();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_hoverTimer.stop();
            m_bar.OnButtonPress();
            return false;
        case QEvent::ToolTip:
            return true;
        default:
            return false;
        }
    }

private:
    void leave()
    {
        m_hoverTimer.stop();
        m_hovered = nullptr;
        m_bar.OnButtonLeave();
    }

    CMFCToolBar& m_bar;
    QPointer<QToolButton> m_hovered;
    QTimer m_hoverTimer;
};

const CRuntimeClass CMFCToolBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolBar>("CMFCToolBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCToolBar::GetRuntimeClass() const { return &runtimeClass; }

CMFCToolBar::CMFCToolBar() = default;

CMFCToolBar::~CMFCToolBar()
{
    // The widget may outlive this object by a little: its events must not reach it.
    delete m_tracker;
    CTooltipManager::DeleteToolTip(m_pToolTip);
}

// The control style (flat buttons) is the only look a Qt toolbar has.
bool CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, QMargins rcBorders, UINT nID)
{
    if (!pParentWnd || !CWnd::CreateEx(0, QString(), QString(), dwStyle, QRect(), pParentWnd, nID))
        return false;
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    bar->setContentsMargins(rcBorders);
    if (auto* window = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd()))
        window->addToolBar(areaFor(dwStyle), bar);
    delete m_tracker;
    m_tracker = new ButtonTracker(*this, bar);
    CTooltipManager::DeleteToolTip(m_pToolTip);
    if (dwStyle & CBRS_TOOLTIPS)
        CTooltipManager::CreateToolTip(m_pToolTip, this, AFX_TOOLTIP_TYPE_TOOLBAR);
    return true;
}

QWidget* CMFCToolBar::CreateWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("MFCToolBar-%1").arg(m_nID));
    bar->setMovable(cs.style & CBRS_GRIPPER);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// A locked bar would refuse customisation; the frame loads its bar unlocked.
bool CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, bool, UINT, UINT, UINT)
{
    auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    const std::optional<CToolBarData> data = AfxLoadToolBarData(uiResID);
    const QImage images = AfxLoadBitmap(uiResID);
    if (!bar || !data || images.isNull())
        return false;
    const QSize buttonSize(data->wWidth, data->wHeight);
    bar->setIconSize(buttonSize);
    bar->clear();
    m_buttons.clear();
    int image = 0;
    for (const WORD nID : data->items) {
        if (nID == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        // Every pixel is drawn as it is: the images have no transparent colour.
        const QPixmap picture = QPixmap::fromImage(images.copy(QRect(QPoint(image * data->wWidth, 0), buttonSize)));
        ++image;
        QAction* action = bar->addAction(QIcon(picture), AfxLoadCommandName(nID));
        QObject::connect(action, &QAction::triggered, bar, [this, nID] {
            if (CFrameWnd* frame = GetParentFrame())
                frame->SendMessage(WM_COMMAND, nID);
        });
        m_buttons.push_back({nID, action});
    }
    return true;
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler)
{
    for (const Button& button : m_buttons) {
        CActionCmdUI state(button.action);
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

UINT CMFCToolBar::commandOf(const QAction* action) const
{
    for (const Button& button : m_buttons) {
        if (button.action == action)
            return button.nID;
    }
    return ID_SEPARATOR;
}

void CMFCToolBar::OnButtonEnter(UINT nID)
{
    if (nID != ID_SEPARATOR && (GetStyle() & CBRS_FLYBY))
        ShowCommandMessageString(nID);
}

void CMFCToolBar::OnButtonLeave()
{
    if (m_pToolTip)
        m_pToolTip->Pop();
    if (m_bPromptShown)
        ShowCommandMessageString(static_cast<UINT>(-1));
}

void CMFCToolBar::OnButtonHover(UINT nID, QAction* action)
{
    // A command without a string has no tooltip.
    const QString label = AfxLoadCommandName(nID);
    if (!m_pToolTip || nID == ID_SEPARATOR || label.isEmpty())
        return;
    m_pToolTip->SetDescription(AfxLoadCommandPrompt(nID));
    const auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    m_pToolTip->SetImage(action && bar ? action->icon().pixmap(bar->iconSize()) : QPixmap());
    m_pToolTip->Show(label, QCursor::pos());
}

void CMFCToolBar::OnButtonPress()
{
    if (m_pToolTip)
        m_pToolTip->Pop();
}

void CMFCToolBar::ShowCommandMessageString(UINT nID)
{
    CFrameWnd* frame = GetTopLevelFrame();
    if (!frame)
        return;
    m_bPromptShown = nID != static_cast<UINT>(-1);
    frame->SetMessageText(m_bPromptShown ? nID : AFX_IDS_IDLEMESSAGE);
}
