// The bar's buttons: their images from the bar's resource, their size and their labels.
#include "CommandIds.h"
#include "CommandMessage.h"
#include "MFCToolBar.h"
#include "Bitmap.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "ToolBarResource.h"
#include "ToolBarSeparators.h"
#include "ToolBarWindow.h"
#include "WorkspaceRecord.h"
#include <QAction>
#include <QGuiApplication>
#include <QScreen>

// A locked bar would refuse customisation; the frame loads its bar unlocked.
bool CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, bool, UINT, UINT, UINT)
{
    auto* bar = qobject_cast<ToolBarWindow*>(m_hWnd.data());
    const std::optional<CToolBarData> data = AfxLoadToolBarData(uiResID);
    const QImage images = AfxLoadBitmap(uiResID);
    if (!bar || !data || images.isNull())
        return false;
    const QSize buttonSize(data->wWidth, data->wHeight);
    m_imageSize = buttonSize;
    m_resourceItems.assign(data->items.begin(), data->items.end());
    m_images.clear();
    int image = 0;
    for (const UINT nID : m_resourceItems) {
        // Every pixel is drawn as it is: the images have no transparent colour.
        if (nID != ID_SEPARATOR)
            m_images[nID] = QPixmap::fromImage(images.copy(QRect(QPoint(image++ * data->wWidth, 0), buttonSize)));
    }
    if (!m_images.empty())
        bar->setSampleButton(m_images.begin()->second, AfxLoadCommandName(m_images.begin()->first));
    RestoreOriginalState();
    return true;
}

// A button's picture at the bar's icon size for each screen's pixel ratio, smoothly scaled:
// on a dense screen it fills its place sharp, not blown up pixel by pixel.
static QIcon buttonIcon(const QPixmap& image, const QSize& iconSize)
{
    QList<qreal> ratios{1.0};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!ratios.contains(screen->devicePixelRatio()))
            ratios << screen->devicePixelRatio();
    }
    QIcon icon;
    for (const qreal ratio : ratios) {
        QPixmap scaled = image.scaled((QSizeF(iconSize) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        icon.addPixmap(scaled);
    }
    return icon;
}

std::vector<CButtonRecord> CMFCToolBar::GetButtons() const
{
    std::vector<CButtonRecord> buttons;
    for (const Button& button : m_buttons)
        buttons.push_back({button.nID, button.flags});
    return buttons;
}

void CMFCToolBar::SetButtons(const std::vector<CButtonRecord>& buttons)
{
    auto* bar = qobject_cast<QToolBar*>(m_hWnd.data());
    if (!bar)
        return;
    bar->clear();
    m_buttons.clear();
    const QSize iconSize = m_bLargeIcons ? m_imageSize * 2 : m_imageSize;
    bar->setIconSize(iconSize);
    for (const CButtonRecord& record : WithoutStraySeparators(buttons)) {
        if (record.nID == ID_SEPARATOR) {
            m_buttons.push_back({ID_SEPARATOR, 0, bar->addSeparator()});
            continue;
        }
        const auto image = m_images.find(record.nID);
        const UINT nID = record.nID;
        QAction* action = bar->addAction(image == m_images.end() ? QIcon() : buttonIcon(image->second, iconSize),
                                         AfxLoadCommandName(nID));
        QObject::connect(action, &QAction::triggered, bar, [this, nID] {
            AddCommandUsage(nID);
            if (CFrameWnd* frame = GetParentFrame())
                frame->SendMessage(WM_COMMAND, nID);
        });
        m_buttons.push_back({nID, record.flags, action});
    }
}

QPixmap CMFCToolBar::GetCommandImage(UINT nID) const
{
    const auto image = m_images.find(nID);
    return image == m_images.end() ? QPixmap() : image->second;
}

void CMFCToolBar::SetLargeIcons(bool bValue)
{
    // Loading the options at every start sets the value read before the bars were made.
    if (bValue == m_bLargeIcons)
        return;
    m_bLargeIcons = bValue;
    for (CMFCToolBar* pToolBar : m_allToolbars)
        pToolBar->SetButtons(pToolBar->GetButtons());
}

void CMFCToolBar::EnableTextLabels(bool bEnable)
{
    m_bTextLabels = bEnable;
    if (auto* bar = qobject_cast<QToolBar*>(m_hWnd.data()))
        bar->setToolButtonStyle(bEnable ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void CMFCToolBar::RestoreOriginalState()
{
    std::vector<CButtonRecord> buttons;
    for (const UINT nID : m_resourceItems)
        buttons.push_back({nID});
    SetButtons(buttons);
}
