// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down; templates place and size everything in them.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    QRect toPixels(const QRect& rect) const;

private:
    int toPixelsX(int x) const;
    int toPixelsY(int y) const;

    // The font's average character width (of the letters A to Z and a to z, rounded) and its height.
    QSize m_base;
};
