#include "FrameWndEx.h"
#include "AfxWin.h"
#include "BasePane.h"
#include "CmdUI.h"
#include "WinAppEx.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// How far apart two ranges [a1, a2] and [b1, b2] are; 0 when they overlap.
qint64 gap(qint64 a1, qint64 a2, qint64 b1, qint64 b2) { return std::max<qint64>({0, b1 - a2, a1 - b2}); }

// The available area of the screen nearest to a stored rectangle that lies on no screen (one
// since removed, or an edited value); empty when the rectangle is on a screen already.
std::optional<QRect> nearestAreaIfOffScreen(const QRect& rect)
{
    std::optional<QRect> nearest;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.intersects(rect))
            return std::nullopt;
        const qint64 dx = gap(rect.left(), rect.right(), area.left(), area.right());
        const qint64 dy = gap(rect.top(), rect.bottom(), area.top(), area.bottom());
        if (!area.isEmpty() && dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = area;
        }
    }
    return nearest;
}

// The rectangle moved into area and, when it is larger, shrunk to it.
QRect fittedInto(const QRect& rect, const QRect& area)
{
    QRect placed(rect.topLeft(), rect.size().boundedTo(area.size()));
    placed.moveTo(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1),
                  std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}

// Fits the whole frame of a window brought onto a screen, caption included, into the screen's
// available area. The stored rectangle is the client's, so a window manager that places the
// window just where it asks would leave the caption above the area; the frame's margins are
// known only once the window manager has framed the window, which it has by the first exposure.
class FrameFitter : public QObject {
public:
    FrameFitter(QWidget* window, const QRect& area)
        : QObject(window), m_window(window), m_area(area)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* handle = m_window->windowHandle();
        if (watched == m_window && event->type() == QEvent::Show && handle) {
            handle->installEventFilter(this);
        } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            if (m_window->windowState() == Qt::WindowNoState) {
                const QMargins margins = handle->frameMargins();
                const QRect frame = m_window->geometry().marginsAdded(margins);
                if (const QRect fitted = fittedInto(frame, m_area); fitted != frame)
                    m_window->setGeometry(fitted.marginsRemoved(margins));
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    QRect m_area;
};

} // namespace

const CRuntimeClass CFrameWndEx::runtimeClass =
    CRuntimeClass::dynamic<CFrameWndEx>("CFrameWndEx", &CFrameWnd::runtimeClass);

const CRuntimeClass* CFrameWndEx::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP* CFrameWndEx::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY entries[] = {
        ON_COMMAND_RANGE<&CFrameWndEx::OnPaneCheck>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
        ON_UPDATE_COMMAND_UI_RANGE<&CFrameWndEx::OnUpdatePaneMenu>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
    };
    static constexpr AFX_MSGMAP map{&CFrameWnd::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CFrameWndEx::GetMessageMap() const { return GetThisMessageMap(); }

CFrameWndEx::CFrameWndEx() = default;

CFrameWndEx::~CFrameWndEx() = default;

bool CFrameWndEx::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // The stored placement is applied once the window exists, with the rest of the workspace
    // (LoadState), and before it is first shown.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return true;
}

bool CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return false;
    if (CWinAppEx* pApp = AfxGetAppEx())
        pApp->LoadState(this);
    return true;
}

void CFrameWndEx::RestoreWindowPlacement(const QRect& rectNormal, int nShowCmd)
{
    if (m_hWnd) {
        // A rectangle on no screen is brought onto the nearest one, so that the window never
        // opens where the user cannot reach it.
        const std::optional<QRect> area = nearestAreaIfOffScreen(rectNormal);
        m_hWnd->setGeometry(area ? fittedInto(rectNormal, *area) : rectNormal);
        if (area)
            new FrameFitter(m_hWnd, *area);
    }
    m_nShowCmd = nShowCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW;
}

void CFrameWndEx::DockPane(CBasePane* pBar, UINT nDockBarID, const QRect* lpRect)
{
    m_dockManager.DockPane(pBar, nDockBarID, lpRect);
}

bool CFrameWndEx::EnableAutoHidePanes(DWORD dwDockStyle) { return m_dockManager.EnableAutoHidePanes(dwDockStyle); }

// The view-menu settings have nothing to act on: the frame shows no menu.
void CFrameWndEx::EnablePaneMenu(bool bEnable, UINT uiCustomizeCmd, const QString& strCustomizeLabel,
                                 UINT /*uiViewToolbarsMenuEntryID*/, bool bContextMenuShowsToolbarsOnly,
                                 bool /*bViewMenuShowsToolbarsOnly*/)
{
    m_dockManager.EnablePaneContextMenu(bEnable, uiCustomizeCmd, strCustomizeLabel, bContextMenuShowsToolbarsOnly);
}

CBasePane* CFrameWndEx::GetPane(UINT nID) const
{
    CWnd* pWnd = GetDescendantWindow(nID);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS<CBasePane>()) ? static_cast<CBasePane*>(pWnd) : nullptr;
}

void CFrameWndEx::ShowPane(CBasePane* pBar, bool bShow) { pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

void CFrameWndEx::OnPaneCheck(UINT nID)
{
    if (CBasePane* pBar = GetPane(nID))
        ShowPane(pBar, !pBar->IsVisible());
}

void CFrameWndEx::OnUpdatePaneMenu(CCmdUI* pCmdUI)
{
    CBasePane* pBar = GetPane(pCmdUI->m_nID);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar && pBar->IsVisible());
}

void CFrameWndEx::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (CWinAppEx* pAppEx = AfxGetAppEx(); pAppEx && pApp->m_pMainWnd == this)
        pAppEx->SaveState(this);
    CFrameWnd::OnClose();
}
