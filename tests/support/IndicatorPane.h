// What an indicator pane of the status bar draws inside its frame, as the screen shows it.
#pragma once
#include "MFCStatusBar.h"
#include <QImage>
#include <QWidget>

namespace IndicatorPane {

// The pane's inside, its sunken frame left out.
inline QImage inside(const CMFCStatusBar& bar, int nIndex)
{
    QRect pane;
    bar.GetItemRect(nIndex, &pane);
    return bar.GetSafeHwnd()->grab(pane.adjusted(3, 3, -3, -3)).toImage();
}

// Whether anything is drawn on the pane's background: the backgrounds of every style change,
// if at all, from top to bottom only, so a row of more than one colour holds text.
inline bool showsText(const QImage& inside)
{
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 1; x < inside.width(); ++x) {
            if (inside.pixel(x, y) != inside.pixel(0, y))
                return true;
        }
    }
    return false;
}

} // namespace IndicatorPane
