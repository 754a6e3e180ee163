#include "MFCToolBar.h"
#include "Bitmap.h"
#include "ActionCmdUI.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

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

const CRuntimeClass CMFCToolBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolBar>("CMFCToolBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCToolBar::GetRuntimeClass() const { return &runtimeClass; }

// The control style (flat buttons) is the only look a Qt toolbar has.
bool CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, QMargins rcBorders, UINT nID)
{
    if (!pParentWnd || !CWnd::CreateEx(0, QString(), QString(), dwStyle, QRect(), pParentWnd, nID))
        return false;
    auto* bar = static_cast<QToolBar*>(m_hWnd.data());
    bar->setContentsMargins(rcBorders);
    if (auto* window = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd()))
        window->addToolBar(areaFor(dwStyle), bar);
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
