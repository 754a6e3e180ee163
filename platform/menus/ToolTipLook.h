// The visual style's own look for tooltips. The visual managers sit in a layer above the
// tooltips', so the one in use says here where the look is found; until one exists no style has a
// look of its own.
#pragma once
#include "MFCToolTipInfo.h"

// Writes the look of tooltips of kind nType in the style in use into params; false, with params
// as they were, when the style has none of its own.
using ToolTipLookSource = bool (*)(CMFCToolTipInfo& params, UINT nType);

void AfxSetToolTipLookSource(ToolTipLookSource source);
bool AfxGetStyleToolTipInfo(CMFCToolTipInfo& params, UINT nType);
