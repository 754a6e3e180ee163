/*
 * Finds a frame's panes among its child windows, saves and restores their arrangement, and builds
 * the pane menu. No pane list is kept: GetPanes walks the frame's children on every call, so
 * Create must have named the frame and its window must exist, or the list is empty. LoadState
 * keeps the toolbar layout in m_storedBars and has the other panes load their own keys;
 * SetDockState then docks the toolbars and passes the call on to every pane.
 */
#include "DockingManager.h"
#include "BasePane.h"
#include "FrameWnd.h"
#include "MFCPopupMenu.h"
#include "MFCToolBar.h"
#include "SettingsStore.h"
#include "StoredValues.h"
#include "WorkspaceRecord.h"
#include <QMainWindow>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The mode is shared by all frames: DT_SMART (0x80) is kept as 0x81, while DT_STANDARD (2) stays
// 2.
void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme)
{
    // Smart docking also docks at once while dragging.
    m_dockModeGlobal = (dockMode & DT_SMART) ? (dockMode | DT_IMMEDIATE) : dockMode;
    m_smartDockingTheme = theme;
}

bool CDockingManager::DockPane(CBasePane*, UINT, const QRect*) { return false; }

bool CDockingManager::EnableAutoHidePanes(DWORD dwStyle)
{
    // Styles add up over calls; none is ever taken away.
    m_dwEnabledAutoHideStyle |= dwStyle;
    return true;
}

void CDockingManager::EnablePaneContextMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeText,
                                            bool bToolbarsOnly)
{
    m_bPaneContextMenu = bEnable;
    m_uiCustomizeCmd = uiCustomizeCmd;
    m_strCustomizeText = strCustomizeText;
    m_bPaneMenuToolbarsOnly = bToolbarsOnly;
}

std::vector<CBasePane*> CDockingManager::GetPanes() const
{
    std::vector<CBasePane*> panes;
    const QWidget* frame = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!frame)
        return panes;
    // Direct children only, so a pane nested inside another window is not found; widgets that
    // belong to no permanent CWnd are passed over.
    for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(child);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS<CBasePane>()))
            panes.push_back(static_cast<CBasePane*>(pWnd));
    }
    return panes;
}

std::vector<CMFCToolBar*> CDockingManager::GetToolBars() const
{
    std::vector<CMFCToolBar*> bars;
    for (CBasePane* pane : GetPanes()) {
        if (pane->IsKindOf(RUNTIME_CLASS<CMFCToolBar>()))
            bars.push_back(static_cast<CMFCToolBar*>(pane));
    }
    return bars;
}

bool CDockingManager::SaveState(const QString& strProfileName, UINT uiID)
{
    if (!m_pParentWnd || !m_pParentWnd->GetSafeHwnd())
        return false;
    std::vector<CDockedBarRecord> layout;
    for (const CMFCToolBar* bar : GetToolBars())
        layout.push_back({UINT(bar->GetDlgCtrlID()), bar->GetCurrentAlignment(), DWORD(bar->GetRowIndex())});
    CSettingsStore store(false, false);
    if (!store.CreateKey(Stored::DockingLayout.place.keyUnder(strProfileName, QString::number(uiID)))
        || !store.Write(Stored::DockingLayout, layout))
        return false;
    store.Close();
    for (CBasePane* pane : GetPanes()) {
        if (!pane->IsKindOf(RUNTIME_CLASS<CMFCToolBar>()))
            pane->SaveState(strProfileName);
    }
    return true;
}

bool CDockingManager::LoadState(const QString& strProfileName, UINT uiID)
{
    // Cleared first so that a failed open leaves no layout from an earlier load.
    m_storedBars.clear();
    CSettingsStore store(false, true);
    if (store.Open(Stored::DockingLayout.place.keyUnder(strProfileName, QString::number(uiID))))
        m_storedBars = store.Read(Stored::DockingLayout).value_or(std::vector<CDockedBarRecord>());
    for (CBasePane* pane : GetPanes()) {
        if (!pane->IsKindOf(RUNTIME_CLASS<CMFCToolBar>()))
            pane->LoadState(strProfileName);
    }
    // False means no toolbar record was read; the other panes may still have loaded their state.
    return !m_storedBars.empty();
}

void CDockingManager::SetDockState()
{
    // The stored layout puts the frame's toolbars back edge by edge, row by row from the border,
    // in their order along each row; a bar it does not name stays where its own keys put it.
    std::vector<CDockedBarRecord> order = m_storedBars;
    // Stable, because records of the same edge and row compare equal and must keep their stored
    // order.
    std::stable_sort(order.begin(), order.end(), [](const CDockedBarRecord& a, const CDockedBarRecord& b) {
        return std::pair(a.dwAlignment, a.nRow) < std::pair(b.dwAlignment, b.nRow);
    });
    const std::vector<CMFCToolBar*> bars = GetToolBars();
    const CDockedBarRecord* previous = nullptr;
    for (const CDockedBarRecord& placed : order) {
        const auto bar = std::find_if(bars.begin(), bars.end(),
                                      [&placed](const CMFCToolBar* b) { return UINT(b->GetDlgCtrlID()) == placed.nID; });
        if (bar == bars.end())
            continue;
        // The flag is true where a new row begins on the same edge: rows 0, 0, 1 give false,
        // false, true, and the first bar of the next edge gives false. Records without a matching
        // bar never become previous, so they start no row of their own.
        const bool bSameEdge = previous && previous->dwAlignment == placed.dwAlignment;
        (*bar)->DockAtEdge(placed.dwAlignment, bSameEdge && previous->nRow != placed.nRow);
        previous = &placed;
    }
    for (CBasePane* pane : GetPanes())
        pane->SetDockState();
}

// A bar's entry sends the bar's own identifier, which the frame takes as the command that shows
// or hides it. Only panes with a title are offered, which leaves out the status bar.
bool CDockingManager::OnPaneContextMenu(const QPoint& point)
{
    if (!m_bPaneContextMenu || !m_pParentWnd)
        return false;
    std::vector<CMenuTemplateItem> items;
    for (CBasePane* pane : GetPanes()) {
        const bool bOffered = !m_bPaneMenuToolbarsOnly || pane->IsKindOf(RUNTIME_CLASS<CMFCToolBar>());
        if (bOffered && !pane->GetWindowText().isEmpty())
            items.push_back({0, pane->GetDlgCtrlID(), pane->GetWindowText(), {}});
    }
    if (m_uiCustomizeCmd != 0) {
        // The divider goes in only after panes, so the menu never starts with one.
        if (!items.empty())
            items.emplace_back();
        items.push_back({0, m_uiCustomizeCmd, m_strCustomizeText, {}});
    }
    // With no titled pane to offer and no customise command there is nothing to show.
    if (items.empty())
        return false;
    auto* menu = new CMFCPopupMenu(items, m_pParentWnd);
    menu->popupAt(point, false);
    return true;
}
