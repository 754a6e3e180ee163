// Where the bar sits in its frame: the edge and the row.
#include "BarStyles.h"
#include "MFCToolBar.h"
#include <QMainWindow>
#include <QToolBar>
#include <algorithm>

Qt::ToolBarArea CMFCToolBar::areaFor(DWORD style)
{
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

QMainWindow* CMFCToolBar::mainWindow() const
{
    return qobject_cast<QMainWindow*>(m_hWnd ? m_hWnd->parentWidget() : nullptr);
}

// The frame's layout record normally puts the bar back; without one it goes to its stored edge.
void CMFCToolBar::SetDockState()
{
    if (m_dwRecentAlignment && m_dwRecentAlignment != GetCurrentAlignment())
        DockAtEdge(m_dwRecentAlignment, false);
    CBasePane::SetDockState();
}

void CMFCToolBar::DockAtEdge(DWORD dwAlignment, bool bNewRow)
{
    QMainWindow* window = mainWindow();
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    // An edge that an earlier version let the user dock at is no dock site now.
    if (!window || !bar->isAreaAllowed(areaFor(dwAlignment)))
        return;
    if (bNewRow)
        window->addToolBarBreak(areaFor(dwAlignment));
    window->addToolBar(areaFor(dwAlignment), bar);
}

DWORD CMFCToolBar::GetCurrentAlignment() const
{
    const QMainWindow* window = mainWindow();
    if (!window)
        return CBasePane::GetCurrentAlignment();
    switch (window->toolBarArea(static_cast<QToolBar*>(m_hWnd.data()))) {
    case Qt::LeftToolBarArea:
        return CBRS_ALIGN_LEFT;
    case Qt::RightToolBarArea:
        return CBRS_ALIGN_RIGHT;
    case Qt::BottomToolBarArea:
        return CBRS_ALIGN_BOTTOM;
    default:
        return CBRS_ALIGN_TOP;
    }
}

// Rows at an edge are told apart by their distance from the window's centre.
int CMFCToolBar::GetRowIndex() const
{
    const QMainWindow* window = mainWindow();
    if (!window)
        return 0;
    const DWORD alignment = GetCurrentAlignment();
    const bool bVertical = alignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    const auto across = [bVertical](const QWidget* bar) { return bVertical ? bar->x() : bar->y(); };
    const bool bFromFar = alignment & (CBRS_ALIGN_RIGHT | CBRS_ALIGN_BOTTOM);
    QList<int> rows;
    for (const CMFCToolBar* other : m_allToolbars) {
        if (other->m_hWnd && other->m_hWnd->parentWidget() == window && other->GetCurrentAlignment() == alignment
            && !rows.contains(across(other->m_hWnd)))
            rows.append(across(other->m_hWnd));
    }
    std::sort(rows.begin(), rows.end());
    const int row = int(rows.indexOf(across(m_hWnd)));
    return bFromFar ? int(rows.size()) - 1 - row : row;
}
