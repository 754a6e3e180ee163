/*
 * Paints toolbars, tool buttons, menus and the status bar in the colours of a VisualLook, and
 * leaves the rest to the Fusion style beneath. drawPrimitive and drawControl pick out the elements
 * they know: a return means the element is finished, a break passes it on to QProxyStyle. In most
 * branches raised3D decides between bevelled edges and flat fills with thin lines. The colours of
 * what Fusion draws come from the palette, which lookPalette builds but does not install.
 */
#include "LookStyle.h"
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {
// QColor::fromRgb ignores the alpha byte, so the look's colours are drawn opaque.
QColor rgb(QRgb value) { return QColor::fromRgb(value); }
} // namespace

// QProxyStyle takes ownership of the Fusion style created here.
CLookStyle::CLookStyle(const VisualLook& look)
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
    , m_look(look)
{
}

QPalette CLookStyle::lookPalette() const
{
    const QColor window = rgb(m_look.window);
    // Derives the roles not set below from the window colour.
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::WindowText, rgb(m_look.text));
    palette.setColor(QPalette::ButtonText, rgb(m_look.text));
    palette.setColor(QPalette::Base, rgb(m_look.menuFace));
    palette.setColor(QPalette::Text, rgb(m_look.menuText));
    palette.setColor(QPalette::Highlight, rgb(m_look.menuHot));
    palette.setColor(QPalette::HighlightedText, rgb(m_look.menuHotText));
    palette.setColor(QPalette::ToolTipBase, rgb(m_look.tipFill));
    palette.setColor(QPalette::ToolTipText, rgb(m_look.tipText));
    // Must come after the calls above: setColor without a group writes all groups and would
    // overwrite the disabled colours.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, rgb(m_look.disabledText));
    return palette;
}

void CLookStyle::fillVertical(QPainter* painter, const QRect& rect, QRgb from, QRgb to) const
{
    // Equal ends need no gradient; looks with plain bars take this way.
    if (from == to) {
        painter->fillRect(rect, rgb(from));
        return;
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, rgb(from));
    gradient.setColorAt(1, rgb(to));
    painter->fillRect(rect, gradient);
}

// The classic three-dimensional edge: light above and left, shadow below and right.
void CLookStyle::drawBevel(QPainter* painter, const QRect& rect, bool raised) const
{
    // Both edge colours come from the window colour, not from fields of their own: a grey of 192
    // gives a light edge of 255 and a shadow of 128.
    const QColor face = rgb(m_look.window);
    const QColor light = face.lighter(150), shadow = face.darker(150);
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter->setPen(raised ? light : shadow);
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, these lines also take the bottom left and top right corners, where they meet
    // the first pair.
    painter->setPen(raised ? shadow : light);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
}

void CLookStyle::drawHighlight(QPainter* painter, const QRect& rect, QRgb from, QRgb to, QRgb border) const
{
    // The brush, pen and render hint set here would otherwise stay in force for whatever the
    // caller paints next.
    painter->save();
    // Square corners need no smoothing and stay crisp without it.
    painter->setRenderHint(QPainter::Antialiasing, m_look.radius > 0);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, rgb(from));
    gradient.setColorAt(1, rgb(to));
    painter->setBrush(gradient);
    painter->setPen(rgb(border));
    // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the border inside
    // the rectangle: for a width of 20 the path runs from 0.5 to 19.5 and covers the pixels 0 and
    // 19.
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), m_look.radius, m_look.radius);
    painter->restore();
}

// The handle lies across the bar, so for a horizontal bar the pattern runs down its height, and
// for a vertical one along its width.
void CLookStyle::drawGripper(QPainter* painter, const QRect& rect, bool horizontalBar) const
{
    const QColor dark = rgb(m_look.gripperDark), light = rgb(m_look.gripperLight);
    const QPoint centre = rect.center();
    if (m_look.gripper == VisualLook::RaisedBars) {
        // Two raised ridges along the bar's short side.
        for (const int offset : {-2, 2}) {
            // Each ridge is 3 pixels thick. Around a centre at 10 they cover 7 to 9 and 11 to 13,
            // with one free pixel between, and stop 3 pixels short of the handle's ends.
            const QRect ridge = horizontalBar ? QRect(centre.x() + offset - 1, rect.top() + 3, 3, rect.height() - 6)
                                              : QRect(rect.left() + 3, centre.y() + offset - 1, rect.width() - 6, 3);
            drawBevel(painter, ridge, true);
        }
        return;
    }
    // A column of small dots, each with a light dot below and right of it.
    const int length = horizontalBar ? rect.height() : rect.width();
    // A length of 24 gives dots at 4, 8, 12 and 16; 20 is left out because the dot would reach the
    // margin at the end.
    for (int along = 4; along + 2 < length - 2; along += 4) {
        const QPoint dot = horizontalBar ? QPoint(centre.x() - 1, rect.top() + along)
                                         : QPoint(rect.left() + along, centre.y() - 1);
        // The light square goes first: the dark one then covers the pixel they share and leaves
        // light only at the right and below.
        painter->fillRect(QRect(dot + QPoint(1, 1), QSize(2, 2)), light);
        painter->fillRect(QRect(dot, QSize(2, 2)), dark);
    }
}

void CLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonTool: {
        // A checked button looks the same as one held down. Pressed is tested before hot below, so
        // it keeps that look under the mouse.
        const bool pressed = bool(option->state & (State_Sunken | State_On));
        const bool hot = bool(option->state & State_Enabled) && bool(option->state & (State_MouseOver | State_Raised));
        if (m_look.raised3D) {
            // A button neither pressed nor hot gets no panel, and the bar's background shows
            // through.
            if (pressed || hot)
                drawBevel(painter, option->rect, !pressed);
        } else if (pressed) {
            drawHighlight(painter, option->rect, m_look.pressedFrom, m_look.pressedTo, m_look.pressedBorder);
        } else if (hot) {
            drawHighlight(painter, option->rect, m_look.hotFrom, m_look.hotTo, m_look.hotBorder);
        }
        return;
    }
    case PE_IndicatorToolBarHandle:
        drawGripper(painter, option->rect, bool(option->state & State_Horizontal));
        return;
    case PE_PanelStatusBar:
        fillVertical(painter, option->rect, m_look.statusFrom, m_look.statusTo);
        // The flat looks set the status bar off with a line along its top; the classic one has
        // only the bevels of its panes.
        if (!m_look.raised3D) {
            painter->setPen(rgb(m_look.barEdge));
            painter->drawLine(option->rect.topLeft(), option->rect.topRight());
        }
        return;
    case PE_Frame:
        // The status bar's panes: sunken in the classic look, a thin line otherwise.
        if (widget && qobject_cast<const QLabel*>(widget) && qobject_cast<const QStatusBar*>(widget->parentWidget())) {
            if (m_look.raised3D) {
                drawBevel(painter, option->rect, false);
            } else {
                painter->setPen(rgb(m_look.barEdge));
                // drawRect with a one-pixel pen covers one pixel more than the rectangle's width
                // and height, hence the reduction.
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            }
            return;
        }
        break;
    // Draws nothing, so that a pane has just the edge painted under PE_Frame and not a second one
    // from Fusion.
    case PE_FrameStatusBarItem:
        return;
    case PE_PanelMenu:
        painter->fillRect(option->rect, rgb(m_look.menuFace));
        // A look whose strip has the colour of the face shows no strip; otherwise it covers the
        // left 24 pixels, over the face just filled.
        if (m_look.menuStrip != m_look.menuFace)
            painter->fillRect(QRect(option->rect.topLeft(), QSize(24, option->rect.height())), rgb(m_look.menuStrip));
        return;
    case PE_FrameMenu:
        if (m_look.raised3D) {
            drawBevel(painter, option->rect, true);
        } else {
            painter->setPen(rgb(m_look.menuBorder));
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case CE_ToolBar:
        fillVertical(painter, option->rect, m_look.barFrom, m_look.barTo);
        if (m_look.raised3D) {
            drawBevel(painter, option->rect, true);
        } else {
            painter->setPen(rgb(m_look.barEdge));
            painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        }
        return;
    case CE_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // A disabled item is highlighted too, so that its prompt can show.
        if (!item || !(item->state & State_Selected) || item->menuItemType == QStyleOptionMenuItem::Separator)
            break;
        // The highlight is painted first and the item's contents are drawn over it below.
        if (m_look.raised3D)
            painter->fillRect(item->rect, rgb(m_look.menuHot));
        else
            drawHighlight(painter, item->rect.adjusted(1, 0, -1, 0), m_look.menuHot, m_look.menuHot, m_look.menuHotBorder);
        // The option is const, so a copy loses State_Selected; with it, Fusion would paint its own
        // highlight over this one.
        QStyleOptionMenuItem plain(*item);
        plain.state &= ~State_Selected;
        // A disabled item keeps its palette, so its text stays grey on the highlight.
        if (plain.state & State_Enabled) {
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                plain.palette.setColor(role, rgb(m_look.menuHotText));
        }
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int CLookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    // Lets a disabled item become the selected one; otherwise drawControl would not get
    // State_Selected for it.
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return true;
    // Only the classic look engraves disabled text; the flat looks simply grey it.
    if (hint == SH_EtchDisabledText)
        return m_look.raised3D;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
