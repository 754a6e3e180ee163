// The Qt style of one visual look: Fusion, with the bars, buttons, status panes and menus
// drawn from the look's colour table.
#pragma once
#include "VisualLook.h"
#include <QPalette>
#include <QProxyStyle>

class CLookStyle : public QProxyStyle {
public:
    explicit CLookStyle(const VisualLook& look);

    const VisualLook& look() const { return m_look; }
    // The application palette that goes with the look.
    QPalette lookPalette() const;
    // Whenever Qt goes back to the style's own palette (a style or theme change), it is the look's.
    QPalette standardPalette() const override { return lookPalette(); }
    void polish(QPalette& palette) override { palette = lookPalette(); }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    void fillVertical(QPainter* painter, const QRect& rect, QRgb from, QRgb to) const;
    void drawBevel(QPainter* painter, const QRect& rect, bool raised) const;
    void drawHighlight(QPainter* painter, const QRect& rect, QRgb from, QRgb to, QRgb border) const;
    void drawGripper(QPainter* painter, const QRect& rect, bool horizontalBar) const;

    VisualLook m_look;
};
