/*
 * Gives the tooltip control its runtime class record, with CObject's as base.
 */
#include "MFCToolTipCtrl.h"

const CRuntimeClass CMFCToolTipCtrl::runtimeClass =
    CRuntimeClass::dynamic<CMFCToolTipCtrl>("CMFCToolTipCtrl", &CObject::runtimeClass);

const CRuntimeClass* CMFCToolTipCtrl::GetRuntimeClass() const { return &runtimeClass; }
