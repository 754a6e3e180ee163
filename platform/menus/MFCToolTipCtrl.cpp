/*
 * Measures, places and paints a tooltip. Show picks the record to draw from, has layOut compute
 * the size and puts the window near the pointer. A repaint then comes back from TipWindow to draw,
 * which runs layOut again, so that size and painting follow the same arithmetic. The background,
 * border and separator steps are virtual and can be replaced one by one. Fill, text and border
 * colours left at COLORREF_UNSET fall back to Qt's tooltip palette.
 */
#include "MFCToolTipCtrl.h"
#include "StyleBits.h"
#include "ToolTipLook.h"
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace {

constexpr int kBorder = 1;
constexpr int kMargin = 4; // inside the border, around the content
constexpr int kGap = 4;    // between image and label, and on each side of the separator
// Where a tip goes below the pointer, clear of the arrow's hot spot.
constexpr QPoint kBelowPointer(2, 16);

// Red is in the low byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor colourOf(COLORREF clr) { return QColor(int(clr & 0xFF), int(clr >> 8 & 0xFF), int(clr >> 16 & 0xFF)); }

} // namespace

struct CMFCToolTipCtrl::Layout {
    QFont labelFont;
    QRect image;
    QRect label;
    QRect description; // empty without a description
    QSize size;
};

// The tip's window: drawn by its control, never active, never in the pointer's way.
class CMFCToolTipCtrl::TipWindow : public QWidget {
public:
    TipWindow(CMFCToolTipCtrl& ctrl, QWidget* parent)
        : QWidget(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
        , m_ctrl(ctrl)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_ctrl.draw(painter);
    }

private:
    CMFCToolTipCtrl& m_ctrl;
};

const CRuntimeClass CMFCToolTipCtrl::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolTipCtrl>("CMFCToolTipCtrl", &CWnd::runtimeClass);

const CRuntimeClass* CMFCToolTipCtrl::GetRuntimeClass() const { return &runtimeClass; }

CMFCToolTipCtrl::CMFCToolTipCtrl() = default;

CMFCToolTipCtrl::~CMFCToolTipCtrl() = default;

bool CMFCToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // WS_VISIBLE is taken out so that the window stays hidden until Show.
    return pParentWnd && CreateEx(0, QString(), QString(), WS_POPUP | (dwStyle & ~WS_VISIBLE), QRect(), pParentWnd, 0);
}

QWidget* CMFCToolTipCtrl::CreateWidget(const CREATESTRUCT&, QWidget* parent) { return new TipWindow(*this, parent); }

void CMFCToolTipCtrl::SetParams(const CMFCToolTipInfo* pParams) { m_params = pParams ? *pParams : CMFCToolTipInfo{}; }

void CMFCToolTipCtrl::Show(const QString& strLabel, const QPoint& ptPointer)
{
    if (!m_hWnd)
        return;
    // The style works on a copy, so GetParams still gives the caller's record.
    m_current = m_params;
    if (m_params.m_bVislManagerTheme)
        AfxGetStyleToolTipInfo(m_current, m_nTooltipType);
    m_strLabel = strLabel;
    // Set before layOut, which measures with the window's font.
    m_hWnd->setFont(QToolTip::font());
    m_hWnd->setAccessibleName(m_strLabel);
    m_hWnd->setAccessibleDescription(m_strDescription);

    const QSize size = layOut().size;
    QPoint pos = ptPointer + kBelowPointer;
    if (const QScreen* screen = QGuiApplication::screenAt(ptPointer)) {
        // On the pointer's screen: moved left at its right edge, above the pointer at its bottom.
        const QRect area = screen->availableGeometry();
        // QRect::right is the last column inside, hence the + 1. On a screen 1920 wide with the
        // pointer at x 1900, a tip 98 wide would start at 1902 and end past 1920, so it moves to
        // 1822.
        if (pos.x() + size.width() > area.right() + 1)
            pos.setX(std::max(area.left(), area.right() + 1 - size.width()));
        // With the screen ending at 1080, the pointer at y 1070 and a height of 34, the tip goes
        // to 1070 - 4 - 34 = 1032.
        if (pos.y() + size.height() > area.bottom() + 1)
            pos.setY(ptPointer.y() - kGap - size.height());
    }
    m_hWnd->setGeometry(QRect(pos, size));
    m_hWnd->show();
    m_hWnd->raise();
    m_hWnd->update();
}

void CMFCToolTipCtrl::Pop()
{
    if (m_hWnd)
        m_hWnd->hide();
}

