/*
 * Passes each request for a style's tooltip look to the one registered function.
 */
#include "ToolTipLook.h"

namespace {
ToolTipLookSource g_source = nullptr;
} // namespace

void AfxSetToolTipLookSource(ToolTipLookSource source) { g_source = source; }

bool AfxGetStyleToolTipInfo(CMFCToolTipInfo& params, UINT nType) { return g_source && g_source(params, nType); }
