// The keys a bar keeps its place and visibility under, "Pane-<n>" and "BasePane-<n>" below the
// workspace key, with its record of the kind a declaration names. A customised popup menu is kept
// with them too, as a bar that is never docked or shown, so they stand here, below both.
#pragma once
#include "AfxTypes.h"
#include <QRect>
#include <QString>

struct StoredValuePlace;

// What the pane keys hold.
struct PaneRecord {
    DWORD dwAlignment = 0;
    int nRowIndex = 0;
    QRect rectDocked;   // in the frame's client area
    QRect rectFloat;    // on the screen
    bool bVisible = false;
};

// The key below strProfileName of a bar's record of the kind that place declares: its index
// nIndex, then its id uiID in hexadecimal unless it is -1.
QString PaneStateKey(const QString& strProfileName, const StoredValuePlace& place, int nIndex, UINT uiID);
// Writes the pane keys for a bar, or for anything kept like one.
bool SavePaneRecord(const QString& strProfileName, int nIndex, UINT uiID, const PaneRecord& record);
