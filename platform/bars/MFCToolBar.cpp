#include "MFCToolBar.h"
#include "ActionCmdUI.h"
#include "BarStyles.h"
#include "CommandIds.h"
#include "FrameWnd.h"
#include "ToolBarButtonTracker.h"
#include "ToolBarWindow.h"
#include "TooltipManager.h"
#include "ToolTipTypes.h"
#include <QMainWindow>
#include <algorithm>

const CRuntimeClass CMFCToolBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolBar>("CMFCToolBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCToolBar::GetRuntimeClass() const { return &runtimeClass; }

CMFCToolBar::CMFCToolBar() { m_allToolbars.push_back(this); }

CMFCToolBar::~CMFCToolBar()
{
    std::erase(m_allToolbars, this);
    // The widget may outlive this object by a little: its events must not reach it.
    delete m_tracker;
}

// The control style (flat buttons) is the only look a Qt toolbar has.
bool CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, QMargins rcBorders, UINT nID)
{
    if (!pParentWnd || !CWnd::CreateEx(0, QString(), QString(), dwStyle, QRect(), pParentWnd, nID))
        return false;
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    bar->setContentsMargins(rcBorders);
    // The frame offers no other dock site: the bar stays at the edge it is made for, and its
    // gripper moves it only among that edge's rows.
    bar->setAllowedAreas(areaFor(dwStyle));
    if (auto* window = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd()))
        window->addToolBar(areaFor(dwStyle), bar);
    delete m_tracker;
    m_tracker = new ButtonTracker(*this, bar);
    m_pToolTip.reset();
    if (dwStyle & CBRS_TOOLTIPS)
        m_pToolTip = CTooltipManager::CreateToolTip(this, AFX_TOOLTIP_TYPE_TOOLBAR);
    return true;
}

QWidget* CMFCToolBar::CreateWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new ToolBarWindow(parent);
    bar->setObjectName(QStringLiteral("MFCToolBar-%1").arg(m_nID));
    bar->setMovable(cs.style & CBRS_GRIPPER);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler)
{
    for (const Button& button : m_buttons) {
        if (button.nID == ID_SEPARATOR)
            continue;
        CActionCmdUI state(button.action);
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

int CMFCToolBar::indexOf(const QAction* action) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].action == action)
            return int(i);
    }
    return -1;
}

UINT CMFCToolBar::commandOf(const QAction* action) const
{
    for (const Button& button : m_buttons) {
        if (button.action == action)
            return button.nID;
    }
    return ID_SEPARATOR;
}
