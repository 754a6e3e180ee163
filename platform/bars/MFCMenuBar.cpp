/*
 * Links the menu bar's runtime class to that of its base pane.
 */
#include "MFCMenuBar.h"

const CRuntimeClass CMFCMenuBar::runtimeClass =
    CRuntimeClass::dynamic<CMFCMenuBar>("CMFCMenuBar", &CBasePane::runtimeClass);

const CRuntimeClass* CMFCMenuBar::GetRuntimeClass() const { return &runtimeClass; }
