// The kinds of tooltip, a bit each, by which the tooltip manager keeps a control class and a look.
#pragma once
#include "AfxTypes.h"

constexpr UINT AFX_TOOLTIP_TYPE_DEFAULT = 0x0001;
constexpr UINT AFX_TOOLTIP_TYPE_TOOLBAR = 0x0002;
constexpr UINT AFX_TOOLTIP_TYPE_ALL = 0xFFFF;
