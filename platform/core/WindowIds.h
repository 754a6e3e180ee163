// The identifiers of a frame's child windows: its toolbar, its status bar, its first pane.
// Included by resource scripts as well as C++, so it holds #defines only.
#pragma once

#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_PANE_FIRST 0xE900
