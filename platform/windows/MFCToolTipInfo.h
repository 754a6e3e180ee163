// How tooltips look: the record that the tooltip manager hands to its tooltip controls.
#pragma once
#include "AfxTypes.h"

using COLORREF = DWORD;
constexpr COLORREF COLORREF_UNSET = static_cast<COLORREF>(-1);

struct CMFCToolTipInfo {
    bool m_bBalloonTooltip = false;
    bool m_bDrawIcon = true;
    bool m_bDrawDescription = true;
    bool m_bBoldLabel = true;
    bool m_bDrawSeparator = true;
    bool m_bVislManagerTheme = false;
    int m_nMaxDescrWidth = 200;
    int m_nGradientAngle = -1;
    COLORREF m_clrFill = COLORREF_UNSET;
    COLORREF m_clrFillGradient = COLORREF_UNSET;
    COLORREF m_clrText = COLORREF_UNSET;
    COLORREF m_clrBorder = COLORREF_UNSET;
};
