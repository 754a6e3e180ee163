#include "MFCStatusBar.h"
#include "CmdUI.h"
#include "CommandIds.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "StyleBits.h"
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// Carries an update request onto one indicator pane.
class CMFCStatusBar::PaneCmdUI : public CCmdUI {
public:
    PaneCmdUI(CMFCStatusBar& bar, int nIndex)
        : m_bar(bar)
        , m_nIndex(nIndex)
    {
    }
    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        m_bar.enablePane(m_nIndex, bOn);
    }

private:
    CMFCStatusBar& m_bar;
    int m_nIndex;
};

const CRuntimeClass CMFCStatusBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCStatusBar>("CMFCStatusBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCStatusBar::GetRuntimeClass() const { return &runtimeClass; }

bool CMFCStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !CWnd::CreateEx(0, QString(), QString(), dwStyle, QRect(), pParentWnd, nID))
        return false;
    auto* bar = static_cast<QStatusBar*>(m_hWnd.data());
    // Only a frame with a sizing border gives its status bar a size grip.
    bar->setSizeGripEnabled(pParentWnd->GetStyle() & WS_THICKFRAME);
    if (auto* window = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd()))
        window->setStatusBar(bar);
    return true;
}

QWidget* CMFCStatusBar::CreateWidget(const CREATESTRUCT&, QWidget* parent) { return new QStatusBar(parent); }

bool CMFCStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = qobject_cast<QStatusBar*>(m_hWnd.data());
    if (!bar)
        return false;
    for (Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    bool ok = true;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT nID = lpIDArray[i];
        auto* label = new QLabel(bar);
        // Panes show page status text and file names as they are, never as markup.
        label->setTextFormat(Qt::PlainText);
        QString text;
        if (nID != ID_SEPARATOR && !AfxLoadString(nID, text))
            ok = false;
        if (i == 0 && nID == ID_SEPARATOR) {
            // The message pane takes the width the bar leaves it and cuts a longer text (a
            // link's address can be of any length): a text never widens the frame.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(label, 1);
        } else {
            // An indicator keeps the width of its text, shown or not.
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
            label->setFrameShape(QFrame::StyledPanel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({nID, label, text, true});
        label->setText(text);
    }
    return ok;
}

UINT CMFCStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nID : 0;
}

bool CMFCStatusBar::SetPaneText(int nIndex, const QString& lpszNewText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return false;
    Pane& pane = m_panes[nIndex];
    pane.text = lpszNewText;
    if (pane.enabled)
        pane.label->setText(lpszNewText);
    return true;
}

QString CMFCStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].text : QString();
}

void CMFCStatusBar::GetItemRect(int nIndex, QRect* lpRect) const
{
    *lpRect = nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].label->geometry() : QRect();
}

bool CMFCStatusBar::IsPaneEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() && m_panes[nIndex].enabled;
}

void CMFCStatusBar::enablePane(int nIndex, bool bOn)
{
    Pane& pane = m_panes[nIndex];
    if (pane.enabled == bOn)
        return;
    pane.enabled = bOn;
    // A disabled indicator shows its frame and no text; its width stays that of the text.
    pane.label->setText(bOn ? pane.text : QString());
}

void CMFCStatusBar::SetWindowText(const QString& strText) { SetPaneText(0, strText); }

void CMFCStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, bool)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].nID == ID_SEPARATOR)
            continue;
        PaneCmdUI state(*this, i);
        state.m_nID = m_panes[i].nID;
        state.DoUpdate(pTarget, false);
    }
}
