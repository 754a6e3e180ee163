/*
 * Converts template rectangles to pixels by a base size measured once from the font, rounding
 * position, width and height each on its own.
 */
#include "DialogUnits.h"

#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace {

// a * b / c, rounded half away from zero
int mulDiv(int a, int b, int c)
{
    const qint64 product = qint64(a) * b;
    return int((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s);
    // Adding one before halving rounds the average up: 338 pixels for the 52 letters give 338 / 26
    // = 13, then 14 / 2 = 7.
    m_base = QSize((letters / 26 + 1) / 2, metrics.height());
}

int CDialogUnits::toPixelsX(int x) const { return mulDiv(x, m_base.width(), 4); }

int CDialogUnits::toPixelsY(int y) const { return mulDiv(y, m_base.height(), 8); }

QRect CDialogUnits::toPixels(const QRect& rect) const
{
    return QRect(toPixelsX(rect.x()), toPixelsY(rect.y()), toPixelsX(rect.width()), toPixelsY(rect.height()));
}
