// The program's resource identifiers. Included by Tavelin.rc and by C++; #defines only.
#pragma once

// Dialogs
#define IDD_ABOUT 100

// Strings
#define IDS_OLE_INIT_FAILED 100
#define IDS_TOOLBAR_NAME 124
#define IDS_CUSTOMIZE_LABEL 125
#define IDS_EDIT_POPUP_NAME 306

// Resource sets and menus
#define IDR_EDIT_POPUP 119
#define IDR_FRAME 128
#define IDR_FRAME_HICOLOR 129

// Commands
#define ID_TOOLBAR_CUSTOMIZE 126
#define ID_STYLE_WIN2000 205
#define ID_STYLE_OFFICEXP 206
#define ID_STYLE_WINXP 207
#define ID_STYLE_OFFICE2003 208
#define ID_STYLE_VS2005 209
#define ID_STYLE_VS2008 210
#define ID_STYLE_OFFICE2007_BLUE 215
#define ID_STYLE_OFFICE2007_BLACK 216
#define ID_STYLE_OFFICE2007_SILVER 217
#define ID_STYLE_OFFICE2007_AQUA 218
#define ID_STYLE_WIN7 219
#define ID_NAV_BACK 32771
#define ID_NAV_FORWARD 32772
#define ID_NAV_RELOAD 32773