CMFCToolTipCtrl::Layout CMFCToolTipCtrl::layOut() const
{
    Layout layout;
    const QFont font = m_hWnd ? m_hWnd->font() : QToolTip::font();
    const bool bDescription = m_current.m_bDrawDescription && !m_strDescription.isEmpty();
    layout.labelFont = font;
    // Bold only sets the label apart from a description, so a label alone stays regular.
    layout.labelFont.setBold(bDescription && m_current.m_bBoldLabel);

    const QPoint origin(kBorder + kMargin, kBorder + kMargin);
    const QFontMetrics labelMetrics(layout.labelFont);
    const QSize labelSize(labelMetrics.horizontalAdvance(m_strLabel), labelMetrics.height());
    // Without an image this is QSize(), -1 by -1: the label then sets the line height, and the
    // empty rectangle makes draw skip the picture.
    const QSize imageSize =
        m_current.m_bDrawIcon && !m_image.isNull() ? m_image.deviceIndependentSize().toSize() : QSize();
    // Image and label are centred on one line. With an image 24 by 24 and a label 60 by 16, the
    // image is at 5, 5, the label at 33, 9, and width is 88; without a description the tip is 98
    // by 34.
    const int lineHeight = std::max(labelSize.height(), imageSize.height());
    layout.image = QRect(origin + QPoint(0, (lineHeight - imageSize.height()) / 2), imageSize);
    const int labelLeft = origin.x() + (imageSize.isEmpty() ? 0 : imageSize.width() + kGap);
    layout.label = QRect(QPoint(labelLeft, origin.y() + (lineHeight - labelSize.height()) / 2), labelSize);
    int width = layout.label.right() + 1 - origin.x();
    int bottom = origin.y() + lineHeight;

    if (bDescription) {
        const QFontMetrics metrics(font);
        // A limit of 0 or less leaves the line length practically unbounded.
        const int wrapAt = m_current.m_nMaxDescrWidth > 0 ? m_current.m_nMaxDescrWidth : QWIDGETSIZE_MAX;
        const QRect text =
            metrics.boundingRect(QRect(0, 0, wrapAt, QWIDGETSIZE_MAX), Qt::TextWordWrap, m_strDescription);
        // bottom is the first row below the content so far. From 29, a separator adds 9: four free
        // rows, the line at 33, four more free rows, and the description at 38.
        bottom += m_current.m_bDrawSeparator ? 2 * kGap + 1 : kGap;
        layout.description = QRect(QPoint(origin.x(), bottom), text.size());
        bottom += text.height();
        width = std::max(width, text.width());
    }
    layout.size = QSize(origin.x() + width + kMargin + kBorder, bottom + kMargin + kBorder);
    return layout;
}

void CMFCToolTipCtrl::draw(QPainter& painter)
{
    const Layout layout = layOut();
    const QRect rect(QPoint(0, 0), m_hWnd->size());
    OnFillBackground(painter, rect);
    OnDrawBorder(painter, rect);
    if (!layout.image.isEmpty())
        painter.drawPixmap(layout.image, m_image);
    painter.setPen(textColour());
    painter.setFont(layout.labelFont);
    painter.drawText(layout.label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strLabel);
    if (layout.description.isEmpty())
        return;
    // Counts back from the description to the row that layOut left for the line.
    if (m_current.m_bDrawSeparator)
        OnDrawSeparator(painter, layout.description.top() - kGap - 1, kBorder + kMargin,
                        rect.width() - kBorder - kMargin - 1);
    painter.setPen(textColour());
    painter.setFont(m_hWnd->font());
    painter.drawText(layout.description, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strDescription);
}

void CMFCToolTipCtrl::OnFillBackground(QPainter& painter, const QRect& rect)
{
    if (m_current.m_clrFill == COLORREF_UNSET) {
        painter.fillRect(rect, QToolTip::palette().brush(QPalette::ToolTipBase));
        return;
    }
    if (m_current.m_clrFillGradient == COLORREF_UNSET) {
        painter.fillRect(rect, colourOf(m_current.m_clrFill));
        return;
    }
    const double angle = (m_current.m_nGradientAngle == -1 ? 90 : m_current.m_nGradientAngle) * std::numbers::pi / 180;
    // Screen y grows downwards; the line through the centre reaches the far corners.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    // Half the rectangle's extent along the direction. At 90 degrees and a height of 34 it is 17,
    // so the gradient starts at the bottom edge and ends at the top.
    const double reach = (std::abs(direction.x()) * rect.width() + std::abs(direction.y()) * rect.height()) / 2;
    const QPointF centre = QRectF(rect).center();
    QLinearGradient gradient(centre - direction * reach, centre + direction * reach);
    gradient.setColorAt(0, colourOf(m_current.m_clrFillGradient));
    gradient.setColorAt(1, colourOf(m_current.m_clrFill));
    painter.fillRect(rect, gradient);
}

void CMFCToolTipCtrl::OnDrawBorder(QPainter& painter, const QRect& rect)
{
    painter.setPen(borderColour());
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column and one row more than the rectangle's size, so the
    // rectangle is shrunk to keep the right and bottom edges inside the window.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void CMFCToolTipCtrl::OnDrawSeparator(QPainter& painter, int y, int left, int right)
{
    painter.setPen(borderColour());
    painter.drawLine(left, y, right, y);
}

QColor CMFCToolTipCtrl::textColour() const
{
    return m_current.m_clrText == COLORREF_UNSET ? QToolTip::palette().color(QPalette::ToolTipText)
                                                 : colourOf(m_current.m_clrText);
}

QColor CMFCToolTipCtrl::borderColour() const
{
    return m_current.m_clrBorder == COLORREF_UNSET ? QToolTip::palette().color(QPalette::ToolTipText)
                                                   : colourOf(m_current.m_clrBorder);
}
