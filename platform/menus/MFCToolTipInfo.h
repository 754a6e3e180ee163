// How tooltips look: the record that the tooltip manager hands to its tooltip controls,
// thirteen 32-bit fields in the framework's order.
#pragma once
#include "AfxTypes.h"

using COLORREF = DWORD;
constexpr COLORREF COLORREF_UNSET = static_cast<COLORREF>(-1);

struct CMFCToolTipInfo {
    BOOL m_bBalloonTooltip = false;
    BOOL m_bDrawIcon = true;
    BOOL m_bDrawDescription = true;
    BOOL m_bStyleFlag = false; // set by visual styles that supply their own parameters; never read
    BOOL m_bBoldLabel = true;
    BOOL m_bDrawSeparator = true;
    BOOL m_bVislManagerTheme = false;
    int m_nMaxDescrWidth = 200;
    int m_nGradientAngle = -1; // -1: 90 degrees
    COLORREF m_clrFill = COLORREF_UNSET;
    COLORREF m_clrFillGradient = COLORREF_UNSET;
    COLORREF m_clrText = COLORREF_UNSET;
    COLORREF m_clrBorder = COLORREF_UNSET;
};
static_assert(sizeof(CMFCToolTipInfo) == 13 * 4, "the record is thirteen 32-bit fields");
