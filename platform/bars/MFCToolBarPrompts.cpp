// What the bar shows of the button under the pointer: its prompt in the frame's message pane
// and its tooltip.
#include "AcceleratorTable.h"
#include "AppStrings.h"
#include "BarStyles.h"
#include "CommandIds.h"
#include "MFCToolBar.h"
#include "FrameWnd.h"
#include "MFCToolTipCtrl.h"
#include "StringTable.h"
#include <QAction>
#include <QCursor>
#include <QToolBar>

using namespace Qt::StringLiterals;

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
    if (!m_pToolTip || !m_bShowTooltips || nID == ID_SEPARATOR || label.isEmpty())
        return;
    m_pToolTip->SetDescription(AfxLoadCommandPrompt(nID));
    const auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    m_pToolTip->SetImage(action && bar ? action->icon().pixmap(bar->iconSize()) : QPixmap());
    m_pToolTip->Show(m_bShowShortcutKeys ? label + shortcutOf(nID) : label, QCursor::pos());
}

// " (F7)" for the first key of the frame's table that sends nID; empty without one.
QString CMFCToolBar::shortcutOf(UINT nID) const
{
    if (const CFrameWnd* frame = GetTopLevelFrame()) {
        for (const ACCEL& accel : frame->GetAccelerators()) {
            if (accel.cmd == nID)
                return u" ("_s + AfxAcceleratorText(accel) + u')';
        }
    }
    return QString();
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
