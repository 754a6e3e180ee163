// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down; templates place and size everything in them.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    // The font's average character width (of the letters A to Z and a to z, rounded) and its height.
    QSize baseUnits() const { return m_base; }
    QRect toPixels(const QRect& rect) const;
    int toPixelsX(int x) const;
    int toPixelsY(int y) const;

private:
    QSize m_base;
};
