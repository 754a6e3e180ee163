// The browser control's Find box (framework resources) and its controls, numbered as in the system's Find dialog.
// Included by resource scripts as well as C++, so it holds #defines only.
#pragma once

#define AFX_IDD_FIND_IN_PAGE 30830
#define AFX_IDC_FIND_WHAT 0x0480
#define AFX_IDC_FIND_MATCH_CASE 0x0411
#define AFX_IDC_FIND_UP 0x0420
#define AFX_IDC_FIND_DOWN 0x0421
