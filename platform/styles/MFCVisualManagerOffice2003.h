// The Office 2003 look.
#pragma once
#include "MFCVisualManagerWindows.h"

// Replaces the Windows colour table; the inherited GetToolTipInfo picks it up through the virtual
// GetLook.
class CMFCVisualManagerOffice2003 : public CMFCVisualManagerWindows {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;
    VisualLook GetLook() const override;
};
